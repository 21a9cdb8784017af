#include <qelvesklumo/adaptors/choices/UI_LumoCheckboxAdapter.h>

#include <qelui/controls/UI_ImageCheckbox.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::PointF32;

constexpr PointF32 kBoxSize{15, 15};
constexpr PointF32 kImageSize{18, 18};
constexpr PointF32 kImageButtonSize{40, 20};

// What the cell is set to when the user clicks a "tri_state" box into the mixed state.
constexpr double kMixedValue = 2;

}  // namespace

UI_LumoCheckboxAdapter::UI_LumoCheckboxAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mValueOn(value_or<any_regular_t>(request.params, "value_on"_name, true)),
      mValueOff(value_or<any_regular_t>(request.params, "value_off"_name, false)),
      mTriState(value_or(request.params, "tri_state"_name, false)),
      mInitialSize(GetInitialSize(request.params)),
      mCheckbox(mHasImage ? MakeImageCheckbox(request) : AdoptOrCreate<UI_Checkbox>(request)) {
  const bool checked = value_or<std::string>(request.params, "state"_name) == "checked";
  mCheckbox->SetValue(checked ? CheckboxValue::kOn : CheckboxValue::kOff);
  mCheckbox->SetIsTriState(mTriState);
  mCheckbox->SetIsOnOffToggle(value_or(request.params, "is_switch"_name, false));
  mCheckbox->SetDesiredSizeVariation(mComponentSize);
  mCheckbox->UI_SetLocalRectF({0, 0, mInitialSize.x, mInitialSize.y});
  SetupFont(*mCheckbox, request.params);
  SetupFocus(*mCheckbox);
  ShowName();

  Listen(*mCheckbox, &UI_LumoCheckboxAdapter::ChangeNotifier);
  CreateLocalizedLabel(request, mLabelString);
  Install(request, *mCheckbox);
}

boost::intrusive_ptr<UI_Checkbox> UI_LumoCheckboxAdapter::MakeImageCheckbox(
    const WidgetRequest& request) {
  auto checkbox = AdoptOrCreate<UI_ImageCheckbox>(request.As("image_checkbox"_name));
  checkbox->SetDrawsLikeAButton(value_or(request.params, "button_style"_name, false));
  checkbox->SetFitImageSize(mFitImageSize);
  SupplyImages(*checkbox);
  return checkbox;
}

PointF32 UI_LumoCheckboxAdapter::GetInitialSize(const dictionary_t& params) const {
  if (mHasImage)
    return value_or(params, "button_style"_name, false) ? kImageButtonSize : kImageSize;
  return {mWidth != 0 ? static_cast<float>(mWidth) : kBoxSize.x, kBoxSize.y};
}

tamrel::layout_attributes_t UI_LumoCheckboxAdapter::GetDefaultLayoutAttributes() const {
  tamrel::layout_attributes_t attributes;
  attributes.horizontal().guide_mask_m = GetUseVantorPolicy();
  return attributes;
}

PointF32 UI_LumoCheckboxAdapter::GetMeasuredSize() const {
  if (mCheckbox->GetIsOnOffToggle()) return mCheckbox->UI_GetPreferredSize(GetDrawSupplier());

  PointF32 size = mCheckbox->UI_GetLocalRectF(/*inParent=*/false).Size();
  if (mHasImage || mCheckbox->GetText().empty()) return size;

  size.x = std::max(mInitialSize.x, mCheckbox->UI_GetPreferredSize(GetDrawSupplier()).x);
  const float box = UI_Checkbox::GetDefaultCheckSize(/*isSwitch=*/false, mComponentSize);
  if (qelui::skins::IsRunningV7OrBeyond() && box > mInitialSize.y) size.y = box;
  return size;
}

void UI_LumoCheckboxAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, GetMeasuredSize(), mCheckbox->GetFontSize());

  // Without a label of its own, the box still lines up with the controls of labelled widgets.
  if (!HasLabel()) extents.horizontal().guide_set_m.push_back(0);
}

void UI_LumoCheckboxAdapter::ShowName() {
  mName = mCheckbox->UI_ProcessStringAndSetMnemonic(mName);
  mCheckbox->SetText(mName);
}

void UI_LumoCheckboxAdapter::SetDynamicName(const any_regular_t& value) {
  const qelcore::UTF16String before = mName;
  UI_LumoValueAdapter::SetDynamicName(value);
  if (!mCheckbox || mName == before) return;

  ShowName();
  if (ShouldRelayout(static_cast<int>(mName.size()), static_cast<int>(before.size()))) {
    ReEvaluateLumoView();
  }
}

void UI_LumoCheckboxAdapter::Show(const any_regular_t& value) {
  if (value == mValueOn) {
    mCheckbox->SetValue(CheckboxValue::kOn);
  } else if (value == mValueOff) {
    mCheckbox->SetValue(CheckboxValue::kOff);
  } else if (mTriState) {
    mCheckbox->SetValue(CheckboxValue::kMixed);
  } else {
    mCheckbox->SetValueUnknown();
  }
}

any_regular_t UI_LumoCheckboxAdapter::GetControlValue() const {
  if (mCheckbox->IsValueUnknown()) return {};
  switch (mCheckbox->GetValue()) {
    case CheckboxValue::kOn: return mValueOn;
    case CheckboxValue::kOff: return mValueOff;
    default: return kMixedValue;
  }
}

WidgetNode QEL_CheckboxAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoCheckboxAdapter>(request);
}

}  // namespace qelvesklumo
