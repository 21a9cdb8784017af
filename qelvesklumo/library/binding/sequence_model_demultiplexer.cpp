/*
 * Turns command dictionaries back into calls on a model: `monitor` registers a function for each
 * command name, and `display` dispatches to them.
 */
#include <qelvesklumo/library/binding/sequence_model_demultiplexer.hpp>

namespace tamrel {

void sequence_model_demultiplexer::monitor(poly<sequence_model_base>& model) {
  // Takes the parameter types from the member pointer, so the names must follow in parameter
  // order: for "set", "key" fills the first and "value" the second.
  const auto forward = [&]<class... Parameters>(name_t command,
                                                void (sequence_model_base::*edit)(Parameters...),
                                                auto... keys) {
    commands_m.register_named(
        command, [&model, edit](Parameters... arguments) { (model.*edit)(arguments...); }, keys...);
  };

  forward("push_back"_name, &sequence_model_base::push_back, "value"_name);
  forward("set"_name, &sequence_model_base::set, "key"_name, "value"_name);
  forward("insert"_name, &sequence_model_base::insert, "before"_name, "value"_name);
  forward("insert_set"_name, &sequence_model_base::insert_set, "before"_name, "value_set"_name);
  forward("erase"_name, &sequence_model_base::erase, "key_set"_name);
  forward("clear"_name, &sequence_model_base::clear);
}

void sequence_model_demultiplexer::display(const sequence_command_t& command) {
  // The cell returns to the empty dictionary after a command, and that must not be dispatched.
  if (!command.empty()) commands_m.dispatch_command(command);
}

}  // namespace tamrel
