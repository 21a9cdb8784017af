#include <qelvesklumo/library/values/any_regular.hpp>

#include <tests/support/AllocationCounter.h>
#include <tests/support/ErrorText.h>
#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/nesting.hpp>
#include <tests/library/values/host_value.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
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

// Texts too, and a text written while it is shared leaves the other copies as they were, also when
// it is appended to itself.
TEST(AnyRegular, CopiesShareTexts) {
  const any_regular_t text = "shared";
  any_regular_t copy;
  {
    const test_support::AllocationCounter allocations;
    copy = text;
    EXPECT_EQ(allocations.Count(), 0u);
  }
  EXPECT_EQ(copy.cast<string_t>().c_str(), text.cast<string_t>().c_str());

  string_t& written = *copy.get_if<string_t>();
  written.append(written.c_str(), written.size());
  written.push_back('!');
  EXPECT_EQ(text.cast<std::string>(), "shared");
  EXPECT_EQ(copy.cast<std::string>(), "sharedshared!");
  EXPECT_EQ(written.c_str()[written.size()], '\0');

  const string_t before = written;
  written.append("?");
  EXPECT_EQ(before.view(), "sharedshared!");
  EXPECT_EQ(written.view(), "sharedshared!?");
  EXPECT_FALSE(before == written);
  EXPECT_TRUE(string_t("sharedshared!?") == written);
}

// A copy with some elements replaced shares the others: it costs, and comparing it costs, what the
// replaced ones do, and it is in every other way the array that copying and writing would make.
TEST(AnyRegular, ReplacingElementsSharesTheOthers) {
  array_t elements;
  for (int i = 0; i < 10'000; ++i) {
    elements.push_back(any_regular_t(array_t{any_regular_t(i), any_regular_t(i)}));
  }
  const any_regular_t original(elements);
  const auto written = [&](const array_t& from, std::size_t index, any_regular_t element) {
    array_t copy = from;
    copy[index] = std::move(element);
    return copy;
  };

  any_regular_t edited;
  {
    const test_support::AllocationCounter allocations;
    edited = replace_elements(original, {{7'000, any_regular_t(array_t{-1.0})}});
    EXPECT_FALSE(edited == original);
    EXPECT_LT(allocations.Count(), 10u);
  }
  // Edits of an edit keep sharing with the first array, the last element at an index counting.
  edited = replace_elements(edited, {{12, "x"}, {7'000, 2.0}, {12, "y"}});
  const array_t expected = written(written(elements, 7'000, 2.0), 12, "y");
  {
    const test_support::AllocationCounter allocations;
    const any_regular_t again = replace_elements(edited, {{7'000, 2.0}});
    EXPECT_TRUE(again == edited);
    EXPECT_FALSE(again == replace_elements(edited, {{7'000, 3.0}}));
    EXPECT_FALSE(again == replace_elements(original, {{12, "y"}}));
    EXPECT_LT(allocations.Count(), 40u);
  }
  EXPECT_EQ(edited.cast<array_t>(), expected);
  EXPECT_EQ(edited, any_regular_t(expected));
  EXPECT_EQ(any_regular_t(expected), edited);
  any_regular_t grown = array_t();  // held in the value's word, however long it grows
  for (const any_regular_t& element : expected) {
    grown.get_if<array_t>()->push_back(element);
  }
  EXPECT_TRUE(grown == edited && edited == grown);
  grown.get_if<array_t>()->pop_back();
  EXPECT_FALSE(grown == edited || edited == grown);
  EXPECT_EQ(original.cast<array_t>(), elements);

  // Written through, it is its own, and the array that it came from stays.
  any_regular_t copy = edited;
  array_t* own = copy.get_if<array_t>();
  (*own)[3] = "own";
  EXPECT_EQ(edited.cast<array_t>(), expected);
  EXPECT_EQ(copy.cast<array_t>(), written(expected, 3, "own"));
  EXPECT_EQ(original.cast<array_t>(), elements);

  // Replacing most of them, or elements of a short array, makes a copy.
  any_regular_t::replacements_t most;
  for (std::size_t i = 0; i < elements.size(); i += 2) {
    most.emplace_back(i, any_regular_t(0.0));
  }
  EXPECT_EQ(replace_elements(edited, most).cast<array_t>()[2'000], any_regular_t(0.0));
  EXPECT_EQ(replace_elements(any_regular_t(array_t{1, 2}), {{1, 3}}), any_regular_t(array_t{1, 3}));

  EXPECT_THROW(replace_elements(original, {{10'000, 0.0}}), std::out_of_range);
  EXPECT_THROW(replace_elements(any_regular_t(1.0), {}), bad_cast);
}

// A NaN in the shared part is still unequal to itself, and one that is replaced counts no more.
TEST(AnyRegular, ReplacingElementsChangesNoComparison) {
  const any_regular_t with_nan = long_array(NAN);
  EXPECT_FALSE(replace_elements(with_nan, {{0, 5.0}}) == replace_elements(with_nan, {{0, 5.0}}));
  EXPECT_FALSE(with_nan == replace_elements(with_nan, {{0, 0.0}}));
  EXPECT_EQ(replace_elements(with_nan, {{9, 1.0}}), replace_elements(with_nan, {{9, 1.0}}));
  EXPECT_FALSE(replace_elements(long_array(), {{1, NAN}}) ==
               replace_elements(long_array(), {{1, NAN}}));
  EXPECT_TRUE(shares_storage(with_nan, any_regular_t(with_nan)));
  EXPECT_FALSE(shares_storage(with_nan, any_regular_t(long_array(NAN))));
  EXPECT_FALSE(shares_storage(any_regular_t(1.0), any_regular_t(1.0)));
}

// Each level holds the one below twice, as a dictionary or as a long array.
any_regular_t doubled(any_regular_t leaf, int levels, bool as_dictionary) {
  for (int level = 0; level < levels; ++level) {
    if (as_dictionary) {
      leaf = dictionary_t{{"a"_name, leaf}, {"b"_name, leaf}};
    } else {
      leaf = array_t{leaf, 1, 2, 3, 4, 5, 6, leaf};
    }
  }
  return leaf;
}

// A value that holds another through many paths is as cheap to compare as to keep.
TEST(AnyRegular, AValueHeldManyTimesIsComparedOnce) {
  for (const bool as_dictionary : {true, false}) {
    const any_regular_t one = doubled(any_regular_t(host::counted()), 20, as_dictionary);
    const any_regular_t other = doubled(any_regular_t(host::counted()), 20, as_dictionary);
    const any_regular_t held_elsewhere[] = {one, other};  // as a sheet's cells are
    host::counted::comparisons = 0;
    EXPECT_TRUE(one == other);
    // Once for each of the two copies in the lowest level, which are not shared.
    EXPECT_EQ(host::counted::comparisons, 2) << as_dictionary;
    EXPECT_FALSE(one == doubled(any_regular_t(host::counted()), 19, as_dictionary));
  }
}

// Identity proves nothing: a NaN makes every value that holds it unequal to itself.
TEST(AnyRegular, AValueHeldManyTimesKeepsItsNaNs) {
  for (const bool as_dictionary : {true, false}) {
    const any_regular_t with_nan = doubled(NAN, 40, as_dictionary);
    const any_regular_t same = with_nan;
    EXPECT_FALSE(with_nan == same);
    EXPECT_FALSE(with_nan == doubled(NAN, 40, as_dictionary));
    EXPECT_FALSE(doubled(with_nan, 1, as_dictionary) == doubled(with_nan, 1, as_dictionary));
    const any_regular_t plain = doubled(0.0, 40, as_dictionary);
    EXPECT_TRUE(plain == any_regular_t(plain));
    EXPECT_TRUE(plain == doubled(0.0, 40, as_dictionary));
  }
}

// Its nesting is found once, however many paths lead to it.
TEST(AnyRegular, AValueHeldManyTimesIsCheckedForDepthOnce) {
  for (const bool as_dictionary : {true, false}) {
    EXPECT_NO_THROW(implementation::require_shallow(doubled(0.0, 60, as_dictionary)));
    EXPECT_NO_THROW(
        implementation::require_shallow(doubled(0.0, max_value_nesting, as_dictionary)));
    EXPECT_THROW(
        implementation::require_shallow(doubled(0.0, max_value_nesting + 1, as_dictionary)),
        std::runtime_error);
  }
}

// An edited array is as deep as what it holds now.
TEST(AnyRegular, AnEditedArrayIsAsDeepAsItsElements) {
  any_regular_t deep = 0.0;
  for (int i = 0; i < max_value_nesting; ++i) {
    deep = any_regular_t(array_t{deep});
  }
  const any_regular_t shallow = long_array();
  EXPECT_NO_THROW(implementation::require_shallow(shallow));
  EXPECT_THROW(implementation::require_shallow(replace_elements(shallow, {{2, deep}})),
               std::runtime_error);
  const any_regular_t too_deep = long_array(deep);
  EXPECT_THROW(implementation::require_shallow(too_deep), std::runtime_error);
  EXPECT_NO_THROW(implementation::require_shallow(replace_elements(too_deep, {{9, 0.0}})));
}

// Its whole array is made once, whichever thread reads it first.
TEST(AnyRegular, AnEditedArrayMayBeReadOnSeveralThreads) {
  const any_regular_t edited = replace_elements(any_regular_t(long_array()), {{3, "x"}});
  std::vector<const array_t*> seen(4);
  {
    std::vector<std::jthread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      readers.emplace_back([&, i] { seen[i] = &edited.cast<array_t>(); });
    }
  }
  array_t expected = long_array();
  expected[3] = "x";
  for (const array_t* array : seen) {
    EXPECT_EQ(array, seen.front());
  }
  EXPECT_EQ(*seen.front(), expected);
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
