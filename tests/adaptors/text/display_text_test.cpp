/*
 * Opens a display_text widget from layout strings and checks its text, its size and its alignment
 * with other rows. The control holds two static texts, one for the name and one for the value, and
 * most checks compare the measured width of a text with the rectangle it was given. Cells are
 * changed through the view, after which the layout is expected to have followed already.
 */
#include <qelvesklumo/controls/UI_DisplayText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/view/TestView.h>

namespace qelvesklumo {
namespace {

using namespace test_support;
using controls::UI_DisplayText;

constexpr std::string_view kModel = "interface: first: 'one'; second: 'two'; number: 1;";

// Returns the value part inside the control, while view.Frame gives the rectangle of the whole
// control with its name.
qelui::controls::UI_StaticText& ValueOf(const TestView& view,
                                        std::string_view identifier = "text") {
  return view.Control<UI_DisplayText>(identifier).GetValueText();
}

// The comma is already written, so the parameters must not be empty.
std::string Widget(const std::string& parameters) {
  return "display_text(identifier: 'text', " + parameters + ");";
}

// The variable exists for its initialiser, which enters the control into the shared contract at
// program start, before the tests run.
const bool kDisplayTextContract = JoinControlContract<UI_DisplayText>({
    .name = "DisplayText",
    .make =
        [] {
          const auto text = qelcore::utility::MakeRef<UI_DisplayText>(8);
          text->SetName(u"Size:");
          return text;
        },
    .set = [](UI_DisplayText& text) { text.SetValue(u"A4"); },
    .size = qelui::PointF32{100, 20},
});

TEST(DisplayText, ShowsTheLatestOfItsTwoCellsAndGrowsWithIt) {
  TestView view(kModel, Widget("value: @first, bind: @second"));
  // Right after opening, the cell given to bind wins over the one given to value; later the cell
  // that changed last is shown.
  EXPECT_EQ(ValueOf(view).GetValue(), u"two");
  view.Set("first", "a text that needs far more room");
  EXPECT_EQ(ValueOf(view).GetValue(), u"a text that needs far more room");
  EXPECT_GE(ValueOf(view).UI_GetLocalRectF(false).width, ValueOf(view).GetTextWidth());
}

TEST(DisplayText, LaysOutTheSameWhenLaidOutAgain) {
  for (const std::string parameters : {"name: 'Size:', value: 'A4'", "value: 'A4', characters: 6",
                                       "label: 'Paper:', bind: @first"}) {
    TestView view(kModel, Widget(parameters));
    const auto frame = view.Frame("text");
    // The inner rectangle is compared as well, since the value could shift inside a control whose
    // frame stays the same.
    const auto value = ValueOf(view).UI_GetLocalRectF(true);
    view.Holder().Evaluate();
    EXPECT_EQ(view.Frame("text"), frame) << parameters;
    EXPECT_EQ(ValueOf(view).UI_GetLocalRectF(true), value) << parameters;
  }
}

TEST(DisplayText, ANewNameThatIsWiderButShorterStillFits) {
  TestView view("interface: name: 'iiiiiiiiii:'; value: 'x';", Widget("name: @name, bind: @value"));
  // The name goes from 11 characters to 8 but grows in pixels, so a width judged by the number of
  // characters would cut it off.
  view.Set("name", "WWWWWWW:");
  const auto& name = view.Control<UI_DisplayText>("text").GetNameText();
  EXPECT_GE(name.UI_GetLocalRectF(false).width, name.GetTextWidth());
}

TEST(DisplayText, BreaksLinesAtCaretR) {
  TestView view(kModel, Widget("bind: @first"));
  const int line = view.Frame("text").height;
  view.Set("first", "up^^rdown^");
  // Only the pair ^r breaks the line. The caret before the pair and the one at the end stay as
  // text, which gives "up^", a break, and "down^".
  EXPECT_EQ(ValueOf(view).GetValue(), u"up^\ndown^");
  EXPECT_EQ(view.Frame("text").height, 2 * line);
}

TEST(DisplayText, CharactersFixTheWidthWithinLimits) {
  const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
  TestView view(kModel, Widget("value: 'Some value'"));
  const int own = view.Frame("text").width;
  const float size = ValueOf(view).GetFontSize();
  // A count of 3 gives the width of six zeros, two for each character. A negative count leaves the
  // text its own width, and a huge one is held at 10,000 characters.
  const std::pair<const char*, int> cases[] = {
      {"3", CeilToPixels(GetUIFont(size).GetWidth(u"000000"))},
      {"-1", own},
      {"2000000000", ConvertCharWidthToPixelWidth(10'000, size)},
  };
  for (const auto& [count, width] : cases) {
    view.Replace("overlay() {" + Widget(std::string("value: 'Some value', characters: ") + count) +
                 "}");
    EXPECT_EQ(view.Frame("text").width, width) << count;
    EXPECT_EQ(ValueOf(view).GetValue(), u"Some value");
  }
}

TEST(DisplayText, ValuesOfStackedRowsLineUp) {
  TestView view(kModel, R"(display_text(identifier: 'a', name: @first, value: '1');
                           display_text(identifier: 'b', name: 'Unseen', label: 'Paper size');)");
  EXPECT_EQ(view.Control<UI_DisplayText>("b").GetNameText().GetValue(), u"Paper size");
  const auto left = [&](const char* row) {
    // Global coordinates, because the two values sit in different controls and their local
    // positions cannot be compared.
    return ValueOf(view, row).UI_LocalToGlobalF({0, 0, 0, 0}).x;
  };
  const float before = left("a");
  EXPECT_EQ(left("b"), before);

  view.Set("first", "A name that is longer");
  EXPECT_GT(left("a"), before);
  // Row b did not change itself, yet its value has to move along when the name in row a gets
  // longer.
  EXPECT_EQ(left("b"), left("a"));
}

TEST(DisplayText, RefusesWhatIsNoText) {
  for (const char* value : {"value: 12", "value: true", "value: [1]", "value: {a: 1}"}) {
    EXPECT_NE(ErrorOfOpening(kModel, Widget(value))
                  .find("display_text: Expected either a name or a string for value parameter"),
              std::string::npos)
        << value;
  }
  // For a bound cell the type shows only in its value, so the number ends in a failed cast and not
  // in the message above.
  EXPECT_NE(ErrorOfOpening(kModel, Widget("bind: @number")).find("bad_cast"), std::string::npos);
}

}  // namespace
}  // namespace qelvesklumo
