// The team editor, as a person meets it, with the test as the host that keeps the team. With
// QELUI_SCREENSHOTS set, also its pictures.

#include <qelui/controls/UI_ListBox.h>
#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelvesklumo/controls/UI_ListBoxItemLayoutView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/HeapUsage.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QLineEdit>

#include <optional>

namespace test_support {
namespace {

using qelui::controls::UI_ListBox;
using qelvesklumo::controls::UI_ListBoxItemLayoutView;
using namespace tamrel;

// Serves both people_item_attribute_set files from memory, each under its plain file name.
ViewOptions PeopleOptions() {
  ViewOptions options;
  for (const char* file : {"people_item_attribute_set.lumo", "people_item_attribute_set.vsk"}) {
    options.resources[file] = ReadExample(file);
  }
  return options;
}

dictionary_t Person(const char* name, const char* role) {
  return {{"name"_name, any_regular_t(std::string(name))},
          {"role"_name, any_regular_t(std::string(role))}};
}

// The host: it keeps the team as a sequence, joins it to the view's two cells, and answers the
// buttons by editing the sequence, which the list then follows.
class People : public testing::Test {
 protected:
  // The three people are in the sequence before the mirror joins, and add_view passes on those
  // already there. The mirror therefore holds three keys by the time TellTeamSize counts them.
  People() {
    mTeam.insert_set({},
                     {any_regular_t(Person("Ada", "lead")), any_regular_t(Person("Ben", "design")),
                      any_regular_t(Person("Cy", "tests"))});
    mTeam.add_view(mKeys);
    sheet_t& sheet = *mView.Holder().GetLayoutSheet();
    connect_sequence_controller_cell(*mWiring, sheet, "people_edit"_name, mTeam);
    connect_sequence_view_cell(*mWiring, sheet, "people_view"_name, mTeam);
    // Keeps the rows last reported as selected, which Answer acts on. A report without `value`
    // leaves mSelected as it was; one with an empty array clears it.
    mSelection = sheet.monitor_value("list_state"_name, [this](const any_regular_t& value) {
      const auto& report = value.cast<dictionary_t>();
      if (const any_regular_t* rows = find_value(report, "value"_name)) {
        mSelected.clear();
        for (const any_regular_t& row : rows->cast<array_t>()) {
          mSelected.push_back(static_cast<std::size_t>(row.cast<double>()));
        }
      }
    });
    // The size is told after each action, also one that changed nothing, so Answer can return
    // early without leaving the summary behind.
    mView.OnAction([this](name_t action, const any_regular_t&) {
      Answer(action);
      TellTeamSize();
    });
    TellTeamSize();
    ProcessEvents();  // As the host returns to the event loop, the list arranges its new rows.
  }

  // Takes the joins apart while both ends still exist. The monitor goes first, as its lambda
  // writes to mSelected; then the wiring between sheet and sequence; last the mirror, since mKeys
  // is destroyed before mTeam, which would otherwise still refer to it.
  ~People() override {
    mSelection.disconnect();
    mWiring.reset();
    mTeam.remove_view(mKeys);
  }

  // Adding works with any selection; the other actions need exactly one selected row and do
  // nothing without it.
  void Answer(name_t action) {
    if (action == "add"_name) {
      mTeam.push_back(any_regular_t(Person("New person", "")));
      // push_back has already told the mirror, so the new person is its last key: with two people
      // before, the row is 3 - 1 = 2.
      Select(mKeysTarget.keys.size() - 1);
      return;
    }
    if (mSelected.size() != 1) return;
    const std::size_t row = mSelected.front();
    // A copy, not a reference into the mirror, because the erase calls below take this key out of
    // the mirror.
    const sequence_key key = mKeysTarget.keys[row];
    if (action == "remove"_name) {
      mTeam.erase({key});
    } else if ((action == "move_up"_name && row > 0) ||
               (action == "move_down"_name && row + 1 < mKeysTarget.keys.size())) {
      const std::size_t to = action == "move_up"_name ? row - 1 : row + 1;
      // A move is an erase and an insert, so the person is copied out before the key goes. `to`
      // then counts in the shortened mirror: moving Ada down from row 0 of Ada, Ben, Cy gives to =
      // 1, the mirror is Ben, Cy, and inserting before Cy yields Ben, Ada, Cy. When `to` equals
      // the shortened size there is no key to insert before, and the empty key puts the person at
      // the end.
      const any_regular_t person = *key.value();
      mTeam.erase({key});
      mTeam.insert(to < mKeysTarget.keys.size() ? mKeysTarget.keys[to] : sequence_key(), person);
      Select(to);
    }
  }

  // The summary beside the list shows it.
  void TellTeamSize() { mView.Set("team_size", double(mKeysTarget.keys.size())); }

  // As the host tells the list which row to select.
  void Select(std::size_t row) {
    mView.Set("list_command",
              any_regular_t(dictionary_t{
                  {"command"_name, any_regular_t("select"_name)},
                  {"value"_name, any_regular_t(array_t{any_regular_t(double(row))})}}));
    // Clears the command straight away, so that it doesn't linger in the sheet and a later one for
    // the same row differs from what the cell then holds.
    mView.Set("list_command", any_regular_t(dictionary_t()));
  }

  // What the host would save.
  std::string Team() const {
    // Follows the order of the mirror and reads each person through its key, so edits made in the
    // rows show up: "Ada/lead, Ben/design". An empty role leaves the slash, as in "New person/".
    std::string text;
    for (const sequence_key& key : mKeysTarget.keys) {
      const auto& person = key.value()->cast<dictionary_t>();
      text += (text.empty() ? "" : ", ") + find_value(person, "name"_name)->cast<std::string>() +
              "/" + find_value(person, "role"_name)->cast<std::string>();
    }
    return text;
  }

  UI_ListBox& List() const { return mView.Control<UI_ListBox>("people"); }

  // The rows of the summary under `parent`, as the tree shows them.
  std::vector<std::u16string> Summary(const qelui::controls::ItemPath& parent = {}) const {
    // An empty path asks for the top rows; {1} asks for the rows under the second of them, which
    // is "Chosen" while someone is selected.
    std::vector<std::u16string> texts;
    const auto& tree = mView.Control<qelui::controls::UI_MultiColumnTree>("summary");
    for (const auto& item : tree.GetItems().GetRows(parent))
      texts.push_back(item.text);
    return texts;
  }

  UI_ListBoxItemLayoutView& Row(std::size_t index) const {
    // A cast to a reference, so a row of another type throws instead of giving null.
    return dynamic_cast<UI_ListBoxItemLayoutView&>(*List().GetItem(index));
  }

  void ClickRow(std::size_t index) {
    // Clicks 8 in from the right edge, halfway down: a row at 0, 48 that is 200 wide and 24 high
    // is hit at 192, 60.
    const qelui::RectF32 frame = List().GetItemRect(index);
    Click(List(), {.at = qelui::PointF32{frame.x + frame.width - 8, frame.y + frame.height / 2}});
  }

  // The name field of a row, and its role field.
  QLineEdit& FieldOf(std::size_t index, int field = 0) const {
    const auto fields = Row(index).GetContent()->UI_GetPlatformView()->findChildren<QLineEdit*>();
    return *fields.at(field);
  }

  void Edit(QLineEdit& field, std::string_view text) {
    // Lets rows that were just added or moved find their place, so that the click lands on the
    // field.
    ProcessEvents();
    Click(field);
    // With all of the text selected, typing replaces the old value rather than adding to it; Tab
    // then leaves the field, which ends the edit.
    field.selectAll();
    Type(text);
    PressKey(Qt::Key_Tab);
  }

  // The host's mirror of the order of the team.
  struct keys_t {
    // Nothing to do: the mirror stores keys only, and a changed value is read through its key.
    void refresh(sequence_key, sequence_value_t) {}
    void extend(sequence_key before, sequence_key key, sequence_value_t) {
      // If `before` isn't in the mirror, std::find returns the end and the key is appended.
      keys.insert(std::find(keys.begin(), keys.end(), before), key);
    }
    void extend_set(sequence_key before, const sequence_keys_t& added) {
      keys.insert(std::find(keys.begin(), keys.end(), before), added.begin(), added.end());
    }
    void erase(const sequence_keys_t& gone) {
      for (const sequence_key& key : gone) {
        // Each key has to be present, since erasing the end iterator is undefined. The search
        // starts afresh for each one, because the erase before it moved the rest.
        keys.erase(std::find(keys.begin(), keys.end(), key));
      }
    }
    void clear() { keys.clear(); }
    sequence_keys_t keys;
  };

  TestView mView{ReadExample("people.vsk"), ReadExample("people.lumo"), PeopleOptions()};
  sequence_model mTeam;
  keys_t mKeysTarget;
  // Wraps a pointer to mKeysTarget, so the sequence updates the very object that the tests read.
  // It has to be declared after it.
  poly<sequence_view> mKeys{&mKeysTarget};
  // Optional, so that the destructor can end the wiring by hand before the members go.
  std::optional<assemblage_t> mWiring{std::in_place};
  connection_t mSelection;
  std::vector<std::size_t> mSelected;
};

TEST_F(People, EditingARowChangesThatPersonAndNoOther) {
  ASSERT_EQ(List().GetItemCount(), 3u);
  EXPECT_EQ(FieldOf(1).text(), "Ben");
  Edit(FieldOf(1), "Bea");
  Edit(FieldOf(2, 1), "quality");
  // Both edits must have travelled from the rows into the host's sequence, each to its own person
  // and field.
  EXPECT_EQ(Team(), "Ada/lead, Bea/design, Cy/quality");
  EXPECT_EQ(FieldOf(0).text(), "Ada");

  // The host's change reaches the row.
  mTeam.set(mKeysTarget.keys[0], any_regular_t(Person("Ada", "manager")));
  EXPECT_EQ(FieldOf(0, 1).text(), "manager");
}

TEST_F(People, TheButtonsAddRemoveAndMoveWhileSomeoneIsChosen) {
  EXPECT_FALSE(mView.IsEnabled("remove"));
  EXPECT_FALSE(mView.IsEnabled("up"));
  ClickRow(0);
  EXPECT_TRUE(mView.IsEnabled("remove"));
  EXPECT_EQ(mView.Cell("chosen"), any_regular_t(Person("Ada", "lead")));

  mView.Click("down");
  EXPECT_EQ(Team(), "Ben/design, Ada/lead, Cy/tests");
  // The selection goes with the person: Ada moved from row 0 to row 1, so the next "down" moves
  // her again and not Ben.
  EXPECT_EQ(List().GetSelectedItems(), UI_ListBox::Selection{1});
  mView.Click("down");
  mView.Click("down");  // Already the last.
  EXPECT_EQ(Team(), "Ben/design, Cy/tests, Ada/lead");

  mView.Click("remove");
  EXPECT_EQ(Team(), "Ben/design, Cy/tests");
  // Answer selects nothing after a removal, so the list has to let go of the erased row by itself.
  EXPECT_TRUE(List().GetSelectedItems().empty());
  EXPECT_FALSE(mView.IsEnabled("remove"));

  mView.Click("add");
  EXPECT_EQ(Team(), "Ben/design, Cy/tests, New person/");
  EXPECT_EQ(List().GetSelectedItems(), UI_ListBox::Selection{2});
  Edit(FieldOf(2), "Dee");
  // Typing in the fields of row 2 left it selected, so "up" moves Dee to row 1, before Cy.
  mView.Click("up");
  EXPECT_EQ(Team(), "Ben/design, Dee/, Cy/tests");
}

TEST_F(People, TheSummaryFollowsTheTeamAndTheChosenPerson) {
  using Texts = std::vector<std::u16string>;
  EXPECT_EQ(Summary(), Texts{u"Team 3 people "});
  ClickRow(1);
  EXPECT_EQ(Summary(), (Texts{u"Team 3 people ", u"Chosen "}));
  EXPECT_EQ(Summary({1}), (Texts{u"Name Ben ", u"Role design "}));

  Edit(FieldOf(1, 1), "research");
  // The chosen person is shown live: the edit reaches the summary without a new click on the row.
  EXPECT_EQ(Summary({1}), (Texts{u"Name Ben ", u"Role research "}));
  mView.Click("remove");
  mView.Click("remove");  // Nobody is chosen now.
  EXPECT_EQ(Summary(), Texts{u"Team 2 people "});
  ClickRow(0);
  mView.Click("remove");
  // One person left, so the summary must switch to the singular.
  EXPECT_EQ(Summary(), Texts{u"Team 1 person "});
}

TEST_F(People, TheKeysMoveTheSelection) {
  ClickRow(0);
  PressKey(Qt::Key_Down);
  EXPECT_EQ(mSelected, std::vector<std::size_t>{1});
  PressKey(Qt::Key_End);
  EXPECT_EQ(mView.Cell("chosen"), any_regular_t(Person("Cy", "tests")));
  PressKey(Qt::Key_Home);
  // Already on the first row, so Up changes nothing and doesn't wrap to the last.
  PressKey(Qt::Key_Up);
  EXPECT_EQ(mSelected, std::vector<std::size_t>{0});
  mView.Press(Qt::Key_D, qelui::utility::kOptionKey);  // "Move down", by its mnemonic.
  EXPECT_EQ(Team(), "Ben/design, Ada/lead, Cy/tests");
}

TEST_F(People, DrawsInLightAndDark) {
  ClickRow(1);
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "people_dark" : "people");
  });
}

// A team of 50, opened and released as a host does it, with its rows made and released each time.
std::int64_t HeapAfterOpeningTeams(int rounds) {
  std::int64_t least = INT64_MAX;
  for (int round = 0; round != rounds; ++round) {
    {
      // Declared before the view and the wiring, so it is destroyed after both of them.
      sequence_model team;
      for (int person = 0; person != 50; ++person) {
        team.push_back(any_regular_t(Person("Someone", "something")));
      }
      TestView view(ReadExample("people.vsk"), ReadExample("people.lumo"), PeopleOptions());
      assemblage_t wiring;
      sheet_t& sheet = *view.Holder().GetLayoutSheet();
      connect_sequence_controller_cell(wiring, sheet, "people_edit"_name, team);
      connect_sequence_view_cell(wiring, sheet, "people_view"_name, team);
      ProcessEvents();
      // Released while the wiring is still joined to the sheet; the wiring itself ends with the
      // block.
      view.Release();
    }
    // Comes after the block, so that events left behind by its destructors are dealt with before
    // the heap is read.
    ProcessEvents();
    least = std::min(least, GetHeapInUse());
  }
  return least;
}

TEST(PeopleHeap, OpeningATeamOverAndOverDoesNotGrowTheHeap) {
  constexpr int kRounds = 100;
  constexpr int kSmallestBlock = 32;
  // Fills the caches first; its result isn't used.
  HeapAfterOpeningTeams(20);
  const std::int64_t before = HeapAfterOpeningTeams(5);
  HeapAfterOpeningTeams(kRounds);
  // The limit is 3200 bytes for 100 rounds. Losing one 32-byte block for each of the 50 people
  // would come to 160,000.
  EXPECT_LT(HeapAfterOpeningTeams(5) - before, kRounds * kSmallestBlock);
}

}  // namespace
}  // namespace test_support
