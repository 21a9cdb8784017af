/*
 * Checks a holder that keeps any type with the right methods behind an interface, through a small
 * concept, counter, and its refinement, rewindable. A holder owns a value or refers to one through
 * a pointer or std::reference_wrapper, and that choice decides what a copy shares. The interface,
 * the instance template and the holder class together define a concept.
 */
#include <qelvesklumo/library/values/poly.hpp>

#include <tests/support/AllocationCounter.h>
#include <tests/support/ErrorText.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tamrel {
namespace {

using test_support::ErrorText;

struct counter_interface : poly_copyable_interface {
  virtual int next() = 0;
};

// Interface is a parameter so that a refinement can reuse this next() under its own wider
// interface.
template <class T, class Interface = counter_interface>
struct counter_instance : poly_state<T, Interface> {
  using counter_instance::poly_state::poly_state;
  // target() yields the tally itself whether it is held by value, by pointer or by reference, so
  // one body serves all three.
  int next() override { return this->target().next(); }
};

// Fixes the default Interface, which leaves the one-parameter template that is handed to
// poly_base.
template <class T>
using plain_counter_instance = counter_instance<T>;

struct counter : poly_base<counter_interface, plain_counter_instance> {
  using poly_base::poly_base;
  int next() { return interface_ref().next(); }
};

struct rewindable_interface : counter_interface {
  virtual void rewind() = 0;
};

template <class T>
struct rewindable_instance : counter_instance<T, rewindable_interface> {
  using rewindable_instance::counter_instance::counter_instance;
  void rewind() override { this->target().count_m = 0; }
};

// Derives from counter but names its own instance type in place, so the held object also
// implements rewind(). It accepts only pointers.
struct rewindable : counter {
  using interface_type = rewindable_interface;

  template <class T>
  explicit rewindable(T* held) : counter(std::in_place_type<rewindable_instance<T*>>, held) {}
};

struct tally_t {
  int next() { return ++count_m; }
  int count_m = 0;
};

static_assert(sizeof(poly<counter>) == 2 * sizeof(void*));

TEST(Poly, CopiesShareWhatIsReferredToAndDuplicateWhatIsOwned) {
  tally_t tally;
  for (poly<counter> original : {poly<counter>(&tally), poly<counter>(std::ref(tally))}) {
    const int before = tally.count_m;
    poly<counter> copy = original;
    original.next();
    // Both calls advance the one tally that they refer to, hence two steps beyond the starting
    // count.
    EXPECT_EQ(copy.next(), before + 2);
  }

  // The optional allows the original to be destroyed first, which shows that the copy owns a
  // separate tally still at 10.
  std::optional<poly<counter>> owner(std::in_place, tally_t{10});
  poly<counter> copy = *owner;
  EXPECT_EQ(owner->next(), 11);
  owner.reset();
  EXPECT_EQ(copy.next(), 11);
}

TEST(Poly, AssignmentChangesTheHeldType) {
  tally_t tally;
  poly<counter> holder(tally_t{5});
  EXPECT_EQ(holder.type_info(), typeid(tally_t));

  holder = poly<counter>(std::ref(tally));
  EXPECT_EQ(holder.type_info(), typeid(std::reference_wrapper<tally_t>));

  holder = poly<counter>(&tally);
  EXPECT_EQ(holder.type_info(), typeid(tally_t*));
  EXPECT_EQ(holder.next(), 1);
}

TEST(Poly, NeitherAPointerNorAMoveAllocates) {
  tally_t tally;
  // Made before counting starts, since holding a tally by value may allocate.
  poly<counter> owner(tally);

  const test_support::AllocationCounter allocations;
  poly<counter> pointer(&tally);
  poly<counter> copy = pointer;
  poly<counter> moved = std::move(owner);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(moved.next(), 1);
}

TEST(Poly, ARefinementSurvivesBeingHeldAsItsBaseConcept) {
  tally_t tally{7};
  // The static type is now counter, but the held instance must remain a rewindable one for the
  // cast below to succeed.
  poly<counter> holder = poly<rewindable>(&tally);
  ASSERT_TRUE(holder.is_dynamic_convertible_to<rewindable_interface>());

  auto& refined = poly_cast<poly<rewindable>>(holder);
  // The address has to be checked because a copy would refer to the same tally through its
  // pointer, and the count below would come out as 1 all the same.
  EXPECT_EQ(&refined, &holder.interface_ref());
  refined.rewind();
  EXPECT_EQ(holder.next(), 1);
}

TEST(Poly, ACastToAnotherConceptNamesBothHolders) {
  poly<counter> holder(tally_t{});
  EXPECT_FALSE(holder.is_dynamic_convertible_to<rewindable_interface>());
  // The message names the two concepts, not the held tally_t. What counts is the instance that the
  // value was wrapped in, not whether tally_t could be rewound.
  EXPECT_EQ(
      ErrorText<bad_cast>([&] { poly_cast<poly<rewindable>>(holder); }),
      std::string("bad_cast: ") + typeid(counter).name() + " -> " + typeid(rewindable).name());
}

}  // namespace
}  // namespace tamrel
