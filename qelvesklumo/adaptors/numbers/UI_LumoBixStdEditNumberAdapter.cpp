/*
 * Builds the number edit from its parameters and keeps it in step with several cells: the widget's
 * own, those of its units, those that hold bounds and the one for the index of the selected unit.
 * Values come in through display or a NumberUnitBinding, and edits go out through ChangeNotifier
 * to one NumberCell. mSelectedUnit decides which cell and which bounds count at the moment, so it
 * is updated before anything that depends on it. The constructor's order matters too: the control
 * comes first, and the units come before the steps that look at them.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/numbers/NumberBounds.h>
#include <qelvesklumo/adaptors/numbers/NumberCell.h>
#include <qelvesklumo/adaptors/numbers/NumberUnitBinding.h>
#include <qelvesklumo/controls/UI_BixStdEditNumber.h>
#include <qelvesklumo/controls/UI_CompositeNodeFacade.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/NumberUnits.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qelvesklumo {

// "edit_number": shows a cell that holds a number or is empty, and sets it at every step of an
// edit. Each of its "units" can have a cell of its own, which is then shown and set in place of the
// widget's while that unit is selected.
class UI_LumoBixStdEditNumberAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = any_regular_t;

  explicit UI_LumoBixStdEditNumberAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

  void display(const any_regular_t& value);
  // With no setter, an edit changes the field alone, as Send then returns at once.
  void monitor(tamrel::setter_t<> setter) { mCell.mSetter = std::move(setter); }

 private:
  void ConfigureTexts(const ParsedParameters& params);
  void ConfigureEntry(const ParsedParameters& params);
  void AddPresets(const ParsedParameters& params);
  void BindBounds(const DeclaredRequest& request);
  void ApplyBounds(const NumberBounds& bounds);
  void SetMinMaxFilter(const dictionary_t& filter);
  void AddUnits(const DeclaredRequest& request, const std::vector<tamrel::number_unit_t>& units);
  void RequireSliderBounds(const ParsedParameters& params) const;
  void BindUnitCell(const DeclaredRequest& request);

  // Null without units.
  NumberUnitBinding* GetCurrentUnit();
  bool IsOtherUnit(int id) const;
  void DisplayUnit(int id);
  void UnitChangeNotifier();
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  boost::intrusive_ptr<controls::UI_BixStdEditNumber> mBixStdEditNumber;
  // Starts at 0, which the field shows until a value arrives. It is also what a unit without a
  // cell falls back to.
  NumberCell mCell;
  // The cell's name from "bind" or "bind_view". It is compared with a unit's cell name to tell
  // whether the two share a cell.
  name_t mViewCell;
  name_t mBoundsCell;
  // Held by pointer, because the cells call each binding at its address, which must not change as
  // the vector grows. The order is that of the units in the control, so one index serves both.
  std::vector<std::unique_ptr<NumberUnitBinding>> mUnits;
  // An index into mUnits. IsOtherUnit checks each new one, and the initial 0 is not used while
  // there are no units.
  int mSelectedUnit = 0;
  tamrel::setter_t<int> mUnitSetter;
};

namespace {

using namespace qelui::controls;

constexpr auto kMinMaxFilter = shared::kMinMaxFilter.WithMeaning(
    "A cell that holds `{ min_value: ..., max_value: ... }`. A slider needs one, with both.");
constexpr Parameter<bool> kAlwaysShowSign{"always_show_sign"_name, false, "Shows +2 for 2."};
constexpr Parameter<bool> kEmptyNumberField{"empty_number_field"_name, false,
                                            "Emptying the field sets the cell to `empty`."};
constexpr auto kDigits = shared::kDigits.WithDefault(10, "The width of the field.");
// Given at all, it makes the field one that is edited in a popup; only an array adds presets.
constexpr Parameter<any_regular_t> kItems{"items"_name, kNoDefault,
                                          "Presets for a menu: numbers, and `'-'` for a separator. "
                                          "Given in any form, the field is edited in a popup.",
                                          ParameterType::kAny};
// The cells that it shows, which a unit's own cell may stand in for.
constexpr auto kBind = shared::kBind.WithMeaning("The cell that it shows and sets.");
constexpr auto kBindView =
    shared::kBindView.WithMeaning("The cell that it shows, without \"bind\".");
constexpr Parameter<bool> kUseSlider{"use_slider"_name, false, "Puts a slider before the field."};
constexpr PixelParameter<double> kMinSliderWidth{"min_slider_width"_name, 100,
                                                 "Its length, in pixels."};
constexpr Parameter<bool> kUseScrubby{
    "use_scrubby"_name, true,
    "Whether dragging on the label scrubs. Ctrl (Command) and a drag on the field always does."};
constexpr Parameter<float> kHorizontalScrubby{"horizontal_scrubby"_name, 1,
                                              "What a pixel of a scrub to the right adds."};
constexpr Parameter<float> kVerticalScrubby{"vertical_scrubby"_name, 0,
                                            "What a pixel of a scrub up adds."};
constexpr Parameter<name_t> kBindUnit{
    "bind_unit"_name, kNoDefault,
    "A cell of the property model for the index of the selected unit."};
constexpr Parameter<bool> kUseInline{"use_inline"_name, false,
                                     "Writes the only unit's `short_name` into the field."};
constexpr Parameter<bool> kUseFlyout{"use_flyout"_name, false,
                                     "Adds a flyout button, which is empty."};
constexpr Parameter<bool> kStretchMode{
    "stretch_mode"_name, false,
    "In a stretched widget the field keeps its width and moves to the right."};
constexpr Parameter<std::string> kAltDisabled{"alt_disabled"_name, kNoDefault,
                                              "The tooltip while the field is disabled."};

constexpr ParameterInfo kParameters[] = {
    NumberBounds::kMinValue,
    NumberBounds::kMaxValue,
    kMinMaxFilter,
    kUnitDecimalPlaces,
    kUnitTrailingZeroes.WithMeaning("Shows 2.50 for 2.5."),
    kAlwaysShowSign,
    kEmptyNumberField,
    kDigits,
    kUnitIncrement,
    kItems,
    kUseSlider,
    kMinSliderWidth,
    kUseScrubby,
    kHorizontalScrubby,
    kVerticalScrubby,
    kUnits.WithMeaning("See below. One unit is a text after the field, and several are a popup.")
        .Required(),
    kBindUnit,
    kUseInline,
    kUseFlyout,
    kStretchMode,
    kAltDisabled,
    kUnitShortName,
};

// The control draws its label, from "label" or else "name", and is measured and placed as a whole.
// It scales its units, not itself.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    // It keeps the toolkit's font, size and theme, and takes no "scale".
    .mSteps = kKeyboardSteps,
    .mMeasure = MeasureRule::kOwn,
    .mControlMember = "mBixStdEditNumber",
};

// One unit gives no unit popup, two or more do. The popup mode depends only on "items" being
// present, so an empty array turns it on as well.
controls::EditNumberOptions ReadOptions(const ParsedParameters& params, std::size_t unitCount) {
  return {.slider = kUseSlider(params),
          .popupMode = kItems.IsIn(params),
          .inlineUnits = kUseInline(params),
          .flyout = kUseFlyout(params),
          .useUnitPopup = unitCount > 1,
          .stretchMode = kStretchMode(params)};
}

// If both are given, "bind" wins and "bind_view" is not looked at.
name_t ReadViewCell(const ParsedParameters& params) {
  const name_t both = kBind(params);
  return both ? both : kBindView(params);
}

}  // namespace

UI_LumoBixStdEditNumberAdapter::UI_LumoBixStdEditNumberAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mViewCell(ReadViewCell(request.arguments)),
      mBoundsCell(kMinMaxFilter(request.arguments)) {
  const ParsedParameters& params = request.arguments;
  // Read before the control is made, because the number of units is one of the options that it is
  // created with.
  const std::vector<tamrel::number_unit_t> units = ReadNumberUnits(params);
  mBixStdEditNumber =
      AdoptOrCreate<controls::UI_BixStdEditNumber>(request, ReadOptions(params, units.size()));

  ConfigureTexts(params);
  ConfigureEntry(params);
  AddPresets(params);
  mBixStdEditNumber->SetValue(mCell.mValue);
  // No units exist yet, so GetCurrentUnit answers null and a filter that arrives during this call
  // goes straight to the control.
  BindBounds(request);
  // Without "units" mUnits stays empty, and the widget's own cell is used throughout.
  if (kUnits.IsIn(params)) AddUnits(request, units);
  // Has to follow AddUnits, since it examines the cells of each unit in mUnits.
  RequireSliderBounds(params);
  // Also after AddUnits: with mUnits still empty, IsOtherUnit would turn away any index that the
  // cell delivers, and the choice would be lost.
  BindUnitCell(request);

  // Both listeners are added after the set-up, so that the values set above are not mistaken for
  // the user's edits.
  ListenInteractively(*mBixStdEditNumber, &UI_LumoBixStdEditNumberAdapter::ChangeNotifier);
  Listen(*mBixStdEditNumber, &UI_LumoBixStdEditNumberAdapter::UnitChangeNotifier);
  Install(request, *mBixStdEditNumber);
  GetViewHolder().SetFocusedNodeDefault(mBixStdEditNumber, /*isDefault=*/false);
}

void UI_LumoBixStdEditNumberAdapter::ConfigureTexts(const ParsedParameters& params) {
  // Only the label string goes through Localized. The name is used as it stands.
  mBixStdEditNumber->SetLabel(mLabelString.empty() ? mName : Localized(mLabelString));
  if (!mAlt.empty()) {
    mBixStdEditNumber->SetToolTip(Localized(mAlt));
    mBixStdEditNumber->ApplyToolTip(Localized(mAlt));
  }
  // An empty text leaves the control's tooltip for the disabled state as it is.
  if (auto text = Localized(qelcore::string::UTF8to16(kAltDisabled(params))); !text.empty()) {
    mBixStdEditNumber->SetDisabledToolTip(std::move(text));
  }
}

void UI_LumoBixStdEditNumberAdapter::ConfigureEntry(const ParsedParameters& params) {
  controls::UI_BixStdEditNumber& control = *mBixStdEditNumber;
  control.SetFormatFlags(MakeFormatFlags(kUnitTrailingZeroes(params)));
  control.SetDecimalPlaces(kUnitDecimalPlaces(params));
  control.SetDigits(kDigits(params));
  control.SetIncrement(kUnitIncrement(params));
  control.SetUseScrubby(kUseScrubby(params));
  control.SetHorizontalScrubbyFactor(kHorizontalScrubby(params));
  control.SetVerticalScrubbyFactor(kVerticalScrubby(params));

  if (kUseSlider(params)) {
    control.SetMinSliderWidth(kMinSliderWidth(params));
  }
  // These two conditions ask whether Find found the parameter, not what it holds, so an explicit
  // false is still passed on.
  if (const auto allow = kEmptyNumberField.Find(params)) control.SetAllowEmptyNumberField(*allow);
  if (const auto show = kAlwaysShowSign.Find(params)) control.SetAlwaysShowSign(*show);
}

// Anything but an array adds no presets. In an array only the exact text "-" makes a separator,
// and each other item is cast to a number: 1, "-" and 5 give two values with a separator between
// them.
void UI_LumoBixStdEditNumberAdapter::AddPresets(const ParsedParameters& params) {
  const any_regular_t items = kItems(params);
  const auto* presets = items.get_if<array_t>();
  if (!presets) return;
  for (const any_regular_t& item : *presets) {
    if (const auto* text = item.get_if<string_t>(); text && text->view() == "-") {
      mBixStdEditNumber->AddPopupSeparator();
    } else {
      mBixStdEditNumber->AddPopupValue(item.cast<double>());
    }
  }
}

// The plain bounds are applied first, and a filter from the cell then replaces those that it
// names. Plain bounds of 0 and 10 with a filter that has only a maximum of 20 give 0 to 20.
void UI_LumoBixStdEditNumberAdapter::BindBounds(const DeclaredRequest& request) {
  ApplyBounds(NumberBounds(request.arguments));
  if (!mBoundsCell) return;
  FollowCell<dictionary_t>(GetTies(), request, CellSheet::kPropertyModel, mBoundsCell,
                           [this](const auto& filter) { SetMinMaxFilter(filter); });
}

void UI_LumoBixStdEditNumberAdapter::ApplyBounds(const NumberBounds& bounds) {
  if (bounds.mMinimum) mBixStdEditNumber->SetMinValue(*bounds.mMinimum);
  if (bounds.mMaximum) mBixStdEditNumber->SetMaxValue(*bounds.mMaximum);
}

void UI_LumoBixStdEditNumberAdapter::SetMinMaxFilter(const dictionary_t& filter) {
  const NumberBounds bounds(filter);
  const NumberUnitBinding* unit = GetCurrentUnit();
  const name_t unitBounds = unit ? unit->GetBoundsCellName() : name_t();
  // The widget's filter must not overwrite the bounds of a selected unit that has a bounds cell of
  // its own. If that cell is the same one, both routes bring the same filter and it may be applied
  // here.
  if (!unitBounds || unitBounds == mBoundsCell) ApplyBounds(bounds);
  // Checked even when the filter was not applied, so bounds in the wrong order throw whichever
  // unit is selected.
  bounds.CheckForEditNumber(mBixStdEditNumber->HasSlider());
}

void UI_LumoBixStdEditNumberAdapter::AddUnits(const DeclaredRequest& request,
                                              const std::vector<tamrel::number_unit_t>& units) {
  for (tamrel::number_unit_t unit : units) {
    // The binding takes its copy of the unit before the short name is localised, so only the copy
    // given to the control has the translated text.
    mUnits.push_back(std::make_unique<NumberUnitBinding>(*mBixStdEditNumber, unit));
    LocalizeString(unit.short_name_m);
    mBixStdEditNumber->InsertUnit(Localized(unit.name_m), unit);
  }
  // Binding waits until every unit is in the control, because the bindings' callbacks address
  // units there by identifier and by position.
  for (const auto& binding : mUnits) {
    binding->Bind(GetTies(), request);
  }
}

// Plain "min_value" and "max_value" do not count.
void UI_LumoBixStdEditNumberAdapter::RequireSliderBounds(const ParsedParameters& params) const {
  if (mBoundsCell || !kUseSlider(params)) return;
  // A unit without a cell of its own does not count as lacking bounds.
  const auto lacksBounds = [](const auto& unit) {
    return unit->GetCellName() && !unit->GetBoundsCellName();
  };
  // Reached only for a slider without a bounds cell for the whole widget. It throws if there are
  // no units to supply bounds, or if one unit falls short: of two units with cells, a filter for
  // the first alone is not enough.
  if (!kUnits.IsIn(params) || std::ranges::any_of(mUnits, lacksBounds)) {
    throw std::logic_error("BixStdEditNumber:using a slider requires bounds.");
  }
}

// Works in both directions: DisplayUnit takes in the cell's index, and UnitChangeNotifier sends
// the user's choice out through mUnitSetter.
void UI_LumoBixStdEditNumberAdapter::BindUnitCell(const DeclaredRequest& request) {
  FollowAndMonitorNamedCell<int>(GetTies(), request, CellSheet::kPropertyModel, kBindUnit,
                                 mUnitSetter, [this](int id) { DisplayUnit(id); });
}

// The facade is made anew here and in place, so anything that placing needs from measuring has to
// be kept in the control itself.
void UI_LumoBixStdEditNumberAdapter::measure(tamrel::extents_t& extents) {
  UI_CompositeNodeFacade(mBixStdEditNumber).measure(extents);
}

void UI_LumoBixStdEditNumberAdapter::place(const tamrel::place_data_t& place) {
  UI_CompositeNodeFacade(mBixStdEditNumber).place(place);
}

void UI_LumoBixStdEditNumberAdapter::display(const any_regular_t& value) {
  const NumberUnitBinding* unit = GetCurrentUnit();
  const name_t unitCell = unit ? unit->GetCellName() : name_t();
  // Receive has to stand first in this condition. It then stores the value even while a unit's own
  // cell is shown, and Select can later use it as the fallback. With the operands swapped, the
  // stored number would go stale.
  if (mCell.Receive(value) && (!unitCell || unitCell == mViewCell)) {
    mBixStdEditNumber->SetValue(mCell.mValue);
  }
}

void UI_LumoBixStdEditNumberAdapter::ChangeNotifier(
    const UI_InteractiveControlChangedMessage& message) {
  const InteractiveChange change = message.GetChangeMessage();
  // Steps in the course of an edit and its end both set the cell. Other kinds of change stop here.
  if (change != InteractiveChange::kContinue && change != InteractiveChange::kFinish) return;

  NumberUnitBinding* unit = GetCurrentUnit();
  // A reference, so that Send updates the stored cell and not a copy. A unit without a cell leaves
  // the edit to the widget's own.
  NumberCell& cell = unit && unit->GetCellName() ? unit->GetCell() : mCell;
  cell.Send(mBixStdEditNumber->GetValue());
}

NumberUnitBinding* UI_LumoBixStdEditNumberAdapter::GetCurrentUnit() {
  return mUnits.empty() ? nullptr : mUnits[static_cast<std::size_t>(mSelectedUnit)].get();
}

// Guards both ways of changing the unit. Refusing the current one ends the echo between the cell
// and the control, and refusing an index outside mUnits protects GetCurrentUnit, which does not
// check it. With three units and 1 selected, 0 and 2 pass, while 1, -1 and 3 do not.
bool UI_LumoBixStdEditNumberAdapter::IsOtherUnit(int id) const {
  return id != mSelectedUnit && id >= 0 && id < std::ssize(mUnits);
}

void UI_LumoBixStdEditNumberAdapter::DisplayUnit(int id) {
  if (!IsOtherUnit(id)) return;
  // Set before the control is told, so that if SetSelectedUnit leads to UnitChangeNotifier, that
  // finds nothing new and does not set the cell again.
  mSelectedUnit = id;
  mBixStdEditNumber->SetSelectedUnit(id);
  // Never null here, since an index that passed IsOtherUnit means that mUnits is not empty.
  GetCurrentUnit()->Select(mCell.mValue);
}

// The counterpart of DisplayUnit for a choice made in the control, which therefore need not be
// told of it.
void UI_LumoBixStdEditNumberAdapter::UnitChangeNotifier() {
  const int id = mBixStdEditNumber->GetSelectedUnit();
  if (!IsOtherUnit(id)) return;
  mSelectedUnit = id;
  // The unit's cell first, whose observers see the field as it was; the setter's update finds the
  // unit already selected.
  if (mUnitSetter) mUnitSetter(id);
  GetCurrentUnit()->Select(mCell.mValue);
}

// Has to come before the instantiation below, which may use it.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoBixStdEditNumberAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoBixStdEditNumberAdapter>;

}  // namespace qelvesklumo
