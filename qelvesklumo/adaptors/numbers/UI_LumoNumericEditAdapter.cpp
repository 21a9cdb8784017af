/*
 * Shows a cell's number in a field through the scale of the chosen unit, and takes the scale off
 * again before an edit goes back to the cell. The cell thus stays in base units whichever unit is
 * shown. mUnitIndex is the state that both directions share: Show and GetValueInBaseUnits convert
 * with it, and ApplyUnit copies that unit's limits to the field. Choosing another unit converts
 * the number in the field and sends nothing. For layout, measure must run before place, which uses
 * the popup width found there.
 */
#include <qelui/controls/UI_NumberEdit.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/NumberUnits.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <algorithm>
#include <vector>

namespace qelvesklumo {

// "qel_edit_number": a plain field for the number in a cell, which it shows through the scale of a
// unit. With several units, a popup beside the field chooses one; that choice is in no cell.
class UI_LumoNumericEditAdapter final : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoNumericEditAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 protected:
  // The popup of units dims with the field.
  void EnableParts(bool enabled) override;

 private:
  void SetupSize(const ParsedParameters& params);
  void SetupLabel(const DeclaredRequest& request);
  void SetupUnitPopup(const DeclaredRequest& request);
  void ApplyUnit();
  double GetValueInBaseUnits() const;

  void Show(const double& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);
  void UnitChanged();
  void FocusOnLabelClick();

  boost::intrusive_ptr<qelui::controls::UI_NumberEdit> mNumberEdit;
  int mFieldWidth = 0;  // The least size of the field, without the label and the units.
  int mFieldHeight = 0;
  std::vector<tamrel::number_unit_t> mUnits;  // Never empty.
  // Begins at the first unit in the script's list.
  std::size_t mUnitIndex = 0;
  // Null when there is just one unit, so each use outside the popup's own handler tests it.
  UI_LumoPopupAdapter* mUnitPopup = nullptr;  // The view owns it.
  int mUnitPopupWidth = 0;                    // As last measured.
};

namespace {

using namespace qelui::controls;

constexpr auto kDigits = shared::kDigits.WithDefault(10, "The least width.");
constexpr auto kValue = shared::kNumberValue.WithMeaning("What a field without a cell starts at.");

// The order matters to the help text of the units, which speaks of the first five keys.
constexpr ParameterInfo kParameters[] = {
    kUnitMinValue,
    kUnitMaxValue,
    kUnitDecimalPlaces,
    kUnitTrailingZeroes,
    kUnitIncrement,
    kDigits,
    kValue,
    kUnits
        .WithMeaning("Two or more make a popup. Each has a `name`, a `scale` of `[factor, "
                     "offset]`, and any of the first five keys.")
        .Required(),
};

// It keeps the toolkit's font, size and theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kControlSteps.Without(CommonStep::kFont)
                  .Without(CommonStep::kSizeVariation)
                  .Without(CommonStep::kTheme),
    .mLabel = LabelKind::kControlName,
    .mMeasure = MeasureRule::kOwn,
    .mControlMember = "mNumberEdit",
};

constexpr float kRoomAroundDigits = 6;
constexpr int kUnitPopupGap = 10;

}  // namespace

UI_LumoNumericEditAdapter::UI_LumoNumericEditAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mNumberEdit(AdoptOrCreate<UI_NumberEdit>(request)),
      mUnits(ReadAtLeastOneUnit(request.arguments)) {
  SetupSize(request.arguments);
  // The unit's bounds and decimal places go in before the starting number, so that the number
  // meets the right limits.
  ApplyUnit();
  mNumberEdit->SetValue(kValue(request.arguments, mNumberEdit->GetValue()));

  ListenInteractively(*mNumberEdit, &UI_LumoNumericEditAdapter::ChangeNotifier);
  SetupLabel(request);
  Install(request, *mNumberEdit);
  if (mUnits.size() > 1) SetupUnitPopup(request);
}

void UI_LumoNumericEditAdapter::SetupSize(const ParsedParameters& params) {
  qelui::PointF32 size = GetSizeOr(mNumberEdit->GetDefaultSize());
  // A count of 0 or less asks for no width. Otherwise, if ten zeros take 70 pixels, the field
  // needs 76: a default of 50 grows to 76, and one of 90 stays.
  if (const int digits = kDigits(params); digits > 0) {
    const qelcore::UTF16String sample(std::min(digits, tamrel::max_sample_count), u'0');
    size.x = std::max(size.x, mNumberEdit->GetFont().GetWidth(sample) + kRoomAroundDigits);
  }
  mFieldWidth = CeilToPixels(size.x);
  mFieldHeight = CeilToPixels(size.y);
  mNumberEdit->UI_SetLocalRect({0, 0, mFieldWidth, mFieldHeight});
}

void UI_LumoNumericEditAdapter::SetupLabel(const DeclaredRequest& request) {
  CreateDeclaredLabel(request, *mNumberEdit, &UI_LumoNumericEditAdapter::FocusOnLabelClick);
}

void UI_LumoNumericEditAdapter::FocusOnLabelClick() {
  mNumberEdit->UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick);
}

void UI_LumoNumericEditAdapter::SetupUnitPopup(const DeclaredRequest& request) {
  mUnitPopup = &CreateAdapter<UI_LumoPopupAdapter>(request, mUnits);
  Listen(mUnitPopup->GetPopup(), &UI_LumoNumericEditAdapter::UnitChanged);
}

void UI_LumoNumericEditAdapter::ApplyUnit() {
  // The limits and the increment reach the control without conversion, so they are in terms of the
  // shown unit and not of the cell.
  const tamrel::number_unit_t& unit = mUnits[mUnitIndex];
  mNumberEdit->SetMinValue(unit.min_value_m);
  mNumberEdit->SetMaxValue(unit.max_value_m);
  mNumberEdit->SetIncrement(unit.increment_m);
  mNumberEdit->SetDecimalPlaces(unit.decimal_places_m);
  if (!GetUseVantorPolicy()) mNumberEdit->SetFormatFlags(MakeFormatFlags(unit.trailing_zeroes_m));
}

void UI_LumoNumericEditAdapter::measure(tamrel::extents_t& extents) {
  if (mUnitPopup) {
    tamrel::extents_t popup;
    mUnitPopup->measure(popup);
    mUnitPopupWidth = popup.width() + kUnitPopupGap;
    // Written back to the field's height, so it can grow from one measuring to the next but never
    // shrinks.
    mFieldHeight = std::max(mFieldHeight, popup.height());
  }
  MeasureControl(
      extents,
      {static_cast<float>(mFieldWidth + mUnitPopupWidth), static_cast<float>(mFieldHeight)},
      mNumberEdit->GetFontSize());
}

void UI_LumoNumericEditAdapter::place(const tamrel::place_data_t& place) {
  // What the label leaves over is shared between the field and the popup.
  qelui::RectF32 frame = PlaceLabel(place);
  if (mUnitPopup) {
    tamrel::place_data_t popup;
    // The popup ends at the right edge, rounded up to a whole pixel: with an edge at 200.4 and a
    // width of 70 it starts at 131.
    popup.horizontal().position_m = CeilToPixels(frame.x + frame.width) - mUnitPopupWidth;
    popup.horizontal().length_m = mUnitPopupWidth;
    // Vertically the popup takes the whole place, not the frame that is left beside the label.
    popup.vertical().position_m = place.vertical().position_m;
    popup.vertical().length_m = place.vertical().length_m;
    mUnitPopup->place(popup);
    frame.width -= static_cast<float>(mUnitPopupWidth + kUnitPopupGap);
  }
  mNumberEdit->UI_SetLocalRectF(frame);
}

void UI_LumoNumericEditAdapter::EnableParts(bool enabled) {
  // Only the popup is handled here; it is a separate adapter and has to be told.
  if (mUnitPopup) mUnitPopup->enable(enabled);
}

void UI_LumoNumericEditAdapter::Show(const double& value) {
  mNumberEdit->SetValue(ApplyScale(mUnits[mUnitIndex], value));
}

double UI_LumoNumericEditAdapter::GetValueInBaseUnits() const {
  return RemoveScale(mUnits[mUnitIndex], mNumberEdit->GetValue());
}

void UI_LumoNumericEditAdapter::ChangeNotifier(const UI_InteractiveControlChangedMessage& message) {
  const InteractiveChange change = message.GetChangeMessage();
  // Neither the beginning of an edit nor a cancelled one reaches the cell.
  if (change == InteractiveChange::kBegin || change == InteractiveChange::kCancel) return;
  SendIfChanged(GetValueInBaseUnits());
}

void UI_LumoNumericEditAdapter::UnitChanged() {
  const auto index = static_cast<std::size_t>(mUnitPopup->GetPopup().GetValue());
  // The popup's value serves directly as an index into mUnits. A negative value turns into a huge
  // unsigned one, so the second test rejects it as well.
  if (index == mUnitIndex || index >= mUnits.size()) return;

  // This must be read while mUnitIndex still names the old unit; afterwards the number in the
  // field would be converted with the wrong scale.
  const double value = GetValueInBaseUnits();
  mUnitIndex = index;
  // The new unit's limits come before the number, which would otherwise be set under the old
  // unit's bounds and decimal places.
  ApplyUnit();
  Show(value);
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoNumericEditAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoNumericEditAdapter>;

}  // namespace qelvesklumo
