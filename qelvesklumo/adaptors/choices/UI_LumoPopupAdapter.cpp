#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>

#include <qelcore/config/Exception.h>
#include <qelui/controls/UI_PicturePopup.h>
#include <qelui/controls/UI_PopupButton.h>
#include <qelvesklumo/adaptors/choices/PopupParameters.h>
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

constexpr const char* kCustomItemName = "$$$/qelvesklumo/LumoPopupAdapter/CustomString=Custom";
constexpr std::uint32_t kNoParentPopupError = 0xF865001E;

}  // namespace

UI_LumoPopupAdapter::UI_LumoPopupAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mFace(ChooseFace(request.params)),
      mIncludeCustomItem(value_or(request.params, "include_custom_item"_name, true)),
      mCustomItemName(
          value_or<std::string>(request.params, "custom_item_name"_name, kCustomItemName)),
      mDynamicLayout(value_or(request.params, "dynamic_layout"_name, false)),
      mMaxV7Width(GetUseVantorPolicy() ? value_or(request.params, "maxV7Width"_name, 0) : 0),
      mPopup(MakePopup(request)),
      mEntries(*mPopup, request.token) {
  mCachedValue.reset();  // An empty cell has its entry, too.
  ConfigurePopup(*mPopup, request.params);
  mPopup->SetDesiredSizeVariation(mComponentSize);
  SetInitialSize(ChooseLeastWidth(request.params));
  SetupFocus(*mPopup);

  FollowParameter<array_t>(GetTies(), request, "items"_name,
                           [this](const auto& items) { SetItems(items); });
  BindDisabledItems(request);
  mPopup->SetValue(0);

  Listen(*mPopup, &UI_LumoPopupAdapter::ChangeNotifier);
  InitNameLabel(request, *mPopup);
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
  if (value_or(params, "button_view"_name, false)) return Face::kButton;
  return mHasImage ? Face::kPicture : Face::kText;
}

UI_PopupSharedPtr UI_LumoPopupAdapter::MakePopup(const WidgetRequest& request) {
  if (mFace == Face::kButton) return new UI_PopupButton;
  if (mFace == Face::kPicture) return MakePicturePopup(request);

  UI_PopupSharedPtr popup = Adopt<UI_Popup>(request);
  if (!popup) popup = CreatePopup(request.params);
  if (!value_or(request.params, "show_border"_name, true)) {
    popup->SetDisplayBorderNever(true);
    popup->SetDrawDivider(false);
  }
  if (const bool* select = tamrel::get_if<bool>(request.params, "select_on_key"_name)) {
    popup->SetKeyboardSearchableWhenNotEditable(*select);
  }
  return popup;
}

UI_PopupSharedPtr UI_LumoPopupAdapter::MakePicturePopup(const WidgetRequest& request) {
  auto popup = AdoptOrCreate<UI_PicturePopup>(request.As("picture_popup"_name));
  SupplyImages(*popup);
  popup->SetDrawPopupArrow(value_or(request.params, "show_popup_arrow"_name, false));
  if (const bool* border = tamrel::get_if<bool>(request.params, "show_border"_name)) {
    *border ? popup->SetDisplayBorderAlways(true) : popup->SetDisplayBorderNever(true);
    popup->SetDrawDivider(*border);
  }
  return popup;
}

int UI_LumoPopupAdapter::ChooseLeastWidth(const dictionary_t& params) const {
  if (mFace == Face::kButton) return UI_PopupButton::kWidth;
  if (const int width = ReadPopupWidth(*mPopup, params, "popup_minimum_width_chars"_name)) {
    return width;
  }
  if (mFace == Face::kPicture) return kPictureWidth;
  return mWidth != 0 ? mWidth : kDefaultWidth;
}

void UI_LumoPopupAdapter::SetInitialSize(int width) {
  mWidth = width;
  if (mHeight == 0) mHeight = kDefaultHeight;
  mPopup->UI_SetLocalRect({0, 0, mWidth, mHeight});
  mPopup->SetPopupMinimumWidth(static_cast<float>(mWidth));
}

PopupItemList UI_LumoPopupAdapter::GetTextsToFit() const {
  if (mDynamicLayout) return {mPopup->GetShownItem()};
  PopupItemList texts = mPopup->GetItems().GetRows();
  if (!mIncludeCustomItem) texts.push_back({.text = Localized(mCustomItemName)});
  return texts;
}

PointF32 UI_LumoPopupAdapter::MeasureText() const {
  const bool hugsText = GetUseVantorPolicy() && mRequestedWidth == 0;
  const int leastWidth = hugsText ? 0 : std::max(mWidth, mRequestedWidth);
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
  const auto cell = value_or<name_t>(request.params, "disabled_items"_name);
  if (!cell) return;
  const FactoryToken& token = request.token;
  const auto& sheet = token.mVeskSheet->has_output(cell) ? token.mVeskSheet : token.SheetOf(cell);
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
  if (mCachedValue.has_value()) Show(*mCachedValue);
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

// The cached value is left to the sheet's echo, so that a rebuilt list shows what the cell holds.
void UI_LumoPopupAdapter::ChangeNotifier() {
  const int index = mPopup->GetValue();
  const PopupItem* item = mEntries.GetItem(index);
  if (!item) return;
  if (item->kind == PopupItemKind::kActionItem) {
    mEntries.RunAction(index);
  } else if (item->kind == PopupItemKind::kValueItem && mSetter) {
    mSetter(any_regular_t(item->value));  // A copy, since the update may replace the items.
  }
}

WidgetNode QEL_PopupAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoPopupAdapter>(request);
}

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
          .mParent = std::make_shared<WidgetNode>(parent)};
}

}  // namespace qelvesklumo
