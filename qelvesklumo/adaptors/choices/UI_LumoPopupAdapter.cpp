#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>

#include <qelcore/config/Exception.h>
#include <qelui/controls/UI_PicturePopup.h>
#include <qelui/controls/UI_PopupButton.h>
#include <qelvesklumo/adaptors/choices/PopupParameters.h>
#include <qelvesklumo/adaptors/menus/UI_LumoPicturePopupListboxAdapter.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/library/binding/number_unit.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::PointF32;

constexpr int kDefaultWidth = 60;
constexpr int kDefaultHeight = 21;
constexpr int kPictureWidth = 20;

constexpr const char* kDefaultCustomItemName =
    "$$$/qelvesklumo/LumoPopupAdapter/CustomString=Custom";
constexpr std::uint32_t kNoParentPopupError = 0xF865001E;

constexpr Parameter<array_t> kItems{"items"_name, kNoDefault,
                                    "The items, or a cell of the property model that holds them."};
constexpr Parameter<name_t> kDisabledItems{"disabled_items"_name, kNoDefault,
                                           "A cell that holds the values of disabled items."};
constexpr Parameter<bool> kIncludeCustomItem{"include_custom_item"_name, true,
                                             "An item for any value that the others lack."};
constexpr Parameter<std::string> kCustomItemName{"custom_item_name"_name, kNoDefault,
                                                 "Its text, by default a translated 'Custom'."};
constexpr Parameter<bool> kSelectOnKey{"select_on_key"_name, true,
                                       "Typing chooses an item while the menu is closed."};
constexpr Parameter<bool> kShowPopupArrow{"show_popup_arrow"_name, false,
                                          "Adds an arrow to the picture."};
constexpr Parameter<bool> kButtonView{"button_view"_name, false, "Shows only an arrow."};
constexpr Parameter<bool> kShowBorder{"show_border"_name, kNoDefault,
                                      "Whether the border is drawn."};
constexpr PixelParameter<int> kMaxV7Width{"maxV7Width"_name, kNoDefault,
                                          "The greatest width, under the Vantor policy."};
constexpr Parameter<bool> kDynamicLayout{"dynamic_layout"_name, false,
                                         "Fits only the text that is showing."};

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

}  // namespace

UI_LumoPopupAdapter::UI_LumoPopupAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mFace(ChooseFace(request.params)),
      mIncludeCustomItem(kIncludeCustomItem(request.params)),
      mCustomItemName(kCustomItemName.Find(request.params).value_or(kDefaultCustomItemName)),
      mDynamicLayout(kDynamicLayout(request.params)),
      mMaxV7Width(GetUseVantorPolicy() ? kMaxV7Width(request.params) : 0),
      mPopup(MakePopup(request)),
      mEntries(*mPopup, request.token) {
  Forget();  // An empty cell has its entry, too.
  ApplyLook(*mPopup);
  ConfigurePopup(*mPopup, request.params);
  SetInitialSize(ChooseLeastWidth(request.params));

  FollowParameter<array_t>(GetTies(), request, CellSheet::kPropertyModel, kItems.mName,
                           [this](const auto& items) { SetItems(items); });
  BindDisabledItems(request);
  mPopup->SetValue(0);

  Listen(*mPopup, &UI_LumoPopupAdapter::ChangeNotifier);
  InitLabelOrNameLabel(request, *mPopup);
  Install(request, *mPopup);
  mPopup->BindResourceManager(request.token.mResourceManager);
}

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

UI_LumoPopupAdapter::Face UI_LumoPopupAdapter::ChooseFace(const dictionary_t& params) const {
  if (kButtonView(params)) return Face::kButton;
  return mHasImage ? Face::kPicture : Face::kText;
}

UI_PopupSharedPtr UI_LumoPopupAdapter::MakePopup(const WidgetRequest& request) {
  if (mFace == Face::kButton) return new UI_PopupButton;
  if (mFace == Face::kPicture) return MakePicturePopup(request);

  UI_PopupSharedPtr popup = Adopt<UI_Popup>(request);
  if (!popup) popup = CreatePopup(request.params);
  if (!kShowBorder.Find(request.params).value_or(true)) {
    popup->SetDisplayBorderNever(true);
    popup->SetDrawDivider(false);
  }
  if (const std::optional<bool> select = kSelectOnKey.Find(request.params)) {
    popup->SetKeyboardSearchableWhenNotEditable(*select);
  }
  return popup;
}

UI_PopupSharedPtr UI_LumoPopupAdapter::MakePicturePopup(const WidgetRequest& request) {
  auto popup = AdoptOrCreate<UI_PicturePopup>(request.As("picture_popup"_name));
  SupplyImages(*popup);
  popup->SetDrawPopupArrow(kShowPopupArrow(request.params));
  if (const std::optional<bool> border = kShowBorder.Find(request.params)) {
    *border ? popup->SetDisplayBorderAlways(true) : popup->SetDisplayBorderNever(true);
    popup->SetDrawDivider(*border);
  }
  return popup;
}

int UI_LumoPopupAdapter::ChooseLeastWidth(const dictionary_t& params) const {
  if (mFace == Face::kButton) return UI_PopupButton::kWidth;
  if (const int width = ReadPopupWidth(*mPopup, params, kPopupMinimumWidthChars)) {
    return width;
  }
  if (mFace == Face::kPicture) return kPictureWidth;
  return mWidth != 0 ? mWidth : kDefaultWidth;
}

void UI_LumoPopupAdapter::SetInitialSize(int width) {
  mFieldWidth = width;
  mFieldHeight = mHeight != 0 ? mHeight : kDefaultHeight;
  mPopup->UI_SetLocalRect({0, 0, mFieldWidth, mFieldHeight});
  mPopup->SetPopupMinimumWidth(static_cast<float>(mFieldWidth));
}

PopupItemList UI_LumoPopupAdapter::GetTextsToFit() const {
  if (mDynamicLayout) return {mPopup->GetShownItem()};
  PopupItemList texts = mPopup->GetItems().GetRows();
  if (!mIncludeCustomItem) texts.push_back({.text = Localized(mCustomItemName)});
  return texts;
}

PointF32 UI_LumoPopupAdapter::MeasureText() const {
  const bool hugsText = GetUseVantorPolicy() && mRequestedWidth == 0;
  const int leastWidth = hugsText ? 0 : std::max(mFieldWidth, mRequestedWidth);
  PointF32 size = mPopup->UI_GetRecommendedSize(GetTextsToFit(), static_cast<float>(leastWidth));
  if (mMaxV7Width > 0) size.x = std::min(size.x, static_cast<float>(mMaxV7Width));
  size.y = std::max(size.y, mPopup->UI_GetLocalRectF(/*inParent=*/false).height);
  return size;
}

PointF32 UI_LumoPopupAdapter::GetMeasuredSize() const {
  if (mFace == Face::kButton) return mPopup->UI_GetLocalRectF(/*inParent=*/false).Size();
  if (mFace == Face::kPicture) return mPopup->UI_GetPreferredSize(GetDrawSupplier());
  return MeasureText();
}

void UI_LumoPopupAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, GetMeasuredSize(), mPopup->GetFontSize());
}

// Unlike other cells, this one is looked for in the property model first, and may be missing.
void UI_LumoPopupAdapter::BindDisabledItems(const WidgetRequest& request) {
  const name_t cell = kDisabledItems(request.params);
  if (!cell) return;
  const auto& sheet = request.token.SheetFor(CellSheet::kPropertyModelFirst, cell);
  if (!sheet->has_output(cell)) return;
  GetTies().AttachView(*sheet, cell, MakeView([this](const any_regular_t& values) {
    mEntries.SetDisabledItems(values);
  }));
}

void UI_LumoPopupAdapter::SetItems(const array_t& items) {
  std::vector<PopupItem> list = ReadPopupItems(items);
  if (mIncludeCustomItem) {
    list.insert(list.begin(), {{.kind = PopupItemKind::kCustomItem, .name = mCustomItemName},
                               {.kind = PopupItemKind::kSeparatorItem}});
  }
  mEntries.SetItems(std::move(list));
  ShowLast();
}

void UI_LumoPopupAdapter::Show(const any_regular_t& value) {
  if (const auto index = mEntries.Find(value)) {
    mPopup->SetValue(*index);
  } else if (!mIncludeCustomItem) {
    mPopup->SetValueString(Localized(mCustomItemName), UI_Popup::Match::kNone);
  } else if (!mEntries.IsEmpty()) {
    mPopup->SetValue(0);
  }
}

// The value is left to the sheet's answer, so that a rebuilt list shows what the cell holds.
void UI_LumoPopupAdapter::ChangeNotifier() {
  const int index = mPopup->GetValue();
  const PopupItem* item = mEntries.GetItem(index);
  if (!item) return;
  if (item->kind == PopupItemKind::kActionItem) {
    mEntries.RunAction(index);
  } else if (item->kind == PopupItemKind::kValueItem) {
    SendForAnswer(any_regular_t(item->value));  // A copy, since the update may replace the items.
  }
}

ParameterList QEL_PopupParameters() { return kParameters; }

WidgetNode QEL_PopupAdapterFactory(const WidgetRequest& request) {
  if (UI_LumoPicturePopupListboxAdapter::HasPictures(request.params)) {
    return QEL_PicturePopupListboxAdapterFactory(request);
  }
  return MakeBoundWidget<UI_LumoPopupAdapter>(request);
}

ParameterList QEL_PopupItemParameters() { return {}; }

WidgetNode QEL_PopupItemAdapterFactory(const WidgetRequest& request) {
  const WidgetNode& parent = request.parent;
  auto* popup = dynamic_cast<UI_Popup*>(request.View().GetControl(parent.mIdentifier).get());
  if (!popup) {
    throw qelcore::config::qel_exception("popup_item's parent popup could not be found.",
                                         kNoParentPopupError);
  }
  popup->AddItem(ReadLocalizedText(request.params, "name"_name));
  return {.mLayoutPosition = parent.mLayoutPosition,
          .mCreatesContainer = true,
          .mIdentifier = parent.mIdentifier,
          .mParent = parent.SharedCopy()};
}

}  // namespace qelvesklumo
