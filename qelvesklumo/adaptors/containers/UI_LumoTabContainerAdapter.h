#pragma once

#include <qelui/controls/UI_TabContainer.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <vector>

namespace qelvesklumo {

// "tab_group" and "tab_group_vertical": a tab and an empty page for each of the "items", whose
// value the cell holds while it is selected. The widget's "panel" children fill the pages.
class UI_LumoTabContainerAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  // Throws bad_cast or std::out_of_range unless each item has a string "name" and a "value".
  explicit UI_LumoTabContainerAdapter(const DeclaredRequest& request);
  // Those of "tab_group" and of "tab_group_vertical".
  static const WidgetDeclaration& Declaration();
  static const WidgetDeclaration& VerticalDeclaration();

  bool IsVertical() const;

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents) const;

 private:
  qelui::controls::UI_TabViewSharedPtr MakeItemPage(const dictionary_t& item);

  // A value that no item has leaves the selection as it is.
  void Show(const any_regular_t& value) override;
  void HandleTabChanged();

  boost::intrusive_ptr<qelui::controls::UI_TabContainerBase> mTabContainer;
  std::vector<any_regular_t> mItemValues;
};

WidgetNode QEL_TabGroupAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
