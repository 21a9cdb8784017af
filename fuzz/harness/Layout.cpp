#include <fuzz/harness/Checks.h>
#include <fuzz/harness/Harnesses.h>
#include <fuzz/harness/Input.h>
#include <tests/library/layout/scripted_layout.hpp>

namespace fuzz {
namespace {

using tamrel::lumo_t;

// An engine in the hands of a view that does as the steps say.
class Layout {
 public:
  explicit Layout(const std::string& script) : mLayout(script) {}

  void Evaluate() { mLayout.engine().evaluate(); }

  void Take(Step step) {
    const std::string_view verb = step.Verb();
    if (verb == "evaluate") return LayOut(&lumo_t::evaluate, step);
    if (verb == "relayout") return LayOut(&lumo_t::relayout, step);

    auto& widget = step.OneOf(mLayout.widgets());
    if (verb == "show") return mLayout.engine().set_visible(widget.position_m, true);
    if (verb == "hide") return mLayout.engine().set_visible(widget.position_m, false);
    if (verb == "when") widget.on_call_m = Reaction(Step(step.Text()));
  }

 private:
  using Call = test_support::recording_placeable_t::call_t;

  void LayOut(decltype(&lumo_t::evaluate) layOut, Step step) {
    const int width = step.Number();
    const int height = step.Number();
    const auto options = step.Number() % 2 ? lumo_t::evaluate_absolute : lumo_t::evaluate_relative;
    (mLayout.engine().*layOut)(options, width, height);
  }

  // Takes `step` whenever a widget is measured or placed. It must not replace itself as it runs.
  std::function<void(Call)> Reaction(Step step) {
    if (step.Verb() == "when") return nullptr;
    return [this, step](Call) { Take(step); };
  }

  test_support::scripted_layout_t mLayout;
};

}  // namespace

void RunLayout(std::string_view input) {
  const std::vector<std::string> sections = Sections(input, 2);
  Attempt([&] {
    Layout layout(sections[0]);
    Attempt([&] { layout.Evaluate(); });
    for (const Step& step : Steps(sections[1])) {
      Attempt([&] { layout.Take(step); });
    }
  });
}

}  // namespace fuzz
