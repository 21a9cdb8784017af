#include <qelvesklumo/view/widget/FactorySteps.h>

#include <qelui/controls/UI_Checkbox.h>
#include <qelui/ui/CustomSettings.h>
#include <qelvesklumo/view/Preferences.h>
#include <qelvesklumo/view/widget/ThemeMetrics.h>
#include <qelvesklumo/library/layout/layout_parameters.hpp>

namespace qelvesklumo {

WidgetNode add_widget_placeable(const WidgetRequest& request, tamrel::poly_placeable_t& placeable,
                                tamrel::layout_attributes_t attributes, bool isContainer,
                                std::u16string_view identifier) {
  UI_LumoViewHolder& view = request.View();
  tamrel::apply_layout_parameters(attributes, request.params);
  return {
      .mLayoutPosition =
          view.GetLumoEngine().add_placeable(request.parent.mLayoutPosition, attributes,
                                             isContainer, placeable, request.parent.mReverse),
      .mReverse = value_or(request.params, "reverse"_name, false),
      .mCreatesContainer = attributes.creates_container_m,
      .mIdentifier = attributes.creates_container_m ? identifier : std::u16string_view(),
      .mParent = request.parent.SharedCopy(),
  };
}

void AddKeyHandler(const WidgetRequest& request, WidgetNode& node,
                   tamrel::keyboard_t::position_t parent, tamrel::poly_key_handler_t handler) {
  node.mKeyboardPosition =
      tamrel::attach_key_handler(request.View().GetAssemblage(), parent, std::move(handler));
}

tamrel::layout_attributes_t ContainerAttributes(tamrel::layout_placement_t placement, int margin) {
  tamrel::layout_attributes_t attributes;
  attributes.placement_m = placement;
  attributes.set_margin(margin);
  return attributes;
}

void ApplyThemeToLayoutAttributes(const UI_LumoNodeAdapterBase& adapter, name_t container,
                                  tamrel::layout_attributes_t& attributes) {
  const bool themesEveryWidget =
      adapter.GetUseVantorPolicy() ||
      qelui::ui::IsCustomSettingOn(APPLY_MARGIN_AND_SPACING_TO_NONCREATING_CONTROLS);
  if (!themesEveryWidget && !attributes.creates_container_m) return;

  const CommonParameters& common = adapter.GetCommonParameters();
  const ThemeMetrics metrics(adapter.GetViewHolder().GetLayoutTheme(), container,
                             common.mSpacingOverride);
  metrics.ApplySpacing(attributes);
  if (attributes.creates_container_m) metrics.ApplyMargins(attributes);
  if (common.mIndentSteps > 0) {
    const float step = qelui::controls::UI_Checkbox::GetDefaultChildIndent();
    attributes.indent_m = tamrel::to_integer(step * static_cast<float>(common.mIndentSteps));
  }
}

}  // namespace qelvesklumo
