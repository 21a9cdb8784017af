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
  mBrushShape->SetRoundness(UI_BrushShape::kMaxRoundness);
  mBrushShape->Init();
  if (const auto border = kShowBorder.Find(request.params)) mBrushShape->SetShowBorder(*border);

  // Without a cell, the widget cannot be made.
  mRoundness.Bind(
      GetTies(), request, kBindRoundness(request.params),
      [this](double roundness) { mBrushShape->SetRoundness(roundness); },
      [this] { UpdateEnabled(); });
  Install(request, *mBrushShape);
  NameControl(*mBrushShape, mName);
  ListenInteractively(*mBrushShape, &UI_LumoBrushShapeAdapter::ChangeNotifier);
}

void UI_LumoBrushShapeAdapter::enable(bool enabled) {
  mAngleEnabled = enabled;
  UpdateEnabled();
}

void UI_LumoBrushShapeAdapter::UpdateEnabled() {
  mBrushShape->SetDisabled(!mAngleEnabled && !mRoundness.IsEnabled());
}

void UI_LumoBrushShapeAdapter::ChangeNotifier() {
  const double angle = mBrushShape->GetAngle();
  if (SetsCell()) SendIfChanged(angle);
  mRoundness.SendIfChanged(mBrushShape->GetRoundness());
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
