#include <qelvesklumo/adaptors/pictures/UI_LumoAngleAltitudePickerAdapter.h>

#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Measuring.h>

namespace qelvesklumo {
namespace {

using controls::UI_AngleAltitudePicker;

constexpr Parameter<int> kDiameter{"diameter"_name, 8,
                                   "The side of the dial, in characters of the default font."};
constexpr Parameter<int> kRangeMedian{"range_median"_name, 0,
                                      "The angle in the middle of the range, in degrees."};
constexpr Parameter<bool> kSymmetric{"symmetric"_name, false,
                                     "The needle shows an axis, of period 180, without altitude."};
constexpr Parameter<name_t> kRangeMedianLocation{"range_median_location"_name, "right"_name,
                                                 "Where the median points: or @left, @up, @down."};
constexpr Parameter<name_t> kRotationDirection{"rotation_direction"_name, "counter_clockwise"_name,
                                               "Or @clockwise: the way the angle grows."};
constexpr Parameter<name_t> kBindAltitude{"bind_altitude"_name, kNoDefault,
                                          "A cell of the property model for the altitude."};

constexpr ParameterInfo kParameters[] = {
    kDiameter, kRangeMedian, kSymmetric, kRangeMedianLocation, kRotationDirection, kBindAltitude,
};

int GetMedianLocation(name_t name) {
  if (name == "left"_name) return UI_AngleAltitudePicker::kLeft;
  if (name == "down"_name) return UI_AngleAltitudePicker::kDown;
  if (name == "up"_name) return UI_AngleAltitudePicker::kUp;
  return UI_AngleAltitudePicker::kRight;
}

}  // namespace

UI_LumoAngleAltitudePickerAdapter::UI_LumoAngleAltitudePickerAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mPicker(AdoptOrCreate<UI_AngleAltitudePicker>(request)),
      mSide(GetDialSide(kDiameter(request.params))) {
  const dictionary_t& params = request.params;
  mPicker->SetAngle(0);
  mPicker->SetRangeMedian(kRangeMedian(params));
  mPicker->SetSymmetric(kSymmetric(params));
  mPicker->SetRangeMedianLocation(GetMedianLocation(kRangeMedianLocation(params)));
  mPicker->SetRotationDirection(kRotationDirection(params) == "clockwise"_name ? 0 : 1);
  mPicker->UI_SetLocalRectF({0, 0, static_cast<float>(mSide), static_cast<float>(mSide)});

  const name_t altitude = kBindAltitude(params);
  mPicker->SetAltitudeEnabled(bool(altitude));
  if (altitude) {
    mAltitude.Bind(
        GetTies(), request, altitude, [this](double value) { mPicker->SetAltitude(value); },
        [this] { UpdateEnabled(); });
  }

  Install(request, *mPicker);
  NameControl(*mPicker, mName);
  ListenInteractively(*mPicker, &UI_LumoAngleAltitudePickerAdapter::ChangeNotifier);
}

void UI_LumoAngleAltitudePickerAdapter::enable(bool enabled) {
  mAngleEnabled = enabled;
  UpdateEnabled();
}

void UI_LumoAngleAltitudePickerAdapter::UpdateEnabled() {
  mPicker->SetDisabled(!mAngleEnabled && !mAltitude.IsEnabled());
}

void UI_LumoAngleAltitudePickerAdapter::ChangeNotifier() {
  const double angle = mPicker->GetAngle();
  if (SetsCell()) Send(angle);
  mAltitude.Send(mPicker->GetAltitude());
}

void UI_LumoAngleAltitudePickerAdapter::measure(tamrel::extents_t& extents) {
  SetLengths(extents, {static_cast<float>(mSide), static_cast<float>(mSide)});
}

ParameterList QEL_AngleAltitudePickerParameters() { return kParameters; }

WidgetNode QEL_AngleAltitudePickerAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoAngleAltitudePickerAdapter>(request);
}

}  // namespace qelvesklumo
