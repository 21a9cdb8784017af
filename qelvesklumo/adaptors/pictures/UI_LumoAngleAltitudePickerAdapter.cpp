/*
 * Turns the declared arguments of a widget into settings of a dial, then carries values both ways
 * between the dial and its cells. The constructor sizes and sets up the dial, ties the altitude to
 * a cell if one is named, and calls Install last. An angle reaches the dial through Show, an
 * altitude through the setter handed to BindSecond, and the user's edits go back through
 * ChangeNotifier.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/pictures/SecondCell.h>
#include <qelvesklumo/controls/UI_AngleAltitudePicker.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {

// "angle_altitude_picker": a dial that shows and sets an angle cell and, where "bind_altitude"
// names one, an altitude cell. Both get the dial's values at every step of an edit.
class UI_LumoAngleAltitudePickerAdapter final
    : public UI_LumoTwoCellDialAdapter<controls::UI_AngleAltitudePicker> {
 public:
  explicit UI_LumoAngleAltitudePickerAdapter(const DeclaredRequest& request);

 private:
  void Show(const double& angle) override { mControl->SetAngle(angle); }
  void ChangeNotifier() override;
};

namespace {

using controls::UI_AngleAltitudePicker;

constexpr auto kDiameter = shared::kDiameter.WithDefault(8);
constexpr Parameter<int> kRangeMedian{
    "range_median"_name, 0,
    "The angle in the middle of the range, in whole degrees. The user picks angles from "
    "180 below it to 180 above, or 90 each way with `symmetric`."};
constexpr Parameter<bool> kSymmetric{
    "symmetric"_name, false,
    "The needle shows an axis, which runs through the centre, and the angle has a period of "
    "180. Without effect where there is an altitude."};
constexpr Parameter<name_t> kRangeMedianLocation{
    "range_median_location"_name, "right"_name,
    "Where the needle points at `range_median`: or `@left`, `@up`, `@down`."};
constexpr Parameter<name_t> kRotationDirection{
    "rotation_direction"_name, "counter_clockwise"_name,
    "Or `@clockwise`: the way in which the angle grows."};
constexpr Parameter<name_t> kBindAltitude{
    "bind_altitude"_name, kNoDefault,
    "A cell of the property model for the altitude, which a cross marks on the needle."};

constexpr ParameterInfo kParameters[] = {
    kDiameter, kRangeMedian, kSymmetric, kRangeMedianLocation, kRotationDirection, kBindAltitude,
};

// Its side comes from "diameter" alone, and it reads no focus, font, size or theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps,
    .mMeasure = MeasureRule::kOwn,
    .mEnable = EnableRule::kParts,
    .mControlMember = "mPicker",
};

// No name is rejected: one that matches none of the three, misspelt ones included, gives kRight,
// which is also what the default "right" yields.
int GetMedianLocation(name_t name) {
  if (name == "left"_name) return UI_AngleAltitudePicker::kLeft;
  if (name == "down"_name) return UI_AngleAltitudePicker::kDown;
  if (name == "up"_name) return UI_AngleAltitudePicker::kUp;
  return UI_AngleAltitudePicker::kRight;
}

}  // namespace

UI_LumoAngleAltitudePickerAdapter::UI_LumoAngleAltitudePickerAdapter(const DeclaredRequest& request)
    : UI_LumoTwoCellDialAdapter(request, std::nullopt) {
  const ParsedParameters& params = request.arguments;
  const auto side = static_cast<float>(GetDialSide(kDiameter(params)));
  SetSize({side, side});
  mControl->SetAngle(0);
  mControl->SetRangeMedian(kRangeMedian(params));
  mControl->SetSymmetric(kSymmetric(params));
  mControl->SetRangeMedianLocation(GetMedianLocation(kRangeMedianLocation(params)));
  // Only "clockwise" gives 0; the default and any unknown name give 1.
  mControl->SetRotationDirection(kRotationDirection(params) == "clockwise"_name ? 0 : 1);

  const name_t altitude = kBindAltitude(params);
  mControl->SetAltitudeEnabled(bool(altitude));
  // An empty name means that no altitude was asked for: the dial then has its altitude switched
  // off and no second cell is bound.
  if (altitude) BindSecond(request, altitude, &UI_AngleAltitudePicker::SetAltitude);

  Install(request);
}

// Sends without comparing with the last value, so an edit that moves only the altitude still sends
// the angle again. The angle goes first, and only if SetsCell() holds; the altitude is read after
// that.
void UI_LumoAngleAltitudePickerAdapter::ChangeNotifier() {
  const double angle = mControl->GetAngle();
  if (SetsCell()) Send(angle);
  mSecond.Send(mControl->GetAltitude());
}

// Must stay above the instantiation below, as C++ wants a specialization declared before the first
// use that would instantiate the template.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoAngleAltitudePickerAdapter>() {
  return kDeclaration;
}

// Emits the members of DeclaredWidget for this adapter in this translation unit.
template struct DeclaredWidget<UI_LumoAngleAltitudePickerAdapter>;

}  // namespace qelvesklumo
