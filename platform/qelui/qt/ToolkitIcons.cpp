/*
 * Builds small SVG images as text from a fixed table: the name picks the path data, while its
 * suffix and the entry's emphasis pick the stroke colour.
 */
#include <qelui/qt/ToolkitIcons.h>

#include <algorithm>

namespace qelui::qt {
namespace {

struct Icon {
  std::u16string_view name;
  std::string_view outline;  // Path data, on a grid of 16 by 16.
  bool emphasized = false;
};

constexpr std::string_view kDoubleChevron = "M3.5 4l4 4-4 4M8.5 4l4 4-4 4";

constexpr Icon kIcons[] = {
    {u"KT4_LinkIcon", "M5 6.5V5a3 3 0 0 1 6 0v1.5M5 9.5V11a3 3 0 0 0 6 0V9.5M8 5.5v5"},
    {u"P_ExtendedWorkspaceOptions_Lg_E", kDoubleChevron, true},
    {u"VR_ExtendedWorkspaceOptions_Lg_N", kDoubleChevron},
    {u"VR_Flyout_SM_N", "M3 4h10M3 8h10M3 12h10"},
};

}  // namespace

std::string GetToolkitIcon(std::u16string_view name) {
  constexpr std::u16string_view kDarkSuffix = u"_D";
  const bool dark = name.ends_with(kDarkSuffix);
  // The table holds names without the suffix, so it goes before the search: "VR_Flyout_SM_N_D" is
  // found as "VR_Flyout_SM_N" and drawn in #d4d6d9.
  if (dark) name.remove_suffix(kDarkSuffix.size());

  const auto* icon = std::ranges::find(kIcons, name, &Icon::name);
  if (icon == std::end(kIcons)) return {};

  std::string text =
      "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
      "<path fill='none' stroke-width='1.5' stroke-linecap='round' stroke-linejoin='round' "
      "stroke='";
  // Emphasis is tested first, so an emphasized icon has the same colour with and without the
  // suffix.
  text += icon->emphasized ? "#3d85dd" : dark ? "#d4d6d9" : "#45474b";
  text += "' d='";
  text += icon->outline;
  text += "'/></svg>";
  return text;
}

}  // namespace qelui::qt
