/*
 * Applies random edits to a guide set and to a std::vector and requires equal contents after each
 * step, so the vector defines what is right. After every edit the set is also copied, assigned and
 * moved, which tries those operations at whatever size and storage it has reached. A second test
 * covers comparison and checked access.
 */
#include <qelvesklumo/library/layout/slice.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tamrel {
namespace {

std::vector<int> contents(const guide_set_t& guides) { return {guides.begin(), guides.end()}; }

// Edits a set and a vector alike, across the change from the guides in place to those allocated
// and back, and copies and moves each state of the set both ways.
TEST(GuideSetTest, EditsAsAVectorDoes) {
  // The fixed seed makes a failing step come up again at the same number.
  std::mt19937 random(7);
  guide_set_t guides;
  std::vector<int> expected;
  for (int step = 0; step != 2'000; ++step) {
    const int value = static_cast<int>(random() % 100) - 50;
    // Ranges from 0 up to and including the size, so an insertion can also fall at the end. It
    // also means that resize below shrinks the sequence or leaves it alone, but never grows it.
    const std::size_t at = expected.empty() ? 0 : random() % (expected.size() + 1);
    const std::size_t count = random() % 3;
    // The same edit of the set and of the vector.
    const auto edit = [&](const auto& change) {
      // One generic change runs on both sequences, so they cannot drift apart through a difference
      // in the edit itself.
      change(guides);
      change(expected);
    };
    const auto offset = static_cast<std::ptrdiff_t>(at);
    switch (random() % 11) {
      case 0:
      case 1: edit([&](auto& sequence) { sequence.push_back(value); }); break;
      case 2:
        edit([&](auto& sequence) { sequence.insert(sequence.begin() + offset, count, value); });
        break;
      case 3: edit([&](auto& sequence) { sequence.resize(at, value); }); break;
      case 4:
        if (!expected.empty()) edit([](auto& sequence) { sequence.pop_back(); });
        break;
      case 5: edit([&](auto& sequence) { sequence.assign(count, value); }); break;
      case 6:
        // The first position must hold an element, and the end is cut to the size: with 5
        // elements, at = 4 and count = 2, just the last one goes. A count of 0 erases an empty
        // range.
        if (at < expected.size()) {
          const auto last = static_cast<std::ptrdiff_t>(std::min(expected.size(), at + count));
          edit([&](auto& sequence) {
            sequence.erase(sequence.begin() + offset, sequence.begin() + last);
          });
        }
        break;
      case 7: {
        const std::vector<int> more(count + 1, value);
        edit([&](auto& sequence) {
          sequence.insert(sequence.begin() + offset, more.begin(), more.end());
        });
        break;
      }
      case 8: {
        // The two swaps, one by member and one by free function, cancel out, so the contents must
        // come through both unchanged.
        guide_set_t other = {value, value};
        other.swap(guides);
        swap(guides, other);
        edit([&](auto& sequence) { sequence.emplace_back(value); });
        break;
      }
      case 9:
        // Clearing is kept rare so that the sequence has time to grow past the guides held in
        // place.
        if (step % 50 == 0) edit([](auto& sequence) { sequence.clear(); });
        break;
      default: edit([&](auto& sequence) { sequence = {value, value + 1, value + 2}; });
    }
    ASSERT_EQ(contents(guides), expected) << "step " << step;

    guide_set_t copy = guides;
    ASSERT_EQ(copy, guides);
    // Five guides, so that assignment has to replace longer contents too.
    guide_set_t assigned = {1, 2, 3, 4, 5};
    assigned = copy;
    ASSERT_EQ(contents(assigned), expected);
    guide_set_t moved = std::move(copy);
    ASSERT_EQ(contents(moved), expected);
    // A set that was moved from must be empty, which is more than the language asks of a moved
    // object in general. The lines below also require that it can be filled again.
    EXPECT_TRUE(copy.empty());
    guide_set_t taken = {9};
    taken = std::move(moved);
    ASSERT_EQ(contents(taken), expected);
    moved.push_back(value);
    EXPECT_EQ(contents(moved), std::vector<int>{value});
  }
}

TEST(GuideSetTest, ComparesTheGuidesAlone) {
  guide_set_t grown = {1, 2, 3, 4};
  // Shrinks to two guides but keeps the allocated storage, so the comparisons below must look at
  // the guides and not at where they are kept.
  grown.resize(2);
  EXPECT_EQ(grown, guide_set_t({1, 2}));  // Allocated against in place.
  EXPECT_NE(grown, guide_set_t({1, 3}));
  EXPECT_NE(grown, guide_set_t({1}));
  EXPECT_EQ(guide_set_t(), guide_set_t(grown.begin(), grown.begin()));
  // The order is lexicographic, and a set that is a prefix of another comes first.
  EXPECT_LT(grown, guide_set_t({1, 3}));
  EXPECT_GT(grown, guide_set_t({1}));
  EXPECT_EQ(grown.at(1), 2);
  // The bound is the current size of 2, not the four guides that the set once held.
  EXPECT_THROW((void)grown.at(2), std::out_of_range);
}

}  // namespace
}  // namespace tamrel
