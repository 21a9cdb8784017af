#include <qelvesklumo/adaptors/pictures/UI_LumoBrushShapeAdapter.h>

#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Measuring.h>

namespace qelvesklumo {
namespace {

using qelui::controls::UI_BrushShape;

constexpr Parameter<int> kDiameter{"diameter"_name, 11,
                                   "The side, in characters of the default font."};
constexpr Parameter<bool> kShowBorder{"show_border"_name, true, "A frame around the control."};
constexpr Parameter<name_t> kBindAngle{"bind_angle"_name, kNoDefault,
                                       "The cell of the angle, shown and set."};
constexpr Parameter<name_t> kBindRoundness{"bind_roundness"_name, kNoDefault,
                                           "The cell of the property model for the roundness."};

constexpr ParameterInfo kParameters[] = {kDiameter, kShowBorder, kBindAngle, kBindRoundness};

}  // namespace

UI_LumoBrushShapeAdapter::UI_LumoBrushShapeAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request), mBrushShape(AdoptOrCreate<UI_BrushShape>(request)) {
  const auto side = static_cast<float>(GetDialSide(kDiameter(request.params)));
  mSize = GetSizeOr({side, side});
  mBrushShape->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  Remember(0);
  mBrushShape->SetAngle(0);
  mBrushShape->SetRoundness(mRoundness);
  mBrushShape->Init();
  if (const auto border = kShowBorder.Find(request.params)) mBrushShape->SetShowBorder(*border);

  BindRoundness(request);
  Install(request, *mBrushShape);
  NameControl(*mBrushShape, mName);
  ListenInteractively(*mBrushShape, &UI_LumoBrushShapeAdapter::ChangeNotifier);
}

// Without a cell, the widget cannot be made.
void UI_LumoBrushShapeAdapter::BindRoundness(const WidgetRequest& request) {
  const name_t cell = kBindRoundness(request.params);
  tamrel::sheet_t& sheet = *request.token.SheetFor(CellSheet::kPropertyModel, cell);
  GetTies().AttachView(
      sheet, cell, MakeView<double>([this](double roundness) { display_roundness(roundness); }));
  GetTies().AttachController(
      sheet, cell,
      MakeController<double>(
          [this](tamrel::setter_t<double> setter) { monitor_roundness(std::move(setter)); },
          [this](bool enabled) { enable_roundness(enabled); }));
}

void UI_LumoBrushShapeAdapter::display_roundness(double roundness) {
  if (roundness == mRoundness) return;
  mRoundness = roundness;
  mBrushShape->SetRoundness(roundness);
}

void UI_LumoBrushShapeAdapter::enable(bool enabled) {
  mAngleEnabled = enabled;
  UpdateEnabled();
}

void UI_LumoBrushShapeAdapter::enable_roundness(bool enabled) {
  mRoundnessEnabled = enabled;
  UpdateEnabled();
}

void UI_LumoBrushShapeAdapter::UpdateEnabled() {
  mBrushShape->SetDisabled(!mAngleEnabled && !mRoundnessEnabled);
}

void UI_LumoBrushShapeAdapter::ChangeNotifier() {
  const double angle = mBrushShape->GetAngle();
  const double roundness = mBrushShape->GetRoundness();
  if (SetsCell()) SendIfChanged(angle);
  if (mRoundnessSetter && roundness != mRoundness) {
    mRoundness = roundness;
    mRoundnessSetter(roundness);
  }
}

void UI_LumoBrushShapeAdapter::measure(tamrel::extents_t& extents) { SetLengths(extents, mSize); }

ParameterList QEL_BrushShapeParameters() { return kParameters; }

WidgetNode QEL_BrushShapeAdapterFactory(const WidgetRequest& request) {
  auto& adapter = CreateAdapter<UI_LumoBrushShapeAdapter>(request);
  WidgetNode node = AddLeaf(request, adapter);
  BindWidgetCells(adapter, request, kBindAngle.mName);
  return node;
}

}  // namespace qelvesklumo
