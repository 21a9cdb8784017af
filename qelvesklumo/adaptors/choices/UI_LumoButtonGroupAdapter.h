#pragma once

#include <qelui/controls/UI_ButtonGroup.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "buttongroup": a panel that holds its children in a row. It binds no cell.
class UI_LumoButtonGroupAdapter : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoButtonGroupAdapter(const WidgetRequest& request);

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  virtual void measure(tamrel::extents_t& extents) const;

 protected:
  UI_LumoButtonGroupAdapter(const WidgetRequest& request,
                            boost::intrusive_ptr<qelui::controls::UI_ButtonGroup> group);

 private:
  boost::intrusive_ptr<qelui::controls::UI_ButtonGroup> mButtonGroup;
};

// "radiogroup": a panel that holds its children in a column, and whose radio buttons exclude one
// another. Each of them binds the cell itself.
class UI_LumoRadioGroupAdapter final : public UI_LumoButtonGroupAdapter {
 public:
  explicit UI_LumoRadioGroupAdapter(const WidgetRequest& request);

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents) const override;

 private:
  tamrel::side_pair_t mHorizontalFrame;
  tamrel::side_pair_t mVerticalFrame;
};

WidgetNode QEL_ButtongroupAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_RadiogroupAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
