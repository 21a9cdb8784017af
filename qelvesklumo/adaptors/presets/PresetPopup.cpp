/*
 * Fills the preset popup and turns a choice in it into applied cell values or a management
 * command. A rebuild merges three preset sources into a flat list whose row numbers
 * `mSelectedIndex` shares; command rows, if shown there, follow the presets. Two flags break the
 * feedback loops: `mSelectingPreset` hides the popup changes the code makes itself, and
 * `mApplyingPreset` hides cell changes that a preset causes. Commands from the popup and from the
 * menu button meet in `RunPresetCommand`, which rebuilds the list when the user's presets changed.
 */
#include <qelvesklumo/adaptors/presets/UI_LumoPresetAdapter.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/dialogs/ContextMenu.h>
#include <qelvesklumo/presets/PresetChecks.h>
#include <qelvesklumo/presets/PresetList.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <utility>
#include <vector>

// The preset widget's popup and its management menu: what they list, and what choosing in them
// does.
namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::UTF16String;

// The host's picture of the menu button, a PNG file; a dark theme asks for "VR_Flyout_SM_N_D".
constexpr std::string_view kMenuIconName = "VR_Flyout_SM_N.png";

// Sets a flag for as long as it lives, however the scope is left.
class Raised {
 public:
  // The guard keeps a reference, so the flag must outlive it. The destructor writes false and not
  // the earlier value, so two guards on one flag must not nest.
  explicit Raised(bool& flag) : mFlag(flag) { mFlag = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { mFlag = false; }

 private:
  bool& mFlag;
};

// Disables a node for as long as it lives, however the scope is left.
class DisabledWhileAlive {
 public:
  explicit DisabledWhileAlive(qelui::ui::UI_NodeSharedPtr node) : mNode(std::move(node)) {
    mNode->UI_SetDisabled(true);
  }
  DisabledWhileAlive(const DisabledWhileAlive&) = delete;
  DisabledWhileAlive& operator=(const DisabledWhileAlive&) = delete;
  ~DisabledWhileAlive() { mNode->UI_SetDisabled(false); }

 private:
  const qelui::ui::UI_NodeSharedPtr mNode;
};

}  // namespace

dictionary_t UI_LumoPresetAdapter::GetSelectedPreset() const {
  // Before the first rebuild the entries are empty while the index is already 0, so the bounds
  // check is needed even for "Custom".
  if (mSelectedIndex >= mPopupEntries.size()) return {};
  const auto* entry = mPopupEntries[mSelectedIndex].get_if<dictionary_t>();
  return entry ? *entry : dictionary_t();
}

void UI_LumoPresetAdapter::SetPresetSet(const array_t& set) {
  // An equal set ends here, which spares a rebuild and with it another read of the user's file.
  if (set == mDefaultPresetSet) return;
  mDefaultPresetSet = set;
  RebuildPresetMenu();
}

void UI_LumoPresetAdapter::SelectMatchingPreset(const dictionary_t& current) {
  // Applying a preset updates the model, which can report new values back to this method. Without
  // this test such a report could move the popup off the entry just chosen.
  if (mApplyingPreset) return;
  // `Bind` follows the output cell before it fills the popup, so the list may still be unbuilt
  // when values arrive.
  if (mMergedPresetList.empty()) RebuildPresetMenu();
  const std::optional<std::size_t> match = presets::FindMatchingPreset(mPopupEntries, current);
  Select(match ? static_cast<std::uint32_t>(*match) : 0);
}

// Moves the popup from code. The flag is up around `SetValue`, so that `HandlePresetChange`
// returns at once and doesn't apply the preset again. The inner scope lowers it before the delete
// row is brought up to date with the new index.
void UI_LumoPresetAdapter::Select(std::uint32_t index) {
  {
    const Raised selecting(mSelectingPreset);
    mSelectedIndex = index;
    mPopup->SetValue(static_cast<int>(index));
  }
  UpdateDeleteEntry();
}

// Keeps only the inner dictionary of the snapshot {value: {cell: value}}, the form that `Apply`
// takes later. `mContributingFunction` must be set, since calling an empty std::function throws;
// `HandlePresetChange` tests it first.
void UI_LumoPresetAdapter::SaveCustomState() {
  const dictionary_t snapshot = mContributingFunction();
  const any_regular_t& value = dictionary_get(snapshot, "value"_name);
  presets::Expect(value.get_if<dictionary_t>(),
                  "get_value(snapshot, key_preset_value).type_info() == "
                  "tamrel::type_info<tamrel::dictionary_t>()");
  mCustomState = value.cast<dictionary_t>();
}

void UI_LumoPresetAdapter::RestoreCustomState() {
  // An empty state means that nothing has been saved yet, so the cells stay as they are.
  if (!mApplyPresetFunction || mCustomState.empty()) return;
  Apply(any_regular_t(mCustomState));
}

void UI_LumoPresetAdapter::Apply(const any_regular_t& value) {
  if (!mApplyPresetFunction) return;
  const Raised applying(mApplyingPreset);
  mApplyPresetFunction(value);
}

void UI_LumoPresetAdapter::RebuildPresetMenu() {
  // Taken before the lists are replaced, because the old index only has a meaning in the old
  // entries.
  const dictionary_t previous = GetSelectedPreset();
  mMergedPresetList = BuildMergedPresetList();
  // The last argument is the number of merged categories less the user's: with 5 merged and 2 of
  // the user's it is 3. `BuildMergedPresetList` must run first, as it also refreshes
  // `mUserPresetSet`.
  presets::PresetEntries built =
      presets::BuildPopupEntries(mMergedPresetList, string_t(mTexts("custom_preset_name"_name)),
                                 mMergedPresetList.size() - mUserPresetSet.size());
  if (built.firstUserEntry) {
    mFirstUserPresetIndex = static_cast<std::uint32_t>(*built.firstUserEntry);
  }
  mPopupEntries = std::move(built.entries);

  // The popup stays on the preset that it showed, wherever that has moved; otherwise on "Custom".
  std::optional<std::size_t> kept;
  if (mSelectedIndex != 0 && previous.contains("name"_name)) {
    kept = presets::FindPresetEntry(mPopupEntries, previous);
  }
  mSelectedIndex = kept ? static_cast<std::uint32_t>(*kept) : 0;
  FillPopup(mPopupEntries);
}

array_t UI_LumoPresetAdapter::BuildMergedPresetList() {
  // Resource presets are kept once they are found; an empty result is asked for again at the next
  // rebuild. The user's set is loaded each time, so changes to the file show up.
  if (mResourcePresetSet.empty()) mResourcePresetSet = LoadDefaultResourcePresets();
  mUserPresetSet = LoadUserPresetSet();
  return presets::MergePresetSources(mDefaultPresetSet, mResourcePresetSet, mUserPresetSet);
}

void UI_LumoPresetAdapter::FillPopup(const array_t& entries) {
  mPopup->DeleteAllItems();
  // Starts as true so that an empty list gets no separator above the commands.
  bool lastIsSeparator = true;
  for (const any_regular_t& entry : entries) {
    const auto& name = dictionary_get(entry.cast<dictionary_t>(), "name"_name).cast<string_t>();
    mPopup->AddItem(Localized(name.view()));
    lastIsSeparator = name.empty();
  }
  if (mCommandsInPopup) {
    const auto count = static_cast<std::uint32_t>(entries.size());
    // With 6 entries and no separator at the end, row 6 becomes one and the commands start at row
    // 7, with delete at row 9. If the last entry is already a separator, they start at row 6.
    mFirstCommandIndex = lastIsSeparator ? count : count + 1;
    if (!lastIsSeparator) mPopup->AddItem(UTF16String());
    mPopup->AddItem(mAddPresetText);
    mPopup->AddItem(mAppendPresetText);
    mPopup->AddItem(mDeletePresetText);
    if (mIncludeLoadOldStylePreset) mPopup->AddItem(mLoadOldStylePresetText);
    mPopup->AddItem(mExportPresetText);
    // The items are new, so the cached flag and the row's state are set together here;
    // `UpdateDeleteEntry` relies on the two agreeing.
    mDeleteDisabled = IsDeleteCommandDisabled();
    mPopup->DisableItem(static_cast<int>(mFirstCommandIndex) + 2, mDeleteDisabled);
  }
  if (!mTrackCustomState) mPopup->DisableItem(0, true);
  if (mSelectedIndex >= static_cast<std::uint32_t>(mPopup->GetItems().GetRowCount())) {
    mSelectedIndex = 0;
  }
  Select(mSelectedIndex);
}

// Touches the popup only when the state differs from the cached one. Delete is the third command,
// hence the offset 2.
void UI_LumoPresetAdapter::UpdateDeleteEntry() {
  if (!mCommandsInPopup) return;
  const bool disabled = IsDeleteCommandDisabled();
  if (disabled == mDeleteDisabled) return;
  mDeleteDisabled = disabled;
  mPopup->DisableItem(static_cast<int>(mFirstCommandIndex) + 2, disabled);
}

bool UI_LumoPresetAdapter::IsDeleteCommandDisabled() const {
  // Asked at each change of the selection: the user's file need not be found for it.
  return presets::IsDeleteCommandDisabled({
      .userPresetSet = mUserPresetSet,
      .selectedIndex = mSelectedIndex,
      .firstUserPresetIndex = mFirstUserPresetIndex,
      .deleteCurrentPresetOnly = mDeleteCurrentPresetOnly,
      .texts = mTexts,
  });
}

presets::PresetWidgetState UI_LumoPresetAdapter::GetCommandState() const {
  return {
      .userFile = GetPresetFilePath(),
      .userPresetSet = mUserPresetSet,
      .popupEntries = mPopupEntries,
      .selectedIndex = mSelectedIndex,
      .firstUserPresetIndex = mFirstUserPresetIndex,
      .deleteCurrentPresetOnly = mDeleteCurrentPresetOnly,
      .includeItems = mBindItems,
      .texts = mTexts,
      .widgetName = string_t(qelcore::string::UTF16to8(GetName())),
      .snapshot = mContributingFunction,
      .action = mActionCallback,
      .parent = mParentNode,
      .supplier = GetDrawSupplier(),
  };
}

// Maps a row, counted from the first command, to its command. The order must match the rows that
// `FillPopup` and `HandleMenuButtonChange` add. Without the old-style entry, offset 3 means export
// and offset 4 gives nothing.
std::optional<presets::PresetCommand> UI_LumoPresetAdapter::CommandAt(std::uint32_t offset) const {
  using enum presets::PresetCommand;
  std::vector<presets::PresetCommand> commands = {kAdd, kAppend, kDelete, kLoadOldStyle, kExport};
  if (!mIncludeLoadOldStylePreset) commands.erase(commands.begin() + 3);
  if (offset >= commands.size()) return std::nullopt;
  return commands[offset];
}

void UI_LumoPresetAdapter::HandlePresetChange() {
  if (mSelectingPreset) return;
  const auto chosen = static_cast<std::uint32_t>(mPopup->GetValue());

  if (mCommandsInPopup && chosen >= mFirstCommandIndex) {
    // A command row is no selection: the popup goes back to the current preset before the command
    // runs. With commands from row 7, choosing row 9 then gives offset 2, delete.
    Select(mSelectedIndex);
    const std::optional<presets::PresetCommand> command = CommandAt(chosen - mFirstCommandIndex);
    presets::Expect(command.has_value(), "menu_id >= 0 && menu_id <= 4");
    if (command) RunPresetCommand(*command);
    return;
  }

  if (mTrackCustomState) {
    // The state is saved only when leaving "Custom". Going from "Custom" to A and on to B keeps
    // the values from before A, and returning to row 0 restores those.
    if (mSelectedIndex == 0 && chosen > 0 && mContributingFunction) SaveCustomState();
    if (mSelectedIndex != 0 && chosen == 0) RestoreCustomState();
  }
  // Must precede `GetSelectedPreset`, which reads this index.
  mSelectedIndex = chosen;
  UpdateDeleteEntry();
  if (mSelectedIndex == 0) return;

  const dictionary_t preset = GetSelectedPreset();
  const any_regular_t* value = find_value(preset, "value"_name);
  Apply(value ? *value : any_regular_t());
}

void UI_LumoPresetAdapter::HandleMenuButtonChange() {
  // Acts on one button value only, so other changes of the button open no menu.
  if (mMenuButton->GetValue() != ButtonValue::kOff) return;
  ItemModel menu;
  for (const UTF16String* text : {&mAddPresetText, &mAppendPresetText, &mDeletePresetText}) {
    menu.Append({.text = *text});
  }
  if (mIncludeLoadOldStylePreset) menu.Append({.text = mLoadOldStylePresetText});
  menu.Append({.text = mExportPresetText});
  menu.SetDisabled(2, IsDeleteCommandDisabled());

  const qelui::RectF32 frame = mMenuButton->UI_GetLocalRectF(/*inParent=*/false);
  // The menu opens at the middle of the button, (7, 8) within a frame of 14 by 16.
  const ItemPath chosen = qelui::dialogs::RunContextMenu(
      mMenuButton.get(), menu,
      mMenuButton->UI_LocalToGlobalF(qelui::PointF32{frame.width * 0.5f, frame.height * 0.5f}));
  // Only a path of one step names a row of this flat menu; an empty path runs nothing.
  const std::optional<presets::PresetCommand> command =
      chosen.size() == 1 ? CommandAt(static_cast<std::uint32_t>(chosen.front())) : std::nullopt;
  // The button cannot open a second menu while the command runs, and is usable again after it,
  // also after one that fails.
  const DisabledWhileAlive busy(mMenuButton);
  if (command) RunPresetCommand(*command);
}

void UI_LumoPresetAdapter::RunPresetCommand(presets::PresetCommand command) {
  const presets::PresetChange change =
      presets::RunPresetCommand(GetCommandState(), static_cast<int>(command));
  if (!change.rebuild) return;
  // The rebuild comes first because the matching searches the new entries, where a preset just
  // saved can be found.
  RebuildPresetMenu();
  if (change.selectMatching) SelectMatchingPreset(*change.selectMatching);
}

void UI_LumoPresetAdapter::GetImage(UI_PictureSupplyMessage& message) const {
  AnswerWithImage(message, std::string(kMenuIconName), DarkVariant::kBySuffix);
  if (message.GetImage() || !mMenuButton) return;
  // Without a host picture a triangle in the label's colour is drawn. The message receives a
  // pointer, so the glyph is a member and not a local; it is mutable because this method is const.
  mMenuGlyph.Set(ButtonGlyph::kTriangleOpen, GetLabelColor(*mMenuButton));
  message.SetImage(&mMenuGlyph);
}

}  // namespace qelvesklumo
