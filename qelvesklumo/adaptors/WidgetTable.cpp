/*
 * Holds the constant table that leads from a widget's name to the function that makes it and the
 * function that describes it. Entries come in two forms: Declared takes both functions from
 * DeclaredWidget, for an adapter class that is only named here, while a braced entry names a
 * factory and a declaration of its own. The table stores pointers and calls none of the functions.
 * A new widget needs an entry at its sorted place and, with Declared, a forward declaration here
 * and an instantiation in the adapter's own file.
 */
#include <qelvesklumo/adaptors/WidgetTable.h>

#include <qelvesklumo/adaptors/bars/UI_LumoClickViewAdapter.h>
#include <qelvesklumo/adaptors/buttons/ButtonFactories.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoControlLinkAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoHotTextButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoTextButtonAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoButtonGroupAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoRadioGroupAdapter.h>
#include <qelvesklumo/adaptors/containers/LayoutScript.h>
#include <qelvesklumo/adaptors/containers/StandardButtonRows.h>
#include <qelvesklumo/adaptors/containers/UI_LumoDialogAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoGroupBoxAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoLayoutOnlyAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoSubViewAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoTabContainerAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoTabViewAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoPreviewAdapter.h>
#include <qelvesklumo/adaptors/presets/UI_LumoPresetAdapter.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>

#include <algorithm>

namespace qelvesklumo {

// The adapters of the declared widgets. The table takes only what DeclaredWidget gives of each,
// which the adapter's own file instantiates.
class UI_ColorSwatchPairAdapter;
class UI_LumoAccordionSectionAdapter;
class UI_LumoAccordionViewAdapter;
class UI_LumoAngleAltitudePickerAdapter;
class UI_LumoAnglePickerAdapter;
class UI_LumoArrangementAdapter;
// Behind "edit_number". The similar names "qel_edit_number" and "unit_edit_number" lead to
// UI_LumoNumericEditAdapter and UI_LumoUnitNumericEditAdapter, so a change made here does not
// reach them.
class UI_LumoBixStdEditNumberAdapter;
class UI_LumoBrushShapeAdapter;
class UI_LumoBrushShapePreviewAdapter;
class UI_LumoButtonBarAdapter;
class UI_LumoCheckboxAdapter;
class UI_LumoColorRampAdapter;
class UI_LumoComboBoxAdapter;
class UI_LumoComboSliderAdapter;
class UI_LumoCurvePlotAdapter;
// Behind the name "reveal".
class UI_LumoDisclosureTriangleAdapter;
class UI_LumoDisplayNumberAdapter;
class UI_LumoDisplayTextAdapter;
// Behind the name "separator".
class UI_LumoDividerAdapter;
class UI_LumoFilePickerAdapter;
class UI_LumoFlyoutMenuAdapter;
class UI_LumoFlyoutSubViewAdapter;
class UI_LumoHistogramAdapter;
// Behind "inline_edit_text", as the number variant below is behind "inline_edit_number". Only the
// URL variant has a widget name that begins with "hot_text".
class UI_LumoHotTextAdapter;
class UI_LumoHotTextNumberAdapter;
class UI_LumoHotTextURLAdapter;
class UI_LumoKnobAdapter;
// Behind "link". The name "link_button" belongs to UI_LumoHotTextButtonAdapter, which has a
// factory of its own in the table.
class UI_LumoLinkButtonAdapter;
// Behind "list" only. The name "list_box" leads to UI_LumoMultiColumnTreeAdapter.
class UI_LumoListBoxAdapter;
class UI_LumoLockButtonAdapter;
class UI_LumoModeSwitcherAdapter;
// Serves four names: "list_box", "list_control", "multicolumn_tree" and "sft_tree". They share one
// factory and one declaration, so a parameter added or changed for one of them changes for all
// four.
class UI_LumoMultiColumnTreeAdapter;
class UI_LumoNumericEditAdapter;
class UI_LumoPinSelectorAdapter;
class UI_LumoPlaceHolderAdapter;
class UI_LumoPopupListBoxAdapter;
class UI_LumoPopupWindowAdapter;
class UI_LumoProgressBarAdapter;
class UI_LumoRadioButtonAdapter;
class UI_LumoReferencePointAdapter;
// Serves both "qel_scroll_bar" and "spin_button", with the same parameters for each.
class UI_LumoScrollBarAdapter;
class UI_LumoSearchBoxAdapter;
class UI_LumoSequenceListBoxAdapter;
class UI_LumoSliderAdapter;
class UI_LumoStaticImageAdapter;
class UI_LumoStaticTextAdapter;
class UI_LumoSwatchAdapter;
class UI_LumoTextCrawlAdapter;
// Behind "edit_text", with the words of the class name the other way round.
class UI_LumoTextEditAdapter;
// Behind "toggler", while "toggle_button" is the class below.
class UI_LumoToggleAdapter;
class UI_LumoToggleButtonAdapter;
class UI_LumoUnitNumericEditAdapter;

namespace {

// A widget whose factory is the one that its declaration implies.
template <typename Adapter>
constexpr WidgetTableEntry Declared(name_t widget) {
  // Takes only the addresses of the two functions, which needs their declarations and not their
  // bodies. An adapter whose own file lacks the line that instantiates DeclaredWidget therefore
  // still compiles here, and the error shows when the library is linked.
  return {widget, DeclaredWidget<Adapter>::Make, DeclaredWidget<Adapter>::Declaration};
}

// Several names may share functions, so check the neighbors before changing one. "subview" and
// "subview_root" are the same in both functions, as are "panel" and "tab_view_legacy". "optional"
// has its own factory but the declaration of "panel". "tab_group" and "tab_group_vertical" share a
// factory and differ in their declarations, while "ok_cancel_column" has its own factory and the
// declaration of "ok_cancel_row".
constexpr WidgetTableEntry kWidgets[] = {
    Declared<UI_LumoAccordionSectionAdapter>("accordion_section"_name),
    Declared<UI_LumoAccordionViewAdapter>("accordion_view"_name),
    Declared<UI_LumoAngleAltitudePickerAdapter>("angle_altitude_picker"_name),
    Declared<UI_LumoAnglePickerAdapter>("angle_picker"_name),
    Declared<UI_LumoArrangementAdapter>("arrangement"_name),
    Declared<UI_LumoBrushShapeAdapter>("brush_shape"_name),
    Declared<UI_LumoBrushShapePreviewAdapter>("brush_shape_preview"_name),
    {"button"_name, QEL_ButtonAdapterFactory, UI_LumoTextButtonAdapter::Declaration},
    Declared<UI_LumoButtonBarAdapter>("button_bar"_name),
    {"button_view"_name, QEL_ButtonViewAdapterFactory, UI_LumoClickViewAdapter::Declaration},
    {"buttongroup"_name, QEL_ButtongroupAdapterFactory, UI_LumoButtonGroupAdapter::Declaration},
    {"cancel_row"_name, QEL_CancelRowAdapterFactory, QEL_CancelRowDeclaration},
    Declared<UI_LumoCheckboxAdapter>("checkbox"_name),
    Declared<UI_LumoColorRampAdapter>("color_ramp"_name),
    {"column"_name, QEL_ColumnAdapterFactory, UI_LumoColumnAdapter::Declaration},
    Declared<UI_LumoComboSliderAdapter>("combo_slider"_name),
    Declared<UI_LumoComboBoxAdapter>("combobox"_name),
    {"controllink"_name, QEL_ControllinkAdapterFactory, UI_LumoControlLinkAdapter::Declaration},
    Declared<UI_LumoCurvePlotAdapter>("curveplot"_name),
    {"dialog"_name, QEL_DialogAdapterFactory, UI_LumoDialogAdapter::Declaration},
    Declared<UI_LumoDisplayNumberAdapter>("display_number"_name),
    Declared<UI_LumoDisplayTextAdapter>("display_text"_name),
    Declared<UI_LumoBixStdEditNumberAdapter>("edit_number"_name),
    Declared<UI_LumoTextEditAdapter>("edit_text"_name),
    Declared<UI_LumoFilePickerAdapter>("file_picker"_name),
    Declared<UI_LumoFlyoutMenuAdapter>("flyout_menu"_name),
    Declared<UI_LumoFlyoutSubViewAdapter>("flyout_subview"_name),
    {"group"_name, QEL_GroupAdapterFactory, UI_LumoGroupBoxAdapter::Declaration},
    {"guide_consumer"_name, QEL_GuideConsumerAdapterFactory,
     UI_LumoGuideConsumerAdapter::Declaration},
    Declared<UI_LumoHistogramAdapter>("histogram"_name),
    Declared<UI_LumoHotTextURLAdapter>("hot_text_url"_name),
    Declared<UI_LumoStaticImageAdapter>("image"_name),
    Declared<UI_LumoHotTextNumberAdapter>("inline_edit_number"_name),
    Declared<UI_LumoHotTextAdapter>("inline_edit_text"_name),
    Declared<UI_LumoKnobAdapter>("knob"_name),
    {"layout_script"_name, QEL_LayoutScriptAdapterFactory, QEL_LayoutScriptDeclaration},
    Declared<UI_LumoLinkButtonAdapter>("link"_name),
    {"link_button"_name, QEL_LinkButtonAdapterFactory, UI_LumoHotTextButtonAdapter::Declaration},
    Declared<UI_LumoListBoxAdapter>("list"_name),
    Declared<UI_LumoMultiColumnTreeAdapter>("list_box"_name),
    Declared<UI_LumoMultiColumnTreeAdapter>("list_control"_name),
    Declared<UI_LumoModeSwitcherAdapter>("mode_switcher"_name),
    Declared<UI_LumoMultiColumnTreeAdapter>("multicolumn_tree"_name),
    {"ok_cancel_column"_name, QEL_OkCancelColumnAdapterFactory, QEL_OkCancelRowDeclaration},
    {"ok_cancel_row"_name, QEL_OkCancelRowAdapterFactory, QEL_OkCancelRowDeclaration},
    {"ok_row"_name, QEL_OkRowAdapterFactory, QEL_OkRowDeclaration},
    {"optional"_name, QEL_OptionalAdapterFactory, UI_LumoTabViewAdapter::Declaration},
    {"overlay"_name, QEL_OverlayAdapterFactory, UI_LumoOverlayAdapter::Declaration},
    {"panel"_name, QEL_PanelAdapterFactory, UI_LumoTabViewAdapter::Declaration},
    Declared<UI_LumoPinSelectorAdapter>("pin_selector"_name),
    Declared<UI_LumoPlaceHolderAdapter>("placeholder"_name),
    {"popup"_name, QEL_PopupAdapterFactory, UI_LumoPopupAdapter::Declaration},
    {"popup_item"_name, QEL_PopupItemAdapterFactory, GetPopupItemDeclaration},
    Declared<UI_LumoPopupListBoxAdapter>("popup_listbox"_name),
    Declared<UI_LumoPopupWindowAdapter>("popup_window"_name),
    {"preset"_name, QEL_PresetAdapterFactory, UI_LumoPresetAdapter::Declaration},
    {"preview"_name, QEL_PreviewAdapterFactory, UI_LumoPreviewAdapter::Declaration},
    Declared<UI_LumoProgressBarAdapter>("progress_bar"_name),
    Declared<UI_LumoNumericEditAdapter>("qel_edit_number"_name),
    Declared<UI_LumoLockButtonAdapter>("qel_lock_button"_name),
    Declared<UI_LumoScrollBarAdapter>("qel_scroll_bar"_name),
    Declared<UI_LumoTextCrawlAdapter>("qel_text_crawl"_name),
    Declared<UI_LumoRadioButtonAdapter>("radio_button"_name),
    {"radiogroup"_name, QEL_RadiogroupAdapterFactory, UI_LumoRadioGroupAdapter::Declaration},
    Declared<UI_LumoReferencePointAdapter>("ref_point"_name),
    Declared<UI_LumoDisclosureTriangleAdapter>("reveal"_name),
    {"row"_name, QEL_RowAdapterFactory, UI_LumoRowAdapter::Declaration},
    Declared<UI_LumoSearchBoxAdapter>("search_box"_name),
    Declared<UI_LumoDividerAdapter>("separator"_name),
    Declared<UI_LumoSequenceListBoxAdapter>("sequence_list"_name),
    Declared<UI_LumoMultiColumnTreeAdapter>("sft_tree"_name),
    Declared<UI_LumoSliderAdapter>("slider"_name),
    Declared<UI_LumoScrollBarAdapter>("spin_button"_name),
    Declared<UI_LumoStaticTextAdapter>("static_text"_name),
    {"subview"_name, QEL_SubviewAdapterFactory, UI_LumoSubViewAdapter::Declaration},
    {"subview_root"_name, QEL_SubviewAdapterFactory, UI_LumoSubViewAdapter::Declaration},
    Declared<UI_LumoSwatchAdapter>("swatch"_name),
    Declared<UI_ColorSwatchPairAdapter>("swatch_pair"_name),
    {"tab_group"_name, QEL_TabGroupAdapterFactory, UI_LumoTabContainerAdapter::Declaration},
    {"tab_group_vertical"_name, QEL_TabGroupAdapterFactory,
     UI_LumoTabContainerAdapter::VerticalDeclaration},
    {"tab_view_legacy"_name, QEL_PanelAdapterFactory, UI_LumoTabViewAdapter::Declaration},
    Declared<UI_LumoToggleButtonAdapter>("toggle_button"_name),
    Declared<UI_LumoToggleAdapter>("toggler"_name),
    Declared<UI_LumoUnitNumericEditAdapter>("unit_edit_number"_name),
};

// Stops the build when an entry is out of order, so readers of the table can rely on the order. An
// underscore sorts before the lowercase letters: "button_view" precedes "buttongroup", and
// "toggle_button" precedes "toggler". Equal neighbors pass too, so this does not detect a name
// that is entered twice.
static_assert(std::ranges::is_sorted(kWidgets, {}, &WidgetTableEntry::mWidget));

}  // namespace

// The span refers to a constant array with static storage, so it may be kept and nobody has to
// free it.
std::span<const WidgetTableEntry> GetWidgetFactoryTable() { return kWidgets; }

}  // namespace qelvesklumo
