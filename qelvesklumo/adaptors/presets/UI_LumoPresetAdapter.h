#pragma once

#include <qelui/controls/ButtonGlyph.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/controls/UI_Composite.h>
#include <qelvesklumo/presets/PresetCommands.h>
#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/presets/PresetTexts.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qelvesklumo {

// "preset": a label, a popup of named sets of cell values and, if asked for, a button with the
// management menu. Choosing a preset sets its cells in the property model; whenever the cell of
// "bind_output" changes, the popup shows the preset that the values match, or else "Custom", which
// brings back the values that were there before a preset was chosen.
//
// The presets come from the cell of "bind_additional", from the host's resource named after the
// widget, and from the user's file in the preferences folder, which is read again at each rebuild
// of the popup. The commands change only the user's file.
class UI_LumoPresetAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = dictionary_t;
  using ApplyFunction = std::function<void(const any_regular_t& value)>;
  using SnapshotFunction = std::function<dictionary_t()>;

  explicit UI_LumoPresetAdapter(const DeclaredRequest& request);
  ~UI_LumoPresetAdapter() override;
  static const WidgetDeclaration& Declaration();

  // The factory's binding, after the adapter is in the layout: the functions of "bind", the views
  // of "bind_additional" and "bind_output", and the first filling of the popup.
  void Bind(const DeclaredRequest& request);

  // The factory's way in: the first gives the current values as {value: {cell: value, ...}}, the
  // second sets the cells of a preset's value and updates the model. Either may be empty.
  void SetContributingFunction(SnapshotFunction function) {
    mContributingFunction = std::move(function);
  }
  void SetApplyPresetFunction(ApplyFunction function) {
    mApplyPresetFunction = std::move(function);
  }
  void SetActionCallback(ActionHandler callback) { mActionCallback = std::move(callback); }

  // The presets of "bind_additional", an array of categories. Rebuilds the popup if they differ
  // from the last ones.
  void SetPresetSet(const array_t& set);
  // Shows the preset whose cells `current` holds, with most cells; or "Custom". Ignored while a
  // preset is being applied.
  void SelectMatchingPreset(const dictionary_t& current);
  void display(const dictionary_t& current) { SelectMatchingPreset(current); }

  // Throw what the contributing and apply functions throw; the guards are cleared all the same.
  void SaveCustomState();
  void RestoreCustomState();

  // Reads the user's file and fills the popup again, keeping the selected preset if it is still
  // there. Throws bad_cast or std::out_of_range for a malformed default or resource category.
  void RebuildPresetMenu();

  // Runs a management command, and shows what it changed. Its errors pass through.
  void RunPresetCommand(presets::PresetCommand command);
  bool IsDeleteCommandDisabled() const;
  // What the commands read of the widget.
  presets::PresetWidgetState GetCommandState() const;

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

  qelui::ui::UI_NodeSharedPtr GetControlAsNode() const override { return mMainView; }

  // The widget's text under `key`, or else `fallback`, translated.
  std::string GetParameterText(name_t key, std::string_view fallback) const;
  qelcore::UTF16String GetParameterTextUTF16(name_t key, std::string_view fallback) const;

  // The user's file, whose folders this creates.
  std::u16string GetPresetFilePath() const;
  // The user's set as it is in the file, or one empty user category.
  array_t LoadUserPresetSet() const;
  array_t LoadDefaultResourcePresets() const;
  // The entry at `mSelectedIndex`, or an empty dictionary.
  dictionary_t GetSelectedPreset() const;

 protected:
  void GetImage(qelui::controls::UI_PictureSupplyMessage& message) const override;

 private:
  void ReadParameters(const ParsedParameters& params);
  void BuildControls(const DeclaredRequest& request);
  void BuildMenuButton();
  void ReadCommandTexts();

  array_t BuildMergedPresetList();
  void FillPopup(const array_t& entries);
  void Select(std::uint32_t index);
  void UpdateDeleteEntry();
  std::optional<presets::PresetCommand> CommandAt(std::uint32_t offset) const;

  void HandlePresetChange();
  void HandleMenuButtonChange();
  // Calls the apply function with `value` while the guard is up.
  void Apply(const any_regular_t& value);

  ApplyFunction mApplyPresetFunction;
  SnapshotFunction mContributingFunction;
  ActionHandler mActionCallback;
  ResourceProvider mResourceProvider;
  UI_CompositeSharedPtr mMainView;
  qelui::controls::UI_PopupSharedPtr mPopup;
  boost::intrusive_ptr<qelui::controls::UI_PictureButton> mMenuButton;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mLabel;
  mutable qelui::controls::GlyphImage mMenuGlyph{qelui::controls::ButtonGlyph::kTriangleOpen};
  int mLabelWidth = 0;
  std::uint32_t mFirstUserPresetIndex = 0;
  int mPopupWidth = 100;
  bool mCommandsInPopup = true;
  std::uint32_t mFirstCommandIndex = 0;
  bool mTrackCustomState = true;
  bool mDeleteCurrentPresetOnly = true;
  bool mDeleteDisabled = false;
  presets::PresetTexts mTexts;
  std::string mDomain;
  array_t mBindItems;
  array_t mDefaultPresetSet;
  array_t mResourcePresetSet;
  array_t mUserPresetSet;
  array_t mMergedPresetList;
  array_t mPopupEntries;
  bool mApplyingPreset = false;
  bool mSelectingPreset = false;
  std::uint32_t mSelectedIndex = 0;
  qelui::ui::UI_Node* mParentNode = nullptr;
  bool mIncludeLoadOldStylePreset = false;
  dictionary_t mCustomState;
  qelcore::UTF16String mAddPresetText;
  qelcore::UTF16String mAppendPresetText;
  qelcore::UTF16String mDeletePresetText;
  qelcore::UTF16String mLoadOldStylePresetText;
  qelcore::UTF16String mExportPresetText;
};

WidgetNode QEL_PresetAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
