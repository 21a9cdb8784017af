#pragma once

#include <qelvesklumo/library/layout/detail/box.hpp>
#include <qelvesklumo/library/layout/detail/distance.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamrel::implementation {

// What a solve of a box tree went through, stage by stage: after measuring the containers, after
// aligning their children's guides, and so on in turn. A solve of the same tree from inputs that
// differ only here and there then works out again only the containers whose inputs differ from the
// last solve's at the same stage, and takes from here what the others found, which is what they
// would find again. It holds a few copies of the tree's numbers at most.
struct solve_record_t {
  struct stage_t {
    std::vector<int> guides_m;            // The guide store once the stage is over.
    std::vector<int> natural_lengths_m;   // Of the containers, once they are measured.
    std::vector<int> content_lengths_m;   // Likewise.
    std::vector<std::uint8_t> changed_m;  // Of each container: whether it grew, or moved.
  };

  // Stages beyond these are worked out in full, and not kept.
  static constexpr std::size_t max_stages = 9;

  void invalidate() {
    is_valid_m = false;
    stage_count_m = 0;
  }

  bool is_valid_m = false;
  // What the solve started from: the guide store, every box's natural length and each container's
  // insets.
  std::vector<int> fresh_guides_m;
  std::vector<int> fresh_natural_lengths_m;
  std::vector<per_side_t<distance_t>> fresh_insets_m;
  // Measuring first, then aligning, alternately. Those beyond the count are kept for their storage.
  std::vector<stage_t> stages_m;
  std::size_t stage_count_m = 0;

  // Where a container's numbers lie, in the order of the tree's containers: what a stage copies
  // from the record for one that it need not work out again.
  struct container_place_t {
    std::uint32_t box_m;              // Its index among the boxes.
    std::uint32_t guides_m;           // Where its lists begin in the guide store,
    std::uint32_t guide_count_m;      // and how many guides they hold.
    std::uint32_t children_guides_m;  // Likewise for the lists of all its children.
    std::uint32_t children_guide_count_m;
  };
  std::vector<container_place_t> containers_m;
  // The box of each box's container, or the box itself for a root.
  std::vector<std::uint32_t> parent_boxes_m;
  // Working storage of a solve: of each box, whether it or one of its children has differed from
  // the recorded solve's at some stage, or its insets do.
  std::vector<std::uint8_t> marks_m;
  std::vector<int> natural_lengths_m;  // The boxes', to compare with the fresh ones.
};

}  // namespace tamrel::implementation
