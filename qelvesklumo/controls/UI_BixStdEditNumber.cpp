#include <qelvesklumo/controls/UI_BixStdEditNumber.h>

#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_Slider.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/ui/Layout.h>
#include <qelvesklumo/controls/UI_FlyoutSubView.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <stdexcept>

// The row of children: its making, its layout and its focus. The value, the units and scrubbing
// each have a file.

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using qelcore::UTF16String;
using qelcore::utility::MakeRef;
using qelui::ui::FocusReason;
using Passes = UI_Composite::Passes;

constexpr float kSliderLength = 60;
constexpr float kFlyoutSide = 21;

}  // namespace

UI_BixStdEditNumber::UI_BixStdEditNumber(const EditNumberOptions& options)
    : mOptions(options), mComposite(MakeRef<UI_Composite>()) {
  UI_SetNodeID("UI_BixStdEditNumber");
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kGrouping);
  ChildPushBack(mComposite);
  mComposite->UI_Show(true);

  AddLabel();
  if (options.slider) AddSlider();
  if (options.popupMode) {
    AddEditPopup();
  } else {
    AddField();
  }
  if (options.flyout) AddFlyout();
  if (!options.inlineUnits) AddUnitControls();

  SetDigits(0);
  mConnections.emplace_back(GetEntry().NotifyWhenChangedInteractively(
      [this](const ChangeMessage& message) { OnNumberEditChanged(message); }));
}

UI_BixStdEditNumber::~UI_BixStdEditNumber() = default;

tamrel::layout_attributes_t UI_BixStdEditNumber::GetTrailingAttributes() const {
  tamrel::layout_attributes_t attributes;
  if (mOptions.stretchMode) attributes.horizontal().alignment_m = tamrel::align_right;
  return attributes;
}

void UI_BixStdEditNumber::AddLabel() {
  mLabel = MakeRef<UI_StaticText>();
  mLabel->UI_SetEmitLabelGuide(true);
  mLabelPosition = mComposite->AddCompositeNodeFacade(mLabel, Passes::kTwo);
  mComposite->SetChildVisible(mLabelPosition, false);
}

void UI_BixStdEditNumber::AddSlider() {
  mSlider = MakeRef<UI_Slider>(SliderDirection::kPointsUp);
  mSlider->SetPreferredLength(kSliderLength);
  mComposite->AddCompositeNodeFacade(mSlider);
  mConnections.emplace_back(mSlider->NotifyWhenChangedInteractively(
      [this](const ChangeMessage& message) { OnSliderChanged(message); }));
}

void UI_BixStdEditNumber::AddField() {
  mField = MakeRef<UI_NumberEdit>();
  mField->SetNumericInput(!mOptions.inlineUnits);

  tamrel::layout_attributes_t attributes;
  attributes.horizontal().alignment_m =
      mOptions.stretchMode ? tamrel::align_right : tamrel::align_fill;
  mComposite->AddCompositeNodeFacade(mField, Passes::kOne, attributes);
}

// The first item is a placeholder for the latest number that is none of the presets.
void UI_BixStdEditNumber::AddEditPopup() {
  mEditPopup = MakeRef<UI_Popup>(PopupType::kEditableNumber);
  mField = mEditPopup->GetNumberEdit();
  mEditPopup->DisableItem(mEditPopup->AddItem(u"Other"), true);
  AddPopupSeparator();
  mComposite->AddCompositeNodeFacade(mEditPopup, Passes::kOne, GetTrailingAttributes());
}

void UI_BixStdEditNumber::AddFlyout() {
  mFlyout = MakeRef<UI_FlyoutSubView>();
  mFlyout->UI_SetLocalRectF({0, 0, kFlyoutSide, kFlyoutSide});
  mComposite->AddCompositeNodeFacade(mFlyout, Passes::kOne, GetTrailingAttributes());
}

// Both stay hidden until there are units.
void UI_BixStdEditNumber::AddUnitControls() {
  const auto attributes = GetTrailingAttributes();
  if (mOptions.useUnitPopup) {
    mUnitPopup = MakeRef<UI_Popup>();
    mUnitPopupPosition = mComposite->AddCompositeNodeFacade(mUnitPopup, Passes::kOne, attributes);
    mComposite->SetChildVisible(mUnitPopupPosition, false);
    mConnections.emplace_back(
        mUnitPopup->NotifyWhenChanged([this](const auto&) { OnUnitPopupChanged(); }));
  }
  mUnitLabel = MakeRef<UI_StaticText>();
  mUnitLabelPosition = mComposite->AddCompositeNodeFacade(mUnitLabel, Passes::kTwo, attributes);
  mComposite->SetChildVisible(mUnitLabelPosition, false);
}

UI_InteractiveControlView& UI_BixStdEditNumber::GetEntry() const {
  if (mEditPopup) return *mEditPopup;
  return *mField;
}

void UI_BixStdEditNumber::SetDigits(int digits) {
  if (digits < -1) throw std::length_error("BixStdEditNumber: negative number of digits.");
  const int count = std::clamp(digits, 0, tamrel::max_sample_count - 1) + 1;
  if (mEditPopup) {
    mEditPopup->SetMeasureCharacters(count);
  } else {
    mField->SetMeasureCharacters(count);
  }
}

void UI_BixStdEditNumber::SetMinSliderWidth(double width) {
  if (mSlider) mSlider->SetPreferredLength(static_cast<float>(width));
}

void UI_BixStdEditNumber::SetLabel(const UTF16String& text) {
  const UTF16String shown = UI_ProcessStringAndSetMnemonic(text);
  mLabel->SetValue(shown);
  mLabel->RegisterMnemonicForDisplay(GetMnemonicLocation());
  mComposite->SetChildVisible(mLabelPosition, !text.empty());

  GetEntry().UI_SetAccessibleName(shown);
  if (mSlider) mSlider->UI_SetAccessibleName(shown);
  if (mFlyout) mFlyout->UI_SetAccessibleName(shown);
}

void UI_BixStdEditNumber::ApplyToolTip(const UTF16String& text) { mComposite->UI_SetToolTip(text); }

void UI_BixStdEditNumber::SetDisabled(bool disabled) {
  ApplyToolTip(disabled ? mDisabledToolTip : mEnabledToolTip);
  for (const auto& child : ChildList(mComposite->Children())) {
    if (child != mUnitPopup) child->UI_SetDisabled(disabled);
  }
}

void UI_BixStdEditNumber::DoMeasure(qelui::ui::LayoutExtents& extents) {
  mComposite->DoMeasure(extents);
  auto& guides = extents.horizontal.guides;
  if (!guides.empty()) mLabelRoom = guides.front() += UI_Composite::kChildGap;
}

// Where the layout has moved the guide, to line the field up with others, the whole row follows.
void UI_BixStdEditNumber::DoPlace(const qelui::ui::LayoutPlaceData& place) {
  const auto& guides = place.horizontal.guides;
  mIndent = guides.empty() ? 0 : std::max(guides.front() - mLabelRoom, 0);
  UI_InteractiveControlView::DoPlace(place);
  PlaceRow();
}

void UI_BixStdEditNumber::PlaceRow() {
  const qelui::RectI32 area = UI_GetLocalRect(/*inParent=*/false);
  mComposite->DoPlace({.horizontal = {.length = area.width - mIndent, .position = mIndent},
                       .vertical = {.length = area.height}});
}

void UI_BixStdEditNumber::SetWantsKeyboardFocus(bool wantsFocus) {
  UI_InteractiveControlView::SetWantsKeyboardFocus(wantsFocus);
  for (qelui::controls::UI_ControlView* child :
       {static_cast<qelui::controls::UI_ControlView*>(mField.get()),
        static_cast<qelui::controls::UI_ControlView*>(mEditPopup.get()),
        static_cast<qelui::controls::UI_ControlView*>(mSlider.get()),
        static_cast<qelui::controls::UI_ControlView*>(mUnitPopup.get())}) {
    if (child) child->SetWantsKeyboardFocus(wantsFocus);
  }
}

bool UI_BixStdEditNumber::UI_GainKeyboardFocus(FocusReason reason) {
  if (reason == FocusReason::kTabForward || reason == FocusReason::kTabBackward) {
    return SelectEntry();
  }
  return GetEntry().UI_GainKeyboardFocus(reason);
}

bool UI_BixStdEditNumber::SelectEntry() {
  // The control that loses the focus may finish an edit, whose listener may release this one.
  const auto self = UI_Retain();
  if (!mField->UI_GainKeyboardFocus(FocusReason::kClick)) return false;
  mField->SelectAll();
  return true;
}

void UI_BixStdEditNumber::UI_DoHoverEvent(const qelui::ui::PointerEvent& event) {
  if (!mField->IsDisabled() || event.IsAction(qelui::ui::PointerAction::kLeave)) SendHover(event);
}

}  // namespace qelvesklumo::controls
