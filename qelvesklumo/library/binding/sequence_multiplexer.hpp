#pragma once

// Joins a sequence model and its editor through cells of a sheet, for the life of an assemblage.
// On the sheet's thread; a malformed command throws, and the cell is emptied all the same.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/binding/sequence_model.hpp>
#include <qelvesklumo/library/expression/function_pack.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <functional>
#include <memory>

// A sequence and its editor joined only by cells. Each change crosses a cell as a command (see
// sequence_command_t), and the cell then returns to the empty dictionary, so that the same command
// again is again a change.
//
// View commands, which carry the model's own shared values:
//
//   refresh     key, value
//   extend      before, key, value
//   extend_set  before, key_set
//   erase       key_set
//   clear
namespace tamrel {

class assemblage_t;
class sheet_t;

using command_setter_t = std::function<void(const sequence_command_t&)>;

// Sets the command into the cell and updates the sheet, without touching other cells.
QELVESKLUMO_API command_setter_t command_setter(sheet_t& sheet, name_t cell);

// Writes every change of the models that it views into a cell. Silent until it has a setter.
class QELVESKLUMO_API sequence_view_multiplexer {
 public:
  void monitor(command_setter_t setter) { setter_m = std::move(setter); }
  void enable(bool) {}

  void refresh(sequence_key key, sequence_value_t value);
  void extend(sequence_key before, sequence_key key, sequence_value_t value);
  void extend_set(sequence_key before, const sequence_keys_t& keys);
  void erase(const sequence_keys_t& keys);
  void clear();

 private:
  command_setter_t setter_m;
};

// Stands in for a model, and writes every edit into a cell as a model command. Silent until it has
// a setter.
class QELVESKLUMO_API sequence_model_multiplexer {
 public:
  sequence_model_multiplexer() = default;
  sequence_model_multiplexer(const sequence_model_multiplexer&) = delete;
  sequence_model_multiplexer& operator=(const sequence_model_multiplexer&) = delete;

  // What an editor holds as its model. It lives as long as this.
  poly<sequence_model_base>& handle() { return handle_m; }

  void monitor(command_setter_t setter) { setter_m = std::move(setter); }
  void enable(bool) {}

  void push_back(const any_regular_t& value);
  void set(sequence_key key, const any_regular_t& value);
  void insert(sequence_key before, const any_regular_t& value);
  void insert_set(sequence_key before, const array_t& values);
  void erase(const sequence_keys_t& keys);
  void clear();

 private:
  command_setter_t setter_m;
  poly<sequence_model_base> handle_m{this};
};

// Carries out the view commands of a cell on a sequence view, once it has been made for one.
class QELVESKLUMO_API sequence_view_demultiplexer_t {
 public:
  using model_type = sequence_command_t;

  // Ignores the empty dictionary. Throws as sequence_model_demultiplexer::display does.
  void display(const sequence_command_t& command);

 private:
  friend void make_sequence_view_demultiplexer(sequence_view_demultiplexer_t& demultiplexer,
                                               poly<sequence_view>& view);

  function_pack_t commands_m;
};

// Has the commands go to `view`, which must outlive the demultiplexer.
QELVESKLUMO_API void make_sequence_view_demultiplexer(sequence_view_demultiplexer_t& demultiplexer,
                                                      poly<sequence_view>& view);

namespace implementation {

// Sends `command`, then the empty dictionary. Should the first throw, the cell is emptied all the
// same (whatever that throws is dropped), so that it is not left holding a stale command.
QELVESKLUMO_API void send_command(const command_setter_t& setter,
                                  const sequence_command_t& command);

}  // namespace implementation

// The model carries out the commands that are written into the cell, for the life of `assemblage`.
QELVESKLUMO_API void connect_sequence_controller_cell(assemblage_t& assemblage, sheet_t& sheet,
                                                      name_t cell, sequence_model& model);

// The model's changes are written into the cell, for the life of `assemblage`: at once a clear, and
// an extend_set of every element if it has any.
QELVESKLUMO_API void connect_sequence_view_cell(assemblage_t& assemblage, sheet_t& sheet,
                                                name_t cell, sequence_model& model);

}  // namespace tamrel
