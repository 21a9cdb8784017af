/*
 * Checks handle_dialog, which evaluates a model, shows the layout's dialog if the options and the
 * values call for it, and returns the closing action with dictionaries for the result, the
 * contributing values and the layout's state. Call holds a full set of default arguments, so a
 * test names just those it changes. Where a dialog is to appear, a WhenModal object made
 * beforehand plays the user, since the call does not return until the dialog has closed.
 */
#include <qelvesklumo/dialogs/HandleDialog.h>

#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <sstream>

namespace {

using namespace qelvesklumo;
using namespace test_support;

// Valid as it starts, because tea is true. The invariant fails only when both are false, which is
// how the tests below make the values invalid.
constexpr std::string_view kModel = R"(
  sheet order {
  interface:
    tea: true;
    milk: false;
  invariant:
    drinkable <== tea || milk;
  output:
    result <== {tea: tea, milk: milk};
  })";

// `details` belongs to the layout and not to the model, so it comes back in the layout state and
// never in the result.
constexpr std::string_view kLayout = R"(
  layout order {
  interface:
    details: false;
    view dialog(placement: place_column) {
      checkbox(identifier: "tea", name: "Tea", bind: @tea);
      checkbox(identifier: "milk", name: "Milk", bind: @milk);
      checkbox(identifier: "details", name: "Details", bind: @details);
      button(identifier: "reset", name: "Reset", action: @reset);
      button(identifier: "help", name: "Help", action: @help);
      ok_cancel_row(bind_ok: @result);
    }
  })";

// An aggregate, filled by position or by name. The order of the fields is therefore part of how
// the tests use it: options, input, record, model, layout, callback.
struct Call {
  dialog_result_t operator()() const {
    // Reading uses a stream up, so every call makes new ones and the same Call can run again.
    std::istringstream layoutStream{std::string(layout)};
    std::istringstream modelStream{std::string(model)};
    return handle_dialog(Value(input).cast<dictionary_t>(), Value(record).cast<dictionary_t>(), {},
                         options, layoutStream, modelStream, callback);
  }

  display_options_t options = dialog_show_always;
  std::string_view input = "{}";
  std::string_view record = "{}";
  std::string_view model = kModel;
  std::string_view layout = kLayout;
  // True lets the action close the dialog. Any action but ok and cancel is refused, and the dialog
  // stays open.
  action_callback_t callback = [](name_t action, const any_regular_t&) {
    return action == "ok"_name || action == "cancel"_name;
  };
};

// The identifier must name a widget in this window, as the pointer found is used directly.
void ClickIn(QWidget& window, const char* identifier) {
  Click(*window.findChild<QWidget*>(identifier), {.at = qelui::PointF32{6, 6}});
}

TEST(HandleDialog, ReturnsWhatTheUserChose) {
  const WhenModal user([](QWidget& window) {
    ClickIn(window, "milk");
    ClickIn(window, "details");
    ClickIn(window, "okButton");
  });
  const dialog_result_t result = Call{}();

  EXPECT_EQ(result.terminating_action_m, "ok"_name);
  EXPECT_EQ(result.command_m, Value("{tea: true, milk: true}"));
  // Tea is in the result but not here, because the user changed milk alone.
  EXPECT_EQ(result.contributing_m, Value("{milk: true}"));
  EXPECT_EQ(result.layout_state_m, Value("{details: true}"));
}

TEST(HandleDialog, ValidValuesNeedNoDialogAndTheRecordBeatsTheInput) {
  for (const auto options : {dialog_show_if_invalid, dialog_show_never, display_options_t{7}}) {
    const dialog_result_t result =
        Call{options, "{tea: false, milk: false}", "{milk: true}", kModel, "never parsed"}();
    // The input gives false for both and the record gives true for milk, so milk is true and tea
    // stays false. The layout text is no layout at all and would fail if it were read.
    EXPECT_EQ(result.command_m, Value("{tea: false, milk: true}"));
    EXPECT_TRUE(result.terminating_action_m.empty());
  }
}

TEST(HandleDialog, InvalidValuesAreShownOrRefusedWhateverTheResultHolds) {
  constexpr std::string_view kPlainResult =
      "sheet s { interface: tea: true; invariant: ok <== tea; output: result <== tea; }";
  for (const std::string_view model : {kModel, kPlainResult}) {
    // With tea false both models break their invariant. The second has a plain boolean as its
    // result, so the refusal cannot depend on the result being a dictionary.
    EXPECT_EQ(ErrorText<std::runtime_error>(Call{dialog_show_never, "{tea: false}", "{}", model}),
              "handle_dialog: Invalid command parameters and UI not permitted.");
  }
  // Here tea is true and the values are valid, but the result is a boolean, which gives an empty
  // dictionary.
  EXPECT_TRUE(Call({dialog_show_never, "{}", "{}", kPlainResult})().command_m.empty());

  const WhenModal user([](QWidget& window) { CloseWindow(window); });
  // Closing the window is no action, so none is returned.
  EXPECT_TRUE(Call({dialog_show_if_invalid, "{tea: false}"})().terminating_action_m.empty());
}

TEST(HandleDialog, AModelWithoutAResultGivesEmptyDictionaries) {
  const dialog_result_t result =
      Call{dialog_show_never, "{}", "{}", "sheet s { interface: a: 1; }"}();
  EXPECT_TRUE(result.command_m.empty() && result.contributing_m.empty());
}

TEST(HandleDialog, ResetRestoresTheCallersValuesAndARefusedActionIsRemembered) {
  const WhenModal user([](QWidget& window) {
    // The clicks turn tea false, milk true into tea true, milk false. Tea goes first, so at least
    // one of them is true throughout.
    ClickIn(window, "tea");
    ClickIn(window, "milk");
    ClickIn(window, "help");
    ClickIn(window, "reset");
    CloseWindow(window);
  });
  const dialog_result_t result = Call{.input = "{tea: false, milk: true}"}();

  EXPECT_EQ(result.command_m, Value("{tea: false, milk: true}"));
  // The window was closed without an action, so the refused help is still the last one remembered;
  // reset does not replace it.
  EXPECT_EQ(result.terminating_action_m, "help"_name);
}

TEST(HandleDialog, ACallbackMayOpenAnotherDialogOrThrow) {
  dialog_result_t inner;
  int helps = 0;
  const Call outer{.callback = [&](name_t action, const any_regular_t&) {
    if (action != "help"_name) return true;
    // The first help opens a second dialog and then throws a std::exception with a text. The
    // second throws an int, which has no text to report.
    if (++helps == 2) throw 7;
    // Made inside the callback, so it answers the inner dialog while the outer user function is
    // still at work on its own window.
    const WhenModal user([](QWidget& window) { ClickIn(window, "cancelButton"); });
    inner = Call{}();
    throw std::runtime_error("no help today");
  }};
  const WhenModal user([](QWidget& window) {
    // What a callback throws reaches the host's error manager, and the dialog stays open.
    {
      const ExpectedReports expected{
          "Exception (mdi_implementation_t::latch_callback) : no help today"};
      ClickIn(window, "help");
      EXPECT_EQ(expected.Count(), 1);
    }
    {
      const ExpectedReports expected{"Unknown exception (mdi_implementation_t::latch_callback)"};
      ClickIn(window, "help");
      EXPECT_EQ(expected.Count(), 1);
    }
    ClickIn(window, "okButton");
  });

  EXPECT_EQ(outer().terminating_action_m, "ok"_name);
  EXPECT_EQ(inner.terminating_action_m, "cancel"_name);
}

TEST(HandleDialog, OffersNoResultWhileTheModelCannotBeCalculated) {
  // At first share is 84 / 4 = 21 and a result exists. With guests empty there is no number to
  // divide by, so neither share nor the result can be calculated.
  constexpr std::string_view kBill = R"(
    sheet bill {
    interface:
      total: 84;
      guests: 4;
      share;
    logic:
      relate {
        share <== total / guests;
        total <== share * guests;
      }
    output:
      result <== {guests: guests, each: share * 1.1};
    })";
  constexpr std::string_view kBillLayout = R"(
    layout bill {
      view dialog(placement: place_column) {
        qel_edit_number(identifier: "total", name: "Total:", bind: @total, width: 70);
        edit_number(identifier: "guests", name: "Guests:", bind: @guests, width: 70,
                        empty_number_field: true);
        ok_cancel_row(bind_ok: @result);
      }
    })";
  const auto enter = [](QWidget& window, const char* identifier, std::string_view text) {
    QWidget* field = window.findChild<QWidget*>(identifier);
    // The identifier may belong to a widget that holds the text field, and the keys must go to the
    // field itself.
    if (auto* entry = field->findChild<QLineEdit*>()) field = entry;
    Focus(*field);
    // Selects the old text so that Backspace clears it. With an empty `text` the field is then
    // left empty.
    PressKey(Qt::Key_A, qelui::utility::kCommandKey);
    PressKey(Qt::Key_Backspace);
    Type(text);
    PressKey(Qt::Key_Tab);
  };
  bool okEnabled = true;
  const WhenModal user([&](QWidget& window) {
    const ExpectedReports failures{"bad_cast"};
    enter(window, "guests", "");
    enter(window, "total", "90");
    okEnabled = window.findChild<QWidget*>("okButton")->isEnabled();
    // Each key typed fails the update again, in the same way.
    EXPECT_EQ(failures.Count(), 1);
    // The button is disabled, so this click must do nothing. If it closed the dialog, the action
    // returned would be ok and not cancel.
    ClickIn(window, "okButton");
    ClickIn(window, "cancelButton");
  });
  const dialog_result_t result = Call{.model = kBill, .layout = kBillLayout}();

  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(result.terminating_action_m, "cancel"_name);
  EXPECT_TRUE(result.command_m.empty());
  EXPECT_TRUE(result.contributing_m.empty());
}

TEST(HandleDialog, AFailureLeavesNoWindowBehind) {
  // Three failures at different stages: a model that cannot be evaluated, a layout with an unknown
  // widget, and a layout that can be read but whose top widget is no dialog.
  EXPECT_THROW(Call{.model = "sheet s { output: result <== 1 + true; }"}(), tamrel::stream_error_t);
  EXPECT_THROW(Call{.layout = "layout l { view dialog() { nonsense(); } }"}(), std::runtime_error);
  EXPECT_EQ(ErrorText<std::runtime_error>(Call{.layout = "layout l { view subview() { } }"}),
            "handle_dialog: The layout's top widget is not a dialog.");
  // Events still queued may close or delete windows, so they run before the list is checked.
  ProcessEvents();
  EXPECT_TRUE(QApplication::topLevelWidgets().empty());
}

}  // namespace
