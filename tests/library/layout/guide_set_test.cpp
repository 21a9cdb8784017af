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
  std::mt19937 random(7);
  guide_set_t guides;
  std::vector<int> expected;
  for (int step = 0; step != 2'000; ++step) {
    const int value = static_cast<int>(random() % 100) - 50;
    const std::size_t at = expected.empty() ? 0 : random() % (expected.size() + 1);
    const std::size_t count = random() % 3;
    switch (random() % 11) {
      case 0:
      case 1:
        guides.push_back(value);
        expected.push_back(value);
        break;
      case 2:
        guides.insert(guides.begin() + at, count, value);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), count, value);
        break;
      case 3:
        guides.resize(at, value);
        expected.resize(at, value);
        break;
      case 4:
        if (!expected.empty()) {
          guides.pop_back();
          expected.pop_back();
        }
        break;
      case 5:
        guides.assign(count, value);
        expected.assign(count, value);
        break;
      case 6:
        if (at < expected.size()) {
          const std::size_t last = std::min(expected.size(), at + count);
          guides.erase(guides.begin() + at, guides.begin() + last);
          expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at),
                         expected.begin() + static_cast<std::ptrdiff_t>(last));
        }
        break;
      case 7: {
        const std::vector<int> more(count + 1, value);
        guides.insert(guides.begin() + at, more.begin(), more.end());
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), more.begin(),
                        more.end());
        break;
      }
      case 8: {
        guide_set_t other = {value, value};
        other.swap(guides);
        swap(guides, other);
        guides.emplace_back(value);
        expected.push_back(value);
        break;
      }
      case 9:
        if (step % 50 == 0) {
          guides.clear();
          expected.clear();
        }
        break;
      default: guides = {value, value + 1, value + 2}; expected = {value, value + 1, value + 2};
    }
    ASSERT_EQ(contents(guides), expected) << "step " << step;

    guide_set_t copy = guides;
    ASSERT_EQ(copy, guides);
    guide_set_t assigned = {1, 2, 3, 4, 5};
    assigned = copy;
    ASSERT_EQ(contents(assigned), expected);
    guide_set_t moved = std::move(copy);
    ASSERT_EQ(contents(moved), expected);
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
  grown.resize(2);
  EXPECT_EQ(grown, guide_set_t({1, 2}));  // Allocated against in place.
  EXPECT_NE(grown, guide_set_t({1, 3}));
  EXPECT_NE(grown, guide_set_t({1}));
  EXPECT_EQ(guide_set_t(), guide_set_t(grown.begin(), grown.begin()));
  EXPECT_LT(grown, guide_set_t({1, 3}));
  EXPECT_GT(grown, guide_set_t({1}));
  EXPECT_EQ(grown.at(1), 2);
  EXPECT_THROW((void)grown.at(2), std::out_of_range);
}

}  // namespace
}  // namespace tamrel
