#include <qelvesklumo/adaptors/bars/UI_LumoScrollBarAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr Parameter<std::string> kOrientation{"orientation"_name, "horizontal",
                                              "Or 'vertical'; only as a string."};
constexpr Parameter<float> kMinValue{"min_value"_name, 0, "Where the thumb starts, at first."};
constexpr Parameter<float> kMaxValue{"max_value"_name, 0, "Where it ends, at first."};
constexpr PixelParameter<float> kMinLength{"minLength"_name, 0,
                                           "The length; the thumb runs from 0 to one less."};
constexpr PixelParameter<float> kMinThickness{"minThickness"_name, 0, "The thickness."};
constexpr Parameter<float> kPageSize{"pageSize"_name, 10, "The step of a click on the track."};
constexpr Parameter<float> kLineSize{"lineSize"_name, 1, "The step of an arrow."};
constexpr Parameter<std::string> kClickBehaviorPage{
    "clickBehavior_page"_name, kNoDefault,
    "'true': a click on the track moves by a page, and not to the pointer."};

constexpr ParameterInfo kParameters[] = {kOrientation,  kMinValue, kMaxValue, kMinLength,
                                         kMinThickness, kPageSize, kLineSize, kClickBehaviorPage};

struct Shape {
  ScrollBarFlags flags;
  qelui::RectF32 frame;
};

Shape ReadShape(const dictionary_t& params) {
  const std::string orientation = kOrientation(params);
  const float length = kMinLength(params);
  const float thickness = kMinThickness(params);
  if (orientation == "horizontal") return {kScrollBarHorizontal, {0, 0, length, thickness}};
  if (orientation == "vertical") return {kScrollBarVertical, {0, 0, thickness, length}};
  return {{}, {}};
}

}  // namespace

UI_LumoScrollBarAdapter::UI_LumoScrollBarAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request) {
  const dictionary_t& params = request.params;
  const Shape shape = ReadShape(params);

  // A host's bar keeps its own value and range.
  mScrollBar = Adopt<UI_ScrollBar>(request);
  if (!mScrollBar) {
    mScrollBar = new UI_ScrollBar(shape.flags);
    mScrollBar->SetValue({kMinValue(params), kMaxValue(params)});
    mScrollBar->SetRange({0, kMinLength(params) - 1});
  }
  ApplyLook(*mScrollBar);
  mScrollBar->SetPageSize(kPageSize(params));
  mScrollBar->SetLineSize(kLineSize(params));
  mScrollBar->SetLeftClickBackgroundClickBehavior(
      kClickBehaviorPage(params) == "true" ? BackgroundClick::kPage : BackgroundClick::kJump);
  mScrollBar->UI_SetLocalRectF(shape.frame);

  ListenInteractively(*mScrollBar, &UI_LumoScrollBarAdapter::ChangeNotifier);
  Install(request, *mScrollBar);
}

void UI_LumoScrollBarAdapter::ChangeNotifier(const UI_InteractiveControlChangedMessage& message) {
  const UI_ScrollBarSharedPtr scrollbar = &message.GetControlAs<UI_ScrollBar>();
  QEL_ASSERT(scrollbar.get() == mScrollBar.get());
  const InteractiveChange change = message.GetChangeMessage();
  if (change == InteractiveChange::kContinue || change == InteractiveChange::kCancel) {
    Send(scrollbar->GetValue());
  }
}

// From the frame, which the layout may have stretched.
void UI_LumoScrollBarAdapter::measure(tamrel::extents_t& extents) const {
  SetLengths(extents, mScrollBar->UI_GetLocalRectF(/*inParent=*/false).Size());
}

ParameterList QEL_ScrollBarParameters() { return kParameters; }

WidgetNode QEL_ScrollBarAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoScrollBarAdapter>(request);
}

}  // namespace qelvesklumo
