#include <qelvesklumo/adaptors/choices/PopupItem.h>

#include <qelvesklumo/view/widget/ButtonState.h>

namespace qelvesklumo {
namespace {

using qelui::paint::ColorRGBA;

// An item's "name", "value", "action", "bind" and "bind_output" are those of a button's state.
constexpr Parameter<std::string> kIcon{"icon"_name, kNoDefault,
                                       "An image resource; none is no icon.", ParameterType::kText};
constexpr Parameter<dictionary_t> kColor{"color"_name, kNoDefault,
                                         "A swatch in place of the icon: r, g, b and perhaps a."};

std::string ReadIcon(const dictionary_t& item) {
  std::string icon = kIcon(item);
  if (const auto* name = tamrel::get_if<name_t>(item, kIcon.mName)) icon = name->view();
  return icon == "none" ? std::string() : icon;
}

std::optional<ColorRGBA> ReadColor(const dictionary_t& item) {
  const std::optional<dictionary_t> parts = kColor.Find(item);
  if (!parts) return std::nullopt;

  ColorRGBA color;
  get_value(*parts, "a"_name, color.alpha);
  const bool complete = get_value(*parts, "r"_name, color.red) &&
                        get_value(*parts, "g"_name, color.green) &&
                        get_value(*parts, "b"_name, color.blue);
  return complete ? std::optional(color) : std::nullopt;
}

PopupItem ReadPopupItem(const dictionary_t& item) {
  auto name = value_or<any_regular_t>(item, kStateName.mName).cast<std::string>();
  if (name == "-") return {.kind = PopupItemKind::kSeparatorItem};

  const name_t action = kStateAction(item);
  const name_t bind = kStateBind(item);
  const name_t bindOutput = kStateBindOutput(item);
  return {
      .kind = action || bind || bindOutput ? PopupItemKind::kActionItem : PopupItemKind::kValueItem,
      .name = std::move(name),
      .icon = ReadIcon(item),
      .color = ReadColor(item),
      .value = kStateValue(item),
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
