#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/utility/Guid.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Localization.h>

// Construction, and the installation of the control. Labels, layout and images each have a file.

namespace qelvesklumo {
namespace {

using qelcore::UTF16String;
using qelui::controls::UI_ControlView;

constexpr name_t kHoverCell = "hover"_name;

std::pmr::u16string MakeIdentifier(const dictionary_t& params, UI_LumoViewHolder& view) {
  std::pmr::u16string id(ReadText(params, "identifier"_name), &view.GetIdentifierMemory());
  if (id.empty()) return std::move(id = qelcore::utility::Guid::CreateUnique().AsView());
  const UTF16String& prefix = view.GetChildrenLayoutIdentifier();
  return prefix.empty() ? std::move(id) : std::move(id.insert(0, prefix + u'_'));
}

}  // namespace

UI_LumoNodeAdapterBase::UI_LumoNodeAdapterBase(const dictionary_t& params,
                                               const FactoryToken& token, bool fitImageSize)
    : CommonParameters(params, token.GetUseVantorPolicy(), fitImageSize),
      mViewHolder(*token.mViewHolder),
      mResourceManager(token.mResourceManager),
      mIdentifier(MakeIdentifier(params, mViewHolder)),
      mTooltip(mAlt),
      mTies(mViewHolder.GetHandle()) {
  FollowText(params, "name"_name, token, &UI_LumoNodeAdapterBase::SetDynamicName);
  if (const auto* theme = tamrel::get_if<name_t>(params, "layout_theme"_name)) {
    mViewHolder.SetLayoutTheme(*theme);
  }
  if (params.contains("value_hover"_name)) {
    mTies.AttachController(*token.SheetFor(CellSheet::kLayoutFirst, kHoverCell), kHoverCell,
                           MakeController(mHoverMonitor));
  }
  if (FollowText(params, "label"_name, token, &UI_LumoNodeAdapterBase::SetDynamicLabel)) {
    QEL_ASSERT_MESSAGE(
        mLabelString.length(),
        "Label won't be created and further updated unless the initial label string is non-empty");
  }
  mHoldsTextsBack = true;
}

UI_LumoNodeAdapterBase::UI_LumoNodeAdapterBase(const DeclaredRequest& request, bool fitImageSize)
    : UI_LumoNodeAdapterBase(static_cast<const WidgetRequest&>(request).params, request.token,
                             fitImageSize) {
  FollowDeclaration(request.declaration);
}

void UI_LumoNodeAdapterBase::FollowDeclaration(const WidgetDeclaration& declaration) {
  mSteps = declaration.mSteps;
  mPlaceRule = declaration.mPlace;
  mEnableRule = declaration.mEnable;
}

UI_LumoNodeAdapterBase::~UI_LumoNodeAdapterBase() = default;

bool UI_LumoNodeAdapterBase::FollowText(const dictionary_t& params, name_t key,
                                        const FactoryToken& token, TextHandler handler) {
  const any_regular_t* text = tamrel::find_value(params, key);
  if (!text) return false;

  const auto show = [this, handler](const any_regular_t& value) {
    if (mHoldsTextsBack) {
      mHeldTexts.emplace_back(handler, value);
    } else {
      (this->*handler)(value);
    }
  };
  if (const auto* cell = text->get_if<name_t>()) {
    mTies.AttachView(*token.SheetFor(CellSheet::kPropertyModel, *cell), *cell, MakeView(show));
  } else {
    show(*text);
  }
  return true;
}

void UI_LumoNodeAdapterBase::FinishConstruction() {
  mHoldsTextsBack = false;
  for (const auto& [handler, text] : std::exchange(mHeldTexts, {})) {
    (this->*handler)(text);
  }
}

const UTF16String& UI_LumoNodeAdapterBase::GetViewHolderIdentifier() const {
  return mViewHolder.GetIdentifier();
}

const qelui::paint::SupplierInterface* UI_LumoNodeAdapterBase::GetDrawSupplier() const {
  return mViewHolder.GetDrawSupplier();
}

bool UI_LumoNodeAdapterBase::GetUseVantorPolicy() const { return mViewHolder.GetUseVantorPolicy(); }

// Through the control's own SetDisabled, with which a control that is being edited in place ends
// the edit.
void UI_LumoNodeAdapterBase::enable(bool enabled) {
  if (mEnableRule == EnableRule::kNone) return;
  if (mEnableRule == EnableRule::kControl) {
    if (mInstalledControlView) {
      mInstalledControlView->SetDisabled(!enabled);
    } else if (mInstalled) {
      mInstalled->UI_SetDisabled(!enabled);
    }
  }
  EnableParts(enabled);
}

qelui::ui::UI_NodeSharedPtr UI_LumoNodeAdapterBase::AskNodeFactory(const WidgetRequest& request) {
  const auto& [widget, params, parent, token] = request;
  const ClientWidgetNodeFactory& factory = token.mClientWidgetNodeFactory;
  return factory ? factory(widget, params, parent, token) : nullptr;
}

void UI_LumoNodeAdapterBase::ReportUnfitNode(std::string_view member) {
  qelcore::debug::DoSimpleAssert(member);
}

void UI_LumoNodeAdapterBase::Install(const WidgetRequest& request, qelui::ui::UI_SubView& control) {
  TakeControl(control);
  AddToView(request, control, mIdentifier);
}

void UI_LumoNodeAdapterBase::TakeControl(qelui::ui::UI_SubView& control) {
  mInstalled = &control;
  mInstalledControlView = dynamic_cast<UI_ControlView*>(&control);
  if (!mTooltip.empty() && mSteps.Has(CommonStep::kTooltip)) {
    control.UI_SetToolTip(Localized(mTooltip));
  }
  if (!mValueHover.empty()) {
    if (mInstalledControlView) SetupHover(*mInstalledControlView);
  }
  if (mSteps.Has(CommonStep::kFocus)) {
    SetupFocus(control);
  } else {
    if (mSteps.Has(CommonStep::kWantsFocus) && !mWantsFocus) control.SetWantsKeyboardFocus(false);
    if (mSteps.Has(CommonStep::kDefaultFocus) && mSetDefaultFocus) {
      mViewHolder.SetFocusedNode(&control);
    }
  }
  ApplyLook(mLook, control, mSteps);
  if (mSteps.Has(CommonStep::kLayoutRules) || mSteps.Has(CommonStep::kLayoutRulesAlways)) {
    ApplyCommonLayoutRules(control);
  }
  const bool scales = mSteps.Has(CommonStep::kScale);
  if (scales && !mTransform.IsIdentity()) control.UI_SetMatrix(mTransform);
}

void UI_LumoNodeAdapterBase::ApplyCommonLayoutRules(qelui::ui::UI_SubView& control) const {
  if (!GetUseVantorPolicy() && !mSteps.Has(CommonStep::kLayoutRulesAlways)) return;
  control.UI_SetLayoutsChildren(mLayoutChildren);
  control.UI_SetLayoutBinding(mLayoutBinding);
}

void UI_LumoNodeAdapterBase::AddToView(const WidgetRequest& request, qelui::ui::UI_Node& node,
                                       std::u16string_view identifier) const {
  node.UI_SetNodeID(identifier);
  // Shown before it has a parent, the control is not hidden first and shown again.
  node.UI_Show(true);
  mViewHolder.AddToParent(request.parent, &node);
  mViewHolder.InsertControl(identifier, &node);
}

void UI_LumoNodeAdapterBase::SetupHover(UI_ControlView& control) {
  if (mValueHover.empty() || !mSteps.Has(CommonStep::kHover)) return;
  mTies.Keep(control.NotifyHover(MakeListener(&UI_LumoNodeAdapterBase::SetHover)));
}

void UI_LumoNodeAdapterBase::SetHover(const qelui::controls::UI_HoverMessage& message) {
  mHoverMonitor(message.IsAction(qelui::ui::PointerAction::kLeave) ? string_t() : mValueHover);
}

// A control takes the keyboard as its class decides, unless the script says it does not.
void UI_LumoNodeAdapterBase::SetupFocus(qelui::ui::UI_SubView& control) const {
  if (!mWantsFocus) control.SetWantsKeyboardFocus(false);
  if (mSetDefaultFocus) mViewHolder.SetFocusedNode(&control);
}

void UI_LumoNodeAdapterBase::ApplyLook(const ControlLook& look, qelui::ui::UI_Node& control,
                                       CommonSteps steps) {
  // What every control has already; the casts below are not free.
  if (look.IsDefault()) return;
  if (steps.Has(CommonStep::kFont)) {
    if (auto* text = dynamic_cast<qelui::controls::UI_TextControlBase*>(&control)) {
      if (look.mThemeFontSize) text->SetFontSizeId(*look.mThemeFontSize);
      if (look.mFontSize) text->SetFontSize(*look.mFontSize);
    }
  }
  if (steps.Has(CommonStep::kSizeVariation)) {
    if (auto* sized = dynamic_cast<qelui::controls::SizedComponent*>(&control)) {
      sized->SetDesiredSizeVariation(look.mComponentSize);
    }
  }
  if (!look.mThemeName.empty() && steps.Has(CommonStep::kTheme)) {
    control.SetThemeName(qelui::ui::ThemeName(look.mThemeName));
  }
}

}  // namespace qelvesklumo
