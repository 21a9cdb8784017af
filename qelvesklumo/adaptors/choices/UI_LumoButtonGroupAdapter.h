#pragma once

#include <qelui/controls/UI_ButtonGroup.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "buttongroup": a panel that holds its children in a row. It binds no cell.
class UI_LumoButtonGroupAdapter : public UI_LumoNodeAdapterBase {
 public:
  static constexpr Parameter<bool> kShowBorder{"show_border"_name, false, "An outline."};

  explicit UI_LumoButtonGroupAdapter(const WidgetRequest& request);

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  virtual void measure(tamrel::extents_t& extents) const;

 protected:
  UI_LumoButtonGroupAdapter(const WidgetRequest& request,
                            boost::intrusive_ptr<qelui::controls::UI_ButtonGroup> group);

  static bool ShowsBorder(const dictionary_t& params);

  // With the spacing that the layout theme has for `container`, and without margins.
  tamrel::layout_attributes_t MakeAttributes(name_t container,
                                             tamrel::layout_placement_t placement) const;

 private:
  boost::intrusive_ptr<qelui::controls::UI_ButtonGroup> mButtonGroup;
};

WidgetNode QEL_ButtongroupAdapterFactory(const WidgetRequest& request);
ParameterList QEL_ButtongroupParameters();

}  // namespace qelvesklumo
