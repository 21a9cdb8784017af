/*
 * Runs a private layout engine inside a sub-view, so that several nodes measure and place as one.
 * Added nodes are wrapped in a facade and hung in an inner container; both containers are stubs
 * that just note where the engine put them. Measuring evaluates the engine and reads the inner
 * stub, and placing lays out again in the given lengths. DoMeasure and DoPlace bring the toolkit's
 * own calls to the same engine.
 */
#include <qelvesklumo/controls/UI_Composite.h>

#include <qelcore/config/InitializerRegistrar.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <qelvesklumo/controls/UI_CompositeNodeFacade.h>
#include <qelvesklumo/view/widget/LayoutConversion.h>

#include <utility>

namespace qelvesklumo {
namespace {

using qelui::ui::UI_NodeSharedPtr;

// Both containers fill, so that the size given to relayout() reaches the inner one, whose children
// stand kChildGap apart.
tamrel::layout_attributes_t MakeFillingAttributes(tamrel::layout_placement_t placement) {
  tamrel::layout_attributes_t attributes;
  attributes.horizontal().alignment_m = tamrel::align_fill;
  attributes.vertical().alignment_m = tamrel::align_fill;
  attributes.placement_m = placement;
  attributes.set_spacing(UI_Composite::kChildGap);
  return attributes;
}

tamrel::poly_placeable_t MakePlaceable(UI_CompositeNodeFacade& facade,
                                       UI_Composite::Passes passes) {
  if (passes == UI_Composite::Passes::kTwo) return tamrel::poly_placeable_twopass_t(&facade);
  return tamrel::poly_placeable_t(&facade);
}

}  // namespace

struct UI_Composite::Child {
  Child(UI_NodeSharedPtr node, Passes passes)
      : facade(std::move(node)), placeable(MakePlaceable(facade, passes)) {}

  // Declared before the placeable, which is built from its address. The Child is on the heap, so
  // that this address holds when mLaidOut grows.
  UI_CompositeNodeFacade facade;
  tamrel::poly_placeable_t placeable;
  Position position;
};

// The engine solves the guides of a container only within a parent, hence the two levels.
UI_Composite::UI_Composite(tamrel::layout_placement_t placement) {
  const auto attributes = MakeFillingAttributes(placement);
  const Position root = mLayout.add_placeable({}, attributes, /*is_container=*/true, mRoot);
  mInnerPosition = mLayout.add_placeable(root, attributes, /*is_container=*/true, mInner);
}

// Defined here, where Child is complete, as the vector of unique_ptr needs that to delete its
// elements.
UI_Composite::~UI_Composite() = default;

UI_Composite::Position UI_Composite::AddCompositeNodeFacade(
    UI_NodeSharedPtr node, Passes passes, const tamrel::layout_attributes_t& attributes) {
  Child& child = *mLaidOut.emplace_back(std::make_unique<Child>(node, passes));
  child.position =
      mLayout.add_placeable(mInnerPosition, attributes, /*is_container=*/false, child.placeable);
  ChildPushBack(node);
  node->UI_Show(true);
  return child.position;
}

// The engine and the node are both told, so that room and drawing agree. A position that no child
// has changes nothing.
void UI_Composite::SetChildVisible(Position position, bool visible) {
  for (const auto& child : mLaidOut) {
    if (child->position != position) continue;
    mLayout.set_visible(position, visible);
    return child->facade.GetNode().UI_Show(visible);
  }
}

void UI_Composite::measure(tamrel::extents_t& extents) {
  // The stubs measure as nothing, so the lengths come from the children. This must run first, as
  // it has the engine place the inner stub, which fills placed_m.
  mLayout.evaluate();
  for (const auto slice : {tamrel::horizontal_slice, tamrel::vertical_slice}) {
    const auto& placed = mInnerStub.placed_m.slice_m[slice];
    extents.slice_m[slice].length_m = placed.length_m;
    extents.slice_m[slice].overhang_m = placed.overhang_m;
    extents.slice_m[slice].guide_set_m = placed.guide_set_m;
  }
}

void UI_Composite::place(const tamrel::place_data_t& place) {
  mLayout.relayout(tamrel::lumo_t::evaluate_relative, place.width(), place.height());
}

void UI_Composite::DoMeasure(qelui::ui::LayoutExtents& extents) {
  auto measured = Convert(extents);
  measure(measured);
  extents = Create(measured);
}

void UI_Composite::DoPlace(const qelui::ui::LayoutPlaceData& place) {
  UI_SubView::DoPlace(place);
  mLayout.relayout(tamrel::lumo_t::evaluate_relative, place.horizontal.length,
                   place.vertical.length);
}

static const qelcore::config::InitializerRegistrar kRadioGroupHook(
    "qelvesklumo::GetNextIfComposite",
    [] { qelui::controls::UI_RadioGroup::SetGetNextIfCompositeFn(GetNextIfComposite); },
    [] { qelui::controls::UI_RadioGroup::SetGetNextIfCompositeFn(nullptr); });

UI_NodeSharedPtr GetNextIfComposite(UI_NodeSharedPtr node) {
  // If the first child is itself a composite that holds a button, two steps reach the button. A
  // null node fails the cast and comes back as null.
  while (const auto* composite = dynamic_cast<const UI_Composite*>(node.get())) {
    if (composite->ChildCount() == 0) break;
    node = composite->ChildGet(0);
  }
  return node;
}

}  // namespace qelvesklumo
