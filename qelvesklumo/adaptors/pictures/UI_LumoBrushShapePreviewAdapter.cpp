#include <qelvesklumo/adaptors/pictures/UI_LumoBrushShapePreviewAdapter.h>

#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_BrushShapePreview;

constexpr qelui::PointF32 kSmallestSize{150, 50};

constexpr Parameter<bool> kShowBorder{"show_border"_name, true, "A frame around the preview."};
constexpr Parameter<name_t> kAngle{"angle"_name, kNoDefault, "The cell of the angle, in degrees."};
constexpr Parameter<any_regular_t> kRoundness{"roundness"_name, kNoDefault,
                                              "In percent; or a cell of the property model.",
                                              ParameterType::kAny};
constexpr Parameter<any_regular_t> kDiameter{"diameter"_name, kNoDefault,
                                             "In pixels; or a cell of the property model.",
                                             ParameterType::kAny};
constexpr Parameter<any_regular_t> kDiameterVariation{
    "diameter_variation"_name, kNoDefault, "In percent; or a cell of the property model.",
    ParameterType::kAny};
constexpr Parameter<any_regular_t> kAngleVariation{"angle_variation"_name, kNoDefault,
                                                   "In percent; or a cell of the property model.",
                                                   ParameterType::kAny};
constexpr Parameter<any_regular_t> kRoundnessVariation{
    "roundness_variation"_name, kNoDefault, "In percent; or a cell of the property model.",
    ParameterType::kAny};
constexpr Parameter<any_regular_t> kShowVariation{
    "show_variation"_name, kNoDefault, "A row of varied tips; or a cell of the property model.",
    ParameterType::kAny};

constexpr ParameterInfo kParameters[] = {
    kShowBorder,        kAngle,          kRoundness,          kDiameter,
    kDiameterVariation, kAngleVariation, kRoundnessVariation, kShowVariation,
};

// A constant of type T goes to the control once; a name is a cell that it follows. Any other value
// throws bad_cast.
template <typename T>
void FollowProperty(AdapterTies& ties, const WidgetRequest& request,
                    const Parameter<any_regular_t>& key, UI_BrushShapePreview& control,
                    void (UI_BrushShapePreview::*set)(T)) {
  const std::optional<any_regular_t> value = key.Find(request.params);
  if (!value) return;
  const auto follow = [&control, set](T now) { (control.*set)(now); };
  if (const auto* cell = value->get_if<name_t>()) {
    FollowCell<T>(ties, request, CellSheet::kPropertyModel, *cell, follow);
  } else {
    follow(value->cast<T>());
  }
}

}  // namespace

UI_LumoBrushShapePreviewAdapter::UI_LumoBrushShapePreviewAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mBrushShapePreview(AdoptOrCreate<UI_BrushShapePreview>(request, 0, 0, 0, 0, 0, 0, false)) {
  const qelui::PointF32 asked = GetSizeOr(kSmallestSize);
  mBrushShapePreview->UI_SetLocalRectF(
      {0, 0, std::max(asked.x, kSmallestSize.x), std::max(asked.y, kSmallestSize.y)});
  mBrushShapePreview->SetShowBorder(kShowBorder(request.params));
  Install(request, *mBrushShapePreview);
  mBrushShapePreview->SetWantsKeyboardFocus(false);
  NameControl(*mBrushShapePreview, mName);
  FollowProperties(request);
}

void UI_LumoBrushShapePreviewAdapter::FollowProperties(const WidgetRequest& request) {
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

// Once placed, the preview keeps the size that it was given.
void UI_LumoBrushShapePreviewAdapter::measure(tamrel::extents_t& extents) {
  SetLengths(extents, mBrushShapePreview->UI_GetLocalRectF(/*inParent=*/false).Size());
}

ParameterList QEL_BrushShapePreviewParameters() { return kParameters; }

WidgetNode QEL_BrushShapePreviewAdapterFactory(const WidgetRequest& request) {
  return MakeDisplayWidget<UI_LumoBrushShapePreviewAdapter>(request, kAngle.mName);
}

}  // namespace qelvesklumo
