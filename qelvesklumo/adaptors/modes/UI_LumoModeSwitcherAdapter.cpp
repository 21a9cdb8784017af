/*
 * Builds a bar of modes from a script's parameters and keeps it in step with cells of two sheets:
 * the property model for items and actions, the layout sheet for width, collapsed state and upper
 * case. Values flow in through views and followers that call setters of the control, and flow out
 * through notifiers that call the setter members. The chosen mode takes its own path, from display
 * and Show inwards and from ChangeNotifier through Send outwards. The constructor does all the
 * wiring in a set order: plain values first, then cells, then the handlers that write back, and
 * Install last.
 */
#include <qelcore/debug/Assert.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace qelvesklumo {

// "mode_switcher": a bar of modes whose chosen "value" is the widget's. Its items, its collapsed
// state, the width that the user prefers, how much wider it would like to be and whether it shows
// its names in upper case may each follow a cell; the user's choices write back to them.
class UI_LumoModeSwitcherAdapter : public UI_LumoValueAdapter<any_regular_t> {
 public:
  // Throws std::length_error where "characters" is negative.
  explicit UI_LumoModeSwitcherAdapter(const DeclaredRequest& request);

  // Ignores the name @__ignore_this_value__.
  void display(const any_regular_t& value);
  void measure(tamrel::extents_t& extents);

 private:
  void Show(const any_regular_t& value) override { mSwitcher->SetValue(value); }
  float GetMinimumWidth(const ParsedParameters& params) const;
  // A layout-sheet parameter binds only an interface cell of the layout sheet.
  void BindLayoutCells(const DeclaredRequest& request);
  void BindItems(const DeclaredRequest& request);
  // An array, or a cell of the property model that holds one; another type is reported.
  void BindActions(const DeclaredRequest& request, const ParameterInfo& parameter,
                   bool (controls::UI_ModeSwitcher::*set)(const array_t&),
                   std::string_view wrongType);

  void ChangeNotifier();
  void UserPreferredWidthChangeNotifier(
      const qelui::controls::UI_InteractiveControlChangedMessage& message);
  void CollapsedChangeNotifier();
  void WidthShortageChangeNotifier(
      const controls::UI_ModeSwitcher::WidthShortageChangedMessage& message);

  controls::UI_ModeSwitcherSharedPtr mSwitcher;
  float mBarWidth = 0;  // What "characters" asks for, at least the collapsed bar.
  // These four setters stay empty unless the matching parameter names a cell that gets bound, so
  // each is tested before it is called. They are handed to the controllers as members because the
  // handlers that use them run long after the constructor has returned.
  tamrel::setter_t<array_t> mItemsSetter;
  tamrel::setter_t<double> mUserPreferredWidthSetter;
  tamrel::setter_t<double> mWidthShortageSetter;
  tamrel::setter_t<bool> mCollapsedSetter;
};

namespace {

using controls::UI_ModeSwitcher;
using qelui::controls::InteractiveChange;

// Digits enough for a wide bar; a script may not ask for gigabytes of them.
constexpr int kMaxCharacters = 10'000;

constexpr Parameter<any_regular_t> kItems{
    "items"_name, kNoDefault,
    "The modes, or a cell of the property model that holds them. Each is a dictionary with a "
    "`name` (a string) and a `value`. Another type is reported, and the bar has no modes.",
    ParameterType::kAny};
// Read while the control is being created and not again, so it is a plain boolean that cannot
// follow a cell.
constexpr Parameter<bool> kUserResize{"user_resize"_name, true,
                                      "A gripper at the left end, and a width of whole modes."};
constexpr Parameter<qelcore::UTF16String> kAltResize{"alt_resize"_name, kNoDefault,
                                                     "The tooltip of the gripper."};
constexpr Parameter<qelcore::UTF16String> kAltFlyout{
    "alt_flyout"_name, kNoDefault, "The tooltip of the glyph that leads to the hidden modes."};
// Its value is looked at twice: the constructor applies a boolean, and BindLayoutCells binds a
// name. A value of any other type matches neither and changes nothing. The preferred width, with a
// number, and the collapsed state work the same way.
constexpr Parameter<any_regular_t> kUseUppercase{
    "use_uppercase"_name, true,
    "Shows the names in upper case; or an interface cell of the layout that says so.",
    ParameterType::kAny};
constexpr auto kCharacters = shared::kCharacters.WithDefault(
    0, "The bar is at least as wide as twice this many digits, up to 10,000.");
constexpr Parameter<any_regular_t> kUserPreferredWidth{
    "user_preferred_width"_name, 200,
    "The width that the user prefers, at least 35 (25 without a gripper); or an interface cell of "
    "the layout that holds it.",
    ParameterType::kAny};
constexpr Parameter<name_t> kBindShortage{
    "bind_user_preferred_width_shortage"_name, kNoDefault,
    "An interface cell of the layout that gets how much wider the bar would like to be than its "
    "room; negative when it has room to spare."};
constexpr Parameter<any_regular_t> kActions{
    "actions"_name, kNoDefault,
    "What the menu of the glyph offers after the modes, or a cell of the property model that holds "
    "it. Each is a dictionary with a `name` (a string), an `action` (a name), and perhaps a "
    "`value` and a boolean `enabled`.",
    ParameterType::kAny};
constexpr Parameter<any_regular_t> kContextualActions{
    "contextual_actions"_name, kNoDefault,
    "What the menu of every mode offers, after the mode's own `actions`; or a cell of the property "
    "model.",
    ParameterType::kAny};
constexpr Parameter<qelcore::UTF16String> kInsertHeader{
    "contextual_insert_header_name"_name, "Insert Item (provide localized string here)",
    "The title, in the menu of a mode, of the other modes that can be moved before it; not "
    "localized."};
constexpr Parameter<any_regular_t> kCollapsed{
    "collapsed"_name, false,
    "Shows only the first mode; or an interface cell of the layout that says so, and that the bar "
    "sets when it collapses or expands.",
    ParameterType::kAny};

constexpr ParameterInfo kParameters[] = {
    kItems,        kUserResize,        kAltResize,          kAltFlyout,
    kUseUppercase, kCharacters,        kUserPreferredWidth, kBindShortage,
    kActions,      kContextualActions, kInsertHeader,       kCollapsed,
};

// It has no label, hover or focus of its own, and neither scales nor takes the layout rules. Its
// measure is its width from "characters" and the height of the control as it stands.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kFont},
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kItems,
    .mControlMember = "mSwitcher",
};

// A cell can hold this name to leave the bar showing the mode it already shows; display compares
// against it.
constexpr name_t kIgnoredValue = "__ignore_this_value__"_name;

// A width in pixels: none for a NaN or an infinity, and at most kMaxPixelLength.
std::optional<float> ToPreferredWidth(double width) {
  // This test comes before the limit because std::min would turn an infinity into the greatest
  // length and let a NaN through.
  if (!std::isfinite(width)) return std::nullopt;
  // The limit is applied while the width is still a double, since converting a value beyond the
  // range of float, such as 1e300, is undefined. Only the upper end is limited here.
  return static_cast<float>(std::min<double>(width, kMaxPixelLength));
}

}  // namespace

UI_LumoModeSwitcherAdapter::UI_LumoModeSwitcherAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mSwitcher(AdoptOrCreate<UI_ModeSwitcher>(request, kUserResize(request.arguments))) {
  const ParsedParameters& params = request.arguments;
  mSwitcher->SetResizeGripperToolTip(Localized(kAltResize(params)), 0);
  mSwitcher->SetExtendedOptionsToolTip(Localized(kAltFlyout(params)), 0);
  // Only a boolean is taken here; the name of a cell is left to BindLayoutCells.
  if (const auto uppercase = kUseUppercase.Find(params); uppercase && uppercase->holds<bool>()) {
    mSwitcher->SetUseUppercase(uppercase->cast<bool>());
  }
  // Given, the title replaces the control's own, also by an empty text where it is no string.
  if (params.Contains(kInsertHeader.mName)) {
    mSwitcher->SetContextualInsertHeaderName(kInsertHeader.Find(params).value_or(u""));
  }
  // Measured in the font that the control was made with.
  mBarWidth = GetMinimumWidth(params);
  // The height is rounded down to whole pixels but is at least 14: a preferred height of 21.8
  // gives 21, and 13.6 gives 14. The measure method reads this height back from the control.
  mSwitcher->UI_SetLocalRectF(
      {0, 0, mBarWidth, std::max(std::floor(mSwitcher->GetPreferredHeight()), 14.0F)});
  // A number that is not finite is skipped, and the control keeps the width it was made with.
  if (const auto width = kUserPreferredWidth.Find(params); width && width->holds<double>()) {
    if (const auto pixels = ToPreferredWidth(width->cast<double>())) {
      mSwitcher->SetUserPreferredWidth(*pixels);
    }
  }
  BindLayoutCells(request);
  BindItems(request);
  BindActions(request, kActions, &UI_ModeSwitcher::SetActions,
              "UI_LumoModeSwitcherAdapter: Bad action set type");
  BindActions(request, kContextualActions, &UI_ModeSwitcher::SetContextualActions,
              "UI_LumoModeSwitcherAdapter: Bad contextual action set type");
  if (const ActionHandler& handler = request.token.mActionHandler) {
    // The control is reference-counted and may outlive this adapter, so the host's handler is
    // guarded by the adapter's ties, like the handlers below.
    mSwitcher->SetActionHandler(GetTies().Guard(handler));
  }
  if (const auto collapsed = kCollapsed.Find(params); collapsed && collapsed->holds<bool>()) {
    mSwitcher->SetCollapsed(collapsed->cast<bool>());
  }

  // The handlers are registered only after the given width, items and collapsed state have been
  // set, so that setting those does not run them and write the starting values back.
  ListenInteractively(*mSwitcher, &UI_LumoModeSwitcherAdapter::UserPreferredWidthChangeNotifier);
  Listen(*mSwitcher, &UI_LumoModeSwitcherAdapter::ChangeNotifier);
  // Guard is needed because the lambda captures this, and Keep ties the registration to the
  // adapter. The whole array goes back, not just the item that moved.
  GetTies().Keep(mSwitcher->AddItemsChangedHandler(GetTies().Guard([this](const auto&) {
    if (mItemsSetter) mItemsSetter(mSwitcher->GetItems());
  })));
  GetTies().Keep(mSwitcher->AddCollapsedChangedHandler(
      GetTies().Guard([this](const auto&) { CollapsedChangeNotifier(); })));
  GetTies().Keep(mSwitcher->AddWidthShortageChangedHandler(
      GetTies().Guard([this](const auto& message) { WidthShortageChangeNotifier(message); })));
  Install(request, *mSwitcher);
}

// Gives the larger of the collapsed width and the width of the digits, both rounded down. With
// "characters" at 5, ten zeros are measured; if they take 70.4 pixels and the collapsed bar 48,
// the result is 70. Zero asks for no digits and gives the collapsed width.
float UI_LumoModeSwitcherAdapter::GetMinimumWidth(const ParsedParameters& params) const {
  const float collapsed = std::floor(mSwitcher->GetCollapsedWidth());
  const int characters = kCharacters(params);
  if (characters == 0) return collapsed;
  // This must come before the conversion to std::size_t below, which would turn -1 into an
  // enormous length.
  if (characters < 0) throw std::length_error("\"characters\" must not be negative");
  // The limit is on the count before it is doubled, so 25,000 characters are measured as 20,000
  // zeros.
  const qelcore::UTF16String digits(
      2 * static_cast<std::size_t>(std::min(characters, kMaxCharacters)), u'0');
  return std::max(collapsed, std::floor(mSwitcher->GetFont().GetWidth(digits)));
}

void UI_LumoModeSwitcherAdapter::BindLayoutCells(const DeclaredRequest& request) {
  const ParsedParameters& params = request.arguments;
  // Gives the empty name where the parameter is absent or holds a plain value. The blocks below
  // rely on FindLayoutInterfaceSheet finding no sheet for such a name, and then bind nothing.
  const auto cellOf = [&](const Parameter<any_regular_t>& parameter) {
    const std::optional<any_regular_t> value = parameter.Find(params);
    const auto* cell = value ? value->get_if<name_t>() : nullptr;
    return cell ? *cell : name_t();
  };

  if (const name_t cell = cellOf(kUseUppercase);
      tamrel::sheet_t* layout = FindLayoutInterfaceSheet(request.token, cell)) {
    // A view without a controller: the bar follows this cell but never writes to it.
    GetTies().AttachView(*layout, cell, MakeView<bool>([this](bool uppercase) {
      mSwitcher->SetUseUppercase(uppercase);
    }));
  }
  if (const name_t cell = cellOf(kUserPreferredWidth);
      tamrel::sheet_t* layout = FindLayoutInterfaceSheet(request.token, cell)) {
    GetTies().AttachView(*layout, cell, MakeView<double>([this](double width) {
      // A width that is not finite is dropped, and the bar keeps the one it has.
      const std::optional<float> preferred = ToPreferredWidth(width);
      // The same cell is also written by the bar, so a width that the user has just set can come
      // back here. If the user drags to 180, the cell receives 180 and reports it, and the
      // comparison ends the round. It is made with the limited width, since that is what the
      // control was given.
      if (preferred && *preferred != mSwitcher->GetUserPreferredWidth()) {
        mSwitcher->SetUserPreferredWidth(*preferred);
      }
    }));
    GetTies().AttachController(*layout, cell, MakeController(mUserPreferredWidthSetter));
  }
  if (const name_t cell = kBindShortage(params);
      tamrel::sheet_t* layout = FindLayoutInterfaceSheet(request.token, cell)) {
    // A controller without a view: the shortage is only reported, and a value that others put into
    // the cell does not reach the bar.
    GetTies().AttachController(*layout, cell, MakeController(mWidthShortageSetter));
  }
  if (const name_t cell = cellOf(kCollapsed);
      tamrel::sheet_t* layout = FindLayoutInterfaceSheet(request.token, cell)) {
    GetTies().AttachView(*layout, cell, MakeView<bool>([this](bool collapsed) {
      // As with the width, the cell is both read and written, and setting only a differing state
      // keeps the bar's own change from coming back as a new one.
      if (collapsed != mSwitcher->IsCollapsed()) {
        mSwitcher->SetCollapsed(collapsed);
      }
    }));
    GetTies().AttachController(*layout, cell, MakeController(mCollapsedSetter));
  }
}

void UI_LumoModeSwitcherAdapter::BindItems(const DeclaredRequest& request) {
  // The result names the cell that holds the items. It is empty where the items are given as an
  // array; then no setter is bound, and a new order stays in the control.
  const name_t cell = FollowItems(
      GetTies(), request, [this](const array_t& items) { mSwitcher->SetItems(items); },
      "UI_LumoModeSwitcherAdapter: Bad item set type");
  // The user's new order goes back to the cell that holds the items.
  if (cell) MonitorCell(GetTies(), request, CellSheet::kPropertyModel, cell, mItemsSetter);
}

void UI_LumoModeSwitcherAdapter::BindActions(const DeclaredRequest& request,
                                             const ParameterInfo& parameter,
                                             bool (UI_ModeSwitcher::*set)(const array_t&),
                                             std::string_view wrongType) {
  // The member pointer selects which of the two lists is replaced, and its boolean result is
  // dropped. The outer parentheses in the call are required, because a function call binds tighter
  // than the .* operator.
  FollowEntries(
      GetTies(), request, parameter.mName,
      [this, set](const array_t& actions) { (*mSwitcher.*set)(actions); }, wrongType);
}

void UI_LumoModeSwitcherAdapter::display(const any_regular_t& value) {
  // Returning before the base class is called keeps the name from being taken for the value of a
  // mode.
  if (const auto* name = value.get_if<name_t>(); name && *name == kIgnoredValue) return;
  UI_LumoValueAdapter::display(value);
}

// The width that "characters" gives, and the height of the control as it was last placed.
void UI_LumoModeSwitcherAdapter::measure(tamrel::extents_t& extents) {
  // Until the control is placed anew, this is the height that the constructor gave it. The width,
  // by contrast, is fixed at construction and does not change with the items or the preferred
  // width.
  const float height = mSwitcher->UI_GetLocalRectF(/*inParent=*/false).height;
  MeasureControl(extents, {mBarWidth, height}, mSwitcher->GetFontSize());
}

void UI_LumoModeSwitcherAdapter::ChangeNotifier() { Send(mSwitcher->GetValue()); }

void UI_LumoModeSwitcherAdapter::UserPreferredWidthChangeNotifier(
    const qelui::controls::UI_InteractiveControlChangedMessage& message) {
  // The start of a drag has changed nothing yet, so it is skipped. Every later phase is passed on,
  // so the cell follows the drag and not just its end.
  if (message.GetChangeMessage() == InteractiveChange::kBegin || !mUserPreferredWidthSetter) return;
  mUserPreferredWidthSetter(mSwitcher->GetUserPreferredWidth());
}

void UI_LumoModeSwitcherAdapter::CollapsedChangeNotifier() {
  // The state is read from the control when the message arrives, so the cell gets the current one.
  if (mCollapsedSetter) mCollapsedSetter(mSwitcher->IsCollapsed());
}

void UI_LumoModeSwitcherAdapter::WidthShortageChangeNotifier(
    const UI_ModeSwitcher::WidthShortageChangedMessage& message) {
  // The amount is taken from the message. A bar that would like 300 pixels and has 260 reports 40;
  // with 320 it reports -20.
  if (mWidthShortageSetter) mWidthShortageSetter(message.GetWidthShortage());
}

// A specialization must be declared before any use that would instantiate the general template, so
// it has to stay above the instantiation of DeclaredWidget.
template <>
const WidgetDeclaration& DeclarationOf<UI_LumoModeSwitcherAdapter>() {
  return kDeclaration;
}

// The adapter class is defined in this source file, so the template's code for it has to be
// generated here.
template struct DeclaredWidget<UI_LumoModeSwitcherAdapter>;

}  // namespace qelvesklumo
