/*
 * Turns a script's words and flags into the look of a button. ReadWord looks a word up in a table,
 * and whatever it does not find falls back to a default chrome or to what the button already has.
 * The bevel and border functions work apart from this and touch only settings that were given.
 */
#include <qelvesklumo/adaptors/buttons/ButtonChrome.h>

#include <qelui/controls/UI_PictureButton.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/CommonParameters.h>

#include <optional>
#include <string_view>
#include <utility>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using Chrome = ButtonComponents::ButtonChromeTypes;
using Variant = ButtonComponents::Variant;
using Style = ButtonComponents::Style;
using StaticColor = ButtonComponents::StaticColor;

template <typename T>
using Word = std::pair<std::string_view, T>;

// The quiet forms have no words here; a script reaches them through the quiet flag, by way of
// QuietFormOf.
constexpr Word<Chrome> kChromeTypes[] = {
    {"call to action", Chrome::kCallToAction},   {"primary", Chrome::kPrimary},
    {"secondary", Chrome::kSecondary},           {"negative", Chrome::kNegative},
    {"overbackground", Chrome::kOverBackground}, {"action", Chrome::kAction},
};
constexpr Word<Variant> kVariants[] = {
    {"action", Variant::kAction},       {"primary", Variant::kPrimary},
    {"secondary", Variant::kSecondary}, {"accent", Variant::kAccent},
    {"negative", Variant::kNegative},
};
constexpr Word<Style> kStyles[] = {{"fill", Style::kFill}, {"outline", Style::kOutline}};
constexpr Word<StaticColor> kStaticColors[] = {{"black", StaticColor::kBlack},
                                               {"white", StaticColor::kWhite}};

// Matches exactly, case included. An unknown word gives nullopt just as a missing one does, so
// "Primary" silently gets the caller's fallback.
template <typename T, std::size_t N>
std::optional<T> ReadWord(const ParsedParameters& params, const Parameter<std::string>& parameter,
                          const Word<T> (&words)[N]) {
  const std::string given = parameter(params);
  for (const auto& [word, meaning] : words) {
    if (word == given) return meaning;
  }
  return std::nullopt;
}

// The order of the tests matters: before generation 7 both arguments are ignored, and from then on
// a button without the commit appearance is an action button even if it is the default one.
Chrome DefaultChrome(bool commitAppearance, bool isDefault) {
  if (!qelui::skins::IsRunningV7OrBeyond()) return Chrome::kPrimary;
  if (!commitAppearance) return Chrome::kAction;
  return isDefault ? Chrome::kCallToAction : Chrome::kSecondaryQuiet;
}

// A chrome with no case here, such as kCallToAction or one that is already quiet, comes back
// unchanged.
Chrome QuietFormOf(Chrome chrome) {
  switch (chrome) {
    case Chrome::kPrimary: return Chrome::kPrimaryQuiet;
    case Chrome::kSecondary: return Chrome::kSecondaryQuiet;
    case Chrome::kNegative: return Chrome::kNegativeQuiet;
    case Chrome::kOverBackground: return Chrome::kOverBackgroundQuiet;
    case Chrome::kAction: return Chrome::kActionQuiet;
    default: return chrome;
  }
}

}  // namespace

void ApplyButtonChrome(const ParsedParameters& params, UI_Button& button, bool commitAppearance) {
  const bool isDefault = kIsDefault(params);
  const bool isQuiet = kIsQuiet(params);
  const Chrome chrome = ReadWord(params, kChromeType, kChromeTypes)
                            .value_or(DefaultChrome(commitAppearance, isDefault));

  button.SetButtonChromeType(isQuiet ? QuietFormOf(chrome) : chrome);
  button.SetDesiredSizeVariation(GetComponentSize(params, SizeVariation::kSmall));
  if (isDefault) button.SetDefaultAppearance(true);
  // A picture button is made quiet even when the script does not ask, though its chrome above
  // keeps the plain form. The flag is only ever turned on here.
  if (isQuiet || dynamic_cast<UI_PictureButton*>(&button)) button.SetIsQuiet(true);

  // What is not given stays as a host's node factory made it, but an action button starts plain.
  const ButtonComponents made = button.GetButtonComponents();
  // Tests the chrome before its quiet form is taken, so a quiet action button counts as an action
  // button too. It then starts neither emphasized nor selected unless the script says so, while
  // variant, style and color still fall back to the button's own.
  const bool keeps = chrome != Chrome::kAction;
  button.SetIsEmphasized(kIsEmphasized.Find(params).value_or(keeps && made.isEmphasized));
  button.SetIsSelected(shared::kIsSelected.Find(params).value_or(keeps && made.isSelected));
  button.SetVariant(ReadWord(params, kVariant, kVariants).value_or(made.variant));
  button.SetStyle(ReadWord(params, kStyle, kStyles).value_or(made.style));
  button.SetStaticColor(ReadWord(params, kStaticColor, kStaticColors).value_or(made.staticColor));
}

// An explicit false is passed on; only a missing parameter leaves the button's setting alone.
void ApplyBevelSettings(const ParsedParameters& params, UI_Button& button) {
  if (const auto on = shared::kInnerBevel.Find(params)) button.SetDrawInnerBevelOutline(*on);
  if (const auto on = shared::kOuterBevel.Find(params)) button.SetDrawOuterBevelOutline(*on);
  if (const auto on = shared::kInsetUndrawnSpace.Find(params)) button.SetInsetUndrawnSpace(*on);
}

// Has three outcomes: no value leaves the border as it is, and false asks for no border at all
// through a setter of its own.
void ShowBorder(std::optional<bool> show, UI_Button& button) {
  if (!show) return;
  if (*show) {
    button.SetDisplayBorderAlways(true);
  } else {
    button.SetDisplayBorderNever(true);
  }
}

}  // namespace qelvesklumo
