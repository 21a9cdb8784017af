#include <qelvesklumo/library/values/any_regular.hpp>

#include <tests/support/AllocationCounter.h>
#include <tests/support/ErrorText.h>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <tests/library/values/host_value.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tamrel {
namespace {

using test_support::ErrorText;

// An array long enough that the copies of a value share it.
array_t long_array(any_regular_t last = 9.0) {
  array_t result;
  for (int i = 0; i < 9; ++i) {
    result.push_back(any_regular_t(i));
  }
  result.push_back(std::move(last));
  return result;
}

std::vector<any_regular_t> distinct_values() {
  return {any_regular_t(),
          false,
          true,
          0,
          1,
          "",
          "x",
          ""_name,
          "x"_name,
          array_t(),
          array_t{1},
          array_t{true},
          dictionary_t(),
          dictionary_t{{"x"_name, 1}},
          long_array(),
          long_array("9"),
          dictionary_t{{"x"_name, long_array()}},
          any_regular_t(host::extent{1, 2}),
          any_regular_t(host::extent{1, 3})};
}

TEST(AnyRegular, ComparesAssignsAndSwapsAcrossAllTypes) {
  const auto values = distinct_values();
  for (const any_regular_t& a : values) {
    for (const any_regular_t& b : values) {
      SCOPED_TRACE(a.type_info().name() + ", " + b.type_info().name());
      EXPECT_EQ(a == b, &a == &b);

      any_regular_t x = a;
      any_regular_t y = b;
      swap(x, y);
      EXPECT_TRUE(x == b && y == a);
      x = y;
      EXPECT_TRUE(x == a && y == a);
    }
  }
  EXPECT_FALSE(any_regular_t(NAN) == any_regular_t(NAN));
  EXPECT_TRUE(any_regular_t(0.0) == any_regular_t(-0.0));
}

TEST(AnyRegular, MayBeAssignedAPartOfItself) {
  any_regular_t value = dictionary_t{{"list"_name, array_t{"first", "second"}}};
  value = dictionary_get(value.cast<dictionary_t>(), "list"_name);
  value = std::move(value.get_if<array_t>()->back());
  EXPECT_EQ(value.cast<std::string>(), "second");
}

TEST(AnyRegular, ScalarsAndMovesAllocateNothing) {
  static_assert(sizeof(any_regular_t) == 2 * sizeof(double));
  auto values = distinct_values();

  const test_support::AllocationCounter allocations;
  any_regular_t scalar = 1.5;
  scalar = true;
  scalar = "name"_name;
  any_regular_t target = scalar;
  for (any_regular_t& value : values) {
    target = std::move(value);
  }
  EXPECT_EQ(allocations.Count(), 0u);

  target = "text";
  EXPECT_EQ(allocations.Count(), 1u);
}

// Until one of them is written through; a write never shows in another copy, not even through a
// pointer that was taken before the copy was made.
TEST(AnyRegular, CopiesShareLongArraysAndDictionaries) {
  const any_regular_t array = long_array();
  const any_regular_t dictionary = dictionary_t{{"list"_name, array}, {"n"_name, 1}};
  {
    const test_support::AllocationCounter allocations;
    const any_regular_t a = array;
    const any_regular_t d = dictionary;
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(&a.cast<array_t>(), &array.cast<array_t>());
    EXPECT_EQ(a, array);
    EXPECT_EQ(d, dictionary);
  }

  any_regular_t copy = array;
  copy.get_if<array_t>()->push_back(any_regular_t(10));
  EXPECT_EQ(array, any_regular_t(long_array()));
  EXPECT_EQ(copy.cast<array_t>().size(), 11u);

  array_t* kept = copy.get_if<array_t>();
  const any_regular_t later = copy;
  kept->front() = "changed";
  EXPECT_EQ(later.cast<array_t>().front(), any_regular_t(0));
  EXPECT_EQ(copy.cast<array_t>().front(), any_regular_t("changed"));

  any_regular_t outer = dictionary;
  (*outer.get_if<dictionary_t>())["list"_name].get_if<array_t>()->back() = "x";
  EXPECT_EQ(dictionary_get(dictionary.cast<dictionary_t>(), "list"_name), array);
  EXPECT_EQ(dictionary_get(outer.cast<dictionary_t>(), "list"_name),
            any_regular_t(long_array("x")));

  // Sharing changes no comparison: a NaN is unequal to itself in a shared array too.
  const any_regular_t with_nan = long_array(NAN);
  const any_regular_t same = with_nan;
  EXPECT_FALSE(same == with_nan);
  EXPECT_EQ(same.type_info(), array.type_info());
  EXPECT_EQ(ErrorText<bad_cast>([&] { same.cast<dictionary_t>(); }),
            "bad_cast: vector:version_1:tamrel<any_regular_t:version_1:tamrel> -> "
            "closed_hash_map:version_1:tamrel<name_t:version_1:tamrel,any_regular_t:version_1:"
            "tamrel>");
}

TEST(AnyRegular, IntegerCastsTruncateAndSaturate) {
  using limits = std::numeric_limits<std::int64_t>;
  EXPECT_EQ(any_regular_t(2.9).cast<int>(), 2);
  EXPECT_EQ(any_regular_t(-2.9).cast<int>(), -2);
  EXPECT_EQ(any_regular_t(NAN).cast<int>(), 0);
  EXPECT_EQ(any_regular_t(1e10).cast<int>(), std::numeric_limits<int>::max());
  EXPECT_EQ(any_regular_t(70000).cast<std::int16_t>(), 4464);
  EXPECT_EQ(any_regular_t(0x1p63).cast<std::int64_t>(), limits::max());
  EXPECT_EQ(any_regular_t(-INFINITY).cast<std::int64_t>(), limits::min());
  EXPECT_EQ(any_regular_t(-1).cast<std::size_t>(), 0u);
}

TEST(AnyRegular, AFailedCastNamesBothTypesOrLeavesItsOutputAlone) {
  EXPECT_EQ(ErrorText<bad_cast>([] { any_regular_t(true).cast<int>(); }),
            "bad_cast: bool -> double");
  EXPECT_EQ(ErrorText<bad_cast>([] { any_regular_t("").cast<dictionary_t>(); }),
            "bad_cast: string_t:version_1:tamrel -> closed_hash_map:version_1:tamrel<"
            "name_t:version_1:tamrel,any_regular_t:version_1:tamrel>");
  EXPECT_EQ(ErrorText<std::bad_cast>([] { any_regular_t(host::extent()).cast<array_t>(); }),
            "bad_cast: host::extent -> vector:version_1:tamrel<any_regular_t:version_1:tamrel>");
  EXPECT_EQ(ErrorText<bad_cast>([] { any_regular_t(static_cast<int*>(nullptr)).cast<bool>(); }),
            "bad_cast: pointer<int*> -> bool");

  string_t text = "old";
  EXPECT_FALSE(any_regular_t("new"_name).cast(text));
  EXPECT_EQ(text, "old");
  EXPECT_TRUE(any_regular_t("new").cast(text));
  EXPECT_EQ(text, "new");
}

TEST(TypeInfo, NamedTypesOrderByNameAndBeforeAllOthers) {
  const type_info_t ascending[] = {type_info<bool>(),    type_info<dictionary_t>(),
                                   type_info<double>(),  type_info<empty_t>(),
                                   type_info<name_t>(),  type_info<string_t>(),
                                   type_info<array_t>(), type_info<host::extent>()};
  for (const type_info_t& a : ascending) {
    for (const type_info_t& b : ascending) {
      EXPECT_EQ(a.before(b), &a < &b) << a.name() << ", " << b.name();
    }

    // Another module may have its own copy of a record.
    const implementation::type_instance_t copy = a.record();
    EXPECT_TRUE(type_info_t(copy) == a);
  }
}

}  // namespace
}  // namespace tamrel
