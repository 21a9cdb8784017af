#include <qelvesklumo/adaptors/choices/PopupItem.h>

#include <qelvesklumo/view/widget/ButtonState.h>
#include <qelvesklumo/view/widget/ItemReader.h>

namespace qelvesklumo {
namespace {

// An item's "name", "value", "action", "bind" and "bind_output" are those of a button's state; its
// "icon" is an image resource, "none" being none, and its "color" a swatch in place of the icon.
constexpr ItemRules kPopupItemRules{.picture = "icon"_name, .color = true};

PopupItem ReadPopupItem(const any_regular_t& element) {
  const auto& item = element.cast<dictionary_t>();
  if (const auto* name = tamrel::get_if<string_t>(item, kStateName.mName);
      name && name->view() == "-") {
    return {.kind = PopupItemKind::kSeparatorItem};
  }

  ItemEntry entry = ReadItem(element, kPopupItemRules);
  const name_t action = kStateAction(item);
  const name_t bind = kStateBind(item);
  const name_t bindOutput = kStateBindOutput(item);
  return {
      .kind = action || bind || bindOutput ? PopupItemKind::kActionItem : PopupItemKind::kValueItem,
      .row = std::move(entry.row),
      .value = std::move(entry.value),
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
    result.push_back(ReadPopupItem(item));
  }
  return result;
}

}  // namespace qelvesklumo
