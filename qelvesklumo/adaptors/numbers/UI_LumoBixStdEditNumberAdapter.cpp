#include <qelvesklumo/adaptors/numbers/UI_LumoBixStdEditNumberAdapter.h>

#include <qelvesklumo/controls/UI_CompositeNodeFacade.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/NumberUnits.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr double kDefaultSliderWidth = 100;
constexpr int kDefaultDigits = 10;

controls::EditNumberOptions ReadOptions(const dictionary_t& params, std::size_t unitCount) {
  return {.slider = value_or(params, "use_slider"_name, false),
          .popupMode = params.contains("items"_name),
          .inlineUnits = value_or(params, "use_inline"_name, false),
          .flyout = value_or(params, "use_flyout"_name, false),
          .useUnitPopup = unitCount > 1,
          .stretchMode = value_or(params, "stretch_mode"_name, false)};
}

name_t ReadViewCell(const dictionary_t& params) {
  const auto both = value_or<name_t>(params, "bind"_name);
  return both ? both : value_or<name_t>(params, "bind_view"_name);
}

}  // namespace

UI_LumoBixStdEditNumberAdapter::UI_LumoBixStdEditNumberAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mViewCell(ReadViewCell(request.params)),
      mBoundsCell(value_or<name_t>(request.params, "min_max_filter"_name)) {
  const dictionary_t& params = request.params;
  const std::vector<tamrel::number_unit_t> units = ReadNumberUnits(params);
  mBixStdEditNumber =
      AdoptOrCreate<controls::UI_BixStdEditNumber>(request, ReadOptions(params, units.size()));

  ConfigureTexts(params);
  ConfigureEntry(params);
  AddPresets(params);
  mBixStdEditNumber->SetValue(mCell.mValue);
  BindBounds(request);
  if (params.contains("units"_name)) AddUnits(request, units);
  RequireSliderBounds(params);
  BindUnitCell(request);

  ListenInteractively(*mBixStdEditNumber, &UI_LumoBixStdEditNumberAdapter::ChangeNotifier);
  Listen(*mBixStdEditNumber, &UI_LumoBixStdEditNumberAdapter::UnitChangeNotifier);
  LeaveScaleToWidget();  // Here "scale" belongs to the units.
  Install(request, *mBixStdEditNumber);
  GetViewHolder().SetFocusedNodeDefault(mBixStdEditNumber, /*isDefault=*/false);
}

void UI_LumoBixStdEditNumberAdapter::ConfigureTexts(const dictionary_t& params) {
  mBixStdEditNumber->SetLabel(mLabelString.empty() ? mName : Localized(mLabelString));
  if (!mAlt.empty()) {
    mBixStdEditNumber->SetToolTip(Localized(mAlt));
    mBixStdEditNumber->ApplyToolTip(Localized(mAlt));
  }
  if (auto text = ReadLocalizedText(params, "alt_disabled"_name); !text.empty()) {
    mBixStdEditNumber->SetDisabledToolTip(std::move(text));
  }
}

void UI_LumoBixStdEditNumberAdapter::ConfigureEntry(const dictionary_t& params) {
  controls::UI_BixStdEditNumber& control = *mBixStdEditNumber;
  control.SetFormatFlags(MakeFormatFlags(value_or(params, "trailing_zeroes"_name, false)));
  control.SetDecimalPlaces(value_or(params, "decimal_places"_name, 0));
  control.SetDigits(value_or(params, "digits"_name, kDefaultDigits));
  control.SetIncrement(value_or(params, "increment"_name, 1.0));
  control.SetUseScrubby(value_or(params, "use_scrubby"_name, true));
  control.SetHorizontalScrubbyFactor(value_or(params, "horizontal_scrubby"_name, 1.0F));
  control.SetVerticalScrubbyFactor(value_or(params, "vertical_scrubby"_name, 0.0F));

  if (value_or(params, "use_slider"_name, false)) {
    control.SetMinSliderWidth(value_or(params, "min_slider_width"_name, kDefaultSliderWidth));
  }
  if (const auto* allow = tamrel::get_if<bool>(params, "empty_number_field"_name)) {
    control.SetAllowEmptyNumberField(*allow);
  }
  if (const auto* show = tamrel::get_if<bool>(params, "always_show_sign"_name)) {
    control.SetAlwaysShowSign(*show);
  }
}

void UI_LumoBixStdEditNumberAdapter::AddPresets(const dictionary_t& params) {
  for (const any_regular_t& item : value_or<array_t>(params, "items"_name)) {
    if (const auto* text = item.get_if<string_t>(); text && text->view() == "-") {
      mBixStdEditNumber->AddPopupSeparator();
    } else {
      mBixStdEditNumber->AddPopupValue(item.cast<double>());
    }
  }
}

void UI_LumoBixStdEditNumberAdapter::BindBounds(const WidgetRequest& request) {
  ApplyBounds(NumberBounds(request.params));
  if (!mBoundsCell) return;
  FollowCell<dictionary_t>(GetTies(), request, CellSheet::kLayoutFirst, mBoundsCell,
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
  if (!unitBounds || unitBounds == mBoundsCell) ApplyBounds(bounds);
  bounds.CheckForEditNumber(mBixStdEditNumber->HasSlider());
}

void UI_LumoBixStdEditNumberAdapter::AddUnits(const WidgetRequest& request,
                                              const std::vector<tamrel::number_unit_t>& units) {
  for (tamrel::number_unit_t unit : units) {
    mUnits.push_back(std::make_unique<NumberUnitBinding>(*mBixStdEditNumber, unit));
    LocalizeString(unit.short_name_m);
    mBixStdEditNumber->InsertUnit(Localized(unit.name_m), unit);
  }
  for (const auto& binding : mUnits) {
    binding->Bind(GetTies(), request);
  }
}

// Plain "min_value" and "max_value" do not count.
void UI_LumoBixStdEditNumberAdapter::RequireSliderBounds(const dictionary_t& params) const {
  if (mBoundsCell || !value_or(params, "use_slider"_name, false)) return;
  const auto lacksBounds = [](const auto& unit) {
    return unit->GetCellName() && !unit->GetBoundsCellName();
  };
  if (!params.contains("units"_name) || std::ranges::any_of(mUnits, lacksBounds)) {
    throw std::logic_error("BixStdEditNumber:using a slider requires bounds.");
  }
}

void UI_LumoBixStdEditNumberAdapter::BindUnitCell(const WidgetRequest& request) {
  const auto cell = value_or<name_t>(request.params, "bind_unit"_name);
  if (!cell) return;
  tamrel::sheet_t& sheet = *request.token.SheetFor(CellSheet::kPropertyModel, cell);
  GetTies().AttachView(sheet, cell, MakeView<int>([this](int id) { DisplayUnit(id); }));
  GetTies().AttachController(sheet, cell, MakeController(mUnitSetter));
}

void UI_LumoBixStdEditNumberAdapter::measure(tamrel::extents_t& extents) {
  UI_CompositeNodeFacade(mBixStdEditNumber).measure(extents);
}

void UI_LumoBixStdEditNumberAdapter::place(const tamrel::place_data_t& place) {
  UI_CompositeNodeFacade(mBixStdEditNumber).place(place);
}

void UI_LumoBixStdEditNumberAdapter::display(const any_regular_t& value) {
  const NumberUnitBinding* unit = GetCurrentUnit();
  const name_t unitCell = unit ? unit->GetCellName() : name_t();
  if (mCell.Receive(value) && (!unitCell || unitCell == mViewCell)) {
    mBixStdEditNumber->SetValue(mCell.mValue);
  }
}

void UI_LumoBixStdEditNumberAdapter::ChangeNotifier(
    const UI_InteractiveControlChangedMessage& message) {
  const InteractiveChange change = message.GetChangeMessage();
  if (change != InteractiveChange::kContinue && change != InteractiveChange::kFinish) return;

  NumberUnitBinding* unit = GetCurrentUnit();
  NumberCell& cell = unit && unit->GetCellName() ? unit->GetCell() : mCell;
  cell.Send(mBixStdEditNumber->GetValue());
}

NumberUnitBinding* UI_LumoBixStdEditNumberAdapter::GetCurrentUnit() {
  return mUnits.empty() ? nullptr : mUnits[static_cast<std::size_t>(mSelectedUnit)].get();
}

bool UI_LumoBixStdEditNumberAdapter::IsOtherUnit(int id) const {
  return id != mSelectedUnit && id >= 0 && id < std::ssize(mUnits);
}

void UI_LumoBixStdEditNumberAdapter::DisplayUnit(int id) {
  if (!IsOtherUnit(id)) return;
  mSelectedUnit = id;
  mBixStdEditNumber->SetSelectedUnit(id);
  GetCurrentUnit()->Select(mCell.mValue);
}

void UI_LumoBixStdEditNumberAdapter::UnitChangeNotifier() {
  const int id = mBixStdEditNumber->GetSelectedUnit();
  if (!IsOtherUnit(id)) return;
  mSelectedUnit = id;
  GetCurrentUnit()->Select(mCell.mValue);
  if (mUnitSetter) mUnitSetter(id);
}

WidgetNode QEL_EditNumberAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoBixStdEditNumberAdapter>(request);
}

}  // namespace qelvesklumo
