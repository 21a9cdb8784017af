/*
 * Pins down what callers can observe of a dictionary: its iteration order, its capacity, when it
 * allocates and how its readers treat missing or mistyped keys. Iteration order depends on the
 * history of inserts and erases, so many tests build their input with replay, from a short script
 * of words, and read the order back with keys_of. Random edits are also checked against std::map.
 * The allocation tests depend on the small block that each thread keeps for reuse, so they control
 * what was freed before they start counting.
 */
#include <qelvesklumo/library/values/dictionary.hpp>

#include <tests/support/AllocationCounter.h>
#include <tests/support/ErrorText.h>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tamrel {
namespace {

// Inserts each word of `history` in turn; "-word" erases it.
dictionary_t replay(const char* history) {
  // Each key is stored with its own text as the value. "a d g -a" therefore leaves d and g, each
  // mapped to its own name.
  dictionary_t dictionary;
  std::istringstream words(history);
  for (std::string word; words >> word;) {
    if (word.starts_with('-')) {
      dictionary.erase(name_t(word.substr(1)));
    } else {
      dictionary.insert({name_t(word), word});
    }
  }
  return dictionary;
}

std::string keys_of(const dictionary_t& dictionary) {
  std::string keys;
  for (const auto& [key, value] : dictionary) {
    keys.append(keys.empty() ? "" : " ").append(key.view());
  }
  return keys;
}

// Priorities in a sheet follow this order, so it must never change.
TEST(Dictionary, IteratesInTheOrderThatItsHistoryFixes) {
  // Three keys fill a capacity of 3 and a fourth raises it to 7. In "a b c a" the repeated insert
  // also raises it to 7, though only three keys are present, so inserting into a full table can
  // grow it even for a key that it holds. A copy need not keep the order of its source: d a b c is
  // copied as c b a d.
  const struct {
    const char* history;
    std::size_t capacity;
    const char* order;
    const char* order_of_copy;
  } cases[] = {
      {"a b c d", 7, "d a b c", "c b a d"},
      {"a d g", 3, "a g d", "a d g"},
      {"a d b", 3, "b a d", "a d b"},
      {"a b c a", 7, "a b c", "c b a"},
      {"a d g -a", 3, "g d", "g d"},
      {"a d g -d b é", 7, "é g a b", "b a g é"},
      {"width height depth scale unit angle x y bind name value items -scale -x min max -width "
       "label format größe alt step mode kind tab",
       37,
       "tab angle bind format unit mode height y alt step depth value items name label min größe "
       "kind max",
       "größe max kind label min items name value step depth y alt height mode unit format bind "
       "angle tab"},
  };
  for (const auto& [history, capacity, order, order_of_copy] : cases) {
    SCOPED_TRACE(history);
    const dictionary_t dictionary = replay(history);
    EXPECT_EQ(dictionary.capacity(), capacity);
    EXPECT_EQ(keys_of(dictionary), order);
    EXPECT_EQ(keys_of(dictionary_t(dictionary)), order_of_copy);
  }
}

TEST(Dictionary, AgreesWithAStandardMapUnderRandomEdits) {
  // The fixed seed repeats the same edits on every run, so a failure can be reproduced.
  std::mt19937 random(1);
  dictionary_t dictionary;
  std::map<name_t, int> model;
  for (int step = 0; step != 4000; ++step) {
    // Just 60 keys over 4000 steps make edits hit present and absent keys alike.
    const name_t key("k" + std::to_string(random() % 60));
    if (random() % 3 == 0) {
      ASSERT_EQ(dictionary.erase(key), model.erase(key) == 1);
    } else {
      // An insert overwrites the value of a key that is present and returns false for it, hence
      // insert_or_assign in the model.
      ASSERT_EQ(dictionary.insert({key, step}).second, model.insert_or_assign(key, step).second);
    }
    ASSERT_EQ(dictionary.size(), model.size());
    // Walking the entries must agree with the stored size, so an entry lost from a chain or
    // reached twice is noticed here.
    ASSERT_EQ(std::distance(dictionary.begin(), dictionary.end()), std::ssize(model));
    for (const auto& [name, number] : model) {
      // Steps are never negative, so -1 can only mean a missing key.
      ASSERT_EQ(value_or(dictionary, name, -1), number);
    }
  }
}

TEST(Dictionary, ErasingWhileIteratingVisitsEachEntryOnce) {
  dictionary_t dictionary = replay("a h o b i c d");  // Two chains in a full table.
  std::string visited;
  for (auto entry = dictionary.begin(); entry != dictionary.end();) {
    visited += entry->first.view();
    // erase returns the iterator to go on from, as the erased one can't be advanced. Keeping i
    // makes the loop also step past a surviving entry.
    entry = entry->first == "i"_name ? std::next(entry) : dictionary.erase(entry);
  }
  // The test fixes which keys are visited, not their order.
  std::ranges::sort(visited);
  EXPECT_EQ(visited, "abcdhio");
  EXPECT_EQ(keys_of(dictionary), "i");
}

TEST(Dictionary, EqualityIgnoresOrderButNotTypes) {
  // The right side held four keys before x was erased, so it has grown to a capacity of 7 while
  // the left has 3. Equality must not depend on that.
  EXPECT_TRUE(replay("a d g") == replay("g x d a -x"));
  EXPECT_TRUE(replay("a -a") == dictionary_t());
  EXPECT_FALSE(replay("a d") == replay("a g"));
  EXPECT_FALSE(replay("a") == replay("a d"));
  EXPECT_FALSE((dictionary_t{{"x"_name, 1}} == dictionary_t{{"x"_name, true}}));
}

TEST(Dictionary, OnlyGrowthAllocates) {
  // It has to stay alive through the test, or its block would become the spare again and hide the
  // allocation counted below.
  const dictionary_t spare_taken = replay("x");  // Whatever small block the thread kept.
  const test_support::AllocationCounter allocations;
  const dictionary_t empty;
  dictionary_t dictionary = empty;
  EXPECT_EQ(allocations.Count(), 0u);

  // The last a finds its key in a full table and must not grow it, unlike a repeated insert.
  for (const name_t key : {"a"_name, "d"_name, "b"_name, "a"_name}) {
    dictionary[key] = 1;
  }
  dictionary.erase("a"_name);
  EXPECT_EQ(allocations.Count(), 1u);
}

// A thread keeps the block of the last small dictionary that it freed for the next one that it
// makes, which then iterates as one made in a new block does.
TEST(Dictionary, ASmallOneTakesTheBlockThatTheThreadLastFreed) {
  const char* const histories[] = {"a d g", "b a -a d", "g d a -d -g a b", "x"};
  for (const char* history : histories) {
    SCOPED_TRACE(history);
    // This one stays alive, so the earlier dictionary below can't share its block and leaves a
    // used one behind as the spare.
    const dictionary_t fresh = replay(history);
    std::string reused_order;
    { const dictionary_t earlier = replay("e f -e h"); }
    // The steps are parsed before counting starts, because making the words, the names and this
    // vector may allocate.
    std::vector<std::pair<name_t, bool>> steps;  // Whether each inserts or erases its key.
    std::istringstream words(history);
    for (std::string word; words >> word;) {
      // The bool serves as the offset: 1 skips the minus sign and 0 keeps the whole word.
      steps.emplace_back(name_t(word.substr(word.starts_with('-'))), !word.starts_with('-'));
    }
    const test_support::AllocationCounter allocations;
    {
      dictionary_t reused;
      for (const auto& [key, inserts] : steps) {
        inserts ? void(reused.insert({key, 1})) : void(reused.erase(key));
      }
      // Counted before keys_of builds its string, which may allocate.
      EXPECT_EQ(allocations.Count(), 0u);
      reused_order = keys_of(reused);
    }
    EXPECT_EQ(reused_order, keys_of(fresh));
  }
  // Another thread frees what it kept when it ends.
  std::thread([] { replay("a b"); }).join();
  std::thread([] { dictionary_t(replay("a")).insert({"b"_name, 1}); }).join();
}

TEST(Dictionary, ReadersTellAbsentKeysFromOtherTypes) {
  const dictionary_t dictionary{{"size"_name, 12.5}};
  // value_or converts between numeric types: 12.5 is cut to 12 as an int and is true as a bool.
  // The strict reader returns false for a missing key and throws for a value of another type.
  EXPECT_EQ(value_or(dictionary, "size"_name, 0), 12);
  EXPECT_TRUE(value_or(dictionary, "size"_name, true));

  string_t text;
  EXPECT_FALSE(get_value_strictly(dictionary, "name"_name, text));
  EXPECT_THROW(get_value_strictly(dictionary, "size"_name, text), bad_cast);
  EXPECT_EQ(
      test_support::ErrorText<std::out_of_range>([&] { dictionary_get(dictionary, "name"_name); }),
      "dictionary_t: key 'name' not found");
}

}  // namespace
}  // namespace tamrel
