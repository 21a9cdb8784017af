/*
 * Checks that names behave as values whether they come from the shared pool or from a compile-time
 * constant. Interned names with equal text share one pointer, across threads too, while a constant
 * keeps its own and must still compare and hash the same.
 */
#include <qelvesklumo/library/values/name.hpp>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace tamrel {
namespace {

// Interned during static initialization, so the pool has to work before main starts.
const name_t interned_at_load("early");
constexpr static_name_t constant("early");

TEST(Name, EqualTextsAreEqualNamesHoweverTheyWereMade) {
  std::string text = "early";
  const name_t interned(text.c_str());
  // Changing the source text shows that the name holds its own copy.
  text = "later";

  EXPECT_EQ(interned.c_str(), interned_at_load.c_str());
  EXPECT_NE(interned.c_str(), constant.c_str());
  EXPECT_EQ(interned, constant);
  EXPECT_EQ(hash_value(interned), hash_value(constant));
  EXPECT_NE(interned, "earl"_name);
  // The view is eight bytes long, but the name ends at the embedded zero after early.
  EXPECT_EQ(name_t(std::string_view("early\0on", 8)), constant);
}

TEST(Name, AllEmptyNamesAreOne) {
  for (const name_t name : {name_t(""), name_t(static_cast<const char*>(nullptr))}) {
    EXPECT_EQ(name, name_t());
    EXPECT_FALSE(name);
  }
}

TEST(Name, OrdersBySignedBytesWithTheTerminator) {
  // \xC3 is negative as a signed byte and sorts before the terminator's 0, so "ab\xC3" comes
  // before "ab", and "abc" after it.
  const name_t ascending[] = {"\xC3"_name, ""_name, "A"_name, "ab\xC3"_name, "ab"_name, "abc"_name};
  for (const name_t& a : ascending) {
    for (const name_t& b : ascending) {
      // The array is in ascending order, so comparing addresses gives the expected result for each
      // pair.
      EXPECT_EQ(a <=> b, &a <=> &b) << a << ", " << b;
    }
  }
}

TEST(Name, TextsAroundThePoolsBlockSizeStayIntact) {
  std::vector<std::pair<std::string, name_t>> names;
  // With its terminator, a text of 4095 characters takes 4096 bytes.
  for (const std::size_t size : {4094, 1, 4095, 4096, 2, 5000, 3}) {
    const std::string text(size, 'n');
    names.emplace_back(text, name_t(text));
  }
  for (const auto& [text, name] : names) {
    EXPECT_EQ(name.view(), text);
  }
}

TEST(Name, ThreadsThatInternTheSameTextsGetTheSamePointers) {
  std::vector<const char*> pointers[4];
  {
    // The threads join at the end of this scope, before the pointers are compared.
    std::vector<std::jthread> threads;
    for (auto& own : pointers) {
      threads.emplace_back([&own] {
        for (int i = 0; i != 5000; ++i) {
          own.push_back(name_t("contended_" + std::to_string(i)).c_str());
        }
      });
    }
  }
  for (const auto& own : pointers) {
    EXPECT_TRUE(own == pointers[0]);
  }
}

}  // namespace
}  // namespace tamrel
