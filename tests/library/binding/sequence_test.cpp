/*
 * Checks a sequence model from both sides: its edits reach views as callbacks, and command
 * dictionaries reach it through a demultiplexer that serves as controller. Elements are named by
 * keys, not by indexes, and the tests get their keys from what the model told a view. The mirror
 * view rebuilds the sequence from callbacks alone, and the fixture compares it with the replay
 * given to a fresh view, so a lost or misplaced notification shows as a difference.
 */
#include <qelvesklumo/library/binding/sequence_model.hpp>
#include <qelvesklumo/library/binding/sequence_model_demultiplexer.hpp>

#include <tests/support/ErrorText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace tamrel {
namespace {

using test_support::ErrorText;

// Mirrors a sequence of texts and records what it is told.
struct mirror_t {
  void refresh(sequence_key, sequence_value_t value) { note("refresh=" + text_of(value)); }
  void extend(sequence_key before, sequence_key key, sequence_value_t value) {
    keys_m.insert(find(before), key);
    note("extend=" + text_of(value));
  }
  void extend_set(sequence_key before, const sequence_keys_t& keys) {
    keys_m.insert(find(before), keys.begin(), keys.end());
    note("extend_set*" + std::to_string(keys.size()));
  }
  void erase(const sequence_keys_t& keys) {
    for (const sequence_key& key : keys) {
      keys_m.erase(find(key));
    }
    note("erase*" + std::to_string(keys.size()));
  }
  void clear() {
    keys_m.clear();
    note("clear");
  }

  static std::string text_of(const sequence_value_t& value) { return value->cast<std::string>(); }
  // Gives the end for a key that the mirror does not hold, which is how extend and extend_set
  // append when told to insert before the default key. The erase callback has no such case and
  // needs keys that are present.
  sequence_key* find(const sequence_key& key) {
    return std::find(keys_m.begin(), keys_m.end(), key);
  }
  void note(const std::string& message) {
    log_m += log_m.empty() ? message : " " + message;
    // The reaction is taken out before it is called, so it runs for one notification only, even if
    // it causes others.
    if (reaction_m) std::exchange(reaction_m, {})();
  }

  std::string take_log() { return std::exchange(log_m, {}); }
  std::string contents() const {
    std::string result;
    for (const sequence_key& key : keys_m) {
      result += text_of(key.value());
    }
    return result;
  }

  sequence_keys_t keys_m;
  std::string log_m;
  std::function<void()> reaction_m;
  // Wraps the mirror's own address, so a mirror has to stay where it was built while a model knows
  // it.
  poly<sequence_view> holder_m{this};
};

class Sequence : public testing::Test {
 protected:
  Sequence() {
    model_m->insert_set({}, {"a", "b", "c"});
    model_m->add_view(view_m.holder_m);
  }

  // Looks up the key by its present place in the mirror, so the same index may give another key
  // after an edit.
  sequence_key key(std::size_t index) const { return view_m.keys_m[index]; }

  // The contents by the view's account, which must be the model's own.
  std::string contents() {
    mirror_t fresh;
    model_m->add_view(fresh.holder_m);
    model_m->remove_view(fresh.holder_m);
    EXPECT_EQ(view_m.keys_m, fresh.keys_m);
    return view_m.contents();
  }

  // Declared before the model, so that the model is destroyed first and never holds a view that is
  // gone.
  mirror_t view_m;
  std::unique_ptr<sequence_model> model_m = std::make_unique<sequence_model>();
};

TEST_F(Sequence, ANewViewIsBroughtUpToDateOnce) {
  model_m->add_view(view_m.holder_m);
  // The constructor had already added this view; adding it again brings no second replay.
  EXPECT_EQ(view_m.take_log(), "clear extend_set*3");

  model_m->clear();
  mirror_t late;
  model_m->add_view(late.holder_m);
  // An empty model sends no extend_set.
  EXPECT_EQ(late.take_log(), "clear");
}

TEST_F(Sequence, ViewsHearOfEveryEditEvenAnIdleOne) {
  view_m.take_log();
  model_m->push_back("d");
  model_m->insert(key(0), "_");
  model_m->insert_set(key(2), {"x", "y"});
  // The sequence is now _ a x y b c d, so keys 1 and 5 are a and c, and _ x y b d remains.
  model_m->erase({key(1), key(5)});
  EXPECT_EQ(contents(), "_xybd");
  EXPECT_EQ(view_m.take_log(), "extend=d extend=_ extend_set*2 erase*2");

  model_m->set(key(0), "_");
  model_m->insert_set({}, {});
  model_m->clear();
  model_m->clear();
  // Setting an equal value, inserting nothing and clearing an empty model are all still reported.
  EXPECT_EQ(view_m.take_log(), "refresh=_ extend_set*0 clear clear");
}

TEST_F(Sequence, AValueThatWasHandedOutNeverChanges) {
  const sequence_value_t kept = key(1).value();
  model_m->set(key(1), "B");
  EXPECT_EQ(contents(), "aBc");
  // set() gives the element a new value instead of writing into the one that others may share.
  EXPECT_EQ(*kept, "b");
}

TEST_F(Sequence, KeysThatNameNoElementOfTheModelAreHarmless) {
  const sequence_key stale = key(0);
  // A key given twice erases one element, and the default key erases none.
  model_m->erase({stale, stale, sequence_key()});
  EXPECT_TRUE(stale.value()->empty());
  EXPECT_NE(stale, sequence_key());

  view_m.take_log();
  model_m->set(stale, "!");
  model_m->set({}, "!");
  model_m->insert(stale, "d");
  // Setting through a dead or default key is silent, while inserting before a dead key appends at
  // the end.
  EXPECT_EQ(view_m.take_log(), "extend=d");

  sequence_model other;
  other.set(key(0), "!");
  other.insert(key(0), "!");
  other.erase({key(1)});
  // Keys of this model given to another one must not reach back and change the elements here.
  EXPECT_EQ(contents(), "bcd");
}

TEST_F(Sequence, AViewMayDetachAnotherOrDestroyTheModel) {
  mirror_t second;
  model_m->add_view(second.holder_m);
  view_m.reaction_m = [&] { model_m->remove_view(second.holder_m); };
  model_m->push_back("d");
  // The second view was added later and would have been told next; being detached during the edit,
  // it never hears of d.
  EXPECT_EQ(second.contents(), "abc");

  model_m->add_view(second.holder_m);
  second.take_log();
  // The model is destroyed inside its own push_back, which must then stop without telling the
  // second view.
  view_m.reaction_m = [&] { model_m.reset(); };
  model_m->push_back("e");
  EXPECT_EQ(second.take_log(), "");
}

class SequenceCommands : public Sequence {
 protected:
  // From here on a dictionary shown to the demultiplexer ends as an edit of the model.
  SequenceCommands() { model_m->add_controller(controller_m); }

  void send(any_regular_t command, sequence_command_t arguments = {}) {
    arguments["command"_name] = command;
    demultiplexer_m.display(arguments);
  }

  std::string error_of(any_regular_t command, sequence_command_t arguments = {}) {
    return ErrorText<std::exception>([&] { send(command, arguments); });
  }

  sequence_model_demultiplexer demultiplexer_m;
  poly<sequence_controller> controller_m{&demultiplexer_m};
};

TEST_F(SequenceCommands, EditTheModel) {
  // An empty dictionary is no command and no error.
  demultiplexer_m.display({});
  send("push_back"_name, {{"value"_name, "d"}});
  send("set"_name, {{"key"_name, any_regular_t(key(0))}, {"value"_name, "A"}});
  send("insert"_name, {{"before"_name, any_regular_t(key(1))}, {"value"_name, "-"}});
  send("insert_set"_name,
       {{"before"_name, any_regular_t(sequence_key())}, {"value_set"_name, array_t{"e", "f"}}});
  // The sequence is A - b c d e f at this point, so keys 2 and 3 are b and c.
  send("erase"_name, {{"key_set"_name, any_regular_t(sequence_keys_t{key(2), key(3)})}});
  EXPECT_EQ(contents(), "A-def");

  // Arguments that the command does not ask for are ignored.
  send("clear"_name, {{"unused"_name, 1}});
  EXPECT_EQ(contents(), "");
}

TEST_F(SequenceCommands, ReportTheirFirstFault) {
  EXPECT_EQ(error_of("clear"), "find_named: no function name specified");
  EXPECT_EQ(error_of("sort"_name), "find_named: function 'sort' not found");
  EXPECT_EQ(error_of("set"_name), "No value for named argument 'key'");
  // The value is missing as well, but the key is read first. The message says double because the
  // integer 1 is stored as one.
  EXPECT_EQ(error_of("set"_name, {{"key"_name, 1}}),
            "bad_cast: double -> sequence_key:version_0:tamrel<any_regular_t:version_1:tamrel>");
  EXPECT_EQ(contents(), "abc");
}

}  // namespace
}  // namespace tamrel
