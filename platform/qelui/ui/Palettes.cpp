/*
 * Spreads a handful of base colours over a full Qt palette, and answers the theme's colour numbers
 * out of a palette. The light and dark makers each fill a Scheme, which MakePalette assigns to
 * Qt's roles and groups. ColorFromPalette goes the other way and keeps no state, so it serves a
 * host's own palette as well; it takes a colour as it stands or mixes it with the window's.
 */
#include <qelui/ui/Palettes.h>

#include <qelui/qt/Conversions.h>

#include <QPalette>

namespace qelui::ui {
namespace {

struct Scheme {
  QColor window;
  QColor button;
  QColor field;
  QColor text;
  QColor disabledText;
  QColor accent;
  QColor disabledAccent;
  QColor link;
};

QPalette MakePalette(const Scheme& scheme) {
  // The constructor derives the roles that are not set below, such as Light, from these two
  // colours. ColorFromPalette reads Light for kPlainLineShade, so the arguments matter although
  // Button and Window are set again.
  QPalette palette(scheme.button, scheme.window);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    // Without a group, setColor writes to all groups, so the disabled colour has to come second or
    // it would be overwritten. Base and Highlight below need the same order.
    palette.setColor(role, scheme.text);
    palette.setColor(QPalette::Disabled, role, scheme.disabledText);
  }
  palette.setColor(QPalette::Window, scheme.window);
  palette.setColor(QPalette::Button, scheme.button);
  palette.setColor(QPalette::Base, scheme.field);
  palette.setColor(QPalette::Disabled, QPalette::Base, scheme.window);
  palette.setColor(QPalette::AlternateBase, scheme.window);
  palette.setColor(QPalette::PlaceholderText, scheme.disabledText);
  palette.setColor(QPalette::Highlight, scheme.accent);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, scheme.disabledAccent);
  // White in both schemes and in all groups, so an accent has to stay dark enough to carry white
  // text.
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, scheme.link);
  palette.setColor(QPalette::ToolTipBase, scheme.field);
  palette.setColor(QPalette::ToolTipText, scheme.text);
  // A widget takes from its parent every colour that is not marked as set.
  palette.setResolveMask(~QPalette::ResolveMask{0});
  return palette;
}

}  // namespace

QPalette MakeLightPalette() {
  return MakePalette({.window = 0xf2f2f3,
                      .button = 0xf2f2f3,
                      .field = 0xffffff,
                      .text = 0x1d1e20,
                      .disabledText = 0xa3a5a9,
                      .accent = 0x2a72c8,
                      .disabledAccent = 0xa3a5a9,
                      .link = 0x1a5fb4});
}

QPalette MakeDarkPalette() {
  return MakePalette({.window = 0x333538,
                      .button = 0x424549,
                      .field = 0x232426,
                      .text = 0xe9eaec,
                      .disabledText = 0x989ba0,
                      .accent = 0x3679cc,
                      .disabledAccent = 0x595c61,
                      .link = 0x7db4f5});
}

paint::ColorRGBA ColorFromPalette(ColorID id, const QPalette& palette) {
  // Reads the active group unless told otherwise, so a window in the background keeps its colours.
  const auto color = [&](QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    return qt::FromQt(palette.color(group, role));
  };
  // Mixing keeps the contrast with the background the same in light and in dark palettes.
  const auto tint = [&](QPalette::ColorRole role, float amount) {
    return Mix(color(QPalette::Window), color(role), amount);
  };

  using enum ColorID;
  switch (id) {
    case kContentBackground:
    case kCanvasBackground:
    case kBackground: return color(QPalette::Window);
    case kPlainSelection:
    case kPlainDropIndicator:
    case kSelection: return color(QPalette::Highlight);
    case kPlainHighlight:
    case kHighlight: return tint(QPalette::Highlight, 0.35F);
    case kPlainFaceTop: return color(QPalette::Base);
    case kPlainFaceBottom: return color(QPalette::Button);
    case kPlainLineShade: return color(QPalette::Light);
    // A face stays light enough for lines in the line colour to show on it, and far enough from
    // the disabled text colour that a skin switching between the two shows the change.
    case kFace: return tint(QPalette::WindowText, 0.22F);
    case kBorder: return tint(QPalette::WindowText, 0.3F);
    case kPlainLine: return tint(QPalette::WindowText, 0.45F);
    case kLine:
    case kArrowTip:
    case kArrowBase: return tint(QPalette::WindowText, 0.8F);
    case kPlainLineDisabled:
    // Still a tint of the active text colour, at 0.2 against 0.8 for the enabled line; the
    // palette's disabled group is not consulted.
    case kLineDisabled: return tint(QPalette::WindowText, 0.2F);
    case kArrowTipDisabled:
    case kArrowBaseDisabled:
    case kTextDisabled: return color(QPalette::WindowText, QPalette::Disabled);
    case kArrowShadow:
    case kArrowShadowRollover:
    case kArrowShadowDown:
    case kArrowShadowDisabled: return paint::kTransparent;
    case kShadow: return IsDark(color(QPalette::Window)) ? paint::kBlack : paint::kWhite;
    // An id without a case gets the text colour, so a new one that needs another must be listed
    // above.
    default: return color(QPalette::WindowText);
  }
}

}  // namespace qelui::ui
