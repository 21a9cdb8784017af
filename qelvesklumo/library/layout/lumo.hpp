#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/layout/placeable_fwd.hpp>

#include <memory>
#include <utility>

namespace tamrel {

struct layout_attributes_t;

namespace implementation {
struct view_proxy_t;
}

// Where the frames of a layout lie.
enum evaluate_options_t : int {
  evaluate_relative,  // Positions are within the nearest ancestor that creates a container.
  evaluate_absolute,  // Positions are within the top level.
};

// The layout engine of one view: a forest of placeables, which it measures and places.
//
// A placeable may do anything to the engine while it is being measured or placed:
// - A node that it adds, shows or hides counts from the next layout on.
// - A layout that it asks for runs when the present one has finished, before the outermost call
//   returns; the inner call returns the size as it stands. Several requests make one layout, at the
//   last size asked for, and a placeable that asks every time is soon ignored.
// - If it destroys the engine, no further placeable is called.
//
// What a layout solves is kept until a node is added, shown or hidden, or measures otherwise than
// before, so that a layout at another width costs little more than the placing. Every frame is as
// if solved afresh.
class QELVESKLUMO_API lumo_t {
 public:
  // Designates a node for as long as its engine lives. The default one stands for the top level.
  class iterator {
   public:
    iterator() = default;

    friend bool operator==(const iterator&, const iterator&) = default;

   private:
    friend lumo_t;
    explicit iterator(implementation::view_proxy_t* node) : node_m(node) {}

    implementation::view_proxy_t* node_m = nullptr;
  };

  using evaluate_options_t = tamrel::evaluate_options_t;
  static constexpr evaluate_options_t evaluate_relative = tamrel::evaluate_relative;
  static constexpr evaluate_options_t evaluate_absolute = tamrel::evaluate_absolute;

  lumo_t();
  lumo_t(const lumo_t&) = delete;
  lumo_t& operator=(const lumo_t&) = delete;
  ~lumo_t();

  // Adds a node as the last child of `parent`, or with `reverse` as the first. Unless
  // `is_container`, it is a leaf whatever `attributes` say. `placeable` is not copied: it must live
  // as long as layouts are run.
  iterator add_placeable(iterator parent, const layout_attributes_t& attributes, bool is_container,
                         poly_placeable_t& placeable, bool reverse = false);

  // From the next layout on, a hidden node and its descendants take no room and are not called.
  // The top level cannot be hidden.
  void set_visible(iterator position, bool visible);

  // Measures every visible placeable, children first, and places them all, parents first. The first
  // top-level node gets `width` and `height`, 0 standing for its natural length; its size is
  // returned. What a placeable throws passes through. Throws std::logic_error, having placed
  // nothing, if the engine is empty, if the guides do not settle, or if along a row or column a
  // child aligned to the end precedes one that is not.
  std::pair<int, int> evaluate(evaluate_options_t options = evaluate_relative, int width = 0,
                               int height = 0);

  // As evaluate(), but with the measurements already taken: only two-pass placeables are asked, for
  // their height. A natural width therefore never shrinks here.
  std::pair<int, int> relayout(evaluate_options_t options = evaluate_relative, int width = 0,
                               int height = 0);

 private:
  class implementation_t;

  // Shared with a layout in progress, which may outlast the engine.
  std::shared_ptr<implementation_t> impl_m;
};

}  // namespace tamrel
