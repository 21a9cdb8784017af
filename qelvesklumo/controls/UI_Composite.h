#pragma once

#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <memory>
#include <vector>

namespace qelvesklumo {

// Several nodes that a view lays out as one. They are arranged by a layout engine of the
// composite's own, so that they align by the same rules as the widgets of a view.
class UI_Composite : public qelui::ui::UI_SubView {
 public:
  using Position = tamrel::lumo_t::iterator;

  // A node whose height depends on its width, such as a label that may wrap, needs two.
  enum class Passes { kOne, kTwo };

  static constexpr int kChildGap = 3;

  explicit UI_Composite(tamrel::layout_placement_t placement = tamrel::place_row);

  // Takes `node` from its parent, shows it, and lays it out after those added before.
  Position AddCompositeNodeFacade(qelui::ui::UI_NodeSharedPtr node, Passes passes = Passes::kOne,
                                  const tamrel::layout_attributes_t& attributes = {});

  // A hidden child takes no room from the next measure() on.
  void SetChildVisible(Position position, bool visible);

  // Gives the natural lengths, overhangs and guides, and leaves the children placed at that size.
  void measure(tamrel::extents_t& extents);
  // Lays the children out in the lengths of `place`. The composite's own frame stays.
  void place(const tamrel::place_data_t& place);

  void DoMeasure(qelui::ui::LayoutExtents& extents) override;
  // Takes the frame, and lays the children out in it.
  void DoPlace(const qelui::ui::LayoutPlaceData& place) override;

 protected:
  ~UI_Composite() override;

 private:
  // Stands for a container that has no node, and notes where it was put.
  struct stub_t {
    void measure(tamrel::extents_t&) {}
    void place(const tamrel::place_data_t& place) { placed_m = place; }

    tamrel::place_data_t placed_m;
  };

  struct Child;

  stub_t mRootStub;
  stub_t mInnerStub;
  tamrel::poly_placeable_t mRoot{&mRootStub};
  tamrel::poly_placeable_t mInner{&mInnerStub};
  std::vector<std::unique_ptr<Child>> mLaidOut;
  tamrel::lumo_t mLayout;
  Position mInnerPosition;
};

using UI_CompositeSharedPtr = boost::intrusive_ptr<UI_Composite>;

// The first control inside a composite, however deeply nested; any other node is returned as it is,
// and so is a composite without children.
qelui::ui::UI_NodeSharedPtr GetNextIfComposite(qelui::ui::UI_NodeSharedPtr node);

}  // namespace qelvesklumo
