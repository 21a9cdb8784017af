#include <qelui/controls/UI_ReferencePoint.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace qelvesklumo {

// "ref_point": one of the nine reference points of a box, as one of the names @top_left,
// @top_middle, @top_right, @middle_left, @center, @middle_right, @bottom_left, @bottom_middle and
// @bottom_right. Any other value selects none. The control is always 24 pixels square, and is not
// registered under the widget's identifier.
class UI_LumoReferencePointAdapter : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoReferencePointAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const any_regular_t& value) override;
  void ChangeNotifier();

  qelui::controls::UI_ReferencePointSharedPtr mReferencePoint;
};

namespace {

using qelui::controls::UI_ReferencePoint;

constexpr int kSide = 24;

// By the number of the square.
constexpr std::array kPositions{
    "top_left"_name,    "top_middle"_name,    "top_right"_name,
    "middle_left"_name, "center"_name,        "middle_right"_name,
    "bottom_left"_name, "bottom_middle"_name, "bottom_right"_name,
};

// The check looks for the control under the widget's identifier, where this one is not.
constexpr std::string_view kUnregistered =
    "Its control is not registered under its identifier, where the check looks for it.";

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kHover, kUnregistered},
    {WidgetCheck::kFocus, kUnregistered},
    {WidgetCheck::kSilent, kUnregistered},
    {WidgetCheck::kReleasable, kUnregistered},
};

// Its own control takes "alt" as its tooltip, so a host's gets none; it follows no layout rules and
// takes no "scale", focus parameter, font, size or theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = {},
    .mSteps = {CommonStep::kHover},
    .mMeasure = MeasureRule::kOwn,
    .mWaivers = kWaivers,
};

}  // namespace

UI_LumoReferencePointAdapter::UI_LumoReferencePointAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mReferencePoint(
          AdoptOrCreate<UI_ReferencePoint>(request, kSide, kSide, Localized(GetTooltipText()))) {
  TakeControl(*mReferencePoint);
  mReferencePoint->UI_Show(true);
  GetViewHolder().AddToParent(request.parent, mReferencePoint);
  Listen(*mReferencePoint, &UI_LumoReferencePointAdapter::ChangeNotifier);
}

void UI_LumoReferencePointAdapter::Show(const any_regular_t& value) {
  const name_t* name = value.get_if<name_t>();
  const auto found = name ? std::ranges::find(kPositions, *name) : kPositions.end();
  mReferencePoint->SetSelectedSquareID(found == kPositions.end()
                                           ? UI_ReferencePoint::kNoSquare
                                           : static_cast<int>(found - kPositions.begin()));
}

void UI_LumoReferencePointAdapter::ChangeNotifier() {
  const int id = mReferencePoint->GetSelectedSquareID();
  if (id >= 0 && id < UI_ReferencePoint::kSquareCount) Send(any_regular_t(kPositions[id]));
}

void UI_LumoReferencePointAdapter::measure(tamrel::extents_t& extents) {
  SetLengths(extents, {kSide, kSide});
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoReferencePointAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoReferencePointAdapter>;

}  // namespace qelvesklumo
