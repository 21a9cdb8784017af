#include <qelvesklumo/adaptors/bars/UI_LumoClickViewAdapter.h>
#include <qelvesklumo/adaptors/bars/UI_LumoProgressBarAdapter.h>
#include <qelvesklumo/adaptors/bars/UI_LumoScrollBarAdapter.h>
#include <qelvesklumo/adaptors/bars/UI_LumoSearchBoxAdapter.h>
#include <qelvesklumo/adaptors/bars/UI_LumoTextCrawlAdapter.h>
#include <qelvesklumo/adaptors/bars/UI_LumoToggleAdapter.h>
#include <qelvesklumo/adaptors/buttons/ButtonFactories.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoControlLinkAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoDisclosureTriangleAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoHotTextButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoLinkButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoLockButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoTextButtonAdapter.h>
#include <qelvesklumo/adaptors/buttons/UI_LumoToggleButtonAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoButtonBarAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoButtonGroupAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoCheckboxAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoComboBoxAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoRadioButtonAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoRadioGroupAdapter.h>
#include <qelvesklumo/adaptors/containers/LayoutScript.h>
#include <qelvesklumo/adaptors/containers/StandardButtonRows.h>
#include <qelvesklumo/adaptors/containers/UI_LumoAccordionAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoArrangementAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoDialogAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoDividerAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoFlyoutSubViewAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoGroupBoxAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoLayoutOnlyAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoPlaceHolderAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoSubViewAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoTabContainerAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoTabViewAdapter.h>
#include <qelvesklumo/adaptors/lists/UI_LumoListBoxAdapter.h>
#include <qelvesklumo/adaptors/lists/UI_LumoMultiColumnTreeAdapter.h>
#include <qelvesklumo/adaptors/lists/UI_LumoSequenceListBoxAdapter.h>
#include <qelvesklumo/adaptors/menus/UI_LumoFlyoutMenuAdapter.h>
#include <qelvesklumo/adaptors/menus/UI_LumoPopupListBoxAdapter.h>
#include <qelvesklumo/adaptors/menus/UI_LumoPopupWindowAdapter.h>
#include <qelvesklumo/adaptors/modes/UI_LumoModeSwitcherAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoAnglePickerAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoBixStdEditNumberAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoComboSliderAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoDisplayNumberAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoHotTextAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoHotTextNumberAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoHotTextURLAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoNumericEditAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoSliderAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoUnitNumericEditAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_ColorSwatchPairAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoAngleAltitudePickerAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoBrushShapeAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoBrushShapePreviewAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoColorRampAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoCurvePlotAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoHistogramAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoPinSelectorAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoPreviewAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoReferencePointAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoStaticImageAdapter.h>
#include <qelvesklumo/adaptors/pictures/UI_LumoSwatchAdapter.h>
#include <qelvesklumo/adaptors/presets/UI_LumoPresetAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoDisplayTextAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoFilePickerAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoStaticTextAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoTextEditAdapter.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

constexpr WidgetTableEntry kWidgets[] = {
    {"accordion_section"_name, QEL_AccordionSectionAdapterFactory, QEL_AccordionSectionParameters,
     UI_LumoAccordionSectionAdapter::Declaration},
    {"accordion_view"_name, QEL_AccordionViewAdapterFactory, QEL_AccordionViewParameters,
     UI_LumoAccordionViewAdapter::Declaration},
    {"angle_altitude_picker"_name, QEL_AngleAltitudePickerAdapterFactory,
     QEL_AngleAltitudePickerParameters, UI_LumoAngleAltitudePickerAdapter::Declaration},
    {"angle_picker"_name, QEL_AnglePickerAdapterFactory, QEL_AnglePickerParameters,
     UI_LumoAnglePickerAdapter::Declaration},
    {"arrangement"_name, QEL_ArrangementAdapterFactory, QEL_ArrangementParameters,
     UI_LumoArrangementAdapter::Declaration},
    {"brush_shape"_name, QEL_BrushShapeAdapterFactory, QEL_BrushShapeParameters,
     UI_LumoBrushShapeAdapter::Declaration},
    {"brush_shape_preview"_name, QEL_BrushShapePreviewAdapterFactory,
     QEL_BrushShapePreviewParameters, UI_LumoBrushShapePreviewAdapter::Declaration},
    {"button"_name, QEL_ButtonAdapterFactory, QEL_ButtonParameters,
     UI_LumoTextButtonAdapter::Declaration},
    {"button_bar"_name, QEL_ButtonBarAdapterFactory, QEL_ButtonBarParameters,
     UI_LumoButtonBarAdapter::Declaration},
    {"button_view"_name, QEL_ButtonViewAdapterFactory, QEL_ButtonViewParameters,
     UI_LumoClickViewAdapter::Declaration},
    {"buttongroup"_name, QEL_ButtongroupAdapterFactory, QEL_ButtongroupParameters,
     UI_LumoButtonGroupAdapter::Declaration},
    {"cancel_row"_name, QEL_CancelRowAdapterFactory, QEL_CancelRowParameters,
     QEL_CancelRowDeclaration},
    {"checkbox"_name, QEL_CheckboxAdapterFactory, QEL_CheckboxParameters,
     UI_LumoCheckboxAdapter::Declaration},
    {"color_ramp"_name, QEL_ColorRampAdapterFactory, QEL_ColorRampParameters,
     UI_LumoColorRampAdapter::Declaration},
    {"column"_name, QEL_ColumnAdapterFactory, QEL_LayoutOnlyParameters,
     UI_LumoColumnAdapter::Declaration},
    {"combo_slider"_name, QEL_ComboSliderAdapterFactory, QEL_ComboSliderParameters,
     UI_LumoComboSliderAdapter::Declaration},
    {"combobox"_name, QEL_ComboBoxAdapterFactory, QEL_ComboBoxParameters,
     UI_LumoComboBoxAdapter::Declaration},
    {"controllink"_name, QEL_ControllinkAdapterFactory, QEL_ControllinkParameters,
     UI_LumoControlLinkAdapter::Declaration},
    {"curveplot"_name, QEL_CurveplotAdapterFactory, QEL_CurveplotParameters,
     UI_LumoCurvePlotAdapter::Declaration},
    {"dialog"_name, QEL_DialogAdapterFactory, QEL_DialogParameters,
     UI_LumoDialogAdapter::Declaration},
    {"display_number"_name, QEL_DisplayNumberAdapterFactory, QEL_DisplayNumberParameters,
     UI_LumoDisplayNumberAdapter::Declaration},
    {"display_text"_name, QEL_DisplayTextAdapterFactory, QEL_DisplayTextParameters,
     UI_LumoDisplayTextAdapter::Declaration},
    {"edit_number"_name, QEL_EditNumberAdapterFactory, QEL_EditNumberParameters,
     UI_LumoBixStdEditNumberAdapter::Declaration},
    {"edit_text"_name, QEL_EditTextAdapterFactory, QEL_EditTextParameters,
     UI_LumoTextEditAdapter::Declaration},
    {"file_picker"_name, QEL_FilePickerAdapterFactory, QEL_FilePickerParameters,
     UI_LumoFilePickerAdapter::Declaration},
    {"flyout_menu"_name, QEL_FlyoutMenuAdapterFactory, QEL_FlyoutMenuParameters,
     UI_LumoFlyoutMenuAdapter::Declaration},
    {"flyout_subview"_name, QEL_FlyoutSubViewAdapterFactory, QEL_FlyoutSubViewParameters,
     UI_LumoFlyoutSubViewAdapter::Declaration},
    {"group"_name, QEL_GroupAdapterFactory, QEL_GroupParameters,
     UI_LumoGroupBoxAdapter::Declaration},
    {"guide_consumer"_name, QEL_GuideConsumerAdapterFactory, QEL_GuideConsumerParameters,
     UI_LumoGuideConsumerAdapter::Declaration},
    {"histogram"_name, QEL_HistogramAdapterFactory, QEL_HistogramParameters,
     UI_LumoHistogramAdapter::Declaration},
    {"hot_text_url"_name, QEL_HotTextUrlAdapterFactory, QEL_HotTextUrlParameters,
     UI_LumoHotTextURLAdapter::Declaration},
    {"image"_name, QEL_ImageAdapterFactory, QEL_ImageParameters,
     UI_LumoStaticImageAdapter::Declaration},
    {"inline_edit_number"_name, QEL_InlineEditNumberAdapterFactory, QEL_InlineEditNumberParameters,
     UI_LumoHotTextNumberAdapter::Declaration},
    {"inline_edit_text"_name, QEL_InlineEditTextAdapterFactory, QEL_InlineEditTextParameters,
     UI_LumoHotTextAdapter::Declaration},
    {"knob"_name, QEL_KnobAdapterFactory, QEL_KnobParameters, UI_LumoKnobAdapter::Declaration},
    {"layout_script"_name, QEL_LayoutScriptAdapterFactory, QEL_LayoutScriptParameters,
     QEL_LayoutScriptDeclaration},
    {"link"_name, QEL_LinkAdapterFactory, QEL_LinkParameters,
     UI_LumoLinkButtonAdapter::Declaration},
    {"link_button"_name, QEL_LinkButtonAdapterFactory, QEL_LinkButtonParameters,
     UI_LumoHotTextButtonAdapter::Declaration},
    {"list"_name, QEL_ListAdapterFactory, QEL_ListParameters, UI_LumoListBoxAdapter::Declaration},
    {"list_box"_name, QEL_MultiColumnTreeAdapterFactory, QEL_MultiColumnTreeParameters,
     UI_LumoMultiColumnTreeAdapter::Declaration},
    {"list_control"_name, QEL_MultiColumnTreeAdapterFactory, QEL_MultiColumnTreeParameters,
     UI_LumoMultiColumnTreeAdapter::Declaration},
    {"mode_switcher"_name, QEL_ModeSwitcherAdapterFactory, QEL_ModeSwitcherParameters,
     UI_LumoModeSwitcherAdapter::Declaration},
    {"multicolumn_tree"_name, QEL_MultiColumnTreeAdapterFactory, QEL_MultiColumnTreeParameters,
     UI_LumoMultiColumnTreeAdapter::Declaration},
    {"ok_cancel_column"_name, QEL_OkCancelColumnAdapterFactory, QEL_OkCancelRowParameters,
     QEL_OkCancelRowDeclaration},
    {"ok_cancel_row"_name, QEL_OkCancelRowAdapterFactory, QEL_OkCancelRowParameters,
     QEL_OkCancelRowDeclaration},
    {"ok_row"_name, QEL_OkRowAdapterFactory, QEL_OkRowParameters, QEL_OkRowDeclaration},
    {"optional"_name, QEL_OptionalAdapterFactory, QEL_PanelParameters,
     UI_LumoTabViewAdapter::Declaration},
    {"overlay"_name, QEL_OverlayAdapterFactory, QEL_LayoutOnlyParameters,
     UI_LumoOverlayAdapter::Declaration},
    {"panel"_name, QEL_PanelAdapterFactory, QEL_PanelParameters,
     UI_LumoTabViewAdapter::Declaration},
    {"pin_selector"_name, QEL_PinSelectorAdapterFactory, QEL_PinSelectorParameters,
     UI_LumoPinSelectorAdapter::Declaration},
    {"placeholder"_name, QEL_PlaceholderAdapterFactory, QEL_PlaceholderParameters,
     UI_LumoPlaceHolderAdapter::Declaration},
    {"popup"_name, QEL_PopupAdapterFactory, QEL_PopupParameters, UI_LumoPopupAdapter::Declaration},
    {"popup_item"_name, QEL_PopupItemAdapterFactory, QEL_PopupItemParameters},
    {"popup_listbox"_name, QEL_PopupListboxAdapterFactory, QEL_PopupListboxParameters,
     UI_LumoPopupListBoxAdapter::Declaration},
    {"popup_window"_name, QEL_PopupWindowAdapterFactory, QEL_PopupWindowParameters,
     UI_LumoPopupWindowAdapter::Declaration},
    {"preset"_name, QEL_PresetAdapterFactory, QEL_PresetParameters,
     UI_LumoPresetAdapter::Declaration},
    {"preview"_name, QEL_PreviewAdapterFactory, QEL_PreviewParameters,
     UI_LumoPreviewAdapter::Declaration},
    {"progress_bar"_name, QEL_ProgressBarAdapterFactory, QEL_ProgressBarParameters,
     UI_LumoProgressBarAdapter::Declaration},
    {"qel_edit_number"_name, QEL_NumericEditAdapterFactory, QEL_NumericEditParameters,
     UI_LumoNumericEditAdapter::Declaration},
    {"qel_lock_button"_name, QEL_LockButtonAdapterFactory, QEL_LockButtonParameters,
     UI_LumoLockButtonAdapter::Declaration},
    {"qel_scroll_bar"_name, QEL_ScrollBarAdapterFactory, QEL_ScrollBarParameters,
     UI_LumoScrollBarAdapter::Declaration},
    {"qel_text_crawl"_name, QEL_TextCrawlAdapterFactory, QEL_TextCrawlParameters,
     UI_LumoTextCrawlAdapter::Declaration},
    {"radio_button"_name, QEL_RadioButtonAdapterFactory, QEL_RadioButtonParameters,
     UI_LumoRadioButtonAdapter::Declaration},
    {"radiogroup"_name, QEL_RadiogroupAdapterFactory, QEL_RadiogroupParameters,
     UI_LumoRadioGroupAdapter::Declaration},
    {"ref_point"_name, QEL_RefPointAdapterFactory, QEL_RefPointParameters,
     UI_LumoReferencePointAdapter::Declaration},
    {"reveal"_name, QEL_RevealAdapterFactory, QEL_RevealParameters,
     UI_LumoDisclosureTriangleAdapter::Declaration},
    {"row"_name, QEL_RowAdapterFactory, QEL_LayoutOnlyParameters, UI_LumoRowAdapter::Declaration},
    {"search_box"_name, QEL_SearchBoxAdapterFactory, QEL_SearchBoxParameters,
     UI_LumoSearchBoxAdapter::Declaration},
    {"separator"_name, QEL_SeparatorAdapterFactory, QEL_SeparatorParameters,
     UI_LumoDividerAdapter::Declaration},
    {"sequence_list"_name, QEL_SequenceListAdapterFactory, QEL_SequenceListParameters,
     UI_LumoSequenceListBoxAdapter::Declaration},
    {"sft_tree"_name, QEL_MultiColumnTreeAdapterFactory, QEL_MultiColumnTreeParameters,
     UI_LumoMultiColumnTreeAdapter::Declaration},
    {"slider"_name, QEL_SliderAdapterFactory, QEL_SliderParameters,
     UI_LumoSliderAdapter::Declaration},
    {"spin_button"_name, QEL_ScrollBarAdapterFactory, QEL_ScrollBarParameters,
     UI_LumoScrollBarAdapter::Declaration},
    {"static_text"_name, QEL_StaticTextAdapterFactory, QEL_StaticTextParameters,
     UI_LumoStaticTextAdapter::Declaration},
    {"subview"_name, QEL_SubviewAdapterFactory, QEL_SubviewParameters,
     UI_LumoSubViewAdapter::Declaration},
    {"subview_root"_name, QEL_SubviewAdapterFactory, QEL_SubviewParameters,
     UI_LumoSubViewAdapter::Declaration},
    {"swatch"_name, QEL_SwatchAdapterFactory, QEL_SwatchParameters,
     UI_LumoSwatchAdapter::Declaration},
    {"swatch_pair"_name, QEL_ColorSwatchPairAdapterFactory, QEL_ColorSwatchPairParameters,
     UI_ColorSwatchPairAdapter::Declaration},
    {"tab_group"_name, QEL_TabGroupAdapterFactory, QEL_TabGroupParameters,
     UI_LumoTabContainerAdapter::Declaration},
    {"tab_group_vertical"_name, QEL_TabGroupAdapterFactory, QEL_VerticalTabGroupParameters,
     UI_LumoTabContainerAdapter::VerticalDeclaration},
    {"tab_view_legacy"_name, QEL_PanelAdapterFactory, QEL_PanelParameters,
     UI_LumoTabViewAdapter::Declaration},
    {"toggle_button"_name, QEL_ToggleButtonAdapterFactory, QEL_ToggleButtonParameters,
     UI_LumoToggleButtonAdapter::Declaration},
    {"toggler"_name, QEL_ToggleAdapterFactory, QEL_ToggleParameters,
     UI_LumoToggleAdapter::Declaration},
    {"unit_edit_number"_name, QEL_UnitEditNumberAdapterFactory, QEL_UnitEditNumberParameters,
     UI_LumoUnitNumericEditAdapter::Declaration},
};

static_assert(std::ranges::is_sorted(kWidgets, {}, &WidgetTableEntry::mWidget));

}  // namespace

std::span<const WidgetTableEntry> GetWidgetFactoryTable() { return kWidgets; }

}  // namespace qelvesklumo
