/*
 * Drives a sequence list widget inside a test view and checks it against the sequence model that a
 * host keeps. A sheet with four cells stands between them: the model is connected to "edits" and
 * "elements", and the tests write list commands into "commands". Changes run from the model or a
 * command to the rows, and from a row's own fields back into the element that the row shows. The
 * fixture builds the view first and connects the model afterwards, and it drops the connections
 * before the rest. Row layouts and models come from scripts held in memory, save for one test that
 * reads them from a temporary folder.
 */
#include <qelui/controls/UI_ListBox.h>
#include <qelvesklumo/controls/UI_ListBoxItemLayoutView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <QLineEdit>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace test_support;
using namespace tamrel;
using qelui::controls::UI_ListBox;
using qelvesklumo::controls::UI_ListBoxItemLayoutView;

// The single selection is bound to this cell. It holds the element of the selected row, and the
// tests expect it to be empty again once two rows are selected.
constexpr std::string_view kModel = "interface: chosen: empty; output: o <== chosen;";

// The cells of the sequence are in a sheet of the host's.
constexpr std::string_view kLayout =
    "sequence_list(identifier: 'list', context: @rows, bind_view: @elements, bind_controller: "
    "@edits, bind_list_view: @commands, bind_list_controller: @reports, single_selection: "
    "@chosen, multiple_selection: true, width: 200, height: 150);";

// The cells have to exist before a view is built on them, since the layout refers to them by name.
// Each starts as an empty dictionary, the same value that the tests later send as "{}" to clear a
// command.
std::shared_ptr<sheet_t> MakeLines() {
  auto lines = std::make_shared<sheet_t>();
  for (const name_t cell : {"elements"_name, "edits"_name, "commands"_name, "reports"_name}) {
    lines->add_interface(cell, any_regular_t(dictionary_t()));
  }
  lines->update();
  return lines;
}

// A row of a name, whose field sets it.
const char* const kRowLayout =
    "layout row { view subview(placement: place_row) {"
    "  edit_text(identifier: 'name', bind: @name, width: 80); } }";
// The result gathers what goes back into the element, so an edit of the field arrives there as a
// new name.
const char* const kRowModel =
    "sheet row { interface: name: ''; output: result <== { name: name }; }";

// A row with a nested sequence of tags, each a row of its own, and a button that adds one.
const char* const kTaggedLayout = R"(
    layout tagged {
    interface:
        _sequence_view_line: {};
        _sequence_controller_line: {};
        tag_command: {};
        view subview(placement: place_column) {
            edit_text(identifier: 'name', bind: @name, width: 80);
            sequence_list(identifier: 'tags', context: @tags, bind_view: @_sequence_view_line,
                          bind_controller: @_sequence_controller_line,
                          bind_list_view: @tag_command, width: 80, height: 60);
        }
    })";
// The tags are part of the result as well as the name. Without them an edit of the name would
// write back an element that has lost its tags.
const char* const kTaggedModel = R"(
    sheet tagged {
    interface:
        defaults: {meta: {list_attribute: @tags}};
        name: '';
        tags: [];
    output:
        result <== { name: name, tags: tags };
    })";

// A script is found by the list's context, an underscore and the row's type. With the context
// @rows, an element whose _subview_name is "tagged" takes rows_tagged.lumo and rows_tagged.vsk,
// and one without that entry takes rows_item_attribute_set. The nested list has the context @tags,
// hence its own pair. The broken layout ends inside its braces on purpose, and the type "missing"
// must stay out of this table, because a test relies on its absence.
ViewOptions RowScripts() {
  return {.resources = {
              {"rows_item_attribute_set.lumo", kRowLayout},
              {"rows_item_attribute_set.vsk", kRowModel},
              {"rows_tagged.lumo", kTaggedLayout},
              {"rows_tagged.vsk", kTaggedModel},
              {"tags_item_attribute_set.lumo",
               "layout tag { view subview() { display_text(bind: @label); } }"},
              {"tags_item_attribute_set.vsk",
               "sheet tag { interface: label: ''; output: result <== { label: label }; }"},
              {"rows_expanding.lumo",
               "layout expanding { view subview(placement: place_column) {"
               "  checkbox(identifier: 'more', name: 'More', bind: @more);"
               "  optional(bind: @more, value: true) { static_text(name: 'Details'); } } }"},
              {"rows_expanding.vsk",
               "sheet expanding { interface: more: false; output: result <== { more: more }; }"},
              {"rows_broken.lumo", "layout broken {"},
              {"rows_broken.vsk", kRowModel},
              {"rows_rootless.lumo", "layout rootless { view static_text(name: 'x'); }"},
              {"rows_rootless.vsk", kRowModel},
          }};
}

// The sheet is shared with the caller, so what a test sets on it later reaches the widget.
ViewOptions WithLines(std::shared_ptr<sheet_t> lines) {
  ViewOptions options = RowScripts();
  options.extraSheets = {std::move(lines)};
  return options;
}

// There is no _subview_name here, so the row takes the default scripts.
any_regular_t Named(const std::string& name) {
  return any_regular_t(dictionary_t{{"name"_name, any_regular_t(name)}});
}

// The element must be a dictionary with a string under "name", since neither the lookup nor the
// cast has a fallback.
std::string NameOf(const any_regular_t& element) {
  return find_value(element.cast<dictionary_t>(), "name"_name)->cast<std::string>();
}

// The host, which keeps the sequence and joins it to the view.
class SequenceList : public testing::Test {
 protected:
  SequenceList() { Connect(); }
  // Cuts the connections while the model, the sheet and the view that they join are all still
  // alive.
  ~SequenceList() override { Disconnect(); }

  // Runs the pending events at the end, so that a test starts from a settled list.
  void Connect() {
    connect_sequence_controller_cell(*mWiring, *mLines, "edits"_name, mModel);
    connect_sequence_view_cell(*mWiring, *mLines, "elements"_name, mModel);
    ProcessEvents();
  }
  void Disconnect() { mWiring.reset(); }

  UI_ListBox& List() const { return mView->Control<UI_ListBox>("list"); }
  // Null if the item is no layout row. Callers use the result at once, so the index has to be that
  // of an existing row.
  UI_ListBoxItemLayoutView* Row(std::size_t index) const {
    return dynamic_cast<UI_ListBoxItemLayoutView*>(List().GetItem(index));
  }
  // Takes the first line edit anywhere below the row's content, which is the name field in the
  // scripts that have one. The row must have content: one made by the "rootless" script has none.
  std::string FieldText(std::size_t index) const {
    const auto fields = Row(index)->GetContent()->UI_GetPlatformView()->findChildren<QLineEdit*>();
    return fields.empty() ? "(none)" : fields.front()->text().toStdString();
  }

  // Setting the cell is not enough, the update passes the command on. Where the same command may
  // come twice, the tests send "{}" in between, so that the cell's value changes each time.
  void Command(const std::string& command) {
    mLines->set("commands"_name, Value(command));
    mLines->update();
  }

  // The names of the host's sequence, in order.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    // A throwaway view of the model. Adding it makes the model hand over its present keys through
    // extend_set, and the other calls can stay empty because the view is removed again before
    // anything changes.
    struct reader_t {
      void refresh(sequence_key, sequence_value_t) {}
      void extend(sequence_key, sequence_key, sequence_value_t) {}
      void extend_set(sequence_key, const sequence_keys_t& keys) {
        for (const sequence_key& key : keys) {
          names->push_back(NameOf(*key.value()));
        }
      }
      void erase(const sequence_keys_t&) {}
      void clear() {}
      std::vector<std::string>* names;
    } reader{&names};
    // The holder has only a pointer to the reader, so it must be removed from the model before
    // this function returns.
    poly<sequence_view> holder(&reader);
    mModel.add_view(holder);
    mModel.remove_view(holder);
    return names;
  }

  sequence_model mModel;
  std::shared_ptr<sheet_t> mLines = MakeLines();
  // Built from mLines, which therefore has to be declared above it.
  std::optional<TestView> mView{std::in_place, kModel, kLayout, WithLines(mLines)};
  // Optional so that the connections can be dropped while the other members live on.
  std::optional<assemblage_t> mWiring{std::in_place};
};

// The cell does exist, but in the property model, which is not searched for bind_view. Any error
// will do; its text is not checked.
TEST(SequenceListCells, AreFoundAmongTheLayoutsCellsAndNeverInThePropertyModel) {
  EXPECT_NE(ErrorOfOpening("interface: shown: {};",
                           "sequence_list(context: @rows, bind_view: @shown);", RowScripts()),
            "");
}

TEST_F(SequenceList, ListCommandsAskTheSequenceAndTheRowsFollowIt) {
  Command("{command: @push_back, value: {name: 'a'}}");
  Command("{command: @push_back, value: {name: 'b'}}");
  Command("{}");
  Command("{command: @insert, value: {name: 'x'}}");  // Nothing selected: nothing happens.
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(List().GetItemCount(), 2u);
  EXPECT_EQ(FieldText(1), "b");

  // Of the two rows only index 1 exists; 7 and -1 are passed over without an error.
  Command("{command: @select, value: [1, 7, -1]}");
  EXPECT_EQ(mView->Cell("chosen"), Named("b"));
  // Inserts before the selected row: with "b" selected at 1, {a, b} becomes {a, c, b}.
  Command("{command: @insert, value: {name: 'c'}}");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "c", "b"}));

  // The order of the indices does not matter to the resulting selection. Two selected rows have no
  // single element to give, so the chosen cell becomes empty.
  Command("{command: @select, value: [2, 0]}");
  EXPECT_EQ(List().GetSelectedItems(), (UI_ListBox::Selection{0, 2}));
  EXPECT_EQ(mView->Cell("chosen"), any_regular_t());
  // Erases both selected rows, 0 and 2, in one command, which leaves "c" with no selection.
  Command("{command: @erase}");
  EXPECT_EQ(Names(), std::vector<std::string>{"c"});
  EXPECT_TRUE(List().GetSelectedItems().empty());

  // Adds a hundred elements at once, which with "c" makes 101.
  Command("{command: @debug_big_push_back, value: {name: 'z'}}");
  EXPECT_EQ(Names().size(), 101u);
  Command("{command: @select_all}");
  EXPECT_EQ(List().GetSelectedItems().size(), 101u);
  Command("{command: @select, value: []}");
  EXPECT_TRUE(List().GetSelectedItems().empty());
}

// Each index is truncated toward zero; only the first is exclusive, even where the list lacks it.
TEST_F(SequenceList, SelectTakesEachIndexAsTheListDoes) {
  mModel.insert_set({}, {Named("a"), Named("b"), Named("c")});
  ProcessEvents();
  // Row 2 is selected before each case. [5, 0] finds no row 5, so row 2 stays and 0 joins it.
  // [-0.5] becomes 0, which replaces row 2. [1.9, -3] becomes 1 alone, as there is no row -3. A
  // first index of 0 / 0 drops row 2 without selecting a row itself, while 1 / 0 leaves row 2 as
  // it is.
  const std::pair<const char*, UI_ListBox::Selection> cases[] = {
      {"[5, 0]", {0, 2}},  {"[-0.5]", {0}},     {"[1.9, -3]", {1}},
      {"[-1, 0]", {0, 2}}, {"[0 / 0, 1]", {1}}, {"[1 / 0]", {2}}};
  for (const auto& [indices, selected] : cases) {
    List().SelectItem(2, true, false);
    Command(std::string("{command: @select, value: ") + indices + "}");
    EXPECT_EQ(List().GetSelectedItems(), selected) << indices;
    // Clears the command, so that the next one is a change of the cell whatever it holds.
    Command("{}");
  }
}

TEST_F(SequenceList, EditingARowSetsThatElementOnly) {
  mModel.insert_set({}, {Named("a"), Named("b"), Named("c")});
  ProcessEvents();
  const qelui::RectF32 frame = List().GetItemRect(1);
  // The field is 80 wide in a list of 200, so a point near the right edge hits the row itself and
  // selects it without entering the field.
  Click(List(), {.at = qelui::PointF32{frame.x + frame.width - 5, frame.y + 3}});
  EXPECT_EQ(mView->Cell("chosen"), Named("b"));

  auto fields = Row(1)->GetContent()->UI_GetPlatformView()->findChildren<QLineEdit*>();
  Click(*fields.front());
  // Makes the typed text replace "b" instead of joining it.
  fields.front()->selectAll();
  Type("bee");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "bee", "c"}));
  EXPECT_EQ(mView->Cell("chosen"), Named("bee"));

  // The host's change of the chosen element reaches the row, and leaves the cell alone.
  mView->Set("chosen", Named("kept"));
  // Set by key, not by position. The cell was given a value of its own just before, so any
  // rewriting of it from the row would show.
  mModel.set(Row(1)->GetKey(), Named("host"));
  ProcessEvents();
  EXPECT_EQ(FieldText(1), "host");
  EXPECT_EQ(mView->Cell("chosen"), Named("kept"));
}

// Random edits of the host, the list, the rows and the rows' nested sequences, against a plain
// array that describes each element by its name and its number of tags. After each edit the rows,
// the selection and the chosen cell agree with it. Half-way the host releases the view.
TEST_F(SequenceList, RowsSelectionAndCellsFollowRandomEdits) {
  // The tags start as an empty array and not as a missing entry, because describe() looks them up
  // in each element.
  const auto tagged = [](const std::string& name) {
    return any_regular_t(dictionary_t{{"name"_name, any_regular_t(name)},
                                      {"_subview_name"_name, any_regular_t("tagged"_name)},
                                      {"tags"_name, any_regular_t(array_t())}});
  };
  // An element named "e4" with two tags becomes "e4+2", the form in which the plain array keeps
  // it.
  const auto describe = [](const any_regular_t& element) {
    const auto& tags = find_value(element.cast<dictionary_t>(), "tags"_name)->cast<array_t>();
    return NameOf(element) + "+" + std::to_string(tags.size());
  };
  // Reads the elements through the keys of the rows, so the result has the list's order, which may
  // then be compared with the model's.
  const auto described = [&] {
    std::vector<std::string> all;
    for (std::size_t index = 0; index < List().GetItemCount(); ++index) {
      all.push_back(describe(*Row(index)->GetKey().value()));
    }
    return all;
  };
  // Both helpers split at the first '+', so a name must not contain one; the names made below are
  // "e" and a number.
  const auto nameIn = [](const std::string& text) { return text.substr(0, text.find('+')); };
  const auto tagsIn = [](const std::string& text) {
    return std::stoi(text.substr(text.find('+') + 1));
  };

  // The fixed seed repeats the same edits in each run, so the step in a failure message can be
  // reached again.
  std::mt19937 random(18);
  std::vector<std::string> expected;
  int next = 0;
  // The count must not be zero, as count - 1 would wrap round to the largest value. That is why
  // the cases below leave early when there are no elements.
  const auto pick = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  // The key comes from the list's row, so this works only while the view is there and its rows
  // match the array.
  const auto keyAt = [&](std::size_t index) { return Row(index)->GetKey(); };
  const auto at = [&](std::size_t index) {
    return expected.begin() + static_cast<std::ptrdiff_t>(index);
  };

  // The chosen cell follows the selection and the rows' own edits, not the host's.
  bool chosenFollows = true;
  for (int step = 0; step < 1000; ++step) {
    const bool released = step >= 500;
    if (step == 500) mView->Release();
    const std::string name = "e" + std::to_string(next++);
    const std::size_t count = expected.size();
    // After the release there are no rows to take keys from, so only case 0 is left. It then
    // clears a filled sequence and pushes onto an empty one by turns, which shows that the model
    // still works without its view.
    switch (released ? 0 : pick(8)) {
      case 0:
        if (!released || count == 0) {
          mModel.push_back(tagged(name));
          expected.push_back(name + "+0");
        } else {
          mModel.clear();
          expected.clear();
        }
        break;
      case 1:
        if (count == 0) break;
        {
          const std::size_t place = pick(count);
          // The new element goes before the one whose key is given and so takes its index, as in
          // the array.
          mModel.insert(keyAt(place), tagged(name));
          expected.insert(at(place), name + "+0");
        }
        break;
      case 2:
        if (count == 0) break;
        {
          const std::size_t place = pick(count);
          mModel.erase({keyAt(place)});
          expected.erase(at(place));
        }
        break;
      case 3:  // Move, as a host does it.
        if (count < 2) break;
        {
          const std::size_t from = pick(count);
          // A copy, taken before the erase ends the element that the key stands for.
          const any_regular_t element = *keyAt(from).value();
          mModel.erase({keyAt(from)});
          const std::string moved = expected[from];
          expected.erase(at(from));
          // The range is that of the shortened array, plus one for its end. Of three elements two
          // remain, so 0, 1 or 2 can come up; 2 has no row, and the empty key then means the end.
          const std::size_t to = pick(expected.size() + 1);
          mModel.insert(to < expected.size() ? keyAt(to) : sequence_key(), element);
          expected.insert(at(to), moved);
        }
        break;
      case 4:
        // Goes through only one time in ten, so that the sequence has time to grow between clears.
        if (count == 0 || pick(10) != 0) break;
        mModel.clear();
        expected.clear();
        break;
      case 5:  // The host sets an element, or a row's field sets its name.
        if (count == 0) break;
        {
          const std::size_t place = pick(count);
          if (pick(2) == 0) {
            mModel.set(keyAt(place), tagged(name));
            expected[place] = name + "+0";
            // From here the chosen cell may hold the old element, so it is not compared again
            // until a selection sets it afresh. This is done whichever row was changed, selected
            // or not.
            chosenFollows = false;
          } else {
            sheet_t& row = *Row(place)->GetPropertyModel();
            row.set("name"_name, any_regular_t(name));
            row.update();
            // An edit within the row keeps its tags, whereas the host's new element above starts
            // again with none.
            expected[place] = name + "+" + std::to_string(tagsIn(expected[place]));
          }
        }
        break;
      case 6:
        if (count == 0) break;
        // A single index replaces the earlier selection and writes the chosen cell anew, so the
        // cell can be compared again.
        Command("{command: @select, value: [" + std::to_string(pick(count)) + "]}");
        Command("{}");
        chosenFollows = true;
        break;
      case 7:  // A tag added through the row's own list.
        if (count == 0) break;
        {
          const std::size_t place = pick(count);
          // The command cell is declared in the row's layout script, so it is found in the layout
          // sheet and not in the row's property model.
          sheet_t& row = *Row(place)->GetLumoRoot()->GetLumoViewHolder()->GetLayoutSheet();
          row.set("tag_command"_name, Value("{command: @push_back, value: {label: 't'}}"));
          row.update();
          // Without this reset the next tag for the same row would set the cell to the value it
          // already has.
          row.set("tag_command"_name, any_regular_t(dictionary_t()));
          row.update();
          expected[place] =
              nameIn(expected[place]) + "+" + std::to_string(tagsIn(expected[place]) + 1);
        }
        break;
    }
    std::vector<std::string> names;
    for (const std::string& text : expected) {
      names.push_back(nameIn(text));
    }
    // Read from the model alone, so this check also holds after the release; the ones below need
    // rows.
    ASSERT_EQ(Names(), names) << "step " << step;
    if (released) continue;

    // No events are run in this loop, so the rows have to agree as soon as an edit returns.
    ASSERT_EQ(described(), expected) << "step " << step;
    for (std::size_t index = 0; index < expected.size(); ++index) {
      ASSERT_EQ(FieldText(index), nameIn(expected[index])) << "step " << step;
    }
    const UI_ListBox::Selection& selection = List().GetSelectedItems();
    // The last index is the highest, so checking it covers the whole selection. An index left over
    // from an erased row would fail here.
    ASSERT_TRUE(selection.empty() || *selection.rbegin() < expected.size());
    if (selection.size() == 1 && chosenFollows) {
      ASSERT_EQ(describe(mView->Cell("chosen")), expected[*selection.begin()]) << "step " << step;
    }
  }
  EXPECT_TRUE(mView->IsReleased());
}

// A row whose scripts fail fails the change of the sequence that needs it, with their error, and
// the list stays as it was; the scripts of that type are looked for again at the next element.
TEST_F(SequenceList, ARowWhoseScriptsFailFailsTheChangeThatNeedsIt) {
  // The one text serves as name and as type.
  const auto typed = [](const char* type) {
    return any_regular_t(dictionary_t{{"name"_name, any_regular_t(std::string(type))},
                                      {"_subview_name"_name, any_regular_t(name_t(type))}});
  };
  mModel.push_back(Named("fine"));
  const std::pair<const char*, const char*> cases[] = {
      {"broken", "Expected"}, {"missing", "No way of finding a resource."}};
  for (const auto& [type, error] : cases) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, error,
                        ErrorText<std::exception>([&] { mModel.push_back(typed(type)); }));
    // The good element comes first in the set, yet it must not remain: the count below is still 1.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, error, ErrorText<std::exception>([&] {
                          mModel.insert_set({}, {Named("more"), typed(type)});
                        }));
    ProcessEvents();
    ASSERT_EQ(List().GetItemCount(), 1u) << type;
    EXPECT_EQ(FieldText(0), "fine");
  }

  // A layout that makes no sub-view leaves a row that shows nothing and takes part in all else.
  {
    // Limited to this block, so that the report is expected from this one change.
    const ExpectedReports expected{"mLumoRoot"};
    mModel.push_back(typed("rootless"));
  }
  ProcessEvents();
  ASSERT_EQ(List().GetItemCount(), 2u);
  EXPECT_EQ(Row(1)->GetContent(), nullptr);
}

// A script that is there but empty is an error of its own.
TEST(SequenceListAlone, AnEmptyRowScriptFailsTheChangeThatNeedsIt) {
  // The process id keeps test programs that run at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("empty-rows-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "rows_item_attribute_set.lumo") << kRowLayout;
  // Creates the file and writes nothing. The stream is a temporary, so the file is closed by the
  // end of the statement, before the list looks for it.
  std::ofstream(folder / "rows_item_attribute_set.vsk");
  ViewOptions options{
      .configure = [&](qelvesklumo::UI_Lumo& host) { host.SetResourceDirectory(folder.string()); }};
  const auto lines = MakeLines();
  options.extraSheets = {lines};
  TestView view(kModel, kLayout, options);
  sequence_model model;
  assemblage_t wiring;
  // The view is made first and connected afterwards, as in the fixture, so the scripts are first
  // needed at the push below.
  connect_sequence_controller_cell(wiring, *lines, "edits"_name, model);
  connect_sequence_view_cell(wiring, *lines, "elements"_name, model);
  EXPECT_EQ(ErrorText<std::exception>([&] { model.push_back(Named("a")); }),
            "One or more resources are empty.");
  EXPECT_EQ(view.Control<UI_ListBox>("list").GetItemCount(), 0u);
  std::filesystem::remove_all(folder);
}

TEST_F(SequenceList, ARowFollowsItsViewAsItGrowsAndShrinks) {
  const any_regular_t expanding(
      dictionary_t{{"_subview_name"_name, any_regular_t("expanding"_name)}});
  mModel.insert_set({}, {expanding, expanding});
  ProcessEvents();
  // The distance between the tops of the two rows stands for the height of the first one.
  const float closed = List().GetItemRect(1).y - List().GetItemRect(0).y;

  Click(*Row(0)->GetLumoRoot()->GetLumoViewHolder()->GetControl(u"more"));
  ProcessEvents();
  EXPECT_GT(List().GetItemRect(1).y - List().GetItemRect(0).y, closed);
  // The element had no such entry at first; the click has put it there through the row's result.
  EXPECT_EQ(*find_value(Row(0)->GetKey().value()->cast<dictionary_t>(), "more"_name),
            any_regular_t(true));

  Click(*Row(0)->GetLumoRoot()->GetLumoViewHolder()->GetControl(u"more"));
  ProcessEvents();
  // Compared exactly, so a row that keeps even a part of the extra height fails.
  EXPECT_EQ(List().GetItemRect(1).y - List().GetItemRect(0).y, closed);
}

TEST_F(SequenceList, AnElementThatIsNoDictionaryLeavesTheOtherRowsAsTheyWere) {
  mModel.push_back(Named("a"));
  // The good "b" stands before the number, so a list that added rows one by one would be left with
  // two.
  EXPECT_ANY_THROW(mModel.insert_set({}, {Named("b"), any_regular_t(5.0)}));
  ProcessEvents();
  ASSERT_EQ(List().GetItemCount(), 1u);
  // The failure must not leave the list unusable: clearing and adding still work afterwards.
  mModel.clear();
  mModel.push_back(Named("c"));
  EXPECT_EQ(FieldText(0), "c");
}

TEST_F(SequenceList, ANestedSequenceIsEditedInTheRowAndWrittenBackIntoTheElement) {
  mModel.push_back(any_regular_t(dictionary_t{{"name"_name, any_regular_t(std::string("ann"))},
                                              {"_subview_name"_name, any_regular_t("tagged"_name)},
                                              {"tags"_name, Value("[{label: 'red'}]")}}));
  ProcessEvents();
  // Held across the edits below, which change the element but must leave the same row in place.
  UI_ListBoxItemLayoutView& row = *Row(0);
  const auto tags = row.GetLumoRoot()->GetLumoViewHolder()->GetControl(u"tags");
  ASSERT_TRUE(tags);
  EXPECT_EQ(static_cast<UI_ListBox&>(*tags).GetItemCount(), 1u);

  // As a host adds a tag through the row's cell for its nested list.
  sheet_t& lines = *row.GetLumoRoot()->GetLumoViewHolder()->GetLayoutSheet();
  // The type given with the new tag is not kept in the element: the comparison below finds only
  // its label.
  lines.set(
      "tag_command"_name,
      Value("{command: @push_back, value: {label: 'new', _subview_name: @item_attribute_set}}"));
  lines.update();
  const auto& element = row.GetKey().value()->cast<dictionary_t>();
  EXPECT_EQ(*find_value(element, "tags"_name), Value("[{label: 'red'}, {label: 'new'}]"));
  EXPECT_EQ(static_cast<UI_ListBox&>(*tags).GetItemCount(), 2u);

  // The row's own model holds the new tags too: an edit of the name keeps them.
  auto fields = row.GetContent()->UI_GetPlatformView()->findChildren<QLineEdit*>();
  Click(*fields.front());
  Type("x");
  PressKey(Qt::Key_Tab);
  // Looked up again, because the edit has given the element a new value.
  const auto& edited = row.GetKey().value()->cast<dictionary_t>();
  EXPECT_EQ(*find_value(edited, "tags"_name), Value("[{label: 'red'}, {label: 'new'}]"));
  EXPECT_EQ(find_value(edited, "name"_name)->cast<std::string>(), "annx");
}

// Its size and first rows come from the parameters of a list, as a list's do.
TEST(SequenceListAlone, TakesTheRowsAndSizeOfAList) {
  // No sizes are written here; a plain list with the same parameters sets the standard. The cases
  // cover a size from the parameters, one from the items, and a list without items.
  for (const std::string parameters :
       {"characters: 10, lines: 3, items: [{name: 'Alpha', value: 1}, {name: 'Be', value: 2}]",
        "items: [{name: 'A much longer row', value: 1}]", "characters: 4, items: []"}) {
    TestView list("", "list(identifier: 'list', " + parameters + ");");
    TestView sequence("", "sequence_list(identifier: 'list', " + parameters + ");");
    EXPECT_EQ(sequence.Frame("list"), list.Frame("list")) << parameters;
    const auto& rows = sequence.Control<UI_ListBox>("list");
    ASSERT_EQ(rows.GetItemCount(), list.Control<UI_ListBox>("list").GetItemCount()) << parameters;
    for (std::size_t row = 0; row < rows.GetItemCount(); ++row) {
      EXPECT_EQ(rows.GetItemText(row), list.Control<UI_ListBox>("list").GetItemText(row));
    }
  }
}

TEST(SequenceListAlone, WithoutASequenceItsRowsEditNothing) {
  sequence_model model;
  model.push_back(Named("a"));
  TestView view(kModel,
                "layout test { interface: elements: {}; view dialog(name: 'Test') {"
                "  sequence_list(identifier: 'list', context: @rows, bind_view: @elements); } }",
                RowScripts());
  assemblage_t wiring;
  {
    const ExpectedReports expected{"mSequence"};
    // The model already holds "a", so its row appears as the view is connected. No controller is
    // connected, which leaves the row nowhere to send an edit.
    connect_sequence_view_cell(wiring, *view.Holder().GetLayoutSheet(), "elements"_name, model);
  }
  auto& row = dynamic_cast<UI_ListBoxItemLayoutView&>(*view.Control<UI_ListBox>("list").GetItem(0));
  // Acts as an edit within the row would, and the element must keep its name.
  row.ItemValueChange(Named("b"));
  EXPECT_EQ(NameOf(*row.GetKey().value()), "a");
}

}  // namespace
