#pragma once

#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "row", "column" and "overlay": they only arrange their children, whose controls go to the nearest
// ancestor that has a container.
class UI_LumoLayoutOnlyAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using UI_LumoNodeAdapterBase::UI_LumoNodeAdapterBase;

  void measure(tamrel::extents_t&) const {}
};

// "guide_consumer": takes no room, but stands in for as many guides as it is told to, so that its
// siblings align with later ones.
class UI_LumoGuideConsumerAdapter final : public UI_LumoNodeAdapterBase {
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

}  // namespace qelvesklumo
