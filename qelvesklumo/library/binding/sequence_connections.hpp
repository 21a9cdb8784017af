#pragma once

// The generic ends of the sequence connections: views and controllers of any class joined to cells
// or to a model, for the life of an assemblage.

#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/cell_attachment.hpp>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>

#include <functional>

namespace tamrel {

// `demultiplexer` is shown the cell now, and after each change, for the life of `assemblage`.
template <class Demultiplexer>
void connect_view(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                  Demultiplexer* demultiplexer);

// `multiplexer` writes its commands into the cell, and hears of its enabled state, for the life
// of `assemblage`.
template <class Multiplexer>
void connect_controller(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                        Multiplexer* multiplexer);

// `view` hears of every change of `model` for the life of `assemblage`, starting with a clear and
// an extend_set of every element.
template <class View>
void attach_sequence_view(assemblage_t& assemblage, sequence_model& model, View& view);

namespace implementation {

void follow_enabled(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                    std::function<void(bool)> enable);

}  // namespace implementation

}  // namespace tamrel

namespace tamrel {

template <class Demultiplexer>
void connect_view(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                  Demultiplexer* demultiplexer) {
  attach_cell_view(assemblage, sheet, cell, poly_view_t(demultiplexer));
}

template <class Multiplexer>
void connect_controller(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                        Multiplexer* multiplexer) {
  multiplexer->monitor(command_setter(sheet, cell));
  implementation::follow_enabled(assemblage, sheet, cell,
                                 [multiplexer](bool enabled) { multiplexer->enable(enabled); });
}

template <class View>
void attach_sequence_view(assemblage_t& assemblage, sequence_model& model, View& view) {
  auto& holder = assemblage.emplace<poly<sequence_view>>(&view);
  model.add_view(holder);
  assemblage.cleanup([&model, &holder] { model.remove_view(holder); });
}

}  // namespace tamrel
