#pragma once

#include <qelvesklumo/library/binding/sequence_controller.hpp>
#include <qelvesklumo/library/expression/function_pack.hpp>

namespace tamrel {

// A view of a cell and a controller of a sequence: it carries out the commands written into the
// cell.
//
//   push_back   value
//   set         key, value
//   insert      before, value
//   insert_set  before, value_set
//   erase       key_set
//   clear
class sequence_model_demultiplexer {
 public:
  using model_type = sequence_command_t;

  // Commands go to `model` from now on, which must outlive them. Until then none is known.
  void monitor(poly<sequence_model_base>& model);

  // Throws std::runtime_error for an unknown command or a missing argument, and bad_cast for an
  // argument of the wrong type.
  void display(const sequence_command_t& command);

 private:
  function_pack_t commands_m;
};

}  // namespace tamrel
