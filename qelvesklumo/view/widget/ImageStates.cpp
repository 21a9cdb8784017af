/*
 * Fallbacks between the looks of a control are settled once, when a set of images is read, so that
 * GetImageNameForState needs a single lookup and knows no fallbacks of its own. It must therefore
 * be given a completed set.
 */
#include <qelvesklumo/view/widget/ImageStates.h>

namespace qelvesklumo {

bool ReadImageSet(dictionary_t& images) {
  const auto isGiven = [&](name_t state) { return tamrel::get_if<string_t>(images, state); };
  const auto fallBack = [&](name_t state, name_t relative) {
    if (!isGiven(state)) images.insert({state, tamrel::dictionary_get(images, relative)});
  };

  if (!isGiven("normal"_name)) return false;
  fallBack("rollover"_name, "normal"_name);
  fallBack("down"_name, "normal"_name);
  fallBack("down_rollover"_name, "down"_name);

  // Must be read before the next line fills "dark_normal", after which the answer would be lost.
  // With only "normal" and "dark_normal" given, a dark rollover shows "dark_normal"; without any
  // "dark_normal" it shows the light "rollover".
  const bool hasDarkImage = isGiven("dark_normal"_name);
  fallBack("dark_normal"_name, "normal"_name);
  fallBack("dark_rollover"_name, hasDarkImage ? "dark_normal"_name : "rollover"_name);
  fallBack("dark_down"_name, hasDarkImage ? "dark_normal"_name : "down"_name);
  fallBack("dark_down_rollover"_name, "dark_down"_name);
  return true;
}

bool ReadImageParameter(const dictionary_t& params, dictionary_t& images) {
  const any_regular_t* image = tamrel::find_value(params, "image"_name);
  if (!image) return false;

  if (!image->cast(images)) images.insert({"normal"_name, *image});
  return ReadImageSet(images);
}

std::string GetImageNameForState(const dictionary_t& images, qelui::controls::ControlState state,
                                 qelui::ui::IconType iconType) {
  static constexpr name_t kKeys[2][2][2] = {
      {{"normal"_name, "rollover"_name}, {"down"_name, "down_rollover"_name}},
      {{"dark_normal"_name, "dark_rollover"_name}, {"dark_down"_name, "dark_down_rollover"_name}}};

  const bool dark = iconType == qelui::ui::IconType::kForDarkTheme;
  const bool down = state.Test(qelui::controls::kStateDown);
  const bool rollover = state.Test(qelui::controls::kStateRollover);
  // The flags index the table as 0 or 1: dark, down and no rollover is kKeys[1][1][0],
  // "dark_down".
  return value_or<std::string>(images, kKeys[dark][down][rollover]);
}

}  // namespace qelvesklumo
