#pragma once

#include <qelui/controls/UI_ButtonGroup.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

namespace qelvesklumo {

// "buttongroup": a panel that holds its children in a row. It binds no cell.
class UI_LumoButtonGroupAdapter : public UI_LumoNodeAdapterBase {
 public:
  static constexpr auto kShowBorder = shared::kShowBorder.WithDefault(
      false, "An outline. Add a `margin` to keep it off the buttons.");
  // A group's declaration, with its own parameters and the member that keeps its control: it holds
  // its children, binds no cell and takes neither a label, nor the keyboard, nor a look.
  static constexpr WidgetDeclaration GroupDeclaration(ParameterList parameters,
                                                      std::string_view member) {
    return {
        .mParameters = parameters,
        .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kScale,
                   CommonStep::kLayoutRules},
        .mMeasure = MeasureRule::kLocalRect,
        .mItems = ItemSource::kChildren,
        .mBinding = WidgetBinding::kNone,
        .mControlMember = member,
    };
  }

  explicit UI_LumoButtonGroupAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  virtual void measure(tamrel::extents_t& extents) const;

 protected:
  UI_LumoButtonGroupAdapter(const DeclaredRequest& request,
                            boost::intrusive_ptr<qelui::controls::UI_ButtonGroup> group);

  // With the spacing that the layout theme has for `container`, and without margins.
  tamrel::layout_attributes_t MakeAttributes(name_t container,
                                             tamrel::layout_placement_t placement) const;

 private:
  boost::intrusive_ptr<qelui::controls::UI_ButtonGroup> mButtonGroup;
};

WidgetNode QEL_ButtongroupAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
