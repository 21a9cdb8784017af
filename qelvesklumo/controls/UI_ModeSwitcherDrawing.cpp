// How the mode switcher draws its items, glyph, gripper and drop indicator.

#include <qelvesklumo/controls/UI_ModeSwitcher.h>

#include <qelvesklumo/controls/LibrarySkins.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/DrawButtonParameters.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/ui/Theme.h>
#include <qelui/utility/PainterImageResourceCache.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using qelui::PointF32;
using qelui::RectF32;
using qelui::ui::ColorID;
using Skin = qelui::skins::core::SkinInterface<UI_ModeSwitcher>;

}  // namespace

// The skin of the control's set, if it has one; else the theme's colours serve.
const Skin* UI_ModeSwitcher::GetSkin() const {
  return UI_GetCurrentSkinSet().GetSkin<UI_ModeSwitcher>();
}

// Draws what belongs to the bar itself; no item is drawn here. The clip is the whole frame, while
// the parts are placed by the geometry of the bar, which may be narrower.
void UI_ModeSwitcher::UI_Draw(qelui::paint::Painter* painter) const {
  auto& surface = painter->GetSurface();
  const qelui::paint::SurfaceStateScope state(surface);
  surface.ClipTo(UI_GetLocalRectF(/*inParent=*/false));
  const Geometry geometry = GetGeometry();
  if (mUserResizable) DrawResizeGripper(*painter, geometry.bar);
  // The glyph takes its rollover and disabled looks from the view that carries its tooltip, so
  // hovering elsewhere on the bar does not light it.
  DrawExtendedOptionsGlyph(*painter, mExtendedOptionsToolTipView->GetControlState(),
                           geometry.glyph);
  if (mDoingMoveItemScrub) DrawDropIndicator(*painter, geometry.bar);
  if (ShouldDrawFocus()) {
    DrawFocusRing(surface, geometry.bar, GetColor(ColorID::kSelection));
  }
}

// Draws an item in whatever rectangle it is given, which may be narrower than its full width.
// Below the minimum width nothing is drawn, not even the panel.
void UI_ModeSwitcher::DrawItem(qelui::paint::Painter& painter, std::int32_t index,
                               const qelui::RectF32& rect, ControlState state) const {
  if (rect.width < GetMinimumWidthToDisplayItem(index)) return;
  // An item without a value is one that cannot be chosen; it is drawn, and throws nothing.
  const bool selected = IsSelected(index);
  DrawItemChrome(painter, rect, state, selected);

  // An item 80 wide in a rectangle of 60 does not fit: its text is left-aligned in the 60 - 18 =
  // 42 between the paddings and ends in an ellipsis. One that fits is centred in the whole
  // rectangle, as its width already includes the padding.
  const bool fits = mItemWidths[index] <= rect.width;
  const DrawButtonParameters parameters{.control = *this, .rect = rect, .state = state};
  const TextLine line{
      .text = mItemRows.GetItem(index).text,
      .color = GetButtonTextColor(parameters),
      .alignment = fits ? ControlAlignment::kCenter : ControlAlignment::kLeft,
      .truncation =
          fits ? qelui::paint::TextTruncation::kNone : qelui::paint::TextTruncation::kEndEllipsis,
  };
  const qelui::paint::FontP font = GetItemFont();
  const RectF32 textRect = fits ? rect : rect.Inset(kTextPadding, 0);
  DrawTextLine(painter.GetSurface(), font, line, textRect, qelui::GetFontBaseline(font, rect));
}

void UI_ModeSwitcher::DrawItemChrome(qelui::paint::Painter& painter, const qelui::RectF32& rect,
                                     ControlState state, bool selected) const {
  // A selected item keeps its panel even when disabled; hovering or pressing brings one up on an
  // enabled item alone. The state is a copy, so marking it down below does not reach the caller.
  const bool container = selected || (!state.Test(kStateDisabled) &&
                                      (state.Test(kStateRollover) || state.Test(kStateDown)));
  if (selected) state.Set(kStateDown);
  DrawButtonPanel({.control = *this, .rect = rect, .state = state, .drawContainer = container},
                  painter);
}

void UI_ModeSwitcher::DrawExtendedOptionsGlyph(qelui::paint::Painter& painter, ControlState state,
                                               const qelui::RectF32& glyph) const {
  // Whether the chosen mode is hidden is worked out once and kept until mOverflowStale is set
  // again, so a change of the value, the items or the shown range must set it. With five items and
  // a last visible index of 2, items 3 and 4 are examined; with -1 the search starts at 0 and
  // covers them all.
  if (mOverflowStale) {
    mHiddenSelection = false;
    for (std::size_t i = mLastVisibleIndex + 1; i < mItemSet.size(); ++i) {
      if (IsSelected(static_cast<std::int32_t>(i))) mHiddenSelection = true;
    }
    mOverflowStale = false;
  }
  DrawItemChrome(painter, glyph, state, mHiddenSelection);
  // Cleared after the panel is drawn, so that the dots of a disabled glyph do not take a hover
  // colour.
  if (state.Test(kStateDisabled)) state.Set(kStateRollover, false);

  const float opacity = state.Test(kStateDisabled) ? 0.45F : 1;
  // The host's picture, or else three dots; either stands out while the chosen mode is hidden.
  std::string name =
      mHiddenSelection ? "P_ExtendedWorkspaceOptions_Lg_E" : "VR_ExtendedWorkspaceOptions_Lg_N";
  // The suffix for dark themes goes on the ordinary picture alone; the one for a hidden choice has
  // the same name in either theme.
  if (!mHiddenSelection && qelui::ui::GetIconType() == qelui::ui::IconType::kForDarkTheme) {
    name += "_D";
  }
  if (const auto* image = qelui::utility::GetSharedImage(name)) {
    const auto width = static_cast<float>(image->GetWidth());
    const auto height = static_cast<float>(image->GetHeight());
    painter.GetSurface().DrawImage(
        *image,
        PointF32{glyph.x + (glyph.width - width) * 0.5F, glyph.y + (glyph.height - height) * 0.5F},
        opacity);
    return;
  }
  const DrawButtonParameters parameters{.control = *this, .rect = glyph, .state = state};
  qelui::paint::ColorRGBA color = GetButtonTextColor(parameters);
  color.alpha *= opacity;
  // The dots are squares centred 5 apart. For a glyph at x 100 and 20 wide the middle is 110, and
  // squares of side 2 start at 104, 109 and 114.
  const float size = mHiddenSelection ? 3 : 2;
  const float middleX = std::floor(glyph.x + glyph.width / 2);
  const float middleY = std::floor(glyph.y + glyph.height / 2);
  for (const float dx : {-5.0F, 0.0F, 5.0F}) {
    painter.GetSurface().FillRect({middleX + dx - size / 2, middleY - size / 2, size, size}, color);
  }
}

void UI_ModeSwitcher::DrawDropIndicator(qelui::paint::Painter& painter,
                                        const qelui::RectF32& bar) const {
  // The bar may have shrunk under the drag until it shows no item.
  if (mLastVisibleIndex < 0) return;
  // A drop index past the last shown item has no rectangle to ask for, so the line goes where a
  // next item would start, one gap after the last.
  const float x = mDropIndex > mLastVisibleIndex ? GetItemRect(mLastVisibleIndex).Right() + kGap
                                                 : GetItemRect(mDropIndex).x;
  const Skin* skin = GetSkin();
  // The line stands in the middle of the gap before x. If an item ends at 150 and the next would
  // start at 155, it begins at floor(151.5) + 0.5 = 151.5 and covers up to 153.5.
  painter.GetSurface().FillRect(
      {std::floor(x - 3.5F) + 0.5F, bar.y, 2, bar.height},
      skin ? skin->GetDropIndicatorColor(*this) : GetColor(ColorID::kPlainDropIndicator));
}

void UI_ModeSwitcher::DrawResizeGripper(qelui::paint::Painter& painter,
                                        const qelui::RectF32& bar) const {
  const Skin* skin = GetSkin();
  const ControlState state = GetControlState();
  const qelui::paint::ColorRGBA line =
      skin ? skin->GetGripperColor(*this, state)
           : GetColor(IsDisabled() ? ColorID::kPlainLineDisabled : ColorID::kPlainLine);
  const qelui::paint::ColorRGBA shade =
      skin ? skin->GetGripperShadeColor(*this, state) : GetColor(ColorID::kPlainLineShade);
  const auto lines = [&](float first) {
    qelui::paint::PathP path;
    for (const float x : {first, first + 2}) {
      path.MoveTo({bar.x + x, bar.y + 4}).LineTo({bar.x + x, bar.y + bar.height - 3});
    }
    return path;
  };
  painter.GetSurface().Stroke(lines(1.5F), qelui::paint::PenP{line, 1});
  painter.GetSurface().Stroke(lines(2.5F), qelui::paint::PenP{shade, 1});
}

}  // namespace qelvesklumo::controls
