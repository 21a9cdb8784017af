/*
 * Draws a bracket along linked rows with an icon beside it, and acts as a button while mLinkFlag
 * is set. The flag and the value together decide what shows: drawing stops early unless one of
 * them is on, and the flag then chooses between a bare icon and one on a button panel. Mouse and
 * key events reach UI_Button under the same flag.
 */
#include <qelvesklumo/controls/UI_ControlLink.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/DrawButtonParameters.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/ui/Theme.h>
#include <qelui/utility/PainterImageResourceCache.h>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using qelui::PointF32;
using qelui::RectF32;

constexpr float kBracketWidth = 10;
constexpr float kLineWidth = 2;
// The icon of a link that takes clicks stands on a panel a quarter larger than itself.
constexpr float kPanelGrowth = 1.25F;

}  // namespace

UI_ControlLink::UI_ControlLink() {
  UI_SetNodeID("UI_ControlLink");
  SetIsQuiet(true);
  UI_Button::SetValue(ButtonValue::kOn);
  UI_SetToolTip(mStoredToolTip);
  SetSpringLoaded(false);
}

void UI_ControlLink::SetValue(ButtonValue value) {
  UI_Button::SetValue(value);
  // The condition is the whole of `value == kOn || mLinkFlag`, as || binds tighter than ?:.
  UI_SetToolTip(value == ButtonValue::kOn || mLinkFlag ? mStoredToolTip : qelcore::UTF16String());
  UI_Invalidate();
}

const qelui::paint::ImageInterface* UI_ControlLink::GetPicture() const {
  std::string name = "KT4_LinkIcon";
  if (qelui::ui::GetIconType() == qelui::ui::IconType::kForDarkTheme) name += "_D";
  if (const auto* icon = qelui::utility::GetSharedImage(name)) return icon;
  // Set again at each fallback, so that the chain follows the present label colour.
  mChain.Set(ButtonGlyph::kChainLinked, GetLabelColor(*this));
  return &mChain;
}

void UI_ControlLink::UI_Draw(qelui::paint::Painter* painter) const {
  // DrawBracket takes front() and back(), so it must not run on an empty list.
  if (mLinkPositions.size() < 2) return;
  if (!mLinkFlag && GetValue() != ButtonValue::kOn) return;
  DrawBracket(*painter);

  const auto* icon = GetPicture();
  DrawButtonParameters parameters = GetDrawParameters();
  parameters.rect = GetIconRect(*icon);
  // A 16 by 16 icon has a 20 by 20 panel, and the inset of 2 on each side brings the picture back
  // to 16 by 16.
  RectF32 picture = parameters.rect;
  if (mLinkFlag) {
    DrawButtonPanel(parameters, *painter);
    // Pressed in while linked.
    picture = picture.Inset(2);
    if (IsOn()) picture = picture.Translated({1, 1});
  }
  painter->GetSurface().DrawImage(*icon, picture, GetImageOpacity(parameters.state));
}

void UI_ControlLink::DrawBracket(qelui::paint::Painter& painter) const {
  qelui::paint::PathP path;
  for (std::size_t i = 0; i < mLinkPositions.size(); ++i) {
    const bool last = i + 1 == mLinkPositions.size();
    // Raised by 1, the last stroke ends level with the joining line: for rows 10 and 40 it lies at
    // 39 and, being 2 wide, covers 38 to 40.
    const auto y = static_cast<float>(mLinkPositions[i] - (last ? 1 : 0));
    path.MoveTo({0, y}).LineTo({kBracketWidth, y});
  }
  path.MoveTo({kBracketWidth, static_cast<float>(mLinkPositions.front())})
      .LineTo({kBracketWidth, static_cast<float>(mLinkPositions.back())});
  // Black in the light palette; a dark one gives the colour of its labels.
  const bool light = !qelui::paint::IsDark(GetColor(qelui::ui::ColorID::kContentBackground));
  painter.GetSurface().Stroke(
      path, qelui::paint::PenP{light ? qelui::paint::kBlack : GetLabelColor(*this), kLineWidth});
}

RectF32 UI_ControlLink::GetIconRect(const qelui::paint::ImageInterface& icon) const {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  const auto width = static_cast<float>(icon.GetWidth());
  const auto height = static_cast<float>(icon.GetHeight());
  if (!mLinkFlag) return {frame.width - width, (frame.height - height) / 2, width, height};
  // A 16 by 16 icon in a frame 60 high gives {3, 20, 20, 20}: 16 / 5 is cut to 3 in whole numbers,
  // and (60 - 20) / 2 is 20.
  return {static_cast<float>(icon.GetWidth() / 5), (frame.height - kPanelGrowth * height) / 2,
          kPanelGrowth * width, kPanelGrowth * height};
}

bool UI_ControlLink::UI_DoMouseEvent(qelui::ui::UI_Node* target,
                                     const qelui::ui::MouseEvent& event) {
  // Hover goes out before the flag is looked at, so a link that takes no clicks still sends it.
  SendHover(event);
  return mLinkFlag && UI_Button::UI_DoMouseEvent(target, event);
}

bool UI_ControlLink::UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                                        const qelui::ui::KeyboardEvent& event) {
  return mLinkFlag && UI_Button::UI_DoKeyboardEvent(target, event);
}

}  // namespace qelvesklumo::controls
