#include <qelvesklumo/adaptors/buttons/ButtonFactories.h>
#include <qelvesklumo/adaptors/choices/UI_LumoButtonBarAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoButtonGroupAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoCheckboxAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoPopupAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoRadioButtonAdapter.h>
#include <qelvesklumo/adaptors/choices/UI_LumoRadioGroupAdapter.h>
#include <qelvesklumo/adaptors/containers/LayoutScript.h>
#include <qelvesklumo/adaptors/containers/StandardButtonRows.h>
#include <qelvesklumo/adaptors/containers/UI_LumoDialogAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoDividerAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoFlyoutSubViewAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoGroupBoxAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoLayoutOnlyAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoPlaceHolderAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoSubViewAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoTabContainerAdapter.h>
#include <qelvesklumo/adaptors/containers/UI_LumoTabViewAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoDisplayNumberAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoEditNumberAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoNumericEditAdapter.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoSliderAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoDisplayTextAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoStaticTextAdapter.h>
#include <qelvesklumo/adaptors/text/UI_LumoTextEditAdapter.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

constexpr WidgetTableEntry kWidgets[] = {
    {"button"_name, QEL_ButtonAdapterFactory},
    {"button_bar"_name, QEL_ButtonBarAdapterFactory},
    {"buttongroup"_name, QEL_ButtongroupAdapterFactory},
    {"cancel_row"_name, QEL_CancelRowAdapterFactory},
    {"checkbox"_name, QEL_CheckboxAdapterFactory},
    {"column"_name, QEL_ColumnAdapterFactory},
    {"dialog"_name, QEL_DialogAdapterFactory},
    {"display_number"_name, QEL_DisplayNumberAdapterFactory, QEL_DisplayNumberParameters},
    {"display_text"_name, QEL_DisplayTextAdapterFactory},
    {"edit_number"_name, QEL_EditNumberAdapterFactory, QEL_EditNumberParameters},
    {"edit_text"_name, QEL_EditTextAdapterFactory},
    {"flyout_subview"_name, QEL_FlyoutSubViewAdapterFactory},
    {"group"_name, QEL_GroupAdapterFactory},
    {"guide_consumer"_name, QEL_GuideConsumerAdapterFactory},
    {"layout_script"_name, QEL_LayoutScriptAdapterFactory},
    {"link_button"_name, QEL_LinkButtonAdapterFactory},
    {"ok_cancel_column"_name, QEL_OkCancelColumnAdapterFactory},
    {"ok_cancel_row"_name, QEL_OkCancelRowAdapterFactory},
    {"ok_row"_name, QEL_OkRowAdapterFactory},
    {"optional"_name, QEL_OptionalAdapterFactory},
    {"overlay"_name, QEL_OverlayAdapterFactory},
    {"panel"_name, QEL_PanelAdapterFactory},
    {"placeholder"_name, QEL_PlaceholderAdapterFactory},
    {"popup"_name, QEL_PopupAdapterFactory},
    {"popup_item"_name, QEL_PopupItemAdapterFactory},
    {"qel_edit_number"_name, QEL_NumericEditAdapterFactory, QEL_NumericEditParameters},
    {"radio_button"_name, QEL_RadioButtonAdapterFactory},
    {"radiogroup"_name, QEL_RadiogroupAdapterFactory},
    {"row"_name, QEL_RowAdapterFactory},
    {"separator"_name, QEL_SeparatorAdapterFactory},
    {"slider"_name, QEL_SliderAdapterFactory, QEL_SliderParameters},
    {"static_text"_name, QEL_StaticTextAdapterFactory},
    {"subview"_name, QEL_SubviewAdapterFactory},
    {"subview_root"_name, QEL_SubviewAdapterFactory},
    {"tab_group"_name, QEL_TabGroupAdapterFactory},
    {"tab_group_vertical"_name, QEL_TabGroupAdapterFactory},
    {"tab_view_legacy"_name, QEL_PanelAdapterFactory},
};

static_assert(std::ranges::is_sorted(kWidgets, {}, &WidgetTableEntry::mWidget));

}  // namespace

std::span<const WidgetTableEntry> GetWidgetFactoryTable() { return kWidgets; }

}  // namespace qelvesklumo
