/*
 * The tests open the ready-made rows and columns of OK and Cancel buttons over a small model and
 * check their places, titles, focus and the actions they send. The model matters for the buttons
 * bound to `result`: setting `copies` to 0 breaks its invariant, which disables them. The buttons
 * are found by the fixed names "okButton" and "cancelButton", which the widgets give them.
 */
#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

namespace test_support {
namespace {

using Names = std::vector<std::string>;

// The output `result` reads `copies`, and so does the invariant, so a `copies` of 0 spoils
// `result`. Nothing reads `BCx`, so a button bound to it stays enabled.
constexpr char kModel[] = R"(
  interface: copies: 1; BCx: 0;
  output: result <== copies;
  invariant: positive <== copies > 0;)";

std::u16string TitleOf(const TestView& view, std::string_view identifier) {
  return view.Control<qelui::controls::UI_TextButton>(identifier).GetText();
}

TEST(StandardButtonRows, OkAndCancelStandAtTheRightAndReturnMeansOk) {
  for (const int generation : {6, 7}) {
    for (const bool vantorPolicy : {false, true}) {
      // The checkbox of 320 makes the column wider than the buttons, so that the right edge of OK
      // shows whether the row is pushed to the right.
      TestView view(kModel, R"(view dialog(placement: @place_column) {
          checkbox(identifier: "wide", name: "Print the pages in reverse order", width: 320);
          ok_cancel_row(bind_ok: @result); })",
                    {.vantorPolicy = vantorPolicy, .skinGeneration = generation});
      const auto ok = view.Frame("okButton");
      const auto cancel = view.Frame("cancelButton");
      EXPECT_LT(cancel.x + cancel.width, ok.x);
      EXPECT_EQ(ok.x + ok.width, view.Frame("wide").x + 320);
      EXPECT_EQ(view.Holder().GetFocusedNode(), &view.Control("okButton"));
      SaveScreenshot(view.Window(), "ok_cancel_row_" + std::to_string(generation) +
                                        (vantorPolicy ? "_vantor" : ""));

      // The first Return sends "ok". With `copies` at 0 OK is disabled and the second Return sends
      // nothing, while Cancel still works, as only OK is bound. That leaves exactly two actions.
      view.Press(Qt::Key_Return);
      view.Set("copies", 0);
      view.Press(Qt::Key_Return);
      view.Click("cancelButton");
      EXPECT_EQ(view.ActionNames(), (Names{"ok", "cancel"}));
    }
  }
}

TEST(StandardButtonRows, TheColumnHasOkOnTopOfACancelOfTheSameWidth) {
  // The long title widens OK, and Cancel has to take the same width although its own title is
  // short.
  const TestView view(kModel, "ok_cancel_column(ok_name: 'Print all of the pages');");
  const auto ok = view.Frame("okButton");
  const auto cancel = view.Frame("cancelButton");
  EXPECT_LT(ok.y + ok.height, cancel.y);
  EXPECT_EQ(ok.width, cancel.width);
  SaveScreenshot(view.Window(), "ok_cancel_column");
}

TEST(StandardButtonRows, ALoneButtonIsTheDefault) {
  // A lone OK takes no title from `ok_name`: it stays "OK".
  TestView ok(kModel, "ok_row(ok_name: 'Ignored');");
  EXPECT_EQ(TitleOf(ok, "okButton"), u"OK");
  EXPECT_FALSE(ok.HasControl("cancelButton"));
  ok.Press(Qt::Key_Return);
  EXPECT_EQ(ok.ActionNames(), Names{"ok"});
  ok.Release();

  TestView cancel(kModel, "cancel_row();");
  EXPECT_EQ(TitleOf(cancel, "cancelButton"), u"Cancel");
  // Return goes to Cancel here, as there is no OK to be the default.
  cancel.Press(Qt::Key_Return);
  EXPECT_EQ(cancel.ActionNames(), Names{"cancel"});
}

TEST(StandardButtonRows, TextsAndCellsArriveUnchanged) {
  // The "@C" stands in a string and stays plain text. `bind` serves both buttons, but `bind_ok`
  // takes its place for OK, so breaking `result` disables Cancel alone.
  TestView view(kModel, R"(ok_cancel_row(ok_name: "Mail @C", cancel_name: "Don't Save",
                                         bind: @result, bind_ok: @BCx);)");
  EXPECT_EQ(TitleOf(view, "okButton"), u"Mail @C");
  EXPECT_EQ(TitleOf(view, "cancelButton"), u"Don't Save");

  view.Set("copies", 0);
  EXPECT_TRUE(view.IsEnabled("okButton"));
  EXPECT_FALSE(view.IsEnabled("cancelButton"));
}

// OK has the focus first, unless a field before the row asks for it: the first to ask has it.
TEST(StandardButtonRows, AFieldThatAsksForTheFocusBeforeTheRowHasIt) {
  const std::string field = "edit_text(identifier: 'field', bind: @text, set_default_focus: true);";
  // The first two cases differ only in order. In the third the field comes first but does not ask,
  // so OK keeps the focus.
  const std::pair<std::string, const char*> cases[] = {
      {field + "ok_cancel_row();", "field"},
      {"ok_cancel_row();" + field, "okButton"},
      {"edit_text(identifier: 'field', bind: @text); ok_row();", "okButton"},
  };
  for (const auto& [layout, focused] : cases) {
    TestView view("interface: text: '';", layout);
    EXPECT_TRUE(view.HasFocus(focused)) << layout;
  }
}

// A text that is no string, a size that is no number and a cell that is no name count as absent.
TEST(StandardButtonRows, AParameterOfAnotherTypeCountsAsAbsent) {
  // As the string in `bind_ok` counts as absent, OK falls back to the cell of `bind`. That is why
  // both buttons are disabled once `copies` is 0.
  TestView view(kModel, R"(ok_cancel_row(bind_ok: "s", bind: @result, ok_name: 5,
                                         cancel_name: @later, width: "wide");)");
  EXPECT_EQ(TitleOf(view, "okButton"), u"OK");
  EXPECT_EQ(TitleOf(view, "cancelButton"), u"Cancel");
  EXPECT_EQ(view.Holder().GetFocusedNode(), &view.Control("okButton"));
  view.Set("copies", 0);
  EXPECT_FALSE(view.IsEnabled("okButton"));
  EXPECT_FALSE(view.IsEnabled("cancelButton"));
}

}  // namespace
}  // namespace test_support
