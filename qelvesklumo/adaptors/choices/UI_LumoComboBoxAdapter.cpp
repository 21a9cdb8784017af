/*
 * Ties an editable popup to a string cell. The constructor adopts or makes the popup, configures
 * it, fills its menu, and only then listens to it and installs it with its label in a composite. A
 * value from the cell arrives in Show, and a user's change leaves through ChangeNotifier; both
 * rely on mItems, whose order is that of the menu's rows, so an index means the same entry in
 * either. The sizes that Configure settles are the floor for what measure reports.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/choices/UI_LumoComboBoxAdapter.h>

#include <qelui/controls/UI_TextEdit.h>
#include <qelvesklumo/controls/UI_Composite.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

constexpr int kDefaultWidth = 60;
constexpr int kDefaultHeight = 21;
// What the popup needs beside its text, for the border and the arrow.
constexpr int kChromeWidth = 30;
// Caps a count before it is turned into pixels: 50,000 characters are measured as 10,000.
constexpr int kMostCharacters = 10'000;

constexpr auto kItems = shared::kItems.WithMeaning(
    "`{ name: ..., value: ... }` for each entry, both strings, or a cell of the property model "
    "that "
    "holds them. An empty `value` stands for the `name`.");
constexpr Parameter<bool> kNotifyInteractive{
    "notify_interactive"_name, true,
    "Sets the cell at each change that the user makes; false at every change of the popup's "
    "value, which comes to the same, since what the program shows sends nothing."};
constexpr auto kShowBorder = shared::kShowBorder.WithMeaning("Whether the border is drawn.");
constexpr auto kMaxCharacters = shared::kMaxCharacters;
constexpr Parameter<double> kPopupMinimumWidthChars{
    "popup_minimum_width_chars"_name, kNoDefault,
    "The least width, in characters; without it `width`, or 60 pixels."};
constexpr Parameter<double> kPopupMaximumWidthChars{"popup_maximum_width_chars"_name, kNoDefault,
                                                    "The greatest width, in characters."};
constexpr auto kTextTruncation = shared::kTextTruncation.WithMeaning(
    "How a long name is cut off in the menu: `@none`, `@end` or `@end_ellipsis`.");
constexpr Parameter<name_t> kTextAlignment{
    "text_alignment"_name, "left"_name,
    "Where the typed text stands: `@left`, `@center` or `@right`."};
constexpr auto kIsQuiet =
    shared::kIsQuiet.WithMeaning("The border appears only under the pointer.");
constexpr Parameter<bool> kUseCustomMenu{"useCustomMenu"_name, true,
                                         "The popup, not the desktop, draws the rows of the menu."};

constexpr ParameterInfo kParameters[] = {
    kItems,          kNotifyInteractive,      kShowBorder,
    kMaxCharacters,  kPopupMinimumWidthChars, kPopupMaximumWidthChars,
    kTextTruncation, kTextAlignment,          kIsQuiet,
    kUseCustomMenu,
};

// Its label is its name, whatever "label" says. It takes no theme of its own.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus, CommonStep::kFont,
               CommonStep::kSizeVariation, CommonStep::kScale, CommonStep::kLayoutRules},
    .mLabel = LabelKind::kControlName,
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kItems,
    .mControlMember = "mPopup",
};

// A count that is negative, not finite or too large for an int counts as none.
int ReadCharacterCount(const ParsedParameters& params, const Parameter<double>& count) {
  // A parameter that is not given reads as 0, the same as no limit.
  const double characters = count.Find(params).value_or(0);
  // Written as a negation so that NaN, which fails both comparisons, returns 0 as well. The test
  // must come before the cast, since converting a double outside the range of int is undefined.
  if (!(characters >= 0 && characters <= std::numeric_limits<std::int32_t>::max())) return 0;
  return std::min(static_cast<int>(characters), kMostCharacters);
}

// Returns 0 for "no width given", which callers test for. The early return keeps kChromeWidth out
// of that case; without it a missing count would pass for a width of 30 pixels. A fraction below
// 1, such as 0.5, is cut to 0 characters and counts as missing too. When the characters take 70
// pixels, the result is 100.
int ReadPopupWidth(const UI_Popup& popup, const ParsedParameters& params,
                   const Parameter<double>& count) {
  const int characters = ReadCharacterCount(params, count);
  if (characters == 0) return 0;
  return ConvertCharWidthToPixelWidth(characters, popup.GetFontSize()) + kChromeWidth;
}

qelui::paint::TextTruncation ReadTruncation(const ParsedParameters& params) {
  using enum qelui::paint::TextTruncation;
  // A name that is none of the three compared here gives kPathEllipsis rather than an error.
  const name_t mode = kTextTruncation(params);
  if (mode == "none"_name) return kNone;
  if (mode == "end"_name) return kEnd;
  if (mode == "end_ellipsis"_name) return kEndEllipsis;
  return kPathEllipsis;
}

qelui::paint::TextAlignment ReadAlignment(const ParsedParameters& params) {
  using enum qelui::paint::TextAlignment;
  // Any name but `@center` and `@right` aligns left, which is also the default.
  const name_t alignment = kTextAlignment(params);
  if (alignment == "center"_name) return kCenter;
  if (alignment == "right"_name) return kRight;
  return kLeft;
}

// Both "name" and "value" are strings: a missing one throws bad_cast, as one of another type does.
// The name is translated as the entry is shown.
constexpr ItemRules kComboItemRules{.localize = false};

}  // namespace

// The order of the steps matters: Configure and SetItems work on mPopup, so it must exist first,
// and SetItems ends by showing the remembered value, so Remember comes before it.
UI_LumoComboBoxAdapter::UI_LumoComboBoxAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request) {
  const ParsedParameters& params = request.arguments;
  // Whatever node the host offers, also one of another class, the popup starts without a choice.
  bool offered = false;
  mPopup = Adopt<UI_Popup>(request, &offered);
  // An adopted popup starts with no item, a new one with its first. The flag, not mPopup, decides,
  // because a node of another class leaves mPopup null although it was offered.
  const int initialItem = offered ? kNoItem : 0;
  if (!mPopup) mPopup = new UI_Popup(PopupType::kEditable);

  // An empty cell leaves the first item showing.
  Remember({});
  // Counts of characters are widths in the default font, before the script's font applies.
  Configure(params);
  ApplyLook(*mPopup);
  FollowParameter<array_t>(GetTies(), request, CellSheet::kPropertyModel, kItems,
                           [this](const auto& items) { SetItems(items); });
  // Follows the filling of the menu, because SetItems ends in ShowLast, which would replace a
  // choice made earlier. It also precedes the listeners below, so this first choice does not reach
  // ChangeNotifier.
  mPopup->SetValue(initialItem);

  // The popup tells each typed text interactively and the finished text as its change, so every
  // change of its value is both; the cell hears each new text once.
  ListenInteractively(*mPopup, &UI_LumoComboBoxAdapter::ChangeNotifier);
  if (!kNotifyInteractive(params)) Listen(*mPopup, &UI_LumoComboBoxAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, *mPopup);
  InstallInComposite(request);
}

// The label and the popup share a composite, which goes into the parent; the popup is the control
// that the identifier finds.
void UI_LumoComboBoxAdapter::InstallInComposite(const DeclaredRequest& request) {
  TakeControl(*mPopup);
  mComposite = new UI_Composite(tamrel::place_row);
  tamrel::layout_attributes_t attributes;
  attributes.spacing_m = {0, 10};
  if (HasLabel()) {
    mComposite->AddCompositeNodeFacade(mLabel.GetNode(), UI_Composite::Passes::kTwo, attributes);
  }
  // The attributes are used twice: the label was added before this line, so only the popup is told
  // to fill the row.
  attributes.horizontal().alignment_m = tamrel::align_fill;
  mComposite->AddCompositeNodeFacade(mPopup, UI_Composite::Passes::kOne, attributes);
  mPopup->UI_SetNodeID(GetIdentifierView());
  mComposite->UI_Show(true);
  GetViewHolder().AddToParent(request.parent, mComposite.get());
  GetViewHolder().InsertControl(GetIdentifierView(), mPopup);
}

// Works in two coordinate systems. The composite takes the place in its parent; the popup's
// rectangle is relative to the composite, so the copy handed to PlaceLabel has its position set to
// 0. With a place at left 30, 200 wide, and a label that leaves room from x = 50, the composite
// stands at 30 and the popup at 50 inside it, 150 wide.
void UI_LumoComboBoxAdapter::place(const tamrel::place_data_t& place) {
  mComposite->UI_SetLocalRectF({static_cast<float>(place.left()), static_cast<float>(place.top()),
                                static_cast<float>(place.width()),
                                static_cast<float>(place.height())});
  mComposite->place(place);
  tamrel::place_data_t inside = place;
  inside.horizontal().position_m = 0;
  inside.vertical().position_m = 0;
  const qelui::RectF32 room = PlaceLabel(inside);
  mPopup->UI_SetLocalRectF(
      {room.x, 0, static_cast<float>(place.width()) - room.x, static_cast<float>(place.height())});
}

void UI_LumoComboBoxAdapter::Configure(const ParsedParameters& params) {
  if (!kShowBorder(params)) mPopup->SetDisplayBorderNever(true);
  mPopup->SetPopupVariantType(kIsQuiet(params) ? UI_Popup::VariantType::kQuiet
                                               : UI_Popup::VariantType::kStandard);
  mPopup->SetTextTruncation(ReadTruncation(params));
  mPopup->SetShouldUseCustomDrawnMenu(kUseCustomMenu(params));
  // The text field is reached through a pointer that may be null; the limit and the alignment are
  // then left out.
  if (UI_TextEdit* field = mPopup->GetTextEdit()) {
    if (const std::optional<int> limit = kMaxCharacters.Find(params)) {
      // Clamped before the cast, since a limit of -1 would otherwise become the largest unsigned
      // number and so no limit at all.
      field->SetMaximumCharacters(static_cast<unsigned>(std::max(*limit, 0)));
    }
    field->SetTextAlignment(ReadAlignment(params));
  }

  // A width of 0 means that no usable count was given, and the popup's maximum stays as it is.
  if (const int width = ReadPopupWidth(*mPopup, params, kPopupMaximumWidthChars)) {
    mPopup->SetPopupMaximumWidth(static_cast<float>(width));
  }
  const int leastWidth = ReadPopupWidth(*mPopup, params, kPopupMinimumWidthChars);
  // The count of characters wins over `width`, and `width` over the default: with neither, the
  // popup is 60 wide; with a `width` of 120 alone, 120.
  mFieldWidth = leastWidth != 0 ? leastWidth : mWidth != 0 ? mWidth : kDefaultWidth;
  mFieldHeight = mHeight != 0 ? mHeight : kDefaultHeight;
  mPopup->UI_SetLocalRect({0, 0, mFieldWidth, mFieldHeight});
}

// Touches no member, so an element that makes ReadItem or the cast throw leaves the adapter
// unchanged.
std::vector<UI_LumoComboBoxAdapter::Item> UI_LumoComboBoxAdapter::ReadItems(const array_t& items) {
  std::vector<Item> list;
  list.reserve(items.size());
  for (const any_regular_t& element : items) {
    const ItemEntry entry = ReadItem(element, kComboItemRules);
    list.push_back({.name = UTF16to8(entry.row.text), .value = entry.value.cast<std::string>()});
  }
  return list;
}

void UI_LumoComboBoxAdapter::SetItems(const array_t& items) {
  // The list is read in full before mItems or the menu changes, because reading may throw. Rows
  // are then added in the order of mItems, which Show and ChangeNotifier count on.
  std::vector<Item> list = ReadItems(items);
  mItems = std::move(list);
  mPopup->DeleteAllItems();
  for (const Item& item : mItems) {
    mPopup->AddItem(Localized(item.name));
  }
  // The new list may hold an entry for the value shown last, or have moved or lost it, so that
  // value is looked up again.
  ShowLast();
}

void UI_LumoComboBoxAdapter::Show(const std::string& value) {
  // One pass compares both strings, so the first item that matches by either wins. With {A, 1} and
  // {1, 2} as name and value, the cell's "1" shows the first item by its value, not the second by
  // its name. Matching names also finds items with an empty value, for which ChangeNotifier sends
  // the name.
  const auto match = std::ranges::find_if(
      mItems, [&](const Item& item) { return item.name == value || item.value == value; });
  if (match != mItems.end()) {
    mPopup->SetValue(static_cast<int>(match - mItems.begin()));
  } else {
    mPopup->SetValueString(UTF8to16(value),
                           mItems.empty() ? UI_Popup::Match::kSelectEntry : UI_Popup::Match::kNone);
  }
}

void UI_LumoComboBoxAdapter::ChangeNotifier() {
  const int index = mPopup->GetValue();
  // An index outside mItems belongs to no entry, so the popup's text itself is sent. For the entry
  // {Small, ""} the cell gets "Small", which Show finds again by name.
  if (index >= 0 && index < std::ssize(mItems)) {
    const Item& item = mItems[static_cast<std::size_t>(index)];
    // A copy, since the update may replace the items.
    SendIfChanged(item.value.empty() ? item.name : item.value);
  } else {
    SendIfChanged(UTF16to8(mPopup->GetValueString()));
  }
}

void UI_LumoComboBoxAdapter::measure(tamrel::extents_t& extents) {
  qelui::PointF32 size =
      mPopup->UI_GetRecommendedSize(mPopup->GetItems().GetRows(), static_cast<float>(mFieldWidth));
  // Only the height is raised here, as the least width went into the call above: a recommended
  // height of 19 becomes 21 when no height was given.
  size.y = std::max(size.y, static_cast<float>(mFieldHeight));
  MeasureControl(extents, size, mPopup->GetFontSize());
}

const WidgetDeclaration& UI_LumoComboBoxAdapter::Declaration() { return kDeclaration; }

// Instantiated in this file, which includes UI_Composite.h; the adapter's header only declares
// that class.
template struct DeclaredWidget<UI_LumoComboBoxAdapter>;

}  // namespace qelvesklumo
