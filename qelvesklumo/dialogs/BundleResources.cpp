/*
 * Serves a few layout scripts and icons that are compiled into the program, through the toolkit's
 * resource manager interface. One manager looks only in its own table, where a file is keyed by
 * name, dot and type. The other asks the toolkit's current manager first and falls back to the
 * first one, so a host can replace a file by offering the same name and type. Both are reached
 * through functions that return a single shared instance, and neither has state that changes after
 * construction.
 */
#include <qelvesklumo/dialogs/BundleResources.h>

#include <map>
#include <string>
#include <string_view>

namespace qelvesklumo {
namespace {

// Looked up as VisualShortcutsDialog.vesk.lumo, not by the layout name inside the script. The raw
// literal ends at the first closing parenthesis followed by a double quote, so the script must
// keep to single quotes. The pictures that its buttons name are the three svg keys of mFiles, and
// renaming one means changing both places.
constexpr std::string_view kShortcutsDialog = R"(layout visual_shortcuts_dialog {
    view dialog(name: '$$$/qelvesklumo/ksv/Title=Keyboard Shortcuts', placement: place_column,
                grow: true) {
        row(horizontal: align_fill, child_vertical: align_center) {
            popup(identifier: 'setPopup', name: '$$$/qelvesklumo/ksv/Set=Set:', width: 160);
            overlay() {
                panel(identifier: 'presetTextButtonGroup', placement: place_row) {
                    button(identifier: 'saveAsButton', name: '$$$/qelvesklumo/ksv/SaveAs=Save a Copy');
                    button(identifier: 'deleteButton', name: '$$$/qelvesklumo/ksv/Delete=Delete');
                    button(identifier: 'clipboardButton', name: '$$$/qelvesklumo/ksv/Copy=Copy List');
                }
                panel(identifier: 'presetPictureButtonGroup', placement: place_row) {
                    button(identifier: 'saveAsPictureButton', image: 'ksv_save.svg',
                           alt: '$$$/qelvesklumo/ksv/SaveAs=Save a Copy');
                    button(identifier: 'deletePictureButton', image: 'ksv_delete.svg',
                           alt: '$$$/qelvesklumo/ksv/Delete=Delete');
                    button(identifier: 'clipboardButtonAlt', image: 'ksv_copy.svg',
                           alt: '$$$/qelvesklumo/ksv/Copy=Copy List');
                }
            }
        }
        row(horizontal: align_fill, child_vertical: align_center) {
            popup(identifier: 'panelPopup', name: '$$$/qelvesklumo/ksv/Panel=Commands in:',
                  width: 160);
            search_box(identifier: 'searchBox', horizontal: align_fill,
                       placeholder: '$$$/qelvesklumo/ksv/Search=Find a command');
        }
        row(horizontal: align_fill, vertical: align_fill) {
            multicolumn_tree(identifier: 'shortcutsTree', width: 340, height: 280,
                             horizontal: align_fill, vertical: align_fill,
                             alt: '$$$/qelvesklumo/ksv/Commands=Commands and their keys');
            multicolumn_tree(identifier: 'modifiersTree', width: 220, height: 280,
                             vertical: align_fill,
                             alt: '$$$/qelvesklumo/ksv/Keys=Keys in use');
        }
        row(horizontal: align_fill, child_vertical: align_center) {
            static_text(name: '$$$/qelvesklumo/ksv/Key=Key:');
            static_text(identifier: 'selectedKey', characters: 14);
            button(identifier: 'clearButton', name: '$$$/qelvesklumo/ksv/Clear=Clear');
            button(identifier: 'undoButton', name: '$$$/qelvesklumo/ksv/Undo=Undo');
            image(identifier: 'alertImage', width: 16, height: 16);
            static_text(identifier: 'alertText', characters: 34, horizontal: align_fill);
        }
        panel(identifier: 'visualKeyboard', width: 560, height: 132, horizontal: align_fill);
        row(child_vertical: align_center) {
            swatch(identifier: 'swatchPurple', width: 14, height: 14);
            static_text(name: '$$$/qelvesklumo/ksv/Modifiers=Modifiers');
            swatch(identifier: 'swatchGreen', width: 14, height: 14);
            static_text(name: '$$$/qelvesklumo/ksv/Chosen=Chosen key');
            swatch(identifier: 'swatchBlue', width: 14, height: 14);
            static_text(name: '$$$/qelvesklumo/ksv/InUse=Keys in use');
        }
        row(horizontal: align_fill, child_vertical: align_center) {
            popup(identifier: 'layoutPopup', name: '$$$/qelvesklumo/ksv/Layout=Keyboard:', width: 160);
            link_button(identifier: 'learnMoreHotTextBtn', name: '$$$/qelvesklumo/ksv/Learn=Learn more');
            link_button(identifier: 'startTourHotTextBtn', name: '$$$/qelvesklumo/ksv/Tour=Take the tour');
            ok_cancel_row(horizontal: align_right);
        }
    }
})";

// Looked up as LumoLayoutSample.lumo. The popup's items pair each shown name with a value, Small
// with 0 and Large with 1, and the slider runs from 0 to 100.
constexpr std::string_view kLayoutSample = R"(layout lumo_layout_sample {
    view subview(placement: place_column) {
        static_text(name: '$$$/qelvesklumo/playground/Title=Widgets laid out by a script', bold: true);
        row(child_vertical: align_center) {
            popup(identifier: 'size', name: '$$$/qelvesklumo/playground/Size=Size:',
                  items: [{name: 'Small', value: 0}, {name: 'Large', value: 1}],
                  include_custom_item: false);
            checkbox(identifier: 'bold', name: '$$$/qelvesklumo/playground/Bold=Bold');
        }
        row(child_vertical: align_center) {
            slider(identifier: 'amount', min_value: 0, max_value: 100, width: 160);
            button(identifier: 'apply', name: '$$$/qelvesklumo/playground/Apply=Apply');
        }
        link_button(identifier: 'ID_Documentation_Button',
                    name: '$$$/qelvesklumo/playground/Docs=How layouts are written');
    }
})";

// Drawn in a grey that shows on both palettes.
constexpr std::string_view kSaveIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<path d="M2.5 2.5h9l2 2v9h-11z M5 2.5v4h5v-4 M5 13.5v-4h6v4" fill="none" )"
    R"(stroke="#808080"/></svg>)";
// Coordinates that end in .5 keep the lines sharp at 16 pixels. A stroke is one unit wide by
// default, so the line at y 4.5 covers exactly the pixel row from 4 to 5.
constexpr std::string_view kDeleteIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<path d="M3 4.5h10 M6 4.5v-2h4v2 M4.5 4.5l1 9h5l1-9" fill="none" )"
    R"(stroke="#808080"/></svg>)";
constexpr std::string_view kCopyIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<path d="M4.5 3.5h7v10h-7z M6.5 2.5h3v2h-3z M6 7.5h4 M6 10h4" fill="none" )"
    R"(stroke="#808080"/></svg>)";

// The table is filled at construction and const afterwards, so lookups only read it.
class BundleResources final : public qelui::utility::ResourceManager {
 public:
  bool HasResource(std::u16string_view name, std::u16string_view type) const override {
    return Find(name, type) != nullptr;
  }

  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override {
    const std::string_view* bytes = Find(name, type);
    // A missing file gives an empty vector, just as an empty file would. A caller that must tell
    // them apart asks HasResource.
    if (!bytes) return {};
    // The caller gets its own copy of the bytes. The length is that of the view, so the literal's
    // closing null character is not part of it.
    return {bytes->begin(), bytes->end()};
  }

 private:
  const std::string_view* Find(std::u16string_view name, std::u16string_view type) const {
    // The name ksv_save with the type svg makes the key ksv_save.svg. The type may hold a dot
    // itself: VisualShortcutsDialog with vesk.lumo finds the dialog. The comparison is exact,
    // including upper and lower case.
    const auto found = mFiles.find(std::u16string(name).append(u".").append(type));
    // The pointer leads into the map, which never changes, so it stays valid as long as the
    // manager does.
    return found == mFiles.end() ? nullptr : &found->second;
  }

  // The values are views of string literals, which last for the whole run, so the map does not own
  // or copy the text.
  const std::map<std::u16string, std::string_view, std::less<>> mFiles{
      {u"VisualShortcutsDialog.vesk.lumo", kShortcutsDialog},
      {u"LumoLayoutSample.lumo", kLayoutSample},
      {u"ksv_save.svg", kSaveIcon},
      {u"ksv_delete.svg", kDeleteIcon},
      {u"ksv_copy.svg", kCopyIcon},
  };
};

class HostThenBundleResources final : public qelui::utility::ResourceManager {
 public:
  bool HasResource(std::u16string_view name, std::u16string_view type) const override {
    // Asked for at each call and not kept, so a manager that the host installs or replaces later
    // is used from then on. Without one, only the bundled files are found.
    const auto* host = qelui::utility::GetResourceManager();
    return (host && host->HasResource(name, type)) || GetBundleResources().HasResource(name, type);
  }

  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override {
    const auto* host = qelui::utility::GetResourceManager();
    // The host is asked whether it has the file before it is read, because an empty result alone
    // would not show that the file is missing. A file that the host has but that is empty
    // therefore still wins over the bundled one.
    if (host && host->HasResource(name, type)) return host->ReadResource(name, type);
    return GetBundleResources().ReadResource(name, type);
  }
};

}  // namespace

const qelui::utility::ResourceManager& GetBundleResources() {
  // Made at the first call, which the language makes safe from several threads at once. The
  // reference stays good until the statics are destroyed at exit.
  static const BundleResources resources;
  return resources;
}

const qelui::utility::ResourceManager& GetHostThenBundleResources() {
  // Holds no manager itself; its methods reach the bundled files through GetBundleResources, which
  // makes them when first needed. The order in which the two functions are first called therefore
  // does not matter.
  static const HostThenBundleResources resources;
  return resources;
}

}  // namespace qelvesklumo
