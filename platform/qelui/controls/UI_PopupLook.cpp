/*
 * Works out the size of a popup and paints its panel, its arrow and its current entry. Measuring
 * and painting use the same paddings and picture room, so a change to one of these constants
 * affects both. GetArrowWidth splits the control: what it leaves is the content rectangle, which
 * holds either the drawn entry or the field. The setters for the look end in LookChanged, which
 * passes the border on to the field and asks for a repaint.
 */
#include <qelui/controls/UI_Popup.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/DrawButtonParameters.h>
#include <qelui/controls/UI_PictureSupplyMessage.h>
#include <qelui/controls/UI_TextEdit.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/qt/DropDownRows.h>
#include <qelui/qt/PopupPeer.h>
#include <qelui/utility/ImageResources.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>

#include <algorithm>
#include <cmath>

// How a popup is measured and drawn.

namespace qelui::controls {
namespace {

constexpr float kArrowWidth = 20;
// Around the text. Together with the arrow they must not exceed the 30 pixels that layouts add to a
// width in characters.
constexpr float kLeadingPadding = 7;
// With 7 before the text and 20 for the arrow this makes 29, within the 30 named above.
constexpr float kTrailingPadding = 2;
constexpr float kVerticalPadding = 3;

constexpr float kPictureSide = qt::kItemPictureSide;
// The picture and the gap of 5 between it and the text.
constexpr float kPictureRoom = kPictureSide + 5;

// The picture counts for each entry on its own, so a shorter text with a picture can be the
// widest. An empty list gives 0.
float GetWidestItem(std::span<const PopupItemDescriptor> items, const paint::FontP& font) {
  float widest = 0;
  for (const PopupItemDescriptor& item : items) {
    widest = std::max(widest, font.GetWidth(item.text) + (item.HasPicture() ? kPictureRoom : 0));
  }
  return widest;
}

}  // namespace

void UI_Popup::SetPopupVariantType(VariantType variant) {
  mVariant = variant;
  LookChanged();
}

void UI_Popup::SetDisplayBorderAlways(bool always) {
  mBorderAlways = always;
  LookChanged();
}

void UI_Popup::SetDisplayBorderNever(bool never) {
  mBorderNever = never;
  LookChanged();
}

void UI_Popup::SetDrawDivider(bool draw) {
  mDrawDivider = draw;
  LookChanged();
}

void UI_Popup::SetTextTruncation(paint::TextTruncation truncation) {
  mTruncation = truncation;
  // The menu has its own copy of the setting, which must stay the same as that of the closed
  // popup.
  mMenuStyle.truncation = truncation;
  LookChanged();
}

// "Always" is tested first and so wins when both flags are set; the variant matters only when
// neither is.
bool UI_Popup::HasBorderAtRest() const { return mBorderAlways || !(mBorderNever || IsQuiet()); }

void UI_Popup::LookChanged() {
  // The field has a border of its own, which has to go along with that of the panel.
  if (mField) mField->SetIsQuiet(!HasBorderAtRest());
  UI_Invalidate();
}

void UI_Popup::FontChanged() {
  // The field keeps its own font settings, so the name, style and size are handed on one by one.
  if (mField) {
    mField->SetFontName(GetFontName());
    mField->SetFontStyleName(GetFontStyleName());
    mField->SetFontSize(GetFontSize());
  }
  UI_Invalidate();
}

const paint::ImageInterface* UI_Popup::FindIcon(std::u16string_view name) const {
  if (name.empty()) return nullptr;
  const utility::ResourceManager* manager = mResources ? mResources : utility::GetResourceManager();
  const UI_PictureSupplyMessage look(*this, {});
  const std::string fullName =
      utility::GetResourceImageNameFromRawImageNameSimple(qelcore::string::UTF16to8(name), manager);

  std::string baseName;
  const paint::ImageFileType type = utility::GetFileTypeFromImageName(fullName, baseName);
  // An SVG goes by a name that depends on the look of this popup; other types keep the base name
  // found above.
  if (type == paint::ImageFileType::kSVG) baseName = look.GetSVGResourceName(manager, fullName);

  // Made on the first lookup, so a popup without icons has no cache. The member is mutable because
  // lookups are const.
  if (!mIcons) mIcons = std::make_unique<utility::PainterImageResourceCache>();
  const auto style = look.GetIconData();
  const auto* icon = mIcons->GetImage(manager, UI_GetDrawSupplier(), baseName, type, style.get());
  // A name that the cache cannot supply is tried among the shared images.
  return icon ? icon : utility::GetSharedImage(baseName, type, style.get());
}

float UI_Popup::GetArrowWidth() const { return kArrowWidth; }

float UI_Popup::GetStandardHeight() const {
  return GetStandardControlHeight(GetDesiredSizeVariation());
}

RectF32 UI_Popup::GetContentRect() const {
  RectF32 rect = UI_GetLocalRectF(/*inParent=*/false);
  // An arrow as wide as the whole control, as in UI_PopupButton, leaves a width of 0 and never a
  // negative one.
  rect.width = std::max(rect.width - GetArrowWidth(), 0.0F);
  return rect;
}

void UI_Popup::UI_SizeChanged(const RectF32&) {
  if (mField) mField->UI_SetLocalRectF(GetContentRect());
}

PointF32 UI_Popup::UI_GetRecommendedSize(std::span<const PopupItemDescriptor> items,
                                         float minimumWidth) const {
  const paint::FontP font = GetFont();
  float content = GetWidestItem(items, font);
  // Here the given items do not count at all, whereas kMaxItem below can only add to their width.
  if (mMeasureStrategy == PickerMeasureStrategy::kSelectedItem) {
    content = GetWidestItem(PopupItemList{GetShownItem()}, font);
  } else if (mMeasureStrategy == PickerMeasureStrategy::kMaxItem) {
    content = std::max(content, GetWidestItem(mItems.GetRows(), font));
  }

  // A content of 50.2 is rounded up to 51, so that the text is not cut for a fraction; with the
  // arrow's 20 the whole is 80.
  const float whole = kLeadingPadding + std::ceil(content) + kTrailingPadding + GetArrowWidth();
  const float width = std::max(whole, minimumWidth);
  // The maximum is applied last: 80 with a minimum of 100 and a maximum of 90 gives 90. The height
  // grows beyond the standard only for a large font, as a line of 30 needs 36.
  return {mMaximumWidth > 0 ? std::min(width, mMaximumWidth) : width,
          std::max(GetStandardHeight(), font.GetLineHeight() + 2 * kVerticalPadding)};
}

PointF32 UI_Popup::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  PopupItemList items;
  if (const int digits = GetMeasureCharacters(); digits != 0) {
    // Four characters are measured as "0000", in place of the entries.
    items.push_back({.text = qelcore::UTF16String(digits, u'0')});
  } else {
    items = mItems.GetRows();
    // The shown text may belong to no entry, so it is measured as well.
    items.push_back(GetShownItem());
  }
  return UI_GetRecommendedSize(items, mMinimumWidth);
}

std::optional<float> UI_Popup::UI_GetBaseline(float height) const {
  return GetTextBaseline(height);
}

ControlState UI_Popup::GetControlState() const {
  ControlState state = UI_InteractiveControlView::GetControlState();
  // The popup looks pressed for as long as its menu is open.
  return GetPopupPeer().IsMenuOpen() ? state.Set(kStateDown, true) : state;
}

// Beside a field, the panel is only a button that bears the arrow.
void UI_Popup::UI_Draw(paint::Painter* painter) const {
  DrawButtonParameters panel{.control = *this,
                             .rect = UI_GetLocalRectF(/*inParent=*/false),
                             .state = GetControlState(),
                             .drawFocus = !mField && ShouldDrawFocus()};
  // A popup without a border at rest gets its panel while it is pressed, open or under the
  // pointer, unless mBorderNever forbids it.
  panel.drawContainer =
      HasBorderAtRest() || (!mBorderNever && panel.state.Test(kStateDown | kStateRollover));
  if (mField) {
    // It reaches under the field, to fill out the field's round corners.
    constexpr float kOverlap = 2;
    // At a width of 100 with an arrow of 20, the panel starts at 80 - 2 = 78 and is 22 wide.
    panel.rect.x = GetContentRect().width - kOverlap;
    panel.rect.width -= panel.rect.x;
    panel.shape.semiRounded = HasBorderAtRest();
  }
  DrawButtonPanel(panel, *painter);

  // Taken once the panel is fully described, since the colour depends on it; arrow and content
  // share it.
  const paint::ColorRGBA color = GetButtonTextColor(panel);
  if (GetArrowWidth() > 0) DrawArrow(*painter, color);
  DrawContent(*painter, color);
}

void UI_Popup::DrawContent(paint::Painter& painter, const paint::ColorRGBA& color) const {
  if (mField || IsValueUnknown()) return;
  auto& surface = painter.GetSurface();
  const PopupItemDescriptor item = GetShownItem();
  RectF32 rect = GetContentRect();
  // Must be read before rect.x moves, because Right() moves with it.
  const float end = rect.Right() - kTrailingPadding;
  const paint::SurfaceStateScope scope(surface);
  // Keeps a picture in a narrow popup from running into the arrow. The scope above undoes the
  // clipping on return.
  surface.ClipTo(rect);

  rect.x += kLeadingPadding;
  if (item.HasPicture()) {
    qt::DrawItemPicture(surface.GetQPainter(), item, FindIcon(item.iconName),
                        {rect.x, rect.y, kPictureSide, rect.height},
                        GetImageOpacity(GetControlState()));
    rect.x += kPictureRoom;
  }
  // In a content 80 wide without a picture, the text runs from 7 to 78. In a very narrow popup
  // nothing is left, and the text is dropped.
  rect.width = end - rect.x;
  if (rect.IsEmpty()) return;

  const TextLine line{.text = item.text, .color = color, .truncation = mTruncation};
  DrawTextLine(surface, GetFont(), line, rect, *UI_GetBaseline(rect.height));
}

void UI_Popup::DrawArrow(paint::Painter& painter, const paint::ColorRGBA& color) const {
  constexpr float kHalfWidth = 3.5F;
  constexpr float kDividerInset = 4;
  constexpr float kDividerOpacity = 0.25F;
  auto& surface = painter.GetSurface();
  const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  const float left = GetContentRect().width;

  if (mDrawDivider && !mField) {
    surface.FillRect({left, kDividerInset, 1, area.height - 2 * kDividerInset},
                     {color.red, color.green, color.blue, kDividerOpacity});
  }
  // The halves put the base on whole pixels. In a popup of 100 by 22 with an arrow of 20, the tip
  // is at 89.5, 13.5 and the base runs from 86 to 93 at height 9, so the arrow points down.
  const PointF32 tip{std::ceil((left + area.width) / 2) - 0.5F, std::floor(area.height / 2) + 2.5F};
  const float top = tip.y - kHalfWidth - 1;
  paint::PathP arrow;
  arrow.MoveTo(tip).LineTo({tip.x - kHalfWidth, top}).LineTo({tip.x + kHalfWidth, top});
  surface.Fill(arrow.Close(), {color});
}

}  // namespace qelui::controls
