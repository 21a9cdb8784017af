/*
 * Checks the order in which a behavior runs its verbs and nested behaviors, and what happens when
 * they change the tree during a run. Verbs write letters into one string, so an expected text such
 * as "axb" is the order of the calls. A permanent behavior keeps its entries, while a one-shot
 * drops them once a run has completed.
 */
#include <qelvesklumo/library/binding/behavior.hpp>

#include <tests/support/ErrorText.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace tamrel {
namespace {

using test_support::ErrorText;
using enum behavior_t::lifetime_t;

class Behavior : public testing::Test {
 protected:
  // A verb that records `letter` and then does `more`.
  behavior_t::verb_t say(
      char letter, behavior_t::verb_t more = [] {}) {
    return [=, this] {
      said_m += letter;
      more();
    };
  }

  std::string run(behavior_t& behavior) {
    behavior();
    // Takes the record and clears it, so each result shows one run only.
    return std::exchange(said_m, {});
  }

  std::string said_m;
  behavior_t root_m;
};

TEST_F(Behavior, RunsVerbsAndChildrenInOrderAndEmptiesOneShots) {
  root_m.insert(say('a'));
  behavior_t& queue = root_m.insert_behavior(one_shot);
  root_m.insert(say('b'));
  queue.insert(say('x'));

  // The queue runs at the place where it was inserted, although its verb came after 'b'.
  EXPECT_EQ(run(root_m), "axb");
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(run(root_m), "ab");
}

TEST_F(Behavior, ResetAndEraseLeaveTheOtherTurnsAlone) {
  const auto first = root_m.insert(say('a'));
  const auto second = root_m.insert(say('b'));
  root_m.insert_behavior(permanent).insert(say('x'));
  root_m.insert(say('c'));

  root_m.reset(first, say('A'));
  root_m.erase(second);
  root_m.erase(second);
  // A token stays dead once erased: erasing it again does nothing, and resetting it does not bring
  // the entry back.
  root_m.reset(second, say('B'));
  EXPECT_EQ(run(root_m), "Axc");
}

TEST_F(Behavior, WhatAVerbOwnsMayEditTheBehaviorAsItGoes) {
  behavior_t queue(one_shot);
  behavior_t::verb_token_t second{};
  const auto edit = [&](std::nullptr_t) {
    queue.erase(second);
    queue.insert(say('c'));
  };
  // The pointer is null but still has its deleter, so `edit` runs when the verb is destroyed and
  // its captures go with it.
  queue.insert([owned = std::shared_ptr<void>(nullptr, edit)] {});
  second = queue.insert(say('b'));

  // The erase came too late to stop 'b', and 'c' went into the emptied queue for the next run.
  EXPECT_EQ(run(queue), "b");
  EXPECT_EQ(run(queue), "c");
}

TEST_F(Behavior, AThrowingVerbLeavesAOneShotWhole) {
  behavior_t queue(one_shot);
  queue.insert(say('a'));
  const auto empty = queue.insert({});
  queue.insert(say('c'));

  EXPECT_EQ(ErrorText<std::runtime_error>([&] { queue(); }), "call to empty boost::function");
  queue.reset(empty, say('b'));
  // The first 'a' is left from the run that threw. Nothing had been dropped, so the repeated run
  // goes through all three entries.
  EXPECT_EQ(run(queue), "aabc");
}

TEST_F(Behavior, AVerbMayEraseItselfAndItsSuccessor) {
  behavior_t::verb_token_t first{}, second{};
  // The letter is read after the verb has erased itself, so the verb and its captures must live
  // until it returns.
  first = root_m.insert([&, letter = std::string(100, 'a')] {
    root_m.erase(first);
    root_m.erase(second);
    said_m += letter.back();
  });
  second = root_m.insert(say('b'));
  root_m.insert(say('c'));

  EXPECT_EQ(run(root_m), "ac");
  EXPECT_EQ(run(root_m), "c");
}

TEST_F(Behavior, AnEntryInsertedDuringARunWaitsForTheNext) {
  behavior_t queue(one_shot);
  queue.insert(say('a', [&] { queue.insert(say('b')); }));

  EXPECT_EQ(run(queue), "a");
  EXPECT_EQ(run(queue), "b");
  EXPECT_EQ(run(queue), "");
}

TEST_F(Behavior, RunsRequestedDuringARunBecomeOneAfterIt) {
  root_m.insert_behavior(one_shot).insert(say('x', [&] {
    root_m();
    root_m();
  }));
  root_m.insert(say('a'));

  // The two calls made inside neither nest nor add up: one more run follows, and by then the
  // one-shot is empty.
  EXPECT_EQ(run(root_m), "xaa");
}

TEST_F(Behavior, DestroyingTheTreeFromAChildEndsTheRun) {
  auto tree = std::make_unique<behavior_t>();
  behavior_t& queue = tree->insert_behavior(one_shot);
  queue.insert(say('x', [&] {
    (*tree)();
    // This destroys the queue whose verb is running. Neither 'y' nor 'a' may follow, and the run
    // requested just before is dropped.
    tree.reset();
  }));
  queue.insert(say('y'));
  tree->insert(say('a'));

  EXPECT_EQ(run(*tree), "x");
}

}  // namespace
}  // namespace tamrel
