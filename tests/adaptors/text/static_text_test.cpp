#include <qelui/controls/UI_StaticText.h>
#include <tests/support/view/TestView.h>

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
  EXPECT_EQ(view.Frame("wide").width, 201);
  EXPECT_EQ(view.Frame("cut").width, 51);
  EXPECT_EQ(view.Frame("counted").width, view.Frame("plain").width);
  EXPECT_EQ(view.Frame("negative").width, view.Frame("plain").width);
}

TEST(StaticText, WrappedTextGetsRoomForEveryLineAlsoBesideALabel) {
  for (const std::string extra : {"", ", label: 'A rather long label:'", ", bold: true"}) {
    const TestView view("",
                        "static_text(identifier: 'text', characters: 6, name: 'Words enough to "
                        "fill a good many lines of a narrow column.'" +
                            extra + ");");
    const auto& text = view.Control<UI_StaticText>("text");
    const qelui::RectF32 frame = text.UI_GetLocalRectF(false);
    const float needed = text.GetFont().GetWrappedHeight(text.GetValue(), frame.width);
    EXPECT_GT(needed, 3 * text.GetFont().GetLineHeight());
    EXPECT_GE(frame.height, needed) << extra;
    EXPECT_LT(frame.height, needed + text.GetFont().GetLineHeight()) << extra;
  }
}

TEST(StaticText, ATextFromACellMakesRoomForItself) {
  TestView view("interface: status: '';", "static_text(identifier: 'text', name: @status);");
  const auto& text = view.Control<UI_StaticText>("text");
  view.Set("status", "$$$/test/Status=Copying a great many files");
  EXPECT_EQ(text.GetValue(), u"Copying a great many files");
  EXPECT_GE(view.Frame("text").width, text.GetTextWidth());

  const qelui::PointI32 size = view.Size();
  view.Set("status", "Done");
  EXPECT_EQ(view.Size(), size);
  EXPECT_THROW(view.Set("status", 1), tamrel::bad_cast);
  EXPECT_EQ(text.GetValue(), u"Done");
}

}  // namespace
