#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/library/expression/line_position.hpp>

namespace qelvesklumo {

// The base of the widgets that only arrange their children, whose controls go to the nearest
// ancestor that has a container. They have no control, so no common step reaches them.
class UI_LumoLayoutOnlyAdapter : public UI_LumoNodeAdapterBase {
 public:
  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& /*extents*/) const {}

 protected:
  UI_LumoLayoutOnlyAdapter(const DeclaredRequest& request, tamrel::layout_placement_t placement);

 private:
  name_t mWidget;
  tamrel::layout_placement_t mPlacement;
};

// "row".
class UI_LumoRowAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoRowAdapter(const DeclaredRequest& request)
      : UI_LumoLayoutOnlyAdapter(request, tamrel::place_row) {}
  static const WidgetDeclaration& Declaration();
};

// "column".
class UI_LumoColumnAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoColumnAdapter(const DeclaredRequest& request)
      : UI_LumoLayoutOnlyAdapter(request, tamrel::place_column) {}
  static const WidgetDeclaration& Declaration();
};

// "overlay".
class UI_LumoOverlayAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoOverlayAdapter(const DeclaredRequest& request)
      : UI_LumoLayoutOnlyAdapter(request, tamrel::place_overlay) {}
  static const WidgetDeclaration& Declaration();
};

// "guide_consumer": takes no room, but stands in for as many guides as it is told to, so that its
// siblings align with later ones.
class UI_LumoGuideConsumerAdapter final : public UI_LumoLayoutOnlyAdapter {
 public:
  explicit UI_LumoGuideConsumerAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // Throws std::length_error if a count is negative, which the layout passes on to the host as it
  // is. Its text shows the widget's line in its script.
  void measure(tamrel::extents_t& extents) const;

 private:
  int mHorizontalGuides;
  int mVerticalGuides;
  tamrel::line_position_t mPosition;
};

WidgetNode QEL_RowAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_ColumnAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_OverlayAdapterFactory(const WidgetRequest& request);
WidgetNode QEL_GuideConsumerAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo
