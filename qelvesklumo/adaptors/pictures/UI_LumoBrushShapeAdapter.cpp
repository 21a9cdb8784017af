#include <qelui/controls/UI_BrushShape.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/pictures/SecondCell.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {

// "brush_shape": the tip of a brush, whose angle it shows and sets in the cell of "bind_angle" (or
// of "bind_view" and "bind_controller"), and whose roundness in the cell of "bind_roundness", which
// every such widget needs. Only a value that the user changed is sent.
class UI_LumoBrushShapeAdapter final
    : public UI_LumoTwoCellDialAdapter<qelui::controls::UI_BrushShape> {
 public:
  explicit UI_LumoBrushShapeAdapter(const DeclaredRequest& request);

 private:
  void Show(const double& angle) override { mControl->SetAngle(angle); }
  void ChangeNotifier() override;
};

namespace {

using qelui::controls::UI_BrushShape;

constexpr auto kDiameter =
    shared::kDiameter.WithDefault(11,
                                  "The side, in characters \"0\" of the default font, unless "
                                  "`width` or `height` says otherwise.");
constexpr auto kShowBorder = shared::kShowBorder.WithMeaning("A frame around the control.");
constexpr Parameter<name_t> kBindAngle{
    "bind_angle"_name, kNoDefault,
    "The cell of the angle, shown and set; in place of `bind_view` and `bind_controller`."};
constexpr Parameter<name_t> kBindRoundness{"bind_roundness"_name, kNoDefault,
                                           "The cell of the property model for the roundness, "
                                           "shown and set. Every `brush_shape` needs one."};

constexpr ParameterInfo kParameters[] = {kDiameter, kShowBorder, kBindAngle, kBindRoundness};

// "width" and "height" replace the side that "diameter" gives; it reads no font, size or theme,
// and its control keeps the layout's own rules.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus, CommonStep::kScale},
    .mMeasure = MeasureRule::kOwn,
    .mEnable = EnableRule::kParts,
    .mViewKey = kBindAngle.mName,
    .mControlMember = "mBrushShape",
};

}  // namespace

UI_LumoBrushShapeAdapter::UI_LumoBrushShapeAdapter(const DeclaredRequest& request)
    : UI_LumoTwoCellDialAdapter(request, UI_BrushShape::kMaxRoundness) {
  const ParsedParameters& params = request.arguments;
  const auto side = static_cast<float>(GetDialSide(kDiameter(params)));
  SetSize(GetSizeOr({side, side}));
  Remember(0);
  mControl->SetAngle(0);
  mControl->SetRoundness(UI_BrushShape::kMaxRoundness);
  mControl->Init();
  if (const auto border = kShowBorder.Find(params)) mControl->SetShowBorder(*border);

  // Without a cell, the widget cannot be made.
  BindSecond(request, kBindRoundness(params), &UI_BrushShape::SetRoundness);
  Install(request);
}

void UI_LumoBrushShapeAdapter::ChangeNotifier() {
  const double angle = mControl->GetAngle();
  if (SetsCell()) SendIfChanged(angle);
  mSecond.SendIfChanged(mControl->GetRoundness());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoBrushShapeAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoBrushShapeAdapter>;

}  // namespace qelvesklumo
