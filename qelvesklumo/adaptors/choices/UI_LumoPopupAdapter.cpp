/*
 * Shows a cell's value as one entry of a menu and turns the user's choice into a new value or an
 * action. The constructor first settles on a face (text, picture or arrow button), which decides
 * the control that is made, its least width and the way it is measured. SetItems hands the entries
 * to mEntries, which then translates both ways: Show asks it for the row of a value,
 * ChangeNotifier for the entry of a row. The factories at the end choose between this adapter and
 * a list of pictures, and append single entries to an existing popup.
 */
#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>

#include <qelcore/config/Exception.h>
#include <qelui/controls/UI_PicturePopup.h>
#include <qelui/controls/UI_PopupButton.h>
#include <qelvesklumo/adaptors/choices/PopupParameters.h>
#include <qelvesklumo/adaptors/menus/UI_LumoPicturePopupListboxAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/library/binding/number_unit.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::PointF32;

constexpr int kDefaultWidth = 60;
constexpr int kDefaultHeight = 21;
// The least width of a picture popup for which no width in characters is given.
constexpr int kPictureWidth = 20;

constexpr const char* kDefaultCustomItemName =
    "$$$/qelvesklumo/LumoPopupAdapter/CustomString=Custom";
constexpr std::uint32_t kNoParentPopupError = 0xF865001E;

constexpr auto kItems = shared::kItems.WithMeaning(
    "The items, described below. A cell must be one of the property model, and the menu follows "
    "it.");
constexpr Parameter<name_t> kDisabledItems{
    "disabled_items"_name, kNoDefault,
    "Holds an array of values. The first value item for each is disabled."};
constexpr Parameter<bool> kIncludeCustomItem{
    "include_custom_item"_name, true,
    "Begins the menu with a disabled item that stands for any value the others lack. Without it, "
    "such a value shows the same text, with no item marked."};
constexpr Parameter<std::string> kCustomItemName{"custom_item_name"_name, kNoDefault,
                                                 "That text; by default `'Custom'`, translated."};
constexpr Parameter<bool> kSelectOnKey{"select_on_key"_name, true,
                                       "Typing chooses an item while the menu is closed."};
constexpr Parameter<bool> kShowPopupArrow{"show_popup_arrow"_name, false,
                                          "Adds an arrow to the picture."};
constexpr Parameter<bool> kButtonView{"button_view"_name, false,
                                      "Shows only an arrow, 11 pixels wide. Holds over `image`."};
constexpr auto kShowBorder = shared::kShowBorder.WithDefault(
    kNoDefault, "`false` never draws the border. `true` always draws that of a picture.");
constexpr PixelParameter<int> kMaxV7Width{"maxV7Width"_name, kNoDefault,
                                          "The greatest width in pixels, under the Vantor policy "
                                          "only."};
constexpr Parameter<bool> kDynamicLayout{
    "dynamic_layout"_name, false, "Fits only the text that is showing when the view is laid out."};

// A popup_item's "name" is the common one: it declares none of its own.
constexpr Parameter<qelcore::UTF16String> kItemName{"name"_name, kNoDefault, "The text."};
constexpr WidgetDeclaration kItemDeclaration{
    .mSteps = {}, .mBinding = WidgetBinding::kNone, .mReadsCommonParameters = false};

constexpr ParameterInfo kParameters[] = {
    kItems,
    kDisabledItems,
    kIncludeCustomItem,
    kCustomItemName,
    kAlwaysNotify,
    kSearchable,
    kIsSearchable,
    kSelectOnKey,
    kAllowMouseScroll,
    kPopupType,
    kPopupTitle,
    kShowPopupArrow,
    kButtonView,
    kPopupIsQuiet,
    kShowBorder,
    kPopupMinimumWidthChars,
    kPopupMaximumWidthChars,
    kMaxV7Width,
    kDynamicLayout,
    kMeasureStrategy,
    kPopupMaxHeight,
    kCustomDraw,
    kSelectionColumnWidth,
    kIconColumnWidth,
    kVerticalSeparator,
    kItemHeight,
    kIconPopupFontSize,
    kSelectionIconName,
    kSelectionIconDarkName,
};

// Its label shows its "name", with the mnemonic; a "label" alone makes none.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kPopupSteps,
    .mLabel = LabelKind::kControlName,
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kItems,
    .mControlMember = "mPopup",
};

// Whether the first item has a picture, which makes the popup a list of pictures.
bool FirstItemHasPicture(const ParsedParameters& arguments) {
  // Each step gives null unless the one before found the right type, so an absent or empty list, a
  // first item that is no dictionary and an empty file name all return false. So does `items` that
  // names a cell, as that is no array. Pictures in later items do not count.
  const any_regular_t items = kItems(arguments);
  const auto* list = items.get_if<array_t>();
  const auto* first = list && !list->empty() ? list->front().get_if<dictionary_t>() : nullptr;
  const any_regular_t* picture = first ? find_value(*first, "image"_name) : nullptr;
  const auto* file = picture ? picture->get_if<string_t>() : nullptr;
  return file && !file->view().empty();
}

}  // namespace

// Members are initialized in the order of their declaration, and this depends on it: MakePopup
// reads mFace, and mEntries takes the popup that MakePopup returned. ChooseFace reads mHasImage of
// the base, which is constructed before them.
UI_LumoPopupAdapter::UI_LumoPopupAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mFace(ChooseFace(request.arguments)),
      mIncludeCustomItem(kIncludeCustomItem(request.arguments)),
      mCustomItemName(kCustomItemName.Find(request.arguments).value_or(kDefaultCustomItemName)),
      mDynamicLayout(kDynamicLayout(request.arguments)),
      mMaxV7Width(GetUseVantorPolicy() ? kMaxV7Width(request.arguments) : 0),
      mPopup(MakePopup(request)),
      mEntries(*mPopup, request.token) {
  Forget();  // An empty cell has its entry, too.
  ApplyLook(*mPopup);
  ConfigurePopup(*mPopup, request.arguments);
  SetInitialSize(ChooseLeastWidth(request.arguments));

  FollowParameter<array_t>(GetTies(), request, CellSheet::kPropertyModel, kItems,
                           [this](const auto& items) { SetItems(items); });
  BindDisabledItems(request);
  // Row 0 is the custom item if SetItems has put one there, otherwise the first of the items. It
  // is chosen after the menu is filled, because SetItems ends in ShowLast, and before Listen, so
  // that ChangeNotifier does not hear it.
  mPopup->SetValue(0);

  Listen(*mPopup, &UI_LumoPopupAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, *mPopup);
  Install(request, *mPopup);
  // The destructor undoes this binding.
  mPopup->BindResourceManager(request.token.mResourceManager);
}

// The members that the other constructor reads from parameters keep their defaults here, so the
// face is kText. The rows go straight into the popup in the order of `units`, and mEntries is
// given none of them; a row's index is thus the index of its unit.
UI_LumoPopupAdapter::UI_LumoPopupAdapter(const WidgetRequest& request,
                                         std::span<const tamrel::number_unit_t> units)
    : UI_LumoValueAdapter(dictionary_t(), request.token),
      mPopup(new UI_Popup),
      mEntries(*mPopup, request.token) {
  SetInitialSize(kDefaultWidth);
  for (const tamrel::number_unit_t& unit : units) {
    mPopup->AddItem(Localized(unit.name_m));
  }
  mPopup->SetValue(0);
  Install(request, *mPopup);
}

// The control may outlive the view, and the host's resources need not.
UI_LumoPopupAdapter::~UI_LumoPopupAdapter() { mPopup->BindResourceManager(nullptr); }

UI_LumoPopupAdapter::Face UI_LumoPopupAdapter::ChooseFace(const ParsedParameters& params) const {
  if (kButtonView(params)) return Face::kButton;
  return mHasImage ? Face::kPicture : Face::kText;
}

// Runs while mPopup is still being initialized, so it works on a local popup and must not use the
// member.
UI_PopupSharedPtr UI_LumoPopupAdapter::MakePopup(const DeclaredRequest& request) {
  if (mFace == Face::kButton) return new UI_PopupButton;
  if (mFace == Face::kPicture) return MakePicturePopup(request);

  UI_PopupSharedPtr popup = Adopt<UI_Popup>(request);
  if (!popup) popup = CreatePopup(request.arguments);
  // Only an explicit `false` changes anything; an unset border counts as `true` here and leaves
  // the popup as it was made.
  if (!kShowBorder.Find(request.arguments).value_or(true)) {
    popup->SetDisplayBorderNever(true);
    popup->SetDrawDivider(false);
  }
  if (const std::optional<bool> select = kSelectOnKey.Find(request.arguments)) {
    popup->SetKeyboardSearchableWhenNotEditable(*select);
  }
  return popup;
}

UI_PopupSharedPtr UI_LumoPopupAdapter::MakePicturePopup(const DeclaredRequest& request) {
  auto popup = AdoptOrCreate<UI_PicturePopup>(request.As("picture_popup"_name));
  SupplyImages(*popup);
  popup->SetDrawPopupArrow(kShowPopupArrow(request.arguments));
  // There are three cases: unset keeps the control's own border and divider, `true` draws both,
  // `false` neither.
  if (const std::optional<bool> border = kShowBorder.Find(request.arguments)) {
    *border ? popup->SetDisplayBorderAlways(true) : popup->SetDisplayBorderNever(true);
    popup->SetDrawDivider(*border);
  }
  return popup;
}

// Needs mPopup for the widths in characters, so it can only run once the popup is made. The first
// rule that applies wins. `width` counts for the text face alone: with a `width` of 100 and no
// count of characters, a text popup gets 100, a picture popup 20.
int UI_LumoPopupAdapter::ChooseLeastWidth(const ParsedParameters& params) const {
  if (mFace == Face::kButton) return UI_PopupButton::kWidth;
  if (const int width = ReadPopupWidth(*mPopup, params, kPopupMinimumWidthChars)) {
    return width;
  }
  if (mFace == Face::kPicture) return kPictureWidth;
  return mWidth != 0 ? mWidth : kDefaultWidth;
}

// Keeps the size in the members and gives it to the control as well, since MeasureText reads the
// width from mFieldWidth but the height from the control's rectangle.
void UI_LumoPopupAdapter::SetInitialSize(int width) {
  mFieldWidth = width;
  mFieldHeight = mHeight != 0 ? mHeight : kDefaultHeight;
  mPopup->UI_SetLocalRect({0, 0, mFieldWidth, mFieldHeight});
  mPopup->SetPopupMinimumWidth(static_cast<float>(mFieldWidth));
}

// Without its own item, the custom text may show too, whichever texts the popup fits.
PopupItemList UI_LumoPopupAdapter::GetTextsToFit() const {
  // Fitting the shown item alone makes the width depend on the current choice; fitting every row
  // keeps it the same whichever is chosen.
  PopupItemList texts =
      mDynamicLayout ? PopupItemList{mPopup->GetShownItem()} : mPopup->GetItems().GetRows();
  if (!mIncludeCustomItem) texts.push_back({.text = Localized(mCustomItemName)});
  return texts;
}

PointF32 UI_LumoPopupAdapter::MeasureText() const {
  // Under the Vantor policy a popup without a requested width may shrink to its text, so its floor
  // is 0. Otherwise the floor is the larger of the two widths: a field of 60 and a request of 120
  // give 120, no request gives 60.
  const bool hugsText = GetUseVantorPolicy() && mRequestedWidth == 0;
  const int leastWidth = hugsText ? 0 : std::max(mFieldWidth, mRequestedWidth);
  PointF32 size = mPopup->UI_GetRecommendedSize(GetTextsToFit(), static_cast<float>(leastWidth));
  // Applied after the floor, so the maximum wins: a request of 120 with a maximum of 80 gives 80.
  // The member is 0 outside the Vantor policy, which leaves the width uncapped.
  if (mMaxV7Width > 0) size.x = std::min(size.x, static_cast<float>(mMaxV7Width));
  size.y = std::max(size.y, mPopup->UI_GetLocalRectF(/*inParent=*/false).height);
  return size;
}

PointF32 UI_LumoPopupAdapter::GetMeasuredSize() const {
  // The button keeps the size of its rectangle, whatever its entries say.
  if (mFace == Face::kButton) return mPopup->UI_GetLocalRectF(/*inParent=*/false).Size();
  if (mFace == Face::kPicture) return mPopup->UI_GetPreferredSize(GetDrawSupplier());
  return MeasureText();
}

void UI_LumoPopupAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, GetMeasuredSize(), mPopup->GetFontSize());
}

// Unlike other cells, this one is looked for in the property model first, and may be missing.
void UI_LumoPopupAdapter::BindDisabledItems(const DeclaredRequest& request) {
  const name_t cell = kDisabledItems(request.arguments);
  // Without the parameter the name is empty and there is no cell to follow.
  if (!cell) return;
  FollowCellIfAny(GetTies(), request, CellSheet::kPropertyModelFirst, cell,
                  [this](const any_regular_t& values) { mEntries.SetDisabledItems(values); });
}

void UI_LumoPopupAdapter::SetItems(const array_t& items) {
  // Read into a local list first, so that mEntries still has its old entries if reading throws.
  std::vector<PopupItem> list = ReadPopupItems(items);
  // The custom item and its separator go in front and move the other rows down by two: the first
  // entry read stands at row 2. Show relies on the custom item being at row 0.
  if (mIncludeCustomItem) {
    list.insert(list.begin(),
                {{.kind = PopupItemKind::kCustomItem, .row = {.text = Localized(mCustomItemName)}},
                 {.kind = PopupItemKind::kSeparatorItem}});
  }
  mEntries.SetItems(std::move(list));
  // Must follow the new entries, since Show looks the value up in mEntries; the same value may now
  // have another row.
  ShowLast();
}

void UI_LumoPopupAdapter::Show(const any_regular_t& value) {
  // With entries for 1 and 2, a value of 5 is not found. If the custom item is included, row 0
  // shows; if not, the custom text is set without choosing a row. The test for emptiness covers a
  // value that arrives before any entries, when there is no row 0 to choose.
  if (const auto index = mEntries.Find(value)) {
    mPopup->SetValue(*index);
  } else if (!mIncludeCustomItem) {
    mPopup->SetValueString(Localized(mCustomItemName), UI_Popup::Match::kNone);
  } else if (!mEntries.IsEmpty()) {
    mPopup->SetValue(0);
  }
}

// The value last shown stays: the sheet's answer shows a new one, and a list rebuilt before the
// cell changes shows its entry again.
void UI_LumoPopupAdapter::ChangeNotifier() {
  const int index = mPopup->GetValue();
  const PopupItem* item = mEntries.GetItem(index);
  // An index without an entry sends nothing, as when the custom text shows without a row.
  if (!item) return;
  // The custom item and the separator match neither branch, so choosing them changes no cell.
  if (item->kind == PopupItemKind::kActionItem) {
    mEntries.RunAction(index);
  } else if (item->kind == PopupItemKind::kValueItem) {
    SendKeepingShown(any_regular_t(item->value));  // A copy: the update may replace the items.
  }
}

const WidgetDeclaration& UI_LumoPopupAdapter::Declaration() { return kDeclaration; }

// The arguments are parsed here only to look at the first item; the adapter chosen gets the
// request itself and reads it with its own declaration.
WidgetNode QEL_PopupAdapterFactory(const WidgetRequest& request) {
  if (FirstItemHasPicture(DeclaredRequest(request, kDeclaration).arguments)) {
    return MakeDeclaredWidget<UI_LumoPicturePopupListboxAdapter>(request);
  }
  return MakeDeclaredWidget<UI_LumoPopupAdapter>(request);
}

const WidgetDeclaration& GetPopupItemDeclaration() { return kItemDeclaration; }

WidgetNode QEL_PopupItemAdapterFactory(const WidgetRequest& request) {
  const WidgetNode& parent = request.parent;
  // The cast gives null both when the identifier finds no control and when it finds one that is no
  // popup, so one test covers both.
  auto* popup = dynamic_cast<UI_Popup*>(request.View().GetControl(parent.mIdentifier).get());
  if (!popup) {
    throw qelcore::config::qel_exception("popup_item's parent popup could not be found.",
                                         kNoParentPopupError);
  }
  const DeclaredRequest item(request, kItemDeclaration);
  // The entry goes into the control directly and not through an adapter's list of entries, so no
  // value or action is tied to it.
  popup->AddItem(Localized(kItemName(item.arguments)));
  // The entry has no control of its own, so its node carries the layout position and the
  // identifier of the parent.
  return {.mLayoutPosition = parent.mLayoutPosition,
          .mCreatesContainer = true,
          .mIdentifier = parent.mIdentifier,
          .mParent = parent.SharedCopy()};
}

}  // namespace qelvesklumo
