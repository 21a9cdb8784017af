#include <qelvesklumo/adaptors/choices/PopupItem.h>

namespace qelvesklumo {
namespace {

using qelui::paint::ColorRGBA;

std::string ReadIcon(const dictionary_t& item) {
  auto icon = value_or<std::string>(item, "icon"_name);
  if (const auto* name = tamrel::get_if<name_t>(item, "icon"_name)) icon = name->view();
  return icon == "none" ? std::string() : icon;
}

std::optional<ColorRGBA> ReadColor(const dictionary_t& item) {
  const auto* parts = tamrel::get_if<dictionary_t>(item, "color"_name);
  if (!parts) return std::nullopt;

  ColorRGBA color;
  get_value(*parts, "a"_name, color.alpha);
  const bool complete = get_value(*parts, "r"_name, color.red) &&
                        get_value(*parts, "g"_name, color.green) &&
                        get_value(*parts, "b"_name, color.blue);
  return complete ? std::optional(color) : std::nullopt;
}

PopupItem ReadPopupItem(const dictionary_t& item) {
  auto name = value_or<any_regular_t>(item, "name"_name).cast<std::string>();
  if (name == "-") return {.kind = PopupItemKind::kSeparatorItem};

  const auto action = value_or<name_t>(item, "action"_name);
  const auto bind = value_or<name_t>(item, "bind"_name);
  const auto bindOutput = value_or<name_t>(item, "bind_output"_name);
  return {
      .kind = action || bind || bindOutput ? PopupItemKind::kActionItem : PopupItemKind::kValueItem,
      .name = std::move(name),
      .icon = ReadIcon(item),
      .color = ReadColor(item),
      .value = value_or<any_regular_t>(item, "value"_name),
      .action = action,
      .bind = bind,
      .bindOutput = bindOutput,
  };
}

}  // namespace

std::vector<PopupItem> ReadPopupItems(const array_t& items) {
  std::vector<PopupItem> result;
  result.reserve(items.size());
  for (const any_regular_t& item : items) {
    result.push_back(ReadPopupItem(item.cast<dictionary_t>()));
  }
  return result;
}

}  // namespace qelvesklumo
