#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// The base of the widgets that only arrange their children, whose controls go to the nearest
// ancestor that has a container.
class UI_LumoLayoutOnlyAdapter : public UI_LumoNodeAdapterBase {
 public:
  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& /*extents*/) const {}

 protected:
  UI_LumoLayoutOnlyAdapter(const WidgetRequest& request, tamrel::layout_placement_t placement);

 private:
  name_t mWidget;
  tamrel::layout_placement_t mPlacement;
};

// "row".
class UI_LumoRowAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoRowAdapter(const WidgetRequest& request)
      : UI_LumoLayoutOnlyAdapter(request, tamrel::place_row) {}
};

// "column".
class UI_LumoColumnAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoColumnAdapter(const WidgetRequest& request)
      : UI_LumoLayoutOnlyAdapter(request, tamrel::place_column) {}
};

// "overlay".
class UI_LumoOverlayAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoOverlayAdapter(const WidgetRequest& request)
      : UI_LumoLayoutOnlyAdapter(request, tamrel::place_overlay) {}
};

// "guide_consumer": takes no room, but stands in for as many guides as it is told to, so that its
// siblings align with later ones.
class UI_LumoGuideConsumerAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoGuideConsumerAdapter(const WidgetRequest& request);

  // Throws std::length_error if a count is negative.
  void measure(tamrel::extents_t& extents) const;

 private:
  int mHorizontalGuides;
  int mVerticalGuides;
};

WidgetNode QEL_RowAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_ColumnAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_OverlayAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_GuideConsumerAdapterFactory(const WidgetRequest& request);
ParameterList QEL_LayoutOnlyParameters();
ParameterList QEL_GuideConsumerParameters();

}  // namespace qelvesklumo
