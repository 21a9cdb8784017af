/*
 * Holds what the push buttons share: their states, and the way from a click or key to an action.
 * The constructor reads the states, ConnectButtonStates then gives them their actions and ties
 * them to their cells, and from there on the cells keep their values up to date. Clicks, keys and
 * picture requests each go through StateFor with their own modifier keys, so the same keys lead to
 * the same state. Derived classes supply the control through GetControl and install it with
 * InstallButton.
 */
#include <qelvesklumo/adaptors/buttons/UI_LumoButtonAdapter.h>

#include <qelui/controls/UI_PictureSupplyMessage.h>
#include <qelui/ui/KeyboardEvent.h>
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>
#include <qelvesklumo/adaptors/buttons/ButtonFactories.h>
#include <qelvesklumo/view/DialogQELLumoRoot.h>
#include <qelvesklumo/view/KeyModifiers.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/ButtonAction.h>
#include <qelvesklumo/view/widget/ImageStates.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

// One state for each element of "items", each over the widget's own; none unless it is an array.
ButtonStates ReadItemStates(const ParsedParameters& params, const ButtonState& inherited) {
  ButtonStates states;
  const any_regular_t given = UI_LumoButtonAdapter::kItems(params);
  if (const auto* items = given.get_if<array_t>()) {
    for (const any_regular_t& item : *items) {
      states.push_back(ReadButtonState(item.cast<dictionary_t>(), inherited));
    }
  }
  return states;
}

// Works on a copy, since the action may change the cell that the state follows.
void RunClickAction(const ButtonState state) {
  // A state without an action ignores the click.
  if (state.mClickAction) state.mClickAction(state.mValue, state.mContributing);
}

}  // namespace

UI_LumoButtonAdapter::UI_LumoButtonAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mIsDefault(kIsDefault(request.arguments)),
      mIsCancel(kIsCancel(request.arguments)),
      mIsMenuItem(kIsMenuItem(request.arguments)),
      mInvariantImmune(kInvariantImmune(request.arguments)) {
  const ButtonState own = ReadButtonState(request.arguments);
  mStates = ReadItemStates(request.arguments, own);
  // Keeps the list from being empty, which GetDefaultButtonState relies on here and in StateFor,
  // as its result is dereferenced unchecked.
  if (mStates.empty()) mStates.push_back(own);
  for (const ButtonState& state : mStates) {
    // Gathers the modifiers of all the states, which StateFor hands to its search along with the
    // keys held.
    mModifierUnion |= state.mModifiers;
  }

  const ButtonState& first = *GetDefaultButtonState(mStates);
  // Replaces the title only where an item brings a name of its own; otherwise mName stays as the
  // base class left it.
  if (first.mName != own.mName) mName = Localized(first.mName);
  ReplaceTooltip(qelcore::string::UTF8to16(first.mAlt));
  CreateLocalizedLabel(request, mLabelString);
}

WidgetDeclaration UI_LumoButtonAdapter::DeclareButton(CommonSteps steps, MeasureRule measure,
                                                      std::string_view controlMember) {
  return {
      .mParameters = GetButtonParameters(),
      .mSteps = steps,
      .mLabel = LabelKind::kPlain,
      .mMeasure = measure,
      .mBinding = WidgetBinding::kAction,
      .mControlMember = controlMember,
  };
}

// Call it from the derived constructor once the control exists. This class's own constructor
// cannot do it, since GetControl is still pure virtual there.
void UI_LumoButtonAdapter::InstallButton(const DeclaredRequest& request) {
  UI_Button& button = GetControl();
  Listen(button, &UI_LumoButtonAdapter::ChangeNotifier);
  Install(request, button);
}

void UI_LumoButtonAdapter::RegisterItems(const ParsedParameters& params,
                                         const ItemVisitor& more) const {
  // Items that are no list, a cell's name among them, count as none.
  const any_regular_t given = kItems(params);
  const auto* items = given.get_if<array_t>();
  if (!items) return;
  for (const any_regular_t& element : *items) {
    const auto& item = element.cast<dictionary_t>();
    // Looks in the item alone, not in the widget's own parameters, so an item without "modifiers"
    // registers its tooltip for no keys. The item lives in the local copy of the list, so `more`
    // must not keep a reference to it.
    const any_regular_t* modifiers = find_value(item, kStateModifiers.mName);
    const auto keys =
        modifiers ? ToModKeys(tamrel::modifiers_from_value(*modifiers)) : qelui::utility::ModKeys();
    GetControl().InsertModifiedToolTip(keys, ReadLocalizedText(item, kStateAlt.mName));
    if (more) more(keys, item);
  }
}

void UI_LumoButtonAdapter::ConnectButtonStates(const FactoryToken& token) {
  for (ButtonState& state : mStates) {
    state.mClickAction = BindButtonAction(token, state.mBind, state.mBindOutput, state.mAction);
    // A state without a cell keeps the value and contributing inputs that it was read with, but
    // has still been given its action above.
    if (state.mBind) ConnectButtonState(state, token);
  }
}

// The state follows the value and the contributing inputs of its cell, and the button its
// invariants.
void UI_LumoButtonAdapter::ConnectButtonState(ButtonState& state, const FactoryToken& token) {
  ButtonCellFollowers followers{
      .value = [&state](const any_regular_t& value) { state.mValue = value; },
      .contributing =
          [&state](const dictionary_t& contributing) { state.mContributing = contributing; }};
  // This enables or disables the whole widget, not just the state whose cell reports.
  if (!mInvariantImmune) followers.invariants = [this](bool satisfied) { enable(satisfied); };
  FollowButtonCell(GetTies(), token, state.mBind, std::move(followers));
}

const ButtonState& UI_LumoButtonAdapter::StateFor(tamrel::modifiers_t modifiers) const {
  const auto found = FindButtonStateForModifiers(mStates, modifiers, mModifierUnion);
  // Keys that match no state fall back to the default one, so the caller gets a state whatever is
  // held.
  return found != mStates.end() ? *found : *GetDefaultButtonState(mStates);
}

void UI_LumoButtonAdapter::ChangeNotifier(const UI_ButtonChangedMessage& message) {
  RunClickAction(StateFor(ConvertKeyModifiers(message.GetModKeys())));
}

bool UI_LumoButtonAdapter::handle_key(tamrel::key_code_t key, bool pressed,
                                      tamrel::modifiers_t modifiers) {
  const ButtonState& state = StateFor(modifiers);
  // Comes before the tests below, so that releases and keys that the button does not answer to
  // also update what is shown. With only "default" set, pressing Return runs the action and
  // returns true, while releasing it or pressing Escape just refreshes and returns false.
  ShowState(state);
  if (!pressed || !AnswersTo(key) || GetControl().IsDisabled()) return false;

  RunClickAction(state);
  return true;
}

// A button that is both "default" and "cancel" answers to all three keys.
bool UI_LumoButtonAdapter::AnswersTo(tamrel::key_code_t key) const {
  switch (key) {
    case qelui::ui::kOSKeyReturn:
    case qelui::ui::kOSKeyEnter: return mIsDefault;
    case qelui::ui::kOSKeyEscape: return mIsCancel;
    default: return false;
  }
}

void UI_LumoButtonAdapter::ShowState(const ButtonState& state) {
  // A state without alternative text leaves the current tooltip in place.
  if (!state.mAlt.empty()) GetControl().UI_SetToolTip(Localized(state.mAlt));
  GetControl().UI_Invalidate();
}

void UI_LumoButtonAdapter::GetImage(UI_PictureSupplyMessage& message) const {
  // The state comes from the message's own keys, not from the one last shown; the flags and icon
  // type then choose among that state's pictures.
  const dictionary_t& images = StateFor(ConvertKeyModifiers(message.GetModKeys())).mImages;
  AnswerWithImage(message,
                  GetImageNameForState(images, message.GetStateFlags(), message.GetIconType()));
}

// Each side is raised by itself: a size of 80 by 20 with a requested 100 by 0 gives 100 by 20.
qelui::PointF32 UI_LumoButtonAdapter::AtLeastRequested(qelui::PointF32 size) const {
  return {std::max(size.x, static_cast<float>(mRequestedWidth)),
          std::max(size.y, static_cast<float>(mRequestedHeight))};
}

boost::intrusive_ptr<qelui::ui::UI_Dialog> UI_LumoButtonAdapter::GetDialog() const {
  // The cast gives null both for a missing root and for one that is no dialog, so callers have to
  // test the result.
  const auto* root = dynamic_cast<DialogQELLumoRoot*>(GetViewHolder().GetQELLumoRoot());
  return root ? root->GetDialog() : nullptr;
}

}  // namespace qelvesklumo
