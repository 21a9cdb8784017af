/*
 * Checks that edits of a sequence model can travel as command dictionaries through the cells of a
 * sheet. A command written to the cell "in" is carried out on the model, which tells its views,
 * and the view line writes a matching command to the cell "out". Both cells go back to the empty
 * dictionary after a command, so an equal command can follow and still count as a change. The
 * fixture owns the sheet, the model and the assemblage that keeps the lines alive, and logs what
 * passes through "out".
 */
#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <tests/support/ErrorText.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamrel {
namespace {

using test_support::ErrorText;

// The names of the commands that a cell held, in order; "-" for the empty dictionary.
struct command_log_t {
  void operator()(const any_regular_t& value) {
    const auto& command = value.cast<dictionary_t>();
    const any_regular_t* name = find_value(command, "command"_name);
    names_m.push_back(name ? std::string(name->cast<name_t>().c_str()) : "-");
    // The return to the empty dictionary is not kept, so last_m is still the latest real command
    // when a test looks at it.
    last_m = command.empty() ? last_m : command;
  }

  std::string take() {
    std::string result;
    for (const std::string& name : names_m) {
      result += result.empty() ? name : " " + name;
    }
    names_m.clear();
    return result;
  }

  std::vector<std::string> names_m;
  dictionary_t last_m;
};

// One sheet with a line into a model and a line out of it, as a list's item has them.
class SequenceLines : public testing::Test {
 protected:
  SequenceLines() {
    sheet_m.add_interface("in"_name, any_regular_t(dictionary_t()));
    sheet_m.add_interface("out"_name, any_regular_t(dictionary_t()));
    sheet_m.update();
    model_m.insert_set({}, {any_regular_t(1.0), any_regular_t(2.0)});
    // std::ref makes the sheet call the fixture's own log; a copy would collect the names where no
    // test could read them.
    connections_m.push_back(sheet_m.monitor_value("out"_name, std::ref(out_m)));
  }

  // Members die in reverse order, so the log would go before the sheet that calls it. The lines
  // are released and the monitor is disconnected while everything they refer to still exists.
  ~SequenceLines() override {
    assemblage_m.reset();
    for (connection_t& connection : connections_m) {
      connection.disconnect();
    }
  }

  void connect_both() {
    connect_sequence_controller_cell(*assemblage_m, sheet_m, "in"_name, model_m);
    connect_sequence_view_cell(*assemblage_m, sheet_m, "out"_name, model_m);
  }

  // The command is carried out during update(), so that is also where its errors come out.
  void write(const dictionary_t& command) {
    sheet_m.set("in"_name, any_regular_t(command));
    sheet_m.update();
  }

  std::vector<double> numbers() {
    std::vector<double> result;
    for (const any_regular_t& value : values()) {
      result.push_back(value.cast<double>());
    }
    return result;
  }

  // Reads the model through a view that is attached only for a moment: add_view replays the
  // contents as one extend_set, the only callback that collects anything here. The view is
  // detached before the locals that it points to go away.
  std::vector<any_regular_t> values() {
    struct collect_t {
      void refresh(sequence_key, sequence_value_t) {}
      void extend(sequence_key, sequence_key, sequence_value_t) {}
      void extend_set(sequence_key, const sequence_keys_t& keys) {
        for (const sequence_key& key : keys) {
          values_m->push_back(*key.value());
        }
      }
      void erase(const sequence_keys_t&) {}
      void clear() {}
      std::vector<any_regular_t>* values_m;
    };
    std::vector<any_regular_t> result;
    collect_t collect{&result};
    poly<sequence_view> holder(&collect);
    model_m.add_view(holder);
    model_m.remove_view(holder);
    return result;
  }

  sheet_t sheet_m;
  sequence_model model_m;
  std::optional<assemblage_t> assemblage_m{std::in_place};
  command_log_t out_m;
  std::vector<connection_t> connections_m;
};

TEST_F(SequenceLines, AViewLineReplaysTheModelAndEveryEditReturnsTheCellToRest) {
  connect_both();
  // The first "-" is the cell at rest before the replay. Then the new view is told to clear and to
  // take the two elements, and each command is followed by a return to rest.
  EXPECT_EQ(out_m.take(), "- clear - extend_set -");

  write({{"command"_name, any_regular_t("push_back"_name)}, {"value"_name, any_regular_t(5.0)}});
  // What went in as push_back comes out as extend, since the out cell carries what the model tells
  // its views and not the command that was received.
  EXPECT_EQ(out_m.take(), "extend -");
  EXPECT_EQ(numbers(), (std::vector<double>{1, 2, 5}));
  EXPECT_EQ(sheet_m.get("out"_name), any_regular_t(dictionary_t()));

  // The view command shares the stored value, and names the end as the place.
  const dictionary_t& extend = out_m.last_m;
  EXPECT_EQ(find_value(extend, "before"_name)->cast<sequence_key>(), sequence_key());
  EXPECT_EQ(*find_value(extend, "value"_name)->cast<sequence_value_t>(), any_regular_t(5.0));
}

TEST_F(SequenceLines, AnEditorsModelWritesCommandsThatAnotherSheetCarriesOut) {
  connect_both();
  out_m.take();
  sequence_model_multiplexer editor;
  editor.push_back(any_regular_t(9.0));  // No setter yet: dropped.
  editor.monitor(command_setter(sheet_m, "in"_name));

  editor.push_back(any_regular_t(3.0));
  editor.push_back(any_regular_t(3.0));  // The same command twice is two edits.
  editor.insert_set({}, {any_regular_t(4.0)});
  // 1 and 2 come from the fixture and 9 was dropped. Both 3s arrive because the cell was back at
  // the empty dictionary before the second was written.
  EXPECT_EQ(numbers(), (std::vector<double>{1, 2, 3, 3, 4}));
  EXPECT_EQ(out_m.take(), "extend - extend - extend_set -");

  editor.clear();
  EXPECT_EQ(numbers(), std::vector<double>{});
}

TEST_F(SequenceLines, AValueThatHoldsANumberThatIsNotANumberIsAddedOnce) {
  connect_both();
  // This value is not equal to itself, so a cell that compares old and new contents could take an
  // unchanged command for a new one and repeat it. The cases hide it ever deeper in arrays and
  // dictionaries.
  const any_regular_t nan(std::numeric_limits<double>::quiet_NaN());
  const any_regular_t cases[] = {
      nan,
      any_regular_t(array_t{nan}),
      any_regular_t(dictionary_t{{"x"_name, any_regular_t(array_t{any_regular_t(1.0), nan})}}),
      any_regular_t(array_t{any_regular_t(dictionary_t{{"x"_name, nan}})}),
  };
  std::size_t count = values().size();
  for (const any_regular_t& value : cases) {
    write({{"command"_name, any_regular_t("push_back"_name)}, {"value"_name, value}});
    // One write has to add exactly one element, however often the sheet compares the cell.
    EXPECT_EQ(values().size(), ++count);
  }
}

TEST_F(SequenceLines, BadCommandsAreReported) {
  connect_sequence_controller_cell(*assemblage_m, sheet_m, "in"_name, model_m);
  struct case_t {
    dictionary_t command;
    const char* error;
  };
  // A command has to be a name: the string "clear" counts as no command at all. For "set" only the
  // missing key is reported, though the value is missing too.
  const case_t cases[] = {
      {{{"command"_name, any_regular_t("sort"_name)}}, "find_named: function 'sort' not found"},
      {{{"command"_name, any_regular_t(std::string("clear"))}},
       "find_named: no function name specified"},
      {{{"value"_name, any_regular_t(1.0)}}, "find_named: no function name specified"},
      {{{"command"_name, any_regular_t("push_back"_name)}}, "No value for named argument 'value'"},
      {{{"command"_name, any_regular_t("set"_name)}}, "No value for named argument 'key'"},
  };
  for (const case_t& bad : cases) {
    sheet_m.set("in"_name, any_regular_t(bad.command));
    EXPECT_EQ(ErrorText<std::runtime_error>([&] { sheet_m.update(); }), bad.error);
    // Puts the cell back to rest for the next case, and shows that the empty dictionary is not
    // itself a bad command.
    write({});
  }
  // None of the refused commands has touched the model.
  EXPECT_EQ(numbers(), (std::vector<double>{1, 2}));
}

TEST_F(SequenceLines, ACommandThatFailsLeavesTheCellAtRest) {
  connect_sequence_controller_cell(*assemblage_m, sheet_m, "in"_name, model_m);
  // Throws from extend only, so the replay made by add_view, which uses clear and extend_set,
  // passes.
  struct refusing_t {
    void refresh(sequence_key, sequence_value_t) {}
    void extend(sequence_key, sequence_key, sequence_value_t) {
      if (refuse_m) throw std::runtime_error("refused");
    }
    void extend_set(sequence_key, const sequence_keys_t&) {}
    void erase(const sequence_keys_t&) {}
    void clear() {}
    bool refuse_m = true;
  } refusing;
  poly<sequence_view> holder(&refusing);
  model_m.add_view(holder);

  sequence_model_multiplexer editor;
  editor.monitor(command_setter(sheet_m, "in"_name));
  // The exception passes from the view through the model and the sheet up to the editor's own
  // call.
  EXPECT_THROW(editor.push_back(any_regular_t(3.0)), std::runtime_error);
  EXPECT_EQ(sheet_m.get("in"_name), any_regular_t(dictionary_t()));

  refusing.refuse_m = false;
  editor.push_back(any_regular_t(3.0));
  model_m.remove_view(holder);
  // There are two 3s because the model had already taken the first when the view threw; the
  // failure does not undo the edit.
  EXPECT_EQ(numbers(), (std::vector<double>{1, 2, 3, 3}));
}

TEST_F(SequenceLines, ACommandLeftInTheCellIsCarriedOutOnConnecting) {
  sheet_m.set("in"_name,
              any_regular_t(dictionary_t{{"command"_name, any_regular_t("clear"_name)}}));
  sheet_m.update();
  // The update came before there was a line, so connecting has to look at the value that the cell
  // already holds.
  connect_sequence_controller_cell(*assemblage_m, sheet_m, "in"_name, model_m);
  EXPECT_EQ(numbers(), std::vector<double>{});
}

TEST_F(SequenceLines, ReleasingTheLinesDetachesThemFromTheModel) {
  connect_both();
  assemblage_m.reset();
  out_m.take();
  model_m.push_back(any_regular_t(7.0));
  // With the controller line released this is only a value in a cell, so the 7 that was added
  // directly to the model stays.
  write({{"command"_name, any_regular_t("clear"_name)}});
  EXPECT_EQ(out_m.take(), "");
  EXPECT_EQ(numbers(), (std::vector<double>{1, 2, 7}));
}

}  // namespace
}  // namespace tamrel
