/*
 * Applies the host's news about brightness, colours and fonts to the toolkit's theme. Each working
 * monitor first checks for termination, reads the news as a dictionary, and takes over only
 * entries of the expected type. It remembers whether anything was set and notifies the theme's
 * listeners at the end.
 */
#include <qelvesklumo/widgetset/CanvasMonitors.h>

#include <qelcore/string/Strings.h>
#include <qelui/paint/ColorSpaces.h>
#include <qelui/ui/KeyframeThemeEditor.h>
#include <qelvesklumo/widgetset/CanvasStartUp.h>

#include <array>
#include <optional>

namespace qelvesklumo::canvas {
namespace {

using qelui::paint::ColorRGBA;
using qelui::ui::ColorID;

// News that is not a dictionary becomes an empty one, so the monitors find no key in it and change
// nothing.
dictionary_t AsDictionary(const any_regular_t& value) {
  const auto* dictionary = value.get_if<dictionary_t>();
  return dictionary ? *dictionary : dictionary_t();
}

// A component from 0 to 1, or nothing.
std::optional<float> ReadComponent(const dictionary_t& color, name_t key) {
  const double* component = tamrel::get_if<double>(color, key);
  // The range test is written as a negation so that NaN, for which both comparisons are false, is
  // refused too.
  if (!component || !(*component >= 0 && *component <= 1)) return std::nullopt;
  return static_cast<float>(*component);
}

std::optional<ColorRGBA> ReadColor(const dictionary_t& color) {
  std::array<float, 4> channels{};
  const std::array keys = {"red"_name, "green"_name, "blue"_name, "alpha"_name};
  for (std::size_t channel = 0; channel < keys.size(); ++channel) {
    const auto component = ReadComponent(color, keys[channel]);
    // One bad or absent component refuses the whole colour; red, green and blue without alpha
    // change nothing.
    if (!component) return std::nullopt;
    channels[channel] = *component;
  }
  return ColorRGBA{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

void BrightnessMonitor(const any_regular_t& news) {
  if (IsTerminated()) return;
  const dictionary_t canvas = AsDictionary(news);
  bool changed = false;
  if (const double* brightness = tamrel::get_if<double>(canvas, "canvas_brightness_value"_name)) {
    auto& editor = GetThemeEditor();
    // The host's number says how bright the canvas looks, which is not the theme's own brightness:
    // in the built-in table the content background is only 0.95 bright at theme brightness 1. The
    // number is made a grey, and the editor is asked which brightness gives the content background
    // that look.
    const ColorRGBA look = qelui::paint::HSBtoRGB(0, 0, static_cast<float>(*brightness));
    editor.SetBrightness(editor.GetSourceBrightness(look, ColorID::kContentBackground));
    changed = true;
  }
  if (const auto* background =
          tamrel::get_if<dictionary_t>(canvas, "canvas_background_color"_name)) {
    if (const auto color = ReadColor(*background)) {
      GetThemeEditor().SetColor(ColorID::kCanvasBackground, *color);
      changed = true;
    }
  }
  // One notification covers both entries, and news without a usable entry causes none.
  if (changed) qelui::ui::Theme::NotifyThemeChanged();
}

// The host's theme shows in its brightness, which the brightness monitor hears of.
void ThemeMonitor(const any_regular_t& /*news*/) {}

void FontMonitor(const any_regular_t& news) {
  if (IsTerminated()) return;
  const dictionary_t font = AsDictionary(news);
  qelui::ui::Theme& theme = *qelui::ui::Theme::Get();
  bool changed = false;
  if (const double* size = tamrel::get_if<double>(font, "canvas_theme_font_size"_name);
      size && *size > 0) {
    theme.SetFontSize(qelui::ui::kTextSizeDefault, static_cast<float>(*size));
    changed = true;
  }
  if (const string_t* name = tamrel::get_if<string_t>(font, "canvas_theme_font"_name);
      name && !name->empty()) {
    theme.SetFontName(qelui::ui::kTextSizeDefault, qelcore::string::UTF8to16(name->view()));
    changed = true;
  }
  if (changed) qelui::ui::Theme::NotifyThemeChanged();
}

}  // namespace qelvesklumo::canvas
