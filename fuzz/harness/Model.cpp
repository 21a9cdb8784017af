/*
 * Parses the first section into a sheet, updates it, takes the steps of the second section one by
 * one and updates once more. Parsing records the names of cells and interface elements, and steps
 * pick from that list by number. Observers that steps add are kept as connections, which later
 * steps can cut, and an observer may itself take a step while the sheet is notifying it.
 */
#include <fuzz/harness/Checks.h>
#include <fuzz/harness/Harnesses.h>
#include <fuzz/harness/Input.h>
#include <qelvesklumo/utility/StandardFunctionPack.h>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <sstream>
#include <utility>

namespace fuzz {
namespace {

using namespace tamrel;

// A sheet in the hands of a host that does as the steps say.
class Model {
 public:
  Model() {
    // The lookup holds `this`, so a model must stay where it was built.
    mSheet.vm_m.set_variable_lookup(
        [this](name_t name) { return Modest(mSheet.get(name), Sharing::kOnce); });
    mSheet.vm_m.set_array_function_lookup([](name_t function, const array_t& arguments) {
      return Modest(qelvesklumo::GetStandardFunctionPack()(function, arguments), Sharing::kOnce);
    });
  }

  void Parse(const std::string& script) {
    const vesk_callback_suite_t declare = make_sheet_callback_suite(mSheet);
    vesk_callback_suite_t suite = declare;
    // Stands in front of the sheet's own callback, which `declare` still holds, to note the name.
    // The name is noted first, so a step can choose even a cell whose declaration then throws.
    suite.add_cell_proc_m = [&](auto type, name_t name, const auto&... rest) {
      mCells.push_back(name);
      declare.add_cell_proc_m(type, name, rest...);
    };
    suite.add_interface_proc_m = [&](name_t name, const auto&... rest) {
      mCells.push_back(name);
      declare.add_interface_proc_m(name, rest...);
    };
    std::istringstream in(script);
    parse_vesk(in, line_position_t("model"_name, make_line_reader(script)), suite);
  }

  void Update() { mSheet.update(); }

  void Take(Step step) {
    const std::string_view verb = step.Verb();
    if (verb == "update") return Update();
    if (verb == "reinitialize") return mSheet.reinitialize();
    // Each mark is asked for relative to the one before, beginning with an empty dictionary.
    if (verb == "mark") return void(mMark = mSheet.contributing(mMark));
    if (verb == "disconnect") return step.OneOf(mConnections).disconnect();
    if (verb == "override") return Override();

    // Every verb below spends a number here. With three cells, "set 5 1" sets the third, as 5 % 3
    // is 2, and leaves "1" as the value. Without cells this throws and the step ends.
    const name_t cell = step.OneOf(mCells);
    if (verb == "set") return mSheet.set(cell, step.Value());
    if (verb == "touch") return mSheet.touch(std::vector{cell, step.OneOf(mCells)});
    if (verb == "get") return void(mSheet.get(cell));
    if (verb == "contributing") return void(mSheet.contributing_to_cell(cell));
    if (verb == "monitor") return Monitor(cell, step.OneOf(mCells));
    // What follows the cell is a step of its own: "when 0 touch 1 2" takes "touch 1 2" on each
    // notice.
    if (verb == "when") return When(cell, Step(step.Text()));
  }

 private:
  static constexpr int kMaxReactions = 32;

  void Monitor(name_t cell, name_t touched) {
    const auto ignore = [](const auto&) {};
    // Attempted by itself, so that the monitors below are added even if this one throws.
    Attempt([&] { Keep(mSheet.monitor_enabled(cell, {&touched, 1}, ignore)); });
    Keep(mSheet.monitor_value(cell, ignore));
    Keep(mSheet.monitor_invariant_dependent(cell, ignore));
    Keep(mSheet.monitor_contributing(cell, mMark, ignore));
  }

  // Takes `reaction` from inside the observers of `cell`.
  void When(name_t cell, Step reaction) {
    const auto react = [this, reaction](const auto&) {
      // The count covers all reactions of the model and is never reset. Without it, a reaction
      // that sets the cell it observes could go on for ever.
      if (++mReactions <= kMaxReactions) Take(reaction);
    };
    Attempt([&] { Keep(mSheet.monitor_enabled(cell, {}, react)); });
    Keep(mSheet.monitor_value(cell, react));
    Keep(mSheet.monitor_invariant_dependent(cell, react));
  }

  // A host that gives `%` a meaning of its own, under which every operator runs as a single step.
  void Override() {
    mSheet.vm_m.override_operator(modulus_k, [](const auto& left, const auto& right) {
      return array_t{left, right};
    });
  }

  void Keep(connection_t connection) { mConnections.push_back(std::move(connection)); }

  sheet_t mSheet;
  std::vector<name_t> mCells;
  // A connection stays in the list once cut, so a later step may cut it again.
  std::vector<connection_t> mConnections;
  dictionary_t mMark;
  int mReactions = 0;
};

}  // namespace

void RunModel(std::string_view input) {
  const std::vector<std::string> sections = Sections(input, 2);

  // A sheet stays usable after any error, so the steps are taken whatever has gone before.
  Model model;
  Attempt([&] { model.Parse(sections[0]); });
  Attempt([&] { model.Update(); });
  for (const Step& step : Steps(sections[1])) {
    Attempt([&] { model.Take(step); });
  }
  Attempt([&] { model.Update(); });
}

}  // namespace fuzz
