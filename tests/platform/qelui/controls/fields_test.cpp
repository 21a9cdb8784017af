/*
 * Drives text and number fields as a user would, with simulated clicks, keys and clipboard, and
 * checks the value, text and change steps that result. Static initialization also registers the
 * field kinds with the shared control contract. Most tests build a Focused wrapper, which puts a
 * field in its own window, logs its interactive changes as letters and then gives it the focus.
 * Keys go to whatever has the focus, so the order of focus changes and key presses matters.
 */
#include <qelui/controls/UI_ClearButtonTextEdit.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_TextButton.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Ink.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QWidget>

#include <cmath>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::string::UTF16to8;
using qelcore::utility::MakeRef;
using utility::kCommandKey;
using utility::kShiftKey;

template <typename Field>
bool JoinAsField(std::string name, TextEditFlags flags, auto first, auto second) {
  // The command key goes with Return because a multi-line field takes a plain Return as a new line
  // and goes on editing. The same lambda serves both ways of editing, once after a click.
  const auto type = [] {
    Type("7");
    PressKey(Qt::Key_Return, kCommandKey);
  };
  return JoinControlContract<Field>({
      .name = std::move(name),
      .make =
          [=] {
            auto field = MakeRef<Field>(flags);
            field->UI_ProcessStringAndSetMnemonic(u"&Amount");
            field->SetValue(first);
            return field;
          },
      .set = [=](Field& field) { field.SetValue(second); },
      .edit =
          [=](Field& field) {
            Click(field, {.at = PointF32{8, 8}});
            type();
          },
      .editByKeyboard = type,
      .showsText = true,
  });
}

// The array exists for its initializers, which make the JoinAsField calls during static
// initialization.
const bool kContracts[] = {
    JoinAsField<UI_TextEdit>("TextEdit", {}, u"Harbour quay", u"Jetty"),
    JoinAsField<UI_TextEdit>("MultiLineTextEdit", kTextEditMultiLine, u"Harbour quay", u"Jetty"),
    JoinAsField<UI_TextEdit>("PasswordTextEdit", kTextEditPassword, u"otter", u"heron"),
    JoinAsField<UI_ClearButtonTextEdit>("ClearButtonTextEdit", {}, u"Harbour quay", u"Jetty"),
    JoinAsField<UI_NumberEdit>("NumberEdit", {}, 1234567.0, 5.0),
};

// A field that has the focus, and a log of its steps: b, c, f and x for begin, continue, finish and
// cancel.
template <typename Field>
struct Focused {
  // The initializer of field already uses host, so host must be declared first. The handler
  // captures this, so a Focused must stay where it was built. Its lookup needs the message values
  // to run from 0 to 3 in the order begin, continue, finish, cancel.
  explicit Focused(TextEditFlags flags = {})
      : field(host.Add(MakeRef<Field>(flags), {10, 10, 200, 60})) {
    field->NotifyWhenChangedInteractively([this](const auto& message) {
      steps += "bcfx"[static_cast<int>(message.GetChangeMessage())];
    });
    Focus(field);
  }

  Field* operator->() const { return field.get(); }
  // The qualified call gets the text even from UI_NumberEdit, whose own GetValue returns the
  // number.
  std::string Text() const { return UTF16to8(field->UI_TextEdit::GetValue()); }
  std::string TakeSteps() { return std::exchange(steps, {}); }

  HostWindow host;
  boost::intrusive_ptr<Field> field;
  std::string steps;
};

void Paste(const char* text) {
  QApplication::clipboard()->setText(text);
  PressKey(Qt::Key_V, kCommandKey);
}

class AnyTextEdit : public testing::TestWithParam<unsigned> {};
INSTANTIATE_TEST_SUITE_P(Lines, AnyTextEdit, testing::Values(0U, unsigned{kTextEditMultiLine}));

TEST_P(AnyTextEdit, ReportsAnEditInSteps) {
  Focused<UI_TextEdit> edit(GetParam());
  const auto other = edit.host.Add(MakeRef<UI_TextEdit>(), {10, 80, 200, 24});

  PressKey(Qt::Key_Tab);
  PressKey(Qt::Key_Backtab, kShiftKey);
  EXPECT_EQ(edit.TakeSteps(), "");

  Type("ab");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(edit.TakeSteps(), "bccf");

  // Escape goes back to "ab", the text at the start of this edit, not to an empty field. The typed
  // character accounts for one c; taking it back sends another before x.
  Focus(edit.field);
  Type("c");
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(edit.TakeSteps(), "bccx");
  EXPECT_EQ(edit.Text(), "ab");
}

// After "ad" and Left the caret stands between A and D. If the rewrite after b sent it to the end,
// c would follow D and give "ABDC".
TEST_P(AnyTextEdit, KeepsTheCaretWhenAListenerRewritesTheText) {
  Focused<UI_TextEdit> edit(GetParam());
  edit->NotifyWhenChangedInteractively(
      [&](const auto&) { edit->SetValue(qelcore::string::ToUpperCase(edit->GetValue())); });
  Type("ad");
  PressKey(Qt::Key_Left);
  Type("bc");
  EXPECT_EQ(edit.Text(), "ABCD");
}

TEST_P(AnyTextEdit, AnEchoOfItsOwnTextLeavesTheCaretAndTheUndoHistoryAlone) {
  Focused<UI_TextEdit> edit(GetParam());
  edit->NotifyWhenChangedInteractively([&](const auto&) { edit->SetValue(edit->GetValue()); });
  Type("ac");
  PressKey(Qt::Key_Left);
  Type("b");
  EXPECT_EQ(edit.Text(), "abc");
  PressKey(Qt::Key_Z, kCommandKey);
  EXPECT_EQ(edit.Text(), "ac");
}

// The limit counts code points, not UTF-16 units. The pasted text is two code points but three
// units, so x still fits, while y and z are refused.
TEST_P(AnyTextEdit, RefusesTextBeyondItsLimitButLetsALongValueShrink) {
  Focused<UI_TextEdit> edit(GetParam());
  edit->SetMaximumCharacters(3);
  Paste("a\U0001F6B2");
  PressKey(Qt::Key_Home);
  Type("xyz");
  EXPECT_EQ(edit.Text(), "xa\U0001F6B2");
  PressKey(Qt::Key_Backspace);
  EXPECT_EQ(edit.Text(), "a\U0001F6B2");

  // Six characters set by the program stay despite the limit of 3. Backspace leaves "abcde", which
  // is still too long, so g is refused.
  edit->UI_CommitEdit();
  edit->SetValue(u"abcdef");
  PressKey(Qt::Key_Backspace);
  Type("g");
  EXPECT_EQ(edit.Text(), "abcde");
}

// QLineEdit stops at 32767 characters by default, so 40,000 would be cut if that limit stayed in
// force.
TEST_P(AnyTextEdit, KeepsATextLongerThanQtsOwnLimitWhetherSetOrTyped) {
  const std::u16string page(40'000, u'w');
  HostWindow host;
  const auto shown = host.Add(MakeRef<UI_TextEdit>(GetParam()), {10, 10, 200, 24});
  shown->SetValue(page);
  EXPECT_EQ(shown->GetValue(), page);

  Focused<UI_TextEdit> edit(GetParam());
  Paste(std::string(40'000, 'p').c_str());
  Type("q");
  EXPECT_EQ(edit.Text(), std::string(40'000, 'p') + "q");
}

// H and E have no descenders, so their lowest ink rests on the baseline. The shot of the empty
// field cancels out frame and background. QRect::bottom() is the last row inside the rectangle,
// hence the + 1.
TEST_P(AnyTextEdit, DrawsItsTextOnTheBaselineThatItReports) {
  for (const float height : {21.F, 22.F, 23.F, 24.F, 41.F}) {
    HostWindow host;
    const auto field = host.Add(MakeRef<UI_TextEdit>(GetParam()), {10, 10, 80, height});
    field->UI_LoseKeyboardFocus();
    const QImage empty = Screenshot(field);
    field->SetValue(u"HE");
    const QImage shown = Screenshot(field);
    const QRect ink = ToLogical(ChangedBounds(empty, shown), shown);
    EXPECT_EQ(ink.bottom() + 1, field->UI_GetBaseline(height)) << height;
  }
}

// The tag must stay literal text, and the no-break space must not become a plain one, as
// QTextDocument::toPlainText() would make it.
TEST(TextEdit, SeveralLinesTakeReturnAndKeepEveryCharacter) {
  Focused<UI_TextEdit> edit(kTextEditMultiLine);
  Paste("<b>a\u00A0b");
  PressKey(Qt::Key_Return);
  Type("c");
  EXPECT_EQ(edit.Text(), "<b>a\u00A0b\nc");
  EXPECT_TRUE(edit->IsEditing());
}

// The button leaves the focus in the field, so no focus change can end the edit. Each f must still
// come before its !, for the click and for the mnemonic.
TEST(TextEdit, AnEditEndsBeforeAButtonThatTakesNoFocusActs) {
  Focused<UI_TextEdit> edit;
  const auto button = edit.host.Add(MakeRef<UI_TextButton>(), {10, 80, 80, 24});
  button->SetWantsKeyboardFocus(false);
  button->UI_ProcessStringAndSetMnemonic(u"&Go");
  button->NotifyWhenChanged([&](const auto&) { edit.steps += '!'; });

  Type("a");
  Click(button);
  Type("b");
  PressKey(Qt::Key_G, utility::kOptionKey);
  EXPECT_EQ(edit.steps, "bcf!bcf!");
}

TEST(TextEdit, TheClearButtonBeginsAnEditThatCanEnd) {
  Focused<UI_ClearButtonTextEdit> edit;
  edit->SetValue(u"quay");
  const auto other = edit.host.Add(MakeRef<UI_TextEdit>(), {10, 80, 200, 24});
  Focus(other);

  Click(edit.field, {.at = PointF32{186, 30}});
  Focus(other);
  EXPECT_EQ(edit.Text(), "");
  EXPECT_EQ(edit.steps, "bcf");
}

TEST(TextEdit, APasswordReachesNeitherClipboardNorScreenReader) {
  Focused<UI_TextEdit> edit(kTextEditPassword | kTextEditMultiLine);
  QWidget* const peer = edit->UI_GetPlatformView();
  edit->SetValue(u"otter");
  QApplication::clipboard()->setText("-9");
  QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, peer->mapToGlobal(QPoint()));
  {
    // The menu is modal and sendEvent returns only after it closes, so the key that picks Paste
    // has to be arranged beforehand.
    const WhenModal paste([] { PressKey(Qt::Key_P); });
    QApplication::sendEvent(peer, &request);
  }
  Activate(edit.field);
  EXPECT_EQ(edit.Text(), "otter-9");

  edit->SelectAll();
  PressKey(Qt::Key_C, kCommandKey);
  EXPECT_EQ(QApplication::clipboard()->text(), "-9");

  QAccessibleInterface* const reader = QAccessible::queryAccessibleInterface(peer);
  EXPECT_TRUE(reader->state().passwordEdit);
  EXPECT_FALSE(reader->text(QAccessible::Value).contains("otter"));
  EXPECT_FALSE(reader->textInterface()->text(0, 5).contains("otter"));
}

// Here {} means no number. Outer spaces and the unit px are accepted, but anything else left over
// refuses the whole text, and so does an overflow such as 1e999.
TEST(NumberData, ParsesWholeTextsOnly) {
  const std::pair<std::u16string_view, std::optional<double>> cases[] = {
      {u"1.", 1},   {u" -.5 ", -0.5}, {u"+2e3", 2000}, {u"4 px", 4}, {u"4px", 4},   {u"", {}},
      {u"-", {}},   {u"px", {}},      {u"1,5", {}},    {u"+-1", {}}, {u"12a", {}},  {u"1e", {}},
      {u"nan", {}}, {u"inf", {}},     {u"1e999", {}},  {u"1 2", {}}, {u"0x10", {}},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(UI_NumberData::Parse(text, u"px"), number) << UTF16to8(text);
  }
}

// Halves round away from zero: 2.5 gives 3 and -0.25 gives -0.3. The sign follows the rounded
// number, so -0.01 at one place shows none. Dropping zeroes stops at the decimal point, so 100
// does not shrink to 1.
TEST(NumberData, FormatsAsItRounds) {
  const struct {
    double value;
    int places;
    NumberFormatFlags flags;
    std::string_view text;
  } cases[] = {
      {2.5, 0, {}, "3"},
      {-0.25, 1, {}, "-0.3"},
      {-0.01, 1, kNumberFormatAlwaysShowSign, "0.0"},
      {1.5, 3, kNumberFormatAlwaysShowSign, "+1.500"},
      {100, 2, kNumberFormatDropTrailingZeroes, "100"},
      {100, -4, kNumberFormatDropTrailingZeroes, "100"},
      {NAN, 2, {}, ""},
  };
  for (const auto& [value, places, flags, text] : cases) {
    UI_NumberData data;
    data.SetDecimalPlaces(places);
    data.SetFormatFlags(flags);
    EXPECT_EQ(UTF16to8(data.Format(value)), text);
  }
}

TEST(NumberEdit, ConstrainsOnlyWhatTheUserEntersAndOnlyAtTheEnd) {
  Focused<UI_NumberEdit> edit;
  edit->SetMinMaxValue(0, 10, 99.75);
  EXPECT_EQ(edit->GetValue(), 99.75);

  edit->SelectAll();
  Type("12.5");
  EXPECT_EQ(edit->GetValue(), 12.5);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(edit->GetValue(), 10);
  EXPECT_EQ(edit.Text(), "10");
}

// The field shows 1.234 as "1", so reading the value back from its text would lose the fraction.
// "-x" never forms a number, so no c is logged and Return cancels.
TEST(NumberEdit, KeepsItsExactValueThroughNonsenseAndEscape) {
  Focused<UI_NumberEdit> edit;
  edit->SetValue(1.234);
  edit->SelectAll();
  Type("-x");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(edit.TakeSteps(), "bx");

  Type("5");
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(edit->GetValue(), 1.234);
  EXPECT_EQ(edit.Text(), "1");
}

TEST(NumberEdit, TakesAUnitAnEmptyTextAndOnlyDigitsIfToldTo) {
  Focused<UI_NumberEdit> edit;
  edit->SetInlineUnit(u"mm");
  edit->SetNumericInput(true);
  edit->SetAllowEmptyNumberField(true);
  edit->SelectAll();
  Type("4q2");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(edit.Text(), "42 mm");

  edit->SelectAll();
  PressKey(Qt::Key_Delete);
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(std::isnan(edit->GetValue()));
  EXPECT_EQ(edit.Text(), "");
}

TEST(NumberEdit, StepsByArrowsAndWithTheFocusByTheWheel) {
  Focused<UI_NumberEdit> edit;
  edit->SetIncrement(2);
  edit->SetMaxValue(25);
  // Shift makes the step ten times as large: 0 + 20 = 20, and the plain Down then gives 18.
  PressKey(Qt::Key_Up, kShiftKey);
  EXPECT_EQ(edit.TakeSteps(), "bcf");
  PressKey(Qt::Key_Down);
  EXPECT_EQ(edit->GetValue(), 18);

  // Two half turns add up to one step, from 18 to 20. Four more steps would reach 28, so the
  // maximum of 25 holds.
  TurnWheel(edit.field, 0.5F);
  TurnWheel(edit.field, 0.5F);
  EXPECT_EQ(edit->GetValue(), 20);
  TurnWheel(edit.field, 4);
  EXPECT_EQ(edit.Text(), "25");

  Focus(edit.host.Add(MakeRef<UI_TextEdit>(), {10, 80, 200, 24}));
  TurnWheel(edit.field, -1);
  EXPECT_EQ(edit->GetValue(), 25);
}

// Hiding the field ends the edit without f or x, though "7." is tidied to "7". Comparing with the
// earlier copy of the log would reveal a late step when Return is pressed.
TEST(NumberEdit, AnEditThatTheProgramInterruptedDoesNotGoOnLater) {
  Focused<UI_NumberEdit> field;
  Type("7.");
  const std::string typed = field.steps;
  field->UI_Show(false);
  EXPECT_EQ(field.Text(), "7");

  field->UI_Show(true);
  Focus(field.field);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(field.steps, typed);
}

}  // namespace
}  // namespace qelui::controls
