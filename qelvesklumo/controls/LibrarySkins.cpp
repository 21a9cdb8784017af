/*
 * Supplies the colours and backgrounds of a set of control skins, and the list that assigns skins
 * to control types. The skins keep no colours: they pick a colour ID by part and state, and the
 * theme that is passed in turns it into a colour at each call, so a change of theme needs no
 * update here. BuildLibrarySkinList fills its list through Add, which pairs a control's key with a
 * skin's name.
 */
#include <qelvesklumo/controls/LibrarySkins.h>

#include <qelui/paint/Painter.h>

namespace qelvesklumo::skins::v4 {
namespace {

using qelui::ui::ColorID;

bool IsDisabled(ControlState state) { return state.Test(qelui::controls::kStateDisabled); }

// A second Add for the same control replaces the first, so the later line wins.
template <typename Control, typename Skin>
void Add(qelui::skins::core::SkinList& list) {
  list.insert_or_assign(qelui::skins::core::SkinKey<Control>(),
                        SkinSingleton<Skin>::Get().GetName());
}

}  // namespace

// Any part other than kLine gets the face colour.
ColorRGBA V4AngleAltitudePickerSkin::GetColor(Part part, const ThemeClient& theme) const {
  return theme.GetColor(part == kLine ? ColorID::kLine : ColorID::kFace);
}

ColorRGBA V4ReferencePointSkin::GetColor(Part part, const ThemeClient& theme,
                                         ControlState state) const {
  // Decided before the state is looked at, so the selection keeps its colour in a disabled
  // control.
  if (part == kSelection) return theme.GetColor(ColorID::kSelection);
  return theme.GetColor(IsDisabled(state) ? ColorID::kTextDisabled : ColorID::kFace);
}

ColorRGBA V4ClickViewSkin::GetHighlightColor(const ThemeClient& theme) const {
  return theme.GetColor(ColorID::kHighlight);
}

void V4FlyoutSubviewSkin::DrawBackground(qelui::paint::Painter& painter, const ThemeClient& theme,
                                         const qelui::RectF32& frame) const {
  auto& surface = painter.GetSurface();
  // The border is what the second fill leaves uncovered, so the order matters. A frame of 100 by
  // 40 is filled whole, then 98 by 38 of it from (1, 1).
  surface.FillRect(frame, theme.GetColor(ColorID::kBorder));
  surface.FillRect({frame.x + 1, frame.y + 1, frame.width - 2, frame.height - 2},
                   theme.GetColor(ColorID::kBackground));
}

ColorID V4FlyoutSubviewSkin::GetArrowColor(ControlState state) const {
  return IsDisabled(state) ? ColorID::kTextDisabled : ColorID::kText;
}

ColorID V4FlyoutSubviewSkin::GetShadowColor(ControlState) const { return ColorID::kShadow; }

ColorRGBA V4ModeSwitcherSkin::GetGripperColor(const ThemeClient& theme, ControlState state) const {
  return theme.GetColor(IsDisabled(state) ? ColorID::kLineDisabled : ColorID::kLine);
}

// Transparent whatever the theme and state, so the gripper shows no shade.
ColorRGBA V4ModeSwitcherSkin::GetGripperShadeColor(const ThemeClient&, ControlState) const {
  return qelui::paint::kTransparent;
}

ColorRGBA V4ModeSwitcherSkin::GetDropIndicatorColor(const ThemeClient& theme) const {
  return theme.GetColor(ColorID::kHighlight);
}

qelui::skins::core::SkinList BuildLibrarySkinList() {
  qelui::skins::core::SkinList list;
  Add<controls::UI_AngleAltitudePicker, V4AngleAltitudePickerSkin>(list);
  Add<qelui::controls::UI_ReferencePoint, V4ReferencePointSkin>(list);
  Add<qelui::controls::UI_ClickView, V4ClickViewSkin>(list);
  Add<controls::UI_ModeSwitcher, V4ModeSwitcherSkin>(list);
  return list;
}

}  // namespace qelvesklumo::skins::v4
