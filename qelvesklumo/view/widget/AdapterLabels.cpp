/*
 * Creates the label beside a control, keeps it in step with the control and changes its text later
 * on. CreateDeclaredLabel chooses between a plain label, which just stands there, and one tied to
 * a control through InitControlLabel, which shares the control's mnemonic, focus and disabled
 * state. mLabelledWidget records that tie and is set only when there is a text label, so code that
 * finds it set goes on to use the label's text node unchecked. Texts set later enter through
 * SetDynamicLabel and SetDynamicName.
 */
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>

// The adapter base's handling of its name and its label.

namespace qelvesklumo {

using qelcore::UTF16String;
using qelcore::geom::ToPixels;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;
using namespace qelui::controls;

WidgetLabel UI_LumoNodeAdapterBase::MakeTextLabel(const UTF16String& text) const {
  boost::intrusive_ptr node = new UI_StaticText;
  node->SetValue(text);
  node->SetAlignment(ControlAlignment::kRight);
  node->SetDesiredSizeVariation(mLook.mComponentSize);
  return WidgetLabel(std::move(node));
}

// Sets no picture here: the node asks for it through GetLabelImage, which reads mLabelString. The
// text given to CreateLabel therefore only decides whether an image label is made at all.
WidgetLabel UI_LumoNodeAdapterBase::MakeImageLabel() {
  boost::intrusive_ptr node = new UI_StaticImage;
  mTies.Keep(node->SetImageSupplyFunction(
      mTies.Guard([this](UI_PictureSupplyMessage& message) { GetLabelImage(message); })));
  return WidgetLabel(std::move(node));
}

bool UI_LumoNodeAdapterBase::CreateLabel(const WidgetRequest& request, const UTF16String& text) {
  // An empty text makes no label but leaves an earlier one in place, so the result still tells
  // whether there is a label.
  if (text.empty()) return HasLabel();

  mLabel = mIsImageLabel ? MakeImageLabel() : MakeTextLabel(text);
  mLabel.FitContent();

  UI_ControlView& node = *mLabel.GetNode();
  if (!mTooltip.empty() && mSteps.Has(CommonStep::kTooltip)) {
    node.UI_SetToolTip(Localized(mTooltip));
  }
  SetupHover(node);
  AddToView(request, node, UTF8to16(utility::generate_label_identifier(UTF16to8(mIdentifier))));
  return true;
}

bool UI_LumoNodeAdapterBase::CreateLocalizedLabel(const WidgetRequest& request,
                                                  const UTF16String& text) {
  return CreateLabel(request, Localized(text));
}

// `text` is both input and output: it is overwritten with what the control returns after taking
// the mnemonic out of it for itself. Callers pass mLabelString or mName, so those members change
// here.
void UI_LumoNodeAdapterBase::InitControlLabel(const WidgetRequest& request, UTF16String& text,
                                              UI_ControlView& control) {
  if (text.empty()) return;

  text = control.UI_ProcessStringAndSetMnemonic(text);
  if (HasLabel()) {
    UpdateLabel(text);
  } else {
    CreateLabel(request, text);
  }

  UI_StaticText* label = mLabel.GetText();
  // An image label stops here, and so gets no mnemonic, no click handler and no disabled handler.
  if (!label) return;
  // Must come before the handlers below, since both OnLabelClick and WidgetStateChanged
  // dereference it.
  mLabelledWidget = &control;
  label->RegisterMnemonicForDisplay(control.GetMnemonicLocation());
  Listen(*label, &UI_LumoNodeAdapterBase::OnLabelClick);
  SetupDisabledHandler();
}

bool UI_LumoNodeAdapterBase::CreateDeclaredLabel(const DeclaredRequest& request,
                                                 UI_ControlView& control) {
  switch (request.declaration.mLabel) {
    case LabelKind::kNone:
    case LabelKind::kOwn: return false;
    case LabelKind::kPlain: return CreateLocalizedLabel(request, mLabelString);
    case LabelKind::kPlainName: return CreateLabel(request, mName);
    // A label string is localized on the way, but the name is used as it stands. With no label
    // string and the name "Size", the label reads "Size" without a lookup.
    case LabelKind::kPlainLabelOrName:
      if (mLabelString.empty()) return CreateLabel(request, mName);
      return CreateLocalizedLabel(request, mLabelString);
    case LabelKind::kControl: InitControlLabel(request, mLabelString, control); break;
    case LabelKind::kName: InitLabelOrNameLabel(request, control); break;
    case LabelKind::kControlName: InitNameLabel(request, control); break;
  }
  return HasLabel();
}

void UI_LumoNodeAdapterBase::SetupDisabledHandler() {
  mTies.Keep(mLabelledWidget->UI_InstallDisabledStateChangedNotifyFunction(
      mTies.Guard([this] { WidgetStateChanged(); })));
  // The notification reports changes only from now on, so this call copies the state that the
  // control already has.
  WidgetStateChanged();
}

UI_StaticText* UI_LumoNodeAdapterBase::InitNameLabel(const WidgetRequest& request,
                                                     UI_ControlView& control) {
  // Copied before InitControlLabel rewrites mName in place. A label string that was given is kept,
  // though the label itself is made from the name.
  if (mLabelString.empty()) mLabelString = mName;
  InitControlLabel(request, mName, control);
  return mLabel.GetText();
}

void UI_LumoNodeAdapterBase::InitLabelOrNameLabel(const WidgetRequest& request,
                                                  UI_ControlView& control) {
  if (mLabelString.empty()) {
    InitNameLabel(request, control);
  } else {
    // Localized here because InitControlLabel does not do it, and before the mnemonic is read,
    // which must come from the text that is shown.
    mLabelString = Localized(mLabelString);
    InitControlLabel(request, mLabelString, control);
  }
}

void UI_LumoNodeAdapterBase::OnLabelClick() {
  mLabelledWidget->UI_GainKeyboardFocus(qelui::ui::FocusReason::kProgram);
}

void UI_LumoNodeAdapterBase::WidgetStateChanged() {
  mLabel.GetNode()->UI_SetDisabled(mLabelledWidget->UI_IsDisabled());
}

void UI_LumoNodeAdapterBase::UpdateLabel(UTF16String text) {
  // An empty text is ignored, so a label cannot be cleared this way.
  if (text.empty() || text == mLabelString) return;
  // Stored even without a label, so that one created later from mLabelString gets the new text.
  mLabelString = std::move(text);
  if (!HasLabel()) return;

  // An image label has no text node; for it the new string is the name of the picture that
  // GetLabelImage looks up.
  if (UI_StaticText* label = mLabel.GetText()) label->SetValue(mLabelString);
  mLabel.GetNode()->UI_Invalidate();
  mLabel.FitContent();
}

void UI_LumoNodeAdapterBase::SetDynamicLabel(const any_regular_t& value) {
  UTF16String text = UTF8to16(value.cast<string_t>().view());
  // A label that a control owns changes with the control's mnemonic.
  if (!mLabelledWidget || text.empty()) return UpdateLabel(std::move(text));
  UpdateLabelAndMnemonic(text);
  mLabel.GetNode()->UI_Invalidate();
  mLabel.FitContent();
}

void UI_LumoNodeAdapterBase::SetDynamicName(const any_regular_t& value) {
  UTF16String name = Localized(value.cast<string_t>().view());
  if (name == mName) return;
  mName = std::move(name);
  // Without a labelled control the new name is only stored, and no label changes.
  if (!mLabelledWidget) return;

  UpdateLabelAndMnemonic(mName);
  const UI_StaticText& label = *mLabel.GetText();
  const int newWidth = ToPixels(label.GetFont().GetWidth(mName));
  // The label has not been fitted to the new name yet, so its rectangle still has the old width.
  // If that is 80, a name 80 wide is passed as 81 and counts as larger, while one 79 wide is
  // passed as 80 and does not.
  const int oldWidth = ToPixels(label.UI_GetLocalRectF(false).width);

  // A text that only just fits counts as larger.
  if (ShouldRelayout(newWidth + 1, oldWidth)) ReEvaluateLumoView();
}

// Needs mLabelledWidget and a text label. It neither redraws nor refits the label, which is left
// to the caller.
void UI_LumoNodeAdapterBase::UpdateLabelAndMnemonic(const UTF16String& text) {
  mLabelString = mLabelledWidget->UI_ProcessStringAndSetMnemonic(text);
  mLabel.GetText()->SetValue(mLabelString);
  mLabel.GetText()->RegisterMnemonicForDisplay(mLabelledWidget->GetMnemonicLocation());
}

}  // namespace qelvesklumo
