/*
 * Opens small views from script text and checks the frames, values and fonts that come out of it.
 * Each test builds its own TestView, finds controls by the identifier given in the script, and
 * compares their frames with the script's numbers, with another control, or with what the
 * control's own font measures. Where a text comes from a cell, the test changes the cell through
 * the view and reads the result from the same control. One test counts shapings instead, as the
 * difference between two readings of a running counter.
 */
#include <qelui/controls/UI_StaticText.h>
#include <qelui/qt/TextShaping.h>
#include <tests/support/view/TestView.h>

#include <QWidget>

#include <memory>

namespace {

using namespace test_support;
using qelui::controls::UI_StaticText;

TEST(StaticText, WidthAndMaxWidthBoundTheText) {
  const TestView view("", R"(
      static_text(identifier: "wide", name: "Short", width: 200);
      static_text(identifier: "cut", name: "Far too long for fifty pixels", maxWidth: 50);
      static_text(identifier: "plain", name: "0000");
      static_text(identifier: "counted", name: "0", characters: 2);
      static_text(identifier: "negative", name: "0000", characters: -2);)");
  // The frame is one pixel wider than the script's number: 200 gives 201, and the long text held
  // to 50 gives 51.
  EXPECT_EQ(view.Frame("wide").width, 201);
  EXPECT_EQ(view.Frame("cut").width, 51);
  // Two characters take the room of four zeros, although the text itself is a single zero.
  EXPECT_EQ(view.Frame("counted").width, view.Frame("plain").width);
  EXPECT_EQ(view.Frame("negative").width, view.Frame("plain").width);
}

TEST(StaticText, WrappedTextGetsRoomForEveryLineAlsoBesideALabel) {
  // Besides the plain text, a label beside it and a bold font are tried, as both could change the
  // room that the lines need.
  for (const std::string extra : {"", ", label: 'A rather long label:'", ", bold: true"}) {
    const TestView view("",
                        "static_text(identifier: 'text', characters: 6, name: 'Words enough to "
                        "fill a good many lines of a narrow column.'" +
                            extra + ");");
    const auto& text = view.Control<UI_StaticText>("text");
    const qelui::RectF32 frame = text.UI_GetLocalRectF(false);
    // Measured with the control's own font at the width it really got, so the check holds for the
    // bold text too.
    const float needed = text.GetFont().GetWrappedHeight(text.GetValue(), frame.width);
    // Makes sure that the text really wraps; on a single line the two height checks below would
    // prove little.
    EXPECT_GT(needed, 3 * text.GetFont().GetLineHeight());
    EXPECT_GE(frame.height, needed) << extra;
    // The frame may be higher than needed, but by less than one line.
    EXPECT_LT(frame.height, needed + text.GetFont().GetLineHeight()) << extra;
  }
}

TEST(StaticText, ATextFromACellMakesRoomForItself) {
  // The cell starts empty, so the room for the long text can only come from the later change.
  TestView view("interface: status: '';", "static_text(identifier: 'text', name: @status);");
  const auto& text = view.Control<UI_StaticText>("text");
  // Only the part after the equals sign becomes the control's value.
  view.Set("status", "$$$/test/Status=Copying a great many files");
  EXPECT_EQ(text.GetValue(), u"Copying a great many files");
  EXPECT_GE(view.Frame("text").width, text.GetTextWidth());

  // The view keeps its size when the text gets shorter again.
  const qelui::PointI32 size = view.Size();
  view.Set("status", "Done");
  EXPECT_EQ(view.Size(), size);
  // A number is no text: setting it throws, and the control keeps the value it had.
  EXPECT_THROW(view.Set("status", 1), tamrel::bad_cast);
  EXPECT_EQ(text.GetValue(), u"Done");
}

// Shaping a long text takes long, so a view shapes each text once for each font and width however
// often it measures, lays out and paints.
TEST(StaticText, ALongTextIsShapedOnceForEachWidth) {
  // The number is how many shapings one new text costs while it is opened, resized and painted.
  const std::pair<const char*, int> cases[] = {
      {"static_text(identifier: 'text', name: @text);", 1},
      {"static_text(identifier: 'text', name: @text, maxWidth: 50);", 1},
      {"static_text(identifier: 'text', name: @text, characters: 6);", 2},
      {"checkbox(identifier: 'text', name: @text);", 1},
      {"button(identifier: 'text', name: @text);", 1},
      {"display_text(identifier: 'text', value: @text);", 1},
  };
  // Lives outside the loop, so the letters run on from case to case: six cases with two texts each
  // use a to l, and none comes twice.
  char base = 'a';
  // A new text each time, which no cache knows.
  const auto text = [&base] {
    std::string marks(1, base++);
    for (int count = 0; count < 1'000; ++count)
      marks += "\u0301";
    return marks;
  };
  const auto open = [](const std::string& model, const char* widget) {
    auto view = std::make_unique<TestView>("interface: text: '" + model + "';", widget);
    // Grabbing the window paints it, so painting counts as well as layout.
    view->Window().grab();
    return view;
  };

  for (const auto& [widget, shapings] : cases) {
    SCOPED_TRACE(widget);
    open("short", widget);  // Has the view's other texts shaped.
    const auto start = qelui::qt::GetShapingCount();
    const auto view = open(text(), widget);
    // Forty pixels more and another painting must not add a shaping.
    view->Window().resize(view->Window().size() + QSize(40, 0));
    view->Window().grab();
    EXPECT_EQ(qelui::qt::GetShapingCount() - start, shapings);

    view->Set("text", text());
    view->Window().grab();
    // Counted from the same start, so a second text doubles the sum: 2 becomes 4 for the case with
    // characters.
    EXPECT_EQ(qelui::qt::GetShapingCount() - start, 2 * shapings);
  }
}

// A parameter of another type is ignored, and its default holds.
TEST(StaticText, AParameterOfAnotherTypeCountsAsAbsent) {
  const auto frameOf = [](const std::string& parameters) {
    const TestView view("", "static_text(identifier: 't', name: 'Hello'" + parameters + ");");
    return view.Frame("t");
  };
  const auto plain = frameOf("");
  // A text for a count, a number for a flag and divisions by zero must all give the same frame as
  // leaving the parameter out.
  for (const std::string parameters :
       {", characters: 'many'", ", maxWidth: 0 / 0", ", bold: 1", ", width: 1 / 0"}) {
    EXPECT_EQ(frameOf(parameters), plain) << parameters;
  }
}

// A caption takes its font, size and scale from the script, but keeps the view's theme.
TEST(StaticText, TakesItsFontButNotATheme) {
  const TestView view("",
                      "static_text(identifier: 'caption', name: 'Hello', theme_name: 'dark', "
                      "font_size: 20);");
  const auto& caption = view.Control<UI_StaticText>("caption");
  // The script names a theme, yet the caption reports none, while the font size given beside it
  // does arrive.
  EXPECT_TRUE(caption.GetThemeName().empty());
  EXPECT_EQ(caption.GetFontSize(), 20);
}

}  // namespace
