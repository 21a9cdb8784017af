#pragma once

#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/library/layout/placeable_fwd.hpp>

namespace qelvesklumo {

// Lets the layout engine measure and place a node of the toolkit.
class UI_CompositeNodeFacade {
 public:
  explicit UI_CompositeNodeFacade(qelui::ui::UI_NodeSharedPtr node);

  qelui::ui::UI_Node& GetNode() const { return *mNode; }

  void measure(tamrel::extents_t& extents);
  void measure_vertical(tamrel::extents_t& extents, const tamrel::place_data_t& placed);
  void place(const tamrel::place_data_t& place);

 private:
  qelui::ui::UI_NodeSharedPtr mNode;
};

}  // namespace qelvesklumo
