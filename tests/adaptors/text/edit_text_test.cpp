/*
 * Types, pastes and undoes in edit_text fields as a user would, and compares three things that may
 * differ for a while: the text in the Qt widget, the bound cell, and the state of a match. A plain
 * field sends each change, bind_final waits for the end of the edit, and a field with an
 * expression sends only full matches. The tests also cover size, labels, placeholders and
 * expressions that are malformed or costly.
 */
#include <qelvesklumo/controls/UI_RegexText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::UI_RegexText;
using qelui::utility::kCommandKey;

// The text 'ad' fits the pattern '(.*)' but none of the digit expressions below, so tests can
// start from a mismatch.
constexpr std::string_view kModel = "interface: text: 'ad'; state: @unset; pattern: '(.*)';";

// At least one parameter is needed, since the comma before it is already there.
std::string Field(std::string_view parameters) {
  return "edit_text(identifier: 'field', bind: @text, " + std::string(parameters) + ");";
}

// Reads the widget and not the cell, which is what lets a test see text that was held back or
// formatted.
std::string Shown(const TestView& view) {
  return view.Peer<QLineEdit>("field").text().toStdString();
}

QColor Background(const TestView& view) {
  const QImage image = Screenshot(view.Control("field"));
  // Takes a pixel close to the right edge at half height, which a short text at the left does not
  // reach.
  return image.pixelColor(image.width() - 5, image.height() / 2);
}

const bool kRegexTextContract = JoinControlContract<UI_RegexText>({
    .name = "RegexText",
    .make =
        [] {
          auto field = qelcore::utility::MakeRef<UI_RegexText>();
          field->UI_ProcessStringAndSetMnemonic(u"Berth");
          field->FilterText(u"Quay 12");
          return field;
        },
    .set = [](UI_RegexText& field) { field.FilterText(u"Jetty"); },
    .edit =
        [](UI_RegexText& field) {
          Click(field);
          Type("7");
          PressKey(Qt::Key_Return);
        },
    .editByKeyboard =
        [] {
          Type("7");
          PressKey(Qt::Key_Return);
        },
    .showsText = true,
});

TEST(EditText, TheEchoOfTheCellDisturbsNeitherCaretNorUndo) {
  TestView view(kModel, Field("name: 'Text:'"));
  EXPECT_TRUE(view.HasFocus("field"));
  view.Press(Qt::Key_End);
  // The caret now stands between a and d. Had the echo of the cell set the text anew after a key,
  // the caret would have jumped and the next character would not land before the d.
  view.Press(Qt::Key_Left);
  Type("bç");
  // Stands for text composed by an input method, which arrives as an event of its own and not as
  // key presses.
  QInputMethodEvent composed;
  composed.setCommitString("港");
  QApplication::sendEvent(&view.Peer("field"), &composed);
  EXPECT_EQ(view.Cell("text"), Value("'abç港d'"));

  view.Press(Qt::Key_A, kCommandKey);
  view.Press(Qt::Key_X, kCommandKey);
  EXPECT_EQ(view.Cell("text"), Value("''"));
  EXPECT_EQ(QApplication::clipboard()->text(), "abç港d");
  // The cut has already gone to the cell and come back. Undo works only if that echo left the
  // history of the field alone.
  view.Press(Qt::Key_Z, kCommandKey);
  EXPECT_EQ(view.Cell("text"), Value("'abç港d'"));

  view.Set("text", Value("'new'"));
  EXPECT_EQ(Shown(view), "new");
}

TEST(EditText, BindFinalSetsTheCellWhenTheEditEndsAndBeforeReturnActs) {
  TestView view(
      std::string(kModel) + "output: result <== text;",
      Field("bind_final: true") + "button(name: 'OK', default: true, action: @ok, bind: @result);");
  view.Type("field", "quay");
  EXPECT_EQ(view.Cell("text"), Value("'ad'"));

  // Return has to end the edit before the default button acts. In the other order the action would
  // carry the old 'ad', because the cell does not change while typing.
  view.Press(Qt::Key_Return);
  // Stops the test if there is no action, as the next statement reads the first one.
  ASSERT_EQ(view.Actions().size(), 1U);
  EXPECT_EQ(dictionary_get(view.Actions()[0].value.cast<dictionary_t>(), "value"_name),
            Value("'quay'"));
}

TEST(EditText, ItsLabelSelectsTheTextAndReadOnlyKeepsIt) {
  TestView view(kModel,
                "edit_text();" + Field("name: 'Text:', readonly: true, wants_focus: false"));
  Click(view.Control("field_label"));
  EXPECT_TRUE(view.HasFocus("field"));
  EXPECT_EQ(view.Peer<QLineEdit>("field").selectedText(), "ad");
  // The whole text is selected, so in a field that could be edited the x would replace it.
  Type("x");
  EXPECT_EQ(view.Cell("text"), Value("'ad'"));
}

TEST(EditText, ItsNameMayBeThatOfAPicture) {
  const TestView view(kModel, Field("name: 'menu', is_image_label: true"));
  EXPECT_EQ(view.Frame("field_label").Size(), (qelui::PointI32{16, 16}));
}

TEST(EditText, IsSizedByCharactersAndLines) {
  TestView view("interface: text: 'one\ntwo\nthree';", R"(
      edit_text(identifier: "plain");
      edit_text(identifier: "clear", clear_control: true);
      edit_text(identifier: "hundred", characters: 100);
      edit_text(identifier: "huge", characters: 99999999999, lines: -99999999999);
      edit_text(identifier: "unsized", characters: 0, lines: 3);
      edit_text(identifier: "lines", lines: 3, bind: @text);)");
  const qelui::RectI32 plain = view.Frame("plain");
  // The clear button adds 20 pixels. Characters are capped at 100 and a negative number of lines
  // counts as one, so "huge" ends up like "hundred".
  EXPECT_EQ(view.Frame("clear").width, plain.width + 20);
  EXPECT_EQ(view.Frame("huge").Size(), view.Frame("hundred").Size());
  // With a count of 0 characters the three lines have no effect either, and the height is that of
  // a plain field to within a pixel.
  EXPECT_NEAR(view.Frame("unsized").height, plain.height, 1);
  // A maximum of 0 means there is nothing to scroll: the three lines of text fit exactly into the
  // field made for them.
  EXPECT_EQ(view.Peer<QPlainTextEdit>("lines").verticalScrollBar()->maximum(), 0);
}

TEST(EditText, TakesItsPlaceholderLocalizedAndOnlyIfItIsText) {
  ExpectEachShown(
      {
          {"placeholder: 'Port of call'", "Port of call"},
          {"placeholder: '$$$/test/Where=Where to?'", "Where to?"},
          {"placeholder: ''", ""},
      },
      [](std::string_view parameters) {
        const TestView view("interface: text: '';", Field(parameters));
        return view.Peer<QLineEdit>("field").placeholderText().toStdString();
      });
}

// A parameter of another type is ignored, and its default holds.
TEST(EditText, AParameterOfAnotherTypeCountsAsAbsent) {
  // The comparison field names an empty placeholder, which is the default, because Field needs
  // some parameter.
  const TestView plain(kModel, Field("placeholder: ''"));
  for (const std::string parameters :
       {"placeholder: 12", "characters: 0 / 0", "bind_final: 'yes'", "lines: 1 / 0"}) {
    const TestView view(kModel, Field(parameters));
    EXPECT_EQ(view.Frame("field"), plain.Frame("field")) << parameters;
  }
}

// Only a plain field takes the larger size; the others, and the font, theme and scale of every
// field, stay as the skin draws a text field.
TEST(EditText, TakesOnlyTheLookOfAField) {
  using qelui::controls::SizeVariation;
  using qelui::controls::UI_TextEdit;
  const TestView view(kModel, R"(
      edit_text(identifier: "plain", component_size: 'medium', font_size: 30, scale: 2);
      edit_text(identifier: "clear", component_size: 'medium', clear_control: true);
      edit_text(identifier: "match", component_size: 'medium', match: '(.*)');
      edit_text(identifier: "standard");)");
  EXPECT_EQ(view.Control<UI_TextEdit>("plain").GetDesiredSizeVariation(), SizeVariation::kMedium);
  EXPECT_EQ(view.Control<UI_TextEdit>("clear").GetDesiredSizeVariation(), SizeVariation::kSmall);
  EXPECT_EQ(view.Control<UI_TextEdit>("match").GetDesiredSizeVariation(), SizeVariation::kSmall);
  // The size of 30 must leave no trace: the font equals that of "standard", which asks for
  // nothing.
  EXPECT_EQ(view.Control<UI_TextEdit>("plain").GetFontSize(),
            view.Control<UI_TextEdit>("standard").GetFontSize());
  EXPECT_TRUE(view.Control("plain").UI_GetInverseScaleMatrix().IsIdentity());
}

TEST(EditText, WithoutALabelStaysInLineWithLabelledFields) {
  TestView view("", R"(edit_text(identifier: "a", name: "Port of call:");
                       edit_text(identifier: "b");)");
  const qelui::RectI32 frame = view.Frame("b");
  // The field without a name starts where the named one does, not at the edge of the window. The
  // second evaluation must not push it further.
  EXPECT_EQ(frame.x, view.Frame("a").x);
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("b"), frame);
}

TEST(EditTextMatch, SendsOnlyFullMatchesAndUndoesWhatCannotMatch) {
  TestView view(kModel, Field(R"(match: '(\d{3})', match_state: @state)"));
  // The initial 'ad' can never become three digits, hence red. Nothing has been sent yet, so the
  // state cell keeps its unset value.
  EXPECT_EQ(Background(view), QColor(Qt::red));
  EXPECT_EQ(view.Cell("state"), Value("@unset"));

  // Two digits are the start of a match: the state goes out as partial, while the text stays back.
  view.Type("field", "13");
  EXPECT_EQ(Background(view), QColor(Qt::yellow));
  EXPECT_EQ(view.Cell("state"), Value("@partial"));
  EXPECT_EQ(view.Cell("text"), Value("'ad'"));

  view.Press(Qt::Key_Left);
  // The caret is between 1 and 3. The é would give 1é3 and is undone, the 2 gives the full match
  // 123, and the 4 would give 1243 and is undone as well. The caret ends after the 2, at position
  // 2.
  Type("é24");
  EXPECT_EQ(view.Cell("text"), Value("'123'"));
  EXPECT_EQ(view.Cell("state"), Value("@full"));
  EXPECT_EQ(view.Peer<QLineEdit>("field").cursorPosition(), 2);
  EXPECT_EQ(Background(view), QColor(Qt::white));
}

TEST(EditTextMatch, ARefusedKeyLeavesTheUndoHistory) {
  TestView view("interface: text: '1';", Field(R"(match: '(\d+)')"));
  view.Type("field", "23x");
  // One undo has to go back to '1'. If the refused x remained as a step in the history, this undo
  // would be spent on it.
  view.Press(Qt::Key_Z, kCommandKey);
  EXPECT_EQ(view.Cell("text"), Value("'1'"));
}

TEST(EditTextMatch, FormatsAtTheEndAndARefusedKeyKeepsTheFormattedText) {
  TestView view(kModel, Field(R"(match: '(\d+)px', format: '\1')"));
  view.Type("field", "12px");
  EXPECT_EQ(view.Cell("text"), Value("'12px'"));
  // The end of the edit applies the format, in which \1 stands for the first group, so 12px
  // becomes 12 in the field and in the cell.
  view.Press(Qt::Key_Return);
  Type("!");
  EXPECT_EQ(Shown(view), "12");
  EXPECT_EQ(view.Cell("text"), Value("'12'"));

  view.Set("text", Value("'7px'"));
  // The formatted text is what a refused key falls back to; the unformatted 7px must not return.
  Type("!");
  EXPECT_EQ(Shown(view), "7");
}

TEST(EditTextMatch, FollowsAnExpressionInACell) {
  TestView view(kModel, Field("match: @pattern"));
  view.Set("pattern", Value("'a(.)'"));
  // With no format given, the field shows the first group: 'ad' fits a(.) and the group holds the
  // d.
  EXPECT_EQ(Shown(view), "d");
  EXPECT_ANY_THROW(view.Set("pattern", Value("'('")));
  // The x cannot begin a match and is refused; a and y are accepted. This relies on the earlier
  // expression still being in force after the malformed one was turned down. The text stays ay,
  // since the edit has not ended.
  view.Type("field", "xay");
  EXPECT_EQ(Shown(view), "ay");
}

TEST(EditTextMatch, AMalformedExpressionOrFormatFailsTheViewWithItsPosition) {
  // So many open groups must end in an ordinary error, not in an exhausted stack.
  const std::string deep(100'000, '(');
  for (const std::string& parameters : {std::string("match: '(a'"), "match: '" + deep + "'",
                                        "match: '(.*)', format: '" + deep + "'"}) {
    const std::string error = ErrorOfOpening(kModel, Field(parameters));
    // The caret in the message points at the position in the expression. Only 200 characters are
    // printed, as the message may quote the long input.
    EXPECT_NE(error.find('^'), error.npos) << error.substr(0, 200);
  }
}

TEST(EditTextMatch, ACostlyMatchIsReportedOnceWithoutTheText) {
  // The nested stars can divide a run of 60 letters in a vast number of ways, and none leads to a
  // match because the text ends in b or the expression cannot succeed at all.
  for (const std::string expression : {"(a*)*c", "(a*)*(?!)", "(a*)*(*FAIL)"}) {
    TestView view(kModel, Field("password: true, match: '" + expression + "'"));
    view.Press(Qt::Key_A, kCommandKey);
    QApplication::clipboard()->setText(QString(60, u'a') + u'b');

    const ExpectedReports expected{"regular expression"};
    // A paste brings the text in as one change, so one report is expected. The field is a password
    // field, which is why the report must not quote what was pasted.
    view.Press(Qt::Key_V, kCommandKey);
    ASSERT_EQ(expected.Count(), 1) << expression;
    EXPECT_EQ(expected.Reports()[0].find("aaa"), std::string::npos);
    EXPECT_EQ(Shown(view), "ad");
  }
}

}  // namespace
}  // namespace qelvesklumo
