/*
 * Carries sequence edits through a sheet's cell by writing each as a command dictionary and
 * turning it back into a call at the other end. The multiplexers build commands and `send_command`
 * writes them, emptying the cell after each one; the demultiplexers dispatch them by name. The
 * connecting functions at the end join a model to a cell, leaving the helper objects in the
 * assemblage. The names written on one side must match those registered on the other.
 */
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>

#include <qelvesklumo/library/binding/sequence_connections.hpp>
#include <qelvesklumo/library/binding/sequence_model_demultiplexer.hpp>

#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>
#include <cmath>
#include <exception>

namespace tamrel {
namespace {

// Whether two commands are the same, a number that is not a number counting as itself. A sheet
// takes a command that holds one for a new value at every update.
bool same_value(const any_regular_t& a, const any_regular_t& b) {
  // Settles whatever compares equal; the rest looks for a NaN that made the comparison fail, at
  // any depth. So [1.0, NaN] is the same as another [1.0, NaN], though `==` denies it.
  if (a == b) return true;
  const auto* x = a.get_if<double>();
  const auto* y = b.get_if<double>();
  if (x && y) return std::isnan(*x) && std::isnan(*y);
  const auto* r = a.get_if<array_t>();
  const auto* s = b.get_if<array_t>();
  if (r && s) {
    // The sizes are compared first because `std::equal` with three iterators would read past the
    // end of a shorter second array.
    return r->size() == s->size() && std::equal(r->begin(), r->end(), s->begin(), same_value);
  }
  const auto* u = a.get_if<dictionary_t>();
  const auto* v = b.get_if<dictionary_t>();
  // With equal sizes, finding each key of one in the other is enough to show that both have the
  // same keys.
  if (!u || !v || u->size() != v->size()) return false;
  for (const auto& [key, value] : *u) {
    const any_regular_t* other = find_value(*v, key);
    if (!other || !same_value(value, *other)) return false;
  }
  return true;
}

}  // namespace

command_setter_t command_setter(sheet_t& sheet, name_t cell) {
  // The setter refers to the sheet without owning it, so it must not be called after the sheet is
  // gone.
  return [&sheet, cell](const sequence_command_t& command) {
    sheet_set_and_update(sheet, cell, any_regular_t(command));
  };
}

void implementation::send_command(const command_setter_t& setter,
                                  const sequence_command_t& command) {
  if (!setter) return;
  try {
    setter(command);
  } catch (...) {
    // Keeps the command's own error across the second write, so that the caller learns why the
    // command failed and not why the emptying did.
    const std::exception_ptr first = std::current_exception();
    try {
      setter(sequence_command_t());
    } catch (...) {  // NOLINT(bugprone-empty-catch): the first error is the one to report.
    }
    std::rethrow_exception(first);
  }
  // Outside the `try`: when the command itself succeeded, an error from emptying the cell does
  // reach the caller.
  setter(sequence_command_t());
}

using implementation::send_command;

void sequence_view_multiplexer::refresh(sequence_key key, sequence_value_t value) {
  // Returns before the dictionary is built, so a multiplexer without a setter costs next to
  // nothing.
  if (!setter_m) return;
  // The value stays wrapped as `sequence_value_t`, the type that `sequence_view::refresh` takes at
  // the other end.
  send_command(setter_m, {{"command"_name, any_regular_t("refresh"_name)},
                          {"key"_name, any_regular_t(key)},
                          {"value"_name, any_regular_t(value)}});
}

void sequence_view_multiplexer::extend(sequence_key before, sequence_key key,
                                       sequence_value_t value) {
  if (!setter_m) return;
  send_command(setter_m, {{"command"_name, any_regular_t("extend"_name)},
                          {"before"_name, any_regular_t(before)},
                          {"key"_name, any_regular_t(key)},
                          {"value"_name, any_regular_t(value)}});
}

void sequence_view_multiplexer::extend_set(sequence_key before, const sequence_keys_t& keys) {
  if (!setter_m) return;
  send_command(setter_m, {{"command"_name, any_regular_t("extend_set"_name)},
                          {"before"_name, any_regular_t(before)},
                          {"key_set"_name, any_regular_t(keys)}});
}

void sequence_view_multiplexer::erase(const sequence_keys_t& keys) {
  if (!setter_m) return;
  // These keys name nothing by the time a model reports them, but they still compare and order as
  // before, so a receiver can look up what it kept under them.
  send_command(setter_m, {{"command"_name, any_regular_t("erase"_name)},
                          {"key_set"_name, any_regular_t(keys)}});
}

void sequence_view_multiplexer::clear() {
  if (!setter_m) return;
  send_command(setter_m, {{"command"_name, any_regular_t("clear"_name)}});
}

void sequence_model_multiplexer::push_back(const any_regular_t& value) {
  if (!setter_m) return;
  // Unlike the view commands, this carries the plain value, which the model wraps for sharing when
  // it stores it.
  send_command(setter_m,
               {{"command"_name, any_regular_t("push_back"_name)}, {"value"_name, value}});
}

void sequence_model_multiplexer::set(sequence_key key, const any_regular_t& value) {
  if (!setter_m) return;
  send_command(setter_m, {{"command"_name, any_regular_t("set"_name)},
                          {"key"_name, any_regular_t(key)},
                          {"value"_name, value}});
}

void sequence_model_multiplexer::insert(sequence_key before, const any_regular_t& value) {
  if (!setter_m) return;
  // An end key crosses the cell like any other, and the model at the other end then appends.
  send_command(setter_m, {{"command"_name, any_regular_t("insert"_name)},
                          {"before"_name, any_regular_t(before)},
                          {"value"_name, value}});
}

void sequence_model_multiplexer::insert_set(sequence_key before, const array_t& values) {
  if (!setter_m) return;
  send_command(setter_m, {{"command"_name, any_regular_t("insert_set"_name)},
                          {"before"_name, any_regular_t(before)},
                          {"value_set"_name, any_regular_t(values)}});
}

void sequence_model_multiplexer::erase(const sequence_keys_t& keys) {
  if (!setter_m) return;
  send_command(setter_m, {{"command"_name, any_regular_t("erase"_name)},
                          {"key_set"_name, any_regular_t(keys)}});
}

void sequence_model_multiplexer::clear() {
  if (!setter_m) return;
  send_command(setter_m, {{"command"_name, any_regular_t("clear"_name)}});
}

void implementation::follow_enabled(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                                    std::function<void(bool)> enable) {
  // The assemblage takes over the connection, which bounds the calls to `enable` by its life; the
  // callback may hold a bare pointer to a multiplexer.
  assemblage_cleanup_connection(assemblage, sheet.monitor_enabled(cell, {}, std::move(enable)));
}

void make_sequence_view_demultiplexer(sequence_view_demultiplexer_t& demultiplexer,
                                      poly<sequence_view>& view) {
  function_pack_t& commands = demultiplexer.commands_m;
  // Parameter types come from the member pointer and names are matched to them by position, so
  // swapping "before" and "key" for "extend" would still compile, both being keys, and insert
  // wrongly.
  const auto forward = [&]<class... Parameters>(name_t command,
                                                void (sequence_view::*tell)(Parameters...),
                                                auto... keys) {
    commands.register_named(
        command, [&view, tell](Parameters... arguments) { (view.*tell)(arguments...); }, keys...);
  };

  forward("refresh"_name, &sequence_view::refresh, "key"_name, "value"_name);
  forward("extend"_name, &sequence_view::extend, "before"_name, "key"_name, "value"_name);
  forward("extend_set"_name, &sequence_view::extend_set, "before"_name, "key_set"_name);
  forward("erase"_name, &sequence_view::erase, "key_set"_name);
  forward("clear"_name, &sequence_view::clear);
}

void sequence_view_demultiplexer_t::display(const sequence_command_t& command) {
  // Each command is followed by the emptying of the cell, which is shown here too and has nothing
  // to carry out.
  if (!command.empty()) commands_m.dispatch_command(command);
}

namespace {

// A model demultiplexer that carries out each command once: while it runs one, the sheet's further
// reports of that same command, as from the updates that the model's views make, are its echo.
class guarded_model_demultiplexer {
 public:
  using model_type = sequence_command_t;

  void monitor(poly<sequence_model_base>& model) { commands_m.monitor(model); }

  void display(const sequence_command_t& command) {
    // While push_back of 1 runs, a view may update the sheet, which still holds that command and
    // shows it again; returning here adds one element, not two. A different command passes and
    // runs nested.
    if (running_m && same_value(any_regular_t(command), any_regular_t(*running_m))) return;
    // Points at the caller's command, which is valid only during this call. The outer one is kept
    // so that a nested command can put it back.
    const sequence_command_t* outer = std::exchange(running_m, &command);
    try {
      commands_m.display(command);
    } catch (...) {
      // Without this, a command that throws would leave a pointer to a dictionary that may be
      // gone, and the next call would read it.
      running_m = outer;
      throw;
    }
    running_m = outer;
  }

 private:
  sequence_model_demultiplexer commands_m;
  // The innermost command being carried out, or null between commands.
  const sequence_command_t* running_m = nullptr;
};

}  // namespace

void connect_sequence_controller_cell(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                                      sequence_model& model) {
  auto& demultiplexer = assemblage.emplace<guarded_model_demultiplexer>();
  auto& controller = assemblage.emplace<poly<sequence_controller>>(&demultiplexer);
  // Registers the commands in the demultiplexer. It has to come before `connect_view`, which shows
  // the cell at once: a command already there would otherwise be unknown and throw.
  model.add_controller(controller);
  assemblage.cleanup([&model, &controller] { model.remove_controller(controller); });
  connect_view(assemblage, sheet, cell, &demultiplexer);
}

void connect_sequence_view_cell(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                                sequence_model& model) {
  auto& multiplexer = assemblage.emplace<sequence_view_multiplexer>();
  // Gives the multiplexer its setter, and so must precede the attachment, which at once sends a
  // clear and the present elements; without a setter these would be dropped silently.
  connect_controller(assemblage, sheet, cell, &multiplexer);
  attach_sequence_view(assemblage, model, multiplexer);
}

}  // namespace tamrel
