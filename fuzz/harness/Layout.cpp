#include <fuzz/harness/Checks.h>
#include <fuzz/harness/Harnesses.h>
#include <fuzz/harness/Input.h>
#include <tests/library/layout/scripted_layout.hpp>

namespace fuzz {
namespace {

using tamrel::lumo_t;

// An engine in the hands of a view that does as the steps say. One that `solvesAfresh` switches a
// widget off and on again before each layout, so that the engine can reuse nothing that it worked
// out before.
class Layout {
 public:
  Layout(const std::string& script, bool solvesAfresh)
      : mLayout(script), mSolvesAfresh(solvesAfresh) {}

  void Evaluate() { mLayout.engine().evaluate(); }

  std::vector<tamrel::place_data_t> Frames() {
    std::vector<tamrel::place_data_t> frames;
    for (const auto& widget : mLayout.widgets()) {
      frames.push_back(widget.placed_m);
    }
    return frames;
  }

  void Take(Step step) {
    const std::string_view verb = step.Verb();
    if (verb == "evaluate") return LayOut(&lumo_t::evaluate, step);
    if (verb == "relayout") return LayOut(&lumo_t::relayout, step);

    auto& widget = step.OneOf(mLayout.widgets());
    if (verb == "show") return mLayout.set_visible(widget, true);
    if (verb == "hide") return mLayout.set_visible(widget, false);
    if (verb == "when") widget.on_call_m = Reaction(Step(step.Text()));
  }

 private:
  using Call = test_support::recording_placeable_t::call_t;

  void LayOut(decltype(&lumo_t::evaluate) layOut, Step step) {
    const int width = step.Number();
    const int height = step.Number();
    const auto options = step.Number() % 2 ? lumo_t::evaluate_absolute : lumo_t::evaluate_relative;
    if (mSolvesAfresh && !mLayout.widgets().empty()) {
      auto& first = mLayout.widgets().front();
      const bool visible = first.visible_m;
      mLayout.set_visible(first, !visible);
      mLayout.set_visible(first, visible);
    }
    (mLayout.engine().*layOut)(options, width, height);
  }

  // Takes `step` whenever a widget is measured or placed. It must not replace itself as it runs.
  std::function<void(Call)> Reaction(Step step) {
    if (step.Verb() == "when") return nullptr;
    return [this, step](Call) { Take(step); };
  }

  test_support::scripted_layout_t mLayout;
  bool mSolvesAfresh;
};

}  // namespace

// Both engines take every step; what one places, the other must place alike.
void RunLayout(std::string_view input) {
  const std::vector<std::string> sections = Sections(input, 2);
  Attempt([&] {
    Layout layout(sections[0], false);
    Layout fresh(sections[0], true);
    const auto both = [&](const auto& action) {
      Require(Attempt([&] { action(layout); }) == Attempt([&] { action(fresh); }) &&
                  layout.Frames() == fresh.Frames(),
              "A layout comes out as if solved afresh.");
    };
    both([](Layout& each) { each.Evaluate(); });
    for (const Step& step : Steps(sections[1])) {
      both([&](Layout& each) { each.Take(step); });
    }
  });
}

}  // namespace fuzz
