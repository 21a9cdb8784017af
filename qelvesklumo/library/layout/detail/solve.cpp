#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>
#include <stdexcept>
#include <utility>

namespace tamrel::implementation {
namespace {

bool has_balanced_container(const box_tree_t& tree) {
  return std::any_of(tree.parents_m.begin(), tree.parents_m.end(),
                     [](const container_t& parent) { return parent.is_balanced_m; });
}

// Calls `call` with each index at which `numbers` and `kept`, which are as long, differ. Mostly few
// do, and blocks of them are compared whole.
template <class Call>
void for_each_difference(const std::vector<int>& numbers, const std::vector<int>& kept, Call call) {
  constexpr std::size_t block = 64;
  for (std::size_t start = 0; start < numbers.size(); start += block) {
    const std::size_t end = std::min(start + block, numbers.size());
    if (std::memcmp(&numbers[start], &kept[start], (end - start) * sizeof(int)) == 0) continue;
    for (std::size_t i = start; i != end; ++i) {
      if (numbers[i] != kept[i]) call(i);
    }
  }
}

// Lists are mostly of a guide or two, for which a loop is quicker than a call.
bool same_guides(const int* kept, std::span<const int> guides) {
  for (std::size_t i = 0; i != guides.size(); ++i) {
    if (kept[i] != guides[i]) return false;
  }
  return true;
}

void copy_guides(const int* kept, std::span<int> guides) {
  for (std::size_t i = 0; i != guides.size(); ++i) {
    guides[i] = kept[i];
  }
}

// One solve, which follows the recorded one where it can. A container is worked out again in a
// stage only once it, one of its children or its insets have differed from what the recorded
// solve had; until then it ends each stage as that one did. Working one out again when it need not
// be changes nothing, so a container stays marked once it is; but one that comes out as before
// marks no other, which keeps a difference from spreading further than its effects.
class recorded_solve_t {
 public:
  recorded_solve_t(box_tree_t& tree, solve_record_t& record)
      : tree_m(tree), record_m(record), marks_m(record.marks_m) {
    compare_inputs();
  }

  // Stage `stage` measures the containers. Returns whether any natural length grew.
  bool measure(std::size_t stage) {
    solve_record_t::stage_t* const kept = record_stage(stage);
    const bool follows = follows_record(stage);
    bool grew = false;
    for (std::size_t i = tree_m.parents_m.size(); i-- != 0;) {
      container_t& parent = tree_m.parents_m[i];
      box_t& box = parent.box();
      const solve_record_t::container_place_t& place = record_m.containers_m[i];
      const std::span<int> guides = stored(place.guides_m, place.guide_count_m);
      if (follows && marks_m[place.box_m] == 0) {
        copy_guides(recorded(*kept, guides), guides);
        box.natural_length_m = kept->natural_lengths_m[i];
        parent.content_length_m = kept->content_lengths_m[i];
        grew |= kept->changed_m[i] != 0;
        continue;
      }

      const bool container_grew = measure_container(parent);
      grew |= container_grew;
      if (follows) {
        if (box.natural_length_m != kept->natural_lengths_m[i] ||
            parent.content_length_m != kept->content_lengths_m[i] ||
            !same_guides(recorded(*kept, guides), guides)) {
          mark(place.box_m);
        }
        copy_guides(guides.data(), {recorded(*kept, guides), guides.size()});
      }
      if (kept) {
        kept->natural_lengths_m[i] = box.natural_length_m;
        kept->content_lengths_m[i] = parent.content_length_m;
        kept->changed_m[i] = container_grew;
      }
    }
    finish_stage(stage, kept, follows);
    return grew;
  }

  // Stage `stage` aligns the children's guides. Returns whether any moved.
  bool align(std::size_t stage) {
    solve_record_t::stage_t* const kept = record_stage(stage);
    const bool follows = follows_record(stage);
    bool moved = false;
    for (std::size_t i = 0; i != tree_m.parents_m.size(); ++i) {
      const container_t& parent = tree_m.parents_m[i];
      const solve_record_t::container_place_t& place = record_m.containers_m[i];
      const std::span<int> guides = stored(place.children_guides_m, place.children_guide_count_m);
      if (follows && marks_m[place.box_m] == 0) {
        // Children that did not move are as the stage before left them.
        if (kept->changed_m[i] != 0) {
          copy_guides(recorded(*kept, guides), guides);
          moved = true;
        }
        continue;
      }

      const bool children_moved = align_children(parent);
      moved |= children_moved;
      if (follows) {
        for (const box_t& child : parent.children_m) {
          const std::span<int> own = list_of(child);
          if (!same_guides(recorded(*kept, own), own)) mark(index_of(child));
        }
        copy_guides(guides.data(), {recorded(*kept, guides), guides.size()});
      }
      if (kept) kept->changed_m[i] = children_moved;
    }
    finish_stage(stage, kept, follows);
    return moved;
  }

  // The solve ended after `stages` stages.
  void finish(std::size_t stages) {
    record_m.stage_count_m = std::min(stages, solve_record_t::max_stages);
    record_m.is_valid_m = true;
  }

 private:
  // Marks the boxes whose inputs differ from the recorded solve's, and records these instead.
  void compare_inputs() {
    const std::vector<box_t>& boxes = tree_m.boxes_m;
    const std::vector<container_t>& parents = tree_m.parents_m;
    const bool valid = record_m.is_valid_m;
    record_m.is_valid_m = false;  // Until the solve has finished.
    marks_m.assign(boxes.size(), 0);
    if (!valid) {
      record_m.stage_count_m = 0;
      find_places();
      record_m.fresh_natural_lengths_m.resize(boxes.size());
      record_m.fresh_insets_m.resize(parents.size());
      record_m.fresh_guides_m.resize(tree_m.guide_store_m.size());
    }

    if (valid && !tree_m.reloaded_all_m) {
      compare_reloaded_natural_lengths();
    } else {
      compare_natural_lengths(valid);
    }
    tree_m.reloaded_leaves_m.clear();
    tree_m.reloaded_all_m = false;
    if (valid) {
      for_each_difference(tree_m.guide_store_m, record_m.fresh_guides_m,
                          [this](std::size_t guide) { mark(box_listing(guide)); });
    }
    for (std::size_t i = 0; i != parents.size(); ++i) {
      per_side_t<distance_t>& insets = record_m.fresh_insets_m[i];
      const per_side_t<distance_t>& now = parents[i].inset_m;
      if (valid && (insets[leading] != now[leading] || insets[trailing] != now[trailing])) {
        marks_m[record_m.containers_m[i].box_m] = 1;
      }
      insets = now;
    }
    std::ranges::copy(tree_m.guide_store_m, record_m.fresh_guides_m.begin());
  }

  // Those of every box, which are compared with the recorded ones if they are `valid`.
  void compare_natural_lengths(bool valid) {
    const std::vector<box_t>& boxes = tree_m.boxes_m;
    std::vector<int>& naturals = record_m.natural_lengths_m;
    naturals.resize(boxes.size());
    for (std::size_t i = 0; i != boxes.size(); ++i) {
      naturals[i] = boxes[i].natural_length_m;
    }
    if (valid) {
      for_each_difference(naturals, record_m.fresh_natural_lengths_m,
                          [this](std::size_t box) { mark(box); });
    }
    std::swap(naturals, record_m.fresh_natural_lengths_m);
  }

  // Those of the containers and of the leaves that were read again: no other box's can differ from
  // the recorded ones, and these boxes lie apart, mostly out of the cache.
  void compare_reloaded_natural_lengths() {
    const std::vector<box_t>& boxes = tree_m.boxes_m;
    std::vector<int>& fresh = record_m.fresh_natural_lengths_m;
    const auto compare = [&](std::size_t box) {
      const int natural = boxes[box].natural_length_m;
      if (natural == fresh[box]) return;
      mark(box);
      fresh[box] = natural;
    };
    for (const solve_record_t::container_place_t& place : record_m.containers_m) {
      compare(place.box_m);
    }
    for (const std::uint32_t leaf : tree_m.reloaded_leaves_m) {
      compare(leaf);
    }
  }

  // The box whose lists hold the guide at `offset` in the store: the last to begin there or
  // before, as those without guides begin where the next one does.
  std::size_t box_listing(std::size_t offset) const {
    const int* const guide = tree_m.guide_store_m.data() + offset;
    const auto after = std::upper_bound(
        tree_m.boxes_m.begin(), tree_m.boxes_m.end(), guide,
        [](const int* each_guide, const box_t& box) { return each_guide < box.guide_lists_m; });
    return index_of(*std::prev(after));
  }

  // The record's places of the containers and their boxes, which hold until the record is invalid.
  void find_places() {
    std::vector<std::uint32_t>& parent_boxes = record_m.parent_boxes_m;
    parent_boxes.resize(tree_m.boxes_m.size());
    for (std::size_t i = 0; i != tree_m.root_count(); ++i) {
      parent_boxes[i] = static_cast<std::uint32_t>(i);
    }
    record_m.containers_m.clear();
    for (const container_t& parent : tree_m.parents_m) {
      const auto index = static_cast<std::uint32_t>(index_of(parent.box()));
      for (const box_t& child : parent.children_m) {
        parent_boxes[index_of(child)] = index;
      }
      const std::span<int> guides = list_of(parent.box());
      const std::span<int> children_guides = children_lists(parent);
      record_m.containers_m.push_back({
          .box_m = index,
          .guides_m = static_cast<std::uint32_t>(offset_of(guides)),
          .guide_count_m = static_cast<std::uint32_t>(guides.size()),
          .children_guides_m = static_cast<std::uint32_t>(offset_of(children_guides)),
          .children_guide_count_m = static_cast<std::uint32_t>(children_guides.size()),
      });
    }
  }

  // A box that differs has its own guides and length to work out again, and is one of its
  // container's inputs.
  void mark(std::size_t index) {
    marks_m[index] = 1;
    marks_m[record_m.parent_boxes_m[index]] = 1;
  }

  // Whether stage `stage` of the recorded solve is there to follow.
  bool follows_record(std::size_t stage) const { return stage < record_m.stage_count_m; }

  // The record of the stage, which is the recorded solve's until this one overwrites it, or null
  // if it is beyond what is kept.
  solve_record_t::stage_t* record_stage(std::size_t stage) {
    if (stage >= solve_record_t::max_stages) return nullptr;
    if (record_m.stages_m.size() <= stage) record_m.stages_m.resize(stage + 1);
    solve_record_t::stage_t& kept = record_m.stages_m[stage];
    if (!follows_record(stage)) {
      const std::size_t count = tree_m.parents_m.size();
      kept.natural_lengths_m.resize(count);
      kept.content_lengths_m.resize(count);
      kept.changed_m.resize(count);
    }
    return &kept;
  }

  // A stage that had none to follow records all the store as it ends, and the later ones have
  // none to follow either.
  void finish_stage(std::size_t stage, solve_record_t::stage_t* kept, bool follows) {
    if (!kept || follows) return;
    kept->guides_m.assign(tree_m.guide_store_m.begin(), tree_m.guide_store_m.end());
    record_m.stage_count_m = stage + 1;
  }

  std::size_t index_of(const box_t& box) const {
    return static_cast<std::size_t>(&box - tree_m.boxes_m.data());
  }

  std::size_t offset_of(std::span<const int> guides) const {
    return static_cast<std::size_t>(guides.data() - tree_m.guide_store_m.data());
  }

  std::span<int> stored(std::uint32_t offset, std::uint32_t count) const {
    return {tree_m.guide_store_m.data() + offset, count};
  }

  // Where the stage recorded `guides`, which are a part of the store.
  int* recorded(solve_record_t::stage_t& kept, std::span<const int> guides) const {
    return kept.guides_m.data() + offset_of(guides);
  }

  // Both lists of a box, which lie together in the store.
  static std::span<int> list_of(const box_t& box) {
    return {box.guide_lists_m,
            std::size_t{box.guide_count_m[leading]} + box.guide_count_m[trailing]};
  }

  // The lists of all of a container's children, which lie together in the store.
  static std::span<int> children_lists(const container_t& parent) {
    const std::span<int> first = list_of(parent.children_m.front());
    const std::span<int> last = list_of(parent.children_m.back());
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
  }

  box_tree_t& tree_m;
  solve_record_t& record_m;
  std::vector<std::uint8_t>& marks_m;
};

}  // namespace

bool solve(box_tree_t& tree, solve_record_t& record, std::size_t max_rounds) {
  recorded_solve_t run(tree, record);
  bool grew = false;
  std::size_t stage = 0;
  for (std::size_t round = 0; round != max_rounds; ++round) {
    grew |= run.measure(stage++);
    if (run.align(stage++)) continue;

    // Balancing moves guides after their container has been measured, so only there can measuring
    // once more find anything new.
    if (has_balanced_container(tree)) grew |= run.measure(stage++);
    run.finish(stage);
    return grew;
  }
  throw std::logic_error("lumo_t::implementation_t::solve: failing to make forward progress.");
}

}  // namespace tamrel::implementation
