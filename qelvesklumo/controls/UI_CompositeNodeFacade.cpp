/*
 * Passes the engine's measure and place calls on to a node, with the extents converted to the
 * toolkit's types and back.
 */
#include <qelvesklumo/controls/UI_CompositeNodeFacade.h>

#include <qelvesklumo/view/widget/LayoutConversion.h>

#include <utility>

namespace qelvesklumo {

UI_CompositeNodeFacade::UI_CompositeNodeFacade(qelui::ui::UI_NodeSharedPtr node)
    : mNode(std::move(node)) {}

void UI_CompositeNodeFacade::measure(tamrel::extents_t& extents) {
  auto measured = Create(extents);
  mNode->DoMeasure(measured);
  extents = Convert(measured);
}

void UI_CompositeNodeFacade::measure_vertical(tamrel::extents_t& extents,
                                              const tamrel::place_data_t& placed) {
  // The node's place is settled by now and comes in `placed`; the present extents go in too, and
  // the node's answer replaces them.
  auto measured = Create(extents);
  mNode->DoMeasureVertical(measured, Convert(placed));
  extents = Convert(measured);
}

void UI_CompositeNodeFacade::place(const tamrel::place_data_t& place) {
  mNode->DoPlace(Convert(place));
}

}  // namespace qelvesklumo
