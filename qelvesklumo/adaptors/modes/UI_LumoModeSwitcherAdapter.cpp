#include <qelvesklumo/adaptors/modes/UI_LumoModeSwitcherAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qelvesklumo {
namespace {

using controls::UI_ModeSwitcher;
using qelui::controls::InteractiveChange;

// Digits enough for a wide bar; a script may not ask for gigabytes of them.
constexpr int kMaxCharacters = 10'000;

constexpr Parameter<bool> kUserResize{"user_resize"_name, true,
                                      "A gripper at the left end narrows and widens the bar."};
constexpr Parameter<qelcore::UTF16String> kAltResize{"alt_resize"_name, kNoDefault,
                                                     "The tooltip of the gripper."};
constexpr Parameter<qelcore::UTF16String> kAltFlyout{
    "alt_flyout"_name, kNoDefault, "The tooltip of the glyph that leads to the hidden items."};
constexpr Parameter<any_regular_t> kUseUppercase{
    "use_uppercase"_name, true, "Names in upper case, or an interface cell that says so.",
    ParameterType::kAny};
constexpr Parameter<double> kCharacters{"characters"_name, 0,
                                        "The bar is at least as wide as twice this many digits."};
constexpr Parameter<any_regular_t> kUserPreferredWidth{
    "user_preferred_width"_name, 200,
    "The width the user prefers, or an interface cell that holds it.", ParameterType::kAny};
constexpr Parameter<name_t> kBindShortage{
    "bind_user_preferred_width_shortage"_name, kNoDefault,
    "An interface cell that gets how much wider the bar would like to be."};
constexpr Parameter<array_t> kItems{"items"_name, kNoDefault,
                                    "Dictionaries of a \"name\" and a \"value\", or a cell."};
constexpr Parameter<array_t> kActions{
    "actions"_name, kNoDefault, "What the menu of the glyph offers after the items, or a cell."};
constexpr Parameter<array_t> kContextualActions{"contextual_actions"_name, kNoDefault,
                                                "What the menu of every item offers, or a cell."};
constexpr Parameter<qelcore::UTF16String> kInsertHeader{
    "contextual_insert_header_name"_name, "Insert Item (provide localized string here)",
    "The title of the places in an item's menu; not localized."};
constexpr Parameter<any_regular_t> kCollapsed{
    "collapsed"_name, false, "Only the first item shows, or an interface cell that says so.",
    ParameterType::kAny};

constexpr ParameterInfo kParameters[] = {
    kUserResize,   kAltResize, kAltFlyout, kUseUppercase,      kCharacters,   kUserPreferredWidth,
    kBindShortage, kItems,     kActions,   kContextualActions, kInsertHeader, kCollapsed,
};

constexpr name_t kIgnoredValue = "__ignore_this_value__"_name;

}  // namespace

UI_LumoModeSwitcherAdapter::UI_LumoModeSwitcherAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mSwitcher(AdoptOrCreate<UI_ModeSwitcher>(request, kUserResize(request.params))) {
  const dictionary_t& params = request.params;
  mSwitcher->SetResizeGripperToolTip(Localized(kAltResize(params)), 0);
  mSwitcher->SetExtendedOptionsToolTip(Localized(kAltFlyout(params)), 0);
  if (const auto uppercase = kUseUppercase.Find(params); uppercase && uppercase->holds<bool>()) {
    mSwitcher->SetUseUppercase(uppercase->cast<bool>());
  }

  mSize = {GetMinimumWidth(params), std::max(std::floor(mSwitcher->GetPreferredHeight()), 14.0F)};
  mSwitcher->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  if (const auto width = kUserPreferredWidth.Find(params); width && width->holds<double>()) {
    mSwitcher->SetUserPreferredWidth(static_cast<float>(width->cast<double>()));
  }
  BindLayoutCells(request);
  BindItems(request);
  BindActions(request, kActions, &UI_ModeSwitcher::SetActions);
  BindActions(request, kContextualActions, &UI_ModeSwitcher::SetContextualActions);
  if (kInsertHeader.IsIn(params)) {
    mSwitcher->SetContextualInsertHeaderName(kInsertHeader.Find(params).value_or(u""));
  }
  if (const ActionHandler& handler = request.token.mActionHandler) {
    mSwitcher->SetActionHandler(GetTies().Guard(handler));
  }
  if (const auto collapsed = kCollapsed.Find(params); collapsed && collapsed->holds<bool>()) {
    mSwitcher->SetCollapsed(collapsed->cast<bool>());
  }

  ListenInteractively(*mSwitcher, &UI_LumoModeSwitcherAdapter::UserPreferredWidthChangeNotifier);
  Listen(*mSwitcher, &UI_LumoModeSwitcherAdapter::ChangeNotifier);
  GetTies().Keep(mSwitcher->AddItemsChangedHandler(GetTies().Guard([this](const auto&) {
    if (mItemsSetter) mItemsSetter(mSwitcher->GetItems());
  })));
  GetTies().Keep(mSwitcher->AddCollapsedChangedHandler(
      GetTies().Guard([this](const auto&) { CollapsedChangeNotifier(); })));
  GetTies().Keep(mSwitcher->AddWidthShortageChangedHandler(
      GetTies().Guard([this](const auto& message) { WidthShortageChangeNotifier(message); })));
  Install(request, *mSwitcher);
}

float UI_LumoModeSwitcherAdapter::GetMinimumWidth(const dictionary_t& params) const {
  const float collapsed = std::floor(mSwitcher->GetCollapsedWidth());
  const double characters = kCharacters(params);
  if (std::isnan(characters)) {
    throw std::invalid_argument("\"characters\" takes a number, and was given one that is not.");
  }
  if (characters == 0) return collapsed;
  if (characters < 0) throw std::length_error("\"characters\" must not be negative");
  const auto count =
      static_cast<std::size_t>(std::min(tamrel::to_integer(characters), kMaxCharacters));
  const qelcore::UTF16String digits(2 * count, u'0');
  return std::max(collapsed, std::floor(mSwitcher->GetFont().GetWidth(digits)));
}

void UI_LumoModeSwitcherAdapter::BindLayoutCells(const WidgetRequest& request) {
  const dictionary_t& params = request.params;
  tamrel::sheet_t& layout = *request.token.mLayoutSheet;
  const auto interfaceCell = [&](const ParameterInfo& parameter) {
    const name_t cell = value_or<name_t>(params, parameter.mName);
    return cell && HasInterfaceCell(layout, cell) ? cell : name_t();
  };

  if (const name_t cell = interfaceCell(kUseUppercase)) {
    GetTies().AttachView(layout, cell, MakeView<bool>([this](bool uppercase) {
                           mSwitcher->SetUseUppercase(uppercase);
                         }));
  }
  if (const name_t cell = interfaceCell(kUserPreferredWidth)) {
    GetTies().AttachView(layout, cell, MakeView<double>([this](double width) {
                           const auto preferred = static_cast<float>(width);
                           if (preferred != mSwitcher->GetUserPreferredWidth()) {
                             mSwitcher->SetUserPreferredWidth(preferred);
                           }
                         }));
    GetTies().AttachController(layout, cell, MakeController(mUserPreferredWidthSetter));
  }
  if (const name_t cell = interfaceCell(kBindShortage)) {
    GetTies().AttachController(layout, cell, MakeController(mWidthShortageSetter));
  }
  if (const name_t cell = interfaceCell(kCollapsed)) {
    GetTies().AttachView(layout, cell, MakeView<bool>([this](bool collapsed) {
                           if (collapsed != mSwitcher->IsCollapsed()) {
                             mSwitcher->SetCollapsed(collapsed);
                           }
                         }));
    GetTies().AttachController(layout, cell, MakeController(mCollapsedSetter));
  }
}

void UI_LumoModeSwitcherAdapter::BindItems(const WidgetRequest& request) {
  // The user's reordering goes back to a cell that holds the items.
  const name_t cell = FollowItems(
      GetTies(), request, [this](const array_t& items) { mSwitcher->SetItems(items); },
      "UI_LumoModeSwitcherAdapter: Bad item set type");
  if (cell) {
    GetTies().AttachController(*request.token.SheetFor(CellSheet::kPropertyModel, cell), cell,
                               MakeController(mItemsSetter));
  }
}

void UI_LumoModeSwitcherAdapter::BindActions(const WidgetRequest& request,
                                             const ParameterInfo& parameter,
                                             bool (UI_ModeSwitcher::*set)(const array_t&)) {
  const any_regular_t* actions = find_value(request.params, parameter.mName);
  if (!actions) return;
  if (const auto* literal = actions->get_if<array_t>()) {
    (*mSwitcher.*set)(*literal);
  } else if (const auto* cell = actions->get_if<name_t>()) {
    GetTies().AttachView(
        *request.token.SheetFor(CellSheet::kPropertyModel, *cell), *cell,
        MakeView<array_t>([this, set](const array_t& now) { (*mSwitcher.*set)(now); }));
  } else {
    qelcore::debug::DoSimpleAssert(
        "false", parameter.mName == kActions.mName
                     ? "UI_LumoModeSwitcherAdapter: Bad action set type"
                     : "UI_LumoModeSwitcherAdapter: Bad contextual action set type");
  }
}

void UI_LumoModeSwitcherAdapter::display(const any_regular_t& value) {
  if (const auto* name = value.get_if<name_t>(); name && *name == kIgnoredValue) return;
  UI_LumoValueAdapter::display(value);
}

void UI_LumoModeSwitcherAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mSize, mSwitcher->GetFontSize());
}

void UI_LumoModeSwitcherAdapter::ChangeNotifier() { Send(mSwitcher->GetValue()); }

void UI_LumoModeSwitcherAdapter::UserPreferredWidthChangeNotifier(
    const qelui::controls::UI_InteractiveControlChangedMessage& message) {
  if (message.GetChangeMessage() == InteractiveChange::kBegin || !mUserPreferredWidthSetter) return;
  mUserPreferredWidthSetter(mSwitcher->GetUserPreferredWidth());
}

void UI_LumoModeSwitcherAdapter::CollapsedChangeNotifier() {
  if (mCollapsedSetter) mCollapsedSetter(mSwitcher->IsCollapsed());
}

void UI_LumoModeSwitcherAdapter::WidthShortageChangeNotifier(
    const UI_ModeSwitcher::WidthShortageChangedMessage& message) {
  if (mWidthShortageSetter) mWidthShortageSetter(message.GetWidthShortage());
}

ParameterList QEL_ModeSwitcherParameters() { return kParameters; }

WidgetNode QEL_ModeSwitcherAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoModeSwitcherAdapter>(request);
}

}  // namespace qelvesklumo
