/*
 * Checks the library's vector and its narrow and 16-bit strings, by how capacity grows as well as
 * by what they hold. The tests of self-insertion and of throwing copies run twice, with no spare
 * room and with 16 places, since moving to a new block and shifting within the old one can fail in
 * different ways. The capacities expected of strings leave out the terminator but follow from the
 * vector's growth.
 */
#include <qelvesklumo/library/values/vector.hpp>

#include <tests/support/AllocationCounter.h>
#include <qelvesklumo/library/values/string.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tamrel {
namespace {

// Long enough to live on the heap, where the sanitizers see a stale read.
const std::string a(40, 'a'), b(40, 'b'), c(40, 'c');

TEST(Vector, PushBackDoublesAndInsertGrowsToFit) {
  vector<char> pushed;
  for (const std::size_t capacity : {1, 2, 4, 4, 8}) {
    pushed.push_back('x');
    EXPECT_EQ(pushed.capacity(), capacity);
  }
  EXPECT_EQ(vector<char>(pushed).capacity(), 5u);

  // Growth takes the larger of twice the size and the size needed: from 10 elements, one more
  // gives 20, while 15 more need 25.
  for (const auto& [count, capacity] : {std::pair{1u, 20u}, {15u, 25u}}) {
    const std::string digits = "0123456789";
    vector<char> full(digits.begin(), digits.end());
    const char* inserted = full.insert(full.begin() + 2, count, '-');
    EXPECT_EQ(inserted, full.begin() + 2);
    EXPECT_EQ(full.capacity(), capacity);
    EXPECT_EQ(std::string(full.begin(), full.end()), "01" + std::string(count, '-') + "23456789");
  }
}

TEST(Vector, ArgumentsMayLieInTheVectorItself) {
  for (const std::size_t room : {0, 16}) {
    vector<std::string> texts{a, b};
    texts.reserve(room);
    // The contents go from a, b to a, b, a, then b, a, a, b, a; the last call copies texts[3],
    // which is b, to the second place. Growing or shifting could displace an argument before it is
    // copied.
    texts.push_back(texts[0]);
    texts.insert(texts.begin(), texts.begin() + 1, texts.end());
    texts.insert(texts.begin() + 1, texts[3]);
    EXPECT_EQ(texts, (vector<std::string>{b, b, a, a, b, a}));
  }
}

TEST(Vector, EraseClosesTheGapAndKeepsTheBlock) {
  vector<std::string> texts{a, b, c};
  texts.erase(texts.begin(), texts.begin());
  EXPECT_EQ(*texts.erase(texts.begin() + 1), c);
  EXPECT_EQ(texts, (vector<std::string>{a, c}));
  EXPECT_EQ(texts.capacity(), 3u);
}

TEST(Vector, ACopyThatThrowsLeavesTheElementsAsTheyWere) {
  struct fragile_t {
    explicit fragile_t(std::string text) : text(std::move(text)) {}
    fragile_t(const fragile_t& other) : text(other.text) {
      if (text == c) throw std::runtime_error("copy");
    }
    fragile_t(fragile_t&&) = default;
    fragile_t& operator=(fragile_t&&) = default;

    std::string text;
  };
  const fragile_t source[] = {fragile_t(b), fragile_t(c)};

  for (const std::size_t room : {0, 16}) {
    vector<fragile_t> target;
    target.reserve(room);
    target.emplace_back(a);
    // b is copied before the copy of c throws, so the insertion fails halfway and must leave no
    // trace of b.
    EXPECT_THROW(target.insert(target.begin(), source, source + 2), std::runtime_error);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0].text, a);
  }
}

TEST(Vector, KeepsItsAllocatorAndSurvivesItsFailure) {
  // Static, so that the lambdas read it without a capture.
  static bool exhausted = false;
  static constexpr new_delete_t table = {
      [](std::size_t bytes) { return exhausted ? nullptr : std::malloc(bytes); },
      [](void* block) { std::free(block); }};

  const vector<int> empty{capture_allocator(table)};
  vector<int> copy = empty;
  EXPECT_EQ(copy.get_allocator(), capture_allocator(table));
  copy.push_back(1);

  exhausted = true;
  // The block holds one element and is full, so this push must allocate; the null it gets becomes
  // std::bad_alloc and the 1 stays.
  EXPECT_THROW(copy.push_back(2), std::bad_alloc);
  exhausted = false;
  EXPECT_EQ(copy, vector<int>{1});
}

TEST(String, EmptyOnesAllocateNothing) {
  const test_support::AllocationCounter allocations;
  const string_t empty("");
  string_t copy = empty;
  copy.append("");
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_STREQ(copy.c_str(), "");
  EXPECT_EQ(copy, string_t("text", 0));
}

TEST(String, HoldsEmbeddedZerosButPrintsUpToTheFirst) {
  // The explicit length keeps the bytes from the zero on, which a plain literal would lose.
  const std::string bytes("a\0b", 3);
  const string_t text(bytes);
  EXPECT_EQ(text.str(), bytes);
  EXPECT_NE(text, string_t("a"));
  EXPECT_EQ((std::ostringstream() << text).str(), "a");
}

TEST(String, AppendsToAnEmptyStringAndToItself) {
  string_t narrow;
  narrow.push_back('x');
  EXPECT_EQ(narrow.capacity(), 1u);
  narrow.push_back('y');
  EXPECT_EQ(narrow.capacity(), 3u);
  // The source lies in the string itself, and the append overwrites the terminator that ends it,
  // so its length has to be taken first.
  narrow.append(narrow.c_str());
  EXPECT_STREQ(narrow.c_str(), "xyxy");
  EXPECT_EQ(narrow.capacity(), 7u);

  // Each append grows as a removed terminator, an insertion and a pushed terminator would.
  const unsigned short digits[] = {'0', '1', '2', '3'};
  const unsigned short units[] = {'a', 0xD800, 0};
  for (const auto& [length, capacity] : {std::pair{0u, 3u}, {1u, 5u}, {2u, 7u}, {4u, 7u}}) {
    // For length 1, text and terminator fill 2 places; without the terminator 1 is left, inserting
    // 2 units needs 3, and the pushed terminator doubles 3 to 6, a capacity of 5 beside the
    // terminator.
    string16_t wide(digits, length);
    wide.append(units);
    EXPECT_EQ(wide.capacity(), capacity) << length;
    ASSERT_EQ(wide.size(), length + 2);
    EXPECT_TRUE(std::equal(digits, digits + length, wide.c_str()));
    EXPECT_EQ(wide.c_str()[length + 1], 0xD800);
    EXPECT_EQ(wide.c_str()[length + 2], 0);
  }
  string16_t twice(units);
  twice.append(twice.c_str());
  const unsigned short doubled[] = {'a', 0xD800, 'a', 0xD800};
  EXPECT_EQ(twice, string16_t(doubled, 4));
}

}  // namespace
}  // namespace tamrel
