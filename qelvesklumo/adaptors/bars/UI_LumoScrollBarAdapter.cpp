/*
 * Ties a scroll bar to a cell that holds a pair of floats, in both directions: Show writes the
 * cell's pair into the control, and ChangeNotifier sends the control's pair back. The constructor
 * takes the host's bar if it gets one and otherwise makes its own; only its own takes the
 * orientation flags, first value and range from the script. Either bar then gets the same look,
 * steps, click behavior and frame before the listener is attached. The size of that frame is what
 * measure reports.
 */
#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_ScrollBar.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <utility>

namespace qelvesklumo {

// "qel_scroll_bar" and "spin_button": a scroll bar whose cell holds the visible part as a pair of
// floats, (first, last), which only a host can give it. The bar sets the cell to such a pair once a
// move of the user's has ended, at every change message, and not while a drag goes on; a cancelled
// drag sets nothing.
class UI_LumoScrollBarAdapter final : public UI_LumoValueAdapter<std::pair<float, float>> {
 public:
  explicit UI_LumoScrollBarAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents) const;

 private:
  // Dereferences mScrollBar, so it relies on the constructor having filled it.
  void Show(const std::pair<float, float>& value) override { mScrollBar->SetValue(value); }
  void ChangeNotifier(const qelui::controls::UI_ControlMessage& message);

  qelui::controls::UI_ScrollBarSharedPtr mScrollBar;
};

namespace {

using namespace qelui::controls;

constexpr Parameter<std::string> kOrientation{
    "orientation"_name, "horizontal", "Or `'vertical'`. Any other string makes a bar of no size."};
constexpr auto kMinValue = shared::kMinValue.WithDefault(0, "Where the thumb starts, at first.");
constexpr auto kMaxValue = shared::kMaxValue.WithDefault(0, "Where it ends, at first.");
constexpr auto kMinLength =
    shared::kMinLength.WithDefault(0, "The length in pixels; the thumb runs from 0 to one less.");
constexpr auto kMinThickness = shared::kMinThickness.WithDefault(0, "The thickness in pixels.");
constexpr Parameter<float> kPageSize{"pageSize"_name, 10,
                                     "The step of a click on the track, and of the page keys."};
constexpr Parameter<float> kLineSize{"lineSize"_name, 1,
                                     "The step of the arrows, and of the arrow keys."};
constexpr Parameter<std::string> kClickBehaviorPage{
    "clickBehavior_page"_name, kNoDefault,
    "`'true'`: a click on the track moves by a page, repeating while held. Otherwise the thumb "
    "jumps to the pointer."};

constexpr ParameterInfo kParameters[] = {kOrientation,  kMinValue, kMaxValue, kMinLength,
                                         kMinThickness, kPageSize, kLineSize, kClickBehaviorPage};

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kSilent, "No script can write the pair of numbers that its cell holds."},
};

// The control member is named as text, so renaming the field does not carry over to it.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps,
    .mMeasure = MeasureRule::kLocalRect,
    .mWaivers = kWaivers,
    .mControlMember = "mScrollBar",
};

// What the orientation decides: flags that only a newly made bar takes, and a frame that an
// adopted bar takes too.
struct Shape {
  ScrollBarFlags flags;
  qelui::RectF32 frame;
};

// Length runs along the bar and thickness across it: 200 and 16 give a frame 200 wide and 16 high
// when horizontal, but 16 wide and 200 high when vertical. The match is exact, so "Vertical" falls
// through to no flags and an empty frame.
Shape ReadShape(const ParsedParameters& params) {
  const std::string orientation = kOrientation(params);
  const float length = kMinLength(params);
  const float thickness = kMinThickness(params);
  if (orientation == "horizontal") return {kScrollBarHorizontal, {0, 0, length, thickness}};
  if (orientation == "vertical") return {kScrollBarVertical, {0, 0, thickness, length}};
  return {{}, {}};
}

}  // namespace

UI_LumoScrollBarAdapter::UI_LumoScrollBarAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request) {
  const ParsedParameters& params = request.arguments;
  const Shape shape = ReadShape(params);

  // A host's bar keeps its own value and range.
  mScrollBar = Adopt<UI_ScrollBar>(request);
  if (!mScrollBar) {
    mScrollBar = new UI_ScrollBar(shape.flags);
    mScrollBar->SetValue(
        {static_cast<float>(kMinValue(params)), static_cast<float>(kMaxValue(params))});
    // A length of 100 gives the range 0 to 99.
    mScrollBar->SetRange({0, kMinLength(params) - 1});
  }
  ApplyLook(*mScrollBar);
  mScrollBar->SetPageSize(kPageSize(params));
  mScrollBar->SetLineSize(kLineSize(params));
  // The parameter is text, not a bool: only the exact string "true" selects paging, and "True" or
  // "1" selects the jump.
  mScrollBar->SetLeftClickBackgroundClickBehavior(
      kClickBehaviorPage(params) == "true" ? BackgroundClick::kPage : BackgroundClick::kJump);
  mScrollBar->UI_SetLocalRectF(shape.frame);

  // Attached after the setters above, so that setting up the bar does not reach ChangeNotifier
  // through this listener.
  Listen(*mScrollBar, &UI_LumoScrollBarAdapter::ChangeNotifier);
  Install(request, *mScrollBar);
}

// Reads the pair from the control that sent the message, which must be the bar held here. Both
// ends go out together, so moving either one replaces the cell's whole value.
void UI_LumoScrollBarAdapter::ChangeNotifier(const UI_ControlMessage& message) {
  const UI_ScrollBarSharedPtr scrollbar = &message.GetControlAs<UI_ScrollBar>();
  QEL_ASSERT(scrollbar.get() == mScrollBar.get());
  Send(scrollbar->GetValue());
}

// From the frame, which the layout may have stretched.
void UI_LumoScrollBarAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mScrollBar->UI_GetLocalRectF(/*inParent=*/false).Size());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoScrollBarAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoScrollBarAdapter>;

}  // namespace qelvesklumo
