#include <qelui/controls/UI_BrushShapePreview.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/library/values/bad_cast.hpp>

#include <algorithm>
#include <string_view>
#include <type_traits>

namespace qelvesklumo {

// "brush_shape_preview": shows a brush tip, whose angle comes from the cell of "angle". Each of its
// other properties is a constant, or the name of a cell of the property model that it follows.
class UI_LumoBrushShapePreviewAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = double;

  explicit UI_LumoBrushShapePreviewAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  void display(const double& angle) { mBrushShapePreview->SetAngle(angle); }

 private:
  void FollowProperties(const DeclaredRequest& request);

  qelui::controls::UI_BrushShapePreviewSharedPtr mBrushShapePreview;
};

namespace {

using qelui::controls::UI_BrushShapePreview;

constexpr qelui::PointF32 kSmallestSize{150, 50};

constexpr PixelParameter<float> kWidth{"width"_name, 0,
                                       "The width, if more than 150 pixels, as it stands."};
constexpr PixelParameter<float> kHeight{"height"_name, 0,
                                        "The height, if more than 50 pixels, as it stands."};
constexpr auto kShowBorder = shared::kShowBorder.WithMeaning("A frame around the preview.");
constexpr Parameter<name_t> kAngle{
    "angle"_name, kNoDefault,
    "The cell of the angle, in degrees, from the layout's sheet or the property model."};
// A property of the tip: a constant of its type, or a cell of the property model. Any other value
// fails the view with a bad cast.
constexpr Parameter<any_regular_t> TipProperty(name_t name, std::string_view meaning) {
  return Parameter<any_regular_t>{name, kNoDefault, meaning, ParameterType::kAny}.Required();
}

constexpr auto kRoundness =
    TipProperty("roundness"_name, "In percent; or a cell of the property model.");
constexpr auto kDiameter =
    TipProperty("diameter"_name, "In pixels; or a cell of the property model.");
constexpr auto kDiameterVariation =
    TipProperty("diameter_variation"_name,
                "In percent: tips down to that much smaller; or a cell of the property model.");
constexpr auto kAngleVariation = TipProperty(
    "angle_variation"_name, "In percent of half a turn; or a cell of the property model.");
constexpr auto kRoundnessVariation =
    TipProperty("roundness_variation"_name, "In percent; or a cell of the property model.");
constexpr auto kShowVariation = TipProperty(
    "show_variation"_name,
    "A boolean: a row of varied tips in place of one; or a cell of the property model.");

constexpr ParameterInfo kParameters[] = {
    kWidth,
    kHeight,
    kShowBorder,
    kAngle,
    kRoundness,
    kDiameter,
    kDiameterVariation,
    kAngleVariation,
    kRoundnessVariation,
    kShowVariation,
};

// It takes no keyboard, and follows no layout rules.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kScale},
    .mMeasure = MeasureRule::kLocalRect,
    .mBinding = WidgetBinding::kViewOnly,
    .mViewKey = kAngle.mName,
    .mControlMember = "mBrushShapePreview",
};

// A constant of type T goes to the control once; a name is a cell that it follows. Any other value
// fails the view with a bad cast to T.
template <typename T>
void FollowProperty(AdapterTies& ties, const DeclaredRequest& request,
                    const Parameter<any_regular_t>& key, UI_BrushShapePreview& control,
                    void (UI_BrushShapePreview::*set)(T)) {
  const std::optional<any_regular_t> value = key.Find(request.arguments);
  if (!value) return;
  const auto follow = [&control, set](T now) { (control.*set)(now); };
  if (const auto* cell = value->get_if<name_t>()) {
    FollowCell<T>(ties, request, CellSheet::kPropertyModel, *cell, follow);
  } else if (const auto* constant =
                 value->get_if<std::conditional_t<std::is_same_v<T, bool>, bool, double>>()) {
    follow(static_cast<T>(*constant));
  } else {
    throw tamrel::bad_cast(value->type_info(), tamrel::type_info<T>());
  }
}

}  // namespace

UI_LumoBrushShapePreviewAdapter::UI_LumoBrushShapePreviewAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mBrushShapePreview(AdoptOrCreate<UI_BrushShapePreview>(request, 0, 0, 0, 0, 0, 0, false)) {
  const ParsedParameters& params = request.arguments;
  mBrushShapePreview->UI_SetLocalRectF({0, 0, std::max(kWidth(params), kSmallestSize.x),
                                        std::max(kHeight(params), kSmallestSize.y)});
  mBrushShapePreview->SetShowBorder(kShowBorder(params));
  Install(request, *mBrushShapePreview);
  mBrushShapePreview->SetWantsKeyboardFocus(false);
  NameControl(*mBrushShapePreview, mName);
  FollowProperties(request);
}

void UI_LumoBrushShapePreviewAdapter::FollowProperties(const DeclaredRequest& request) {
  AdapterTies& ties = GetTies();
  UI_BrushShapePreview& control = *mBrushShapePreview;
  FollowProperty<double>(ties, request, kRoundness, control, &UI_BrushShapePreview::SetRoundness);
  FollowProperty<double>(ties, request, kDiameter, control, &UI_BrushShapePreview::SetDiameter);
  FollowProperty<double>(ties, request, kDiameterVariation, control,
                         &UI_BrushShapePreview::SetDiameterVariation);
  FollowProperty<double>(ties, request, kAngleVariation, control,
                         &UI_BrushShapePreview::SetAngleVariation);
  FollowProperty<double>(ties, request, kRoundnessVariation, control,
                         &UI_BrushShapePreview::SetRoundnessVariation);
  FollowProperty<bool>(ties, request, kShowVariation, control,
                       &UI_BrushShapePreview::SetShowVariation);
}

// Once placed, the preview keeps the size that it was given, rounded up to whole pixels.
void UI_LumoBrushShapePreviewAdapter::measure(tamrel::extents_t& extents) {
  SetLengths(extents, mBrushShapePreview->UI_GetLocalRectF(/*inParent=*/false).Size());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoBrushShapePreviewAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoBrushShapePreviewAdapter>;

}  // namespace qelvesklumo
