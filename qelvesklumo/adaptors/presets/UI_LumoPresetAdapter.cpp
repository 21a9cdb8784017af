/*
 * Builds the preset widget from its declared parameters and ties it to the property model. The
 * constructor reads the settings, then creates the label, the popup and perhaps a menu button in
 * one row, and last reads the command texts. The factory puts the adapter into the layout and then
 * calls `Bind`, which supplies the functions that read and set cells, follows the bound cells and
 * fills the popup. Widths computed while building are shared by the popup, the button and the
 * row's frame.
 */
#include <qelvesklumo/adaptors/presets/UI_LumoPresetAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/adaptors/presets/PresetCells.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelcore::UTF16String;

constexpr float kRowHeight = 20;
constexpr int kLabelGap = 10;
constexpr int kButtonGap = 10;
// The x of 0 is a placeholder: `BuildMenuButton` replaces it once the widths of label and popup
// are known.
constexpr qelui::RectF32 kMenuButtonSize{0, 3, 14, 16};
// Added to a width that is computed from characters; the default popup width doesn't include it.
constexpr int kPopupPadding = 30;

constexpr Parameter<array_t> kBind{
    "bind"_name, kNoDefault,
    "The choices of the save dialog, each `[cells, label]`: a cell or an array of cells, which a "
    "checkbox with that label includes in the preset. Given at all, choosing a preset sets cells, "
    "and the commands can save the current values."};
constexpr Parameter<name_t> kBindAdditional{
    "bind_additional"_name, kNoDefault,
    "A cell whose array of categories, each `{name: …, items: [{name: …, value: {…}}, …]}`, gives "
    "default presets."};
constexpr Parameter<name_t> kBindOutput{
    "bind_output"_name, kNoDefault,
    "A cell whose dictionary of values selects the preset that they match."};
constexpr Parameter<dictionary_t> kLocalizationSet{
    "localization_set"_name, kNoDefault,
    "The widget's texts, each under its key: `preset_popup_name` (\"Preset:\"), "
    "`preset_popup_alt_text`, `custom_preset_name` (\"Custom\"), `user_presets_category_name` "
    "(\"User Presets\"), `menu_item_add_preset`, `menu_item_append_preset`, "
    "`menu_item_delete_current_preset`, `menu_item_delete_preset`, "
    "`menu_item_load_old_style_preset`, `menu_item_export_preset`, `file_extension` "
    "(\"presets\") and `top_folder_name` (\"Tamrel\")."};
constexpr Parameter<std::string> kDomain{
    "domain"_name, "",
    "The folder of the user's file, below the top folder. A `/` in it, or a whole `.` or `..`, "
    "becomes `_`."};
constexpr Parameter<bool> kManagementMenuButton{
    "management_menu_button"_name, false,
    "The commands sit in a menu behind a small button right of the popup, instead of at the "
    "popup's end."};
constexpr Parameter<bool> kTrackCustomState{
    "track_custom_state"_name, true,
    "Choosing \"Custom\" again brings back the values from before a preset. False disables "
    "\"Custom\"."};
constexpr Parameter<bool> kDeleteCurrentPresetOnly{
    "delete_current_preset_only"_name, true,
    "The delete command removes the selected preset, which must be one of the user's; false asks "
    "which of the user's presets to delete."};
constexpr Parameter<bool> kIncludeLoadOldStyle{
    "include_load_old_style_preset_function"_name, false,
    "Offers \"Load Old Preset...\", which hands the action `load_old_preset` to the host."};
constexpr Parameter<int> kPopupMaximumWidthChars{
    "popup_maximum_width_chars"_name, kNoDefault,
    "The popup's width, in characters; without it, or with 0, the popup is 100 pixels wide."};

constexpr ParameterInfo kParameters[] = {
    kBind,
    kBindAdditional,
    kBindOutput,
    kLocalizationSet,
    kDomain,
    kManagementMenuButton,
    kTrackCustomState,
    kDeleteCurrentPresetOnly,
    kIncludeLoadOldStyle,
    kPopupMaximumWidthChars,
};

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kTooltip,
     "\"alt\" is the tooltip of its row; its popup shows one of its own, `preset_popup_alt_text`."},
};

// Its label is its own, from "localization_set"; it reads no font, size or theme. The popup and the
// menu button take "wants_focus"; "set_default_focus" focuses the whole.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus,
               CommonStep::kLayoutRules, CommonStep::kScale},
    .mLabel = LabelKind::kOwn,
    .mMeasure = MeasureRule::kOwn,
    .mBinding = WidgetBinding::kNone,
    .mWaivers = kWaivers,
};

constexpr std::string_view kPopupAltText = "Select a preset from the list to populate the dialog";

}  // namespace

UI_LumoPresetAdapter::UI_LumoPresetAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mResourceProvider(request.token.mResourceProvider),
      mParentNode(GetViewHolder().GetTopLevelParent()) {
  // The order matters: building the controls needs the texts and `mCommandsInPopup`, and the
  // command texts depend on `mDeleteCurrentPresetOnly`. The command texts may come last because
  // the popup isn't filled before `Bind`.
  ReadParameters(request.arguments);
  BuildControls(request);
  ReadCommandTexts();
}

// Members are destroyed in reverse order of declaration, so without this reset the adapter would
// let go of its main view only after the popup, the button, the label and the menu glyph. Here its
// reference goes while they all still exist.
UI_LumoPresetAdapter::~UI_LumoPresetAdapter() { mMainView.reset(); }

void UI_LumoPresetAdapter::ReadParameters(const ParsedParameters& params) {
  mTexts = presets::PresetTexts(kLocalizationSet(params));
  mDomain = kDomain(params);
  mBindItems = kBind(params);
  mIncludeLoadOldStylePreset = kIncludeLoadOldStyle(params);
  // The parameter asks for the button, the member for the opposite: the commands are either at the
  // popup's end or behind the button, not in both places.
  mCommandsInPopup = !kManagementMenuButton(params);
  mTrackCustomState = kTrackCustomState(params);
  mDeleteCurrentPresetOnly = kDeleteCurrentPresetOnly(params);
}

// Lays out the row from left to right. With a label of 45 pixels and the default popup of 100, the
// popup starts at 55 and ends at 155; a menu button then starts at 165 and ends at 179.
void UI_LumoPresetAdapter::BuildControls(const DeclaredRequest& request) {
  mMainView = new UI_Composite(tamrel::place_row);
  mLabel = new UI_StaticText();
  mLabel->UI_SetEmitLabelGuide(true);
  mPopup = new UI_Popup(PopupType::kMenu);
  ApplyLook(*mLabel);
  ApplyLook(*mPopup);

  if (const int chars = kPopupMaximumWidthChars(request.arguments); chars > 0) {
    // If the characters take 120 pixels, the popup becomes 150 wide. A count of 0 or less keeps
    // the default of 100.
    mPopupWidth = ConvertCharWidthToPixelWidth(chars, mPopup->GetFontSize()) + kPopupPadding;
  }
  // Equal minimum and maximum fix the width, whatever the lengths of the preset names.
  mPopup->SetPopupMinimumWidth(static_cast<float>(mPopupWidth));
  mPopup->SetPopupMaximumWidth(static_cast<float>(mPopupWidth));

  mLabel->SetValue(qelcore::string::UTF8to16(mTexts("preset_popup_name"_name)));
  // Rounded up to whole pixels, so that the frame is not narrower than the text. The menu button's
  // position uses the same number.
  mLabelWidth = CeilToPixels(mLabel->GetTextWidth());
  const auto labelWidth = static_cast<float>(mLabelWidth);
  const auto popupWidth = static_cast<float>(mPopupWidth);
  mLabel->UI_SetLocalRectF({0, 0, labelWidth, kRowHeight});
  mPopup->UI_SetLocalRectF({labelWidth + kLabelGap, 0, popupWidth, kRowHeight});
  mPopup->UI_SetToolTip(GetParameterTextUTF16("preset_popup_alt_text"_name, kPopupAltText));

  mPopup->SetWantsKeyboardFocus(GetCommonParameters().mWantsFocus);
  Listen(*mPopup, &UI_LumoPresetAdapter::HandlePresetChange);

  mMainView->AddCompositeNodeFacade(mLabel, UI_Composite::Passes::kTwo);
  mMainView->AddCompositeNodeFacade(mPopup);
  // Comes after the widths are known and the composite exists, as it uses both, and before the
  // row's width, which depends on whether there is a button.
  if (!mCommandsInPopup) BuildMenuButton();
  // The 36 covers two gaps of 10 and the button's 14, with 2 to spare. Without a button only the
  // gap between label and popup is added.
  const float extra = mMenuButton ? 36 : kLabelGap;
  mMainView->UI_SetLocalRectF({0, 0, labelWidth + popupWidth + extra, kRowHeight});

  Install(request, *mMainView);
  SetupHover(*mPopup);
  if (mMenuButton) SetupHover(*mMenuButton);
  const qelcore::UTF16String identifier = GetIdentifier();
  // Each part is registered under the widget's identifier with its own ending: "x" gives
  // "x_label", "x_popup" and, if there is a button, "x_menu".
  GetViewHolder().InsertControl(identifier + u"_label", mLabel);
  GetViewHolder().InsertControl(identifier + u"_popup", mPopup);
  if (mMenuButton) GetViewHolder().InsertControl(identifier + u"_menu", mMenuButton);
}

void UI_LumoPresetAdapter::BuildMenuButton() {
  mMenuButton = new UI_PictureButton();
  mMenuButton->SetWantsKeyboardFocus(GetCommonParameters().mWantsFocus);
  qelui::RectF32 frame = kMenuButtonSize;
  // Label, popup, the gap between them and the gap before the button: 45 + 100 + 10 + 10 = 165.
  frame.x = static_cast<float>(mLabelWidth + mPopupWidth + kLabelGap + kButtonGap);
  mMenuButton->UI_SetLocalRectF(frame);
  mMenuButton->SetDisplayBorderNever(true);
  SupplyImages(*mMenuButton);
  Listen(*mMenuButton, &UI_LumoPresetAdapter::HandleMenuButtonChange);
  mMainView->AddCompositeNodeFacade(mMenuButton);
}

// Reads the command texts once; later fillings of the popup and the button's menu reuse them. The
// single delete row gets one of two texts, by whether it removes the current preset or asks for
// one.
void UI_LumoPresetAdapter::ReadCommandTexts() {
  mAddPresetText = GetParameterTextUTF16("menu_item_add_preset"_name, "Save Preset...");
  mAppendPresetText = GetParameterTextUTF16("menu_item_append_preset"_name, "Append Presets...");
  mDeletePresetText =
      mDeleteCurrentPresetOnly
          ? GetParameterTextUTF16("menu_item_delete_current_preset"_name, "Delete Current Preset")
          : GetParameterTextUTF16("menu_item_delete_preset"_name, "Delete User Preset...");
  mLoadOldStylePresetText =
      GetParameterTextUTF16("menu_item_load_old_style_preset"_name, "Load Old Preset...");
  mExportPresetText = GetParameterTextUTF16("menu_item_export_preset"_name, "Export Preset...");
}

std::string UI_LumoPresetAdapter::GetParameterText(name_t key, std::string_view fallback) const {
  return mTexts.Get(key, fallback);
}

UTF16String UI_LumoPresetAdapter::GetParameterTextUTF16(name_t key,
                                                        std::string_view fallback) const {
  return qelcore::string::UTF8to16(mTexts.Get(key, fallback));
}

std::u16string UI_LumoPresetAdapter::GetPresetFilePath() const {
  return presets::PresetFilePath({
      .topFolder = qelcore::string::UTF8to16(mTexts("top_folder_name"_name)),
      .domain = Localized(mDomain),
      .fileName = GetName() + u"." + GetParameterTextUTF16("file_extension"_name, "presets"),
  });
}

array_t UI_LumoPresetAdapter::LoadUserPresetSet() const {
  return presets::LoadUserPresetSet(GetPresetFilePath(),
                                    string_t(mTexts("user_presets_category_name"_name)));
}

array_t UI_LumoPresetAdapter::LoadDefaultResourcePresets() const {
  // Without a provider there are no resource presets, and the popup is built from the other two
  // sources. The resource is looked up by the widget's name, converted to UTF-8.
  if (!mResourceProvider) return {};
  return presets::ReadResourcePresets(mResourceProvider,
                                      name_t(qelcore::string::UTF16to8(GetName()).c_str()));
}

void UI_LumoPresetAdapter::measure(tamrel::extents_t& extents) {
  mMainView->measure(extents);
  // The label's guide, moved to where the popup begins: there the fields of other widgets begin.
  auto& guides = extents.horizontal().guide_set_m;
  // Only the first horizontal guide moves; with no guide there is nothing to move, and front() on
  // an empty set would be undefined.
  if (!guides.empty()) guides.front() += UI_Composite::kChildGap;
}

void UI_LumoPresetAdapter::place(const tamrel::place_data_t& place) {
  UI_LumoNodeAdapterBase::place(place);
  mMainView->place(place);
}

// No controller: the widget sets its cells only by applying a preset.
void UI_LumoPresetAdapter::Bind(const DeclaredRequest& request) {
  const ParsedParameters& params = request.arguments;
  const FactoryToken& token = request.token;
  AdapterTies& ties = GetTies();
  // Without "bind" both functions stay empty: presets can still be listed and selected, but
  // choosing one sets no cells and no custom state is saved.
  if (kBind.IsIn(params)) {
    // Both lambdas hold the sheet by reference, so it must outlive every call of them.
    tamrel::sheet_t& model = *GetWidgetSheets(token).propertyModel;
    SetContributingFunction([&model] { return GetContributingValue(model, {}); });
    SetApplyPresetFunction(
        [&model](const any_regular_t& value) { SetCellsFromDictionary(model, value); });
  }
  if (const auto cell = kBindAdditional.Find(params)) {
    // The callback holds a plain `this` and is registered through the adapter's own ties. Each new
    // set reaches `SetPresetSet`, which ignores one equal to the last.
    FollowCell<array_t>(ties, request, CellSheet::kLayoutFirst, *cell,
                        [this](const array_t& set) { SetPresetSet(set); });
  }
  if (const auto cell = kBindOutput.Find(params)) {
    // The widget is enabled or disabled along with the state of the cell's invariants.
    FollowInvariants(
        ties, request, [this](bool satisfied) { enable(satisfied); }, kBindOutput);
    FollowCell<dictionary_t>(
        ties, request, CellSheet::kLayoutFirst, *cell,
        [this](const dictionary_t& current) { SelectMatchingPreset(current); });
  }
  // Needed even when a preset cell is bound: `mDefaultPresetSet` starts empty, so an empty first
  // set returns early from `SetPresetSet` and fills nothing. This call also brings in the resource
  // and user presets when no cell is bound at all.
  RebuildPresetMenu();
  if (token.mActionHandler) SetActionCallback(token.mActionHandler);
}

const WidgetDeclaration& UI_LumoPresetAdapter::Declaration() { return kDeclaration; }

WidgetNode QEL_PresetAdapterFactory(const WidgetRequest& request) {
  const DeclaredRequest declared(request, kDeclaration);
  auto& adapter = CreateAdapter<UI_LumoPresetAdapter>(declared);
  // The adapter is added to the layout before `Bind`, whose callbacks can already change the popup
  // and its enabled state.
  WidgetNode node = AddLeaf(declared, adapter);
  adapter.Bind(declared);
  return node;
}

}  // namespace qelvesklumo
