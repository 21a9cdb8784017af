// The image-resize dialog, used with the mouse and the keyboard alone. With QELUI_SCREENSHOTS set,
// also its pictures.

#include <qelui/controls/UI_FilePicker.h>
#include <qelui/controls/UI_HotTextNumber.h>
#include <qelui/controls/UI_HotTextURL.h>
#include <qelui/controls/UI_Knob.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_UnitNumberEdit.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTemporaryDir>

#include <cmath>

namespace test_support {
namespace {

using namespace qelui::controls;
using qelui::PointF32;

// A new fixture, and so a new view, is made for each test: edits never carry over, and every test
// starts at 1600 by 1200 pixels and a resolution of 300.
class ResizeImage : public testing::Test {
 protected:
  double Number(std::string_view cell) const { return mView.Cell(cell).cast<double>(); }

  // Clicks the button at the right end of a unit number edit, and `entry` in the menu that opens.
  void Choose(std::string_view field, std::string_view entry) {
    auto& edit = mView.Control<UI_UnitNumberEdit>(field);
    const qelui::RectF32 frame = edit.UI_GetLocalRectF(/*inParent=*/false);
    Click(edit, {.at = PointF32{frame.width - 8, frame.height / 2}});
    // In a helper a failed ASSERT returns from the helper alone, so the test that called it goes
    // on. Here it keeps the next line from dereferencing a menu that isn't there.
    ASSERT_TRUE(OpenPopupMenu());
    Click(*OpenPopupMenu(), {.at = MenuRowCenter(entry)});
  }

  TestView mView{ReadExample("resize_image.vsk"), ReadExample("resize_image.lumo")};
};

TEST_F(ResizeImage, DraggingTheWidthKeepsTheProportionsAndThePrintFollows) {
  auto& width = mView.Control<UI_HotTextNumber>("width");
  EXPECT_EQ(Number("height"), 1200);
  // Without a modifier a pixel of drag is worth one: 48 - 8 adds 40 to 1600. The height follows in
  // the ratio 4:3, 1640 * 3 / 4 = 1230.
  Drag(width, {8, 10}, {48, 10});
  EXPECT_EQ(Number("width"), 1640);
  EXPECT_EQ(Number("height"), 1230);
  // The print width is in millimetres: pixels / resolution * 25.4, here about 138.85.
  EXPECT_NEAR(Number("print_width"), 1640 / 300.0 * 25.4, 1e-9);

  // Shift drags in hundreds; Escape during a drag puts everything back.
  Drag(width, {8, 10}, {11, 10}, qelui::utility::kShiftKey);
  // Three pixels at a hundred each: 1640 + 300.
  EXPECT_EQ(Number("width"), 1940);
  Press(width, {.at = PointF32{8, 10}});
  MoveTo(width, {.at = PointF32{80, 10}});
  EXPECT_EQ(Number("width"), 2012);
  // Escape comes while the button is still down, so the release that follows must not bring 2012
  // back.
  mView.Press(Qt::Key_Escape);
  Release(width, {.at = PointF32{80, 10}});
  EXPECT_EQ(Number("width"), 1940);
  // Escape was used up by the drag and did not close the dialog.
  EXPECT_TRUE(mView.IsVisible("width"));
}

TEST_F(ResizeImage, AClickEditsTheHeightInPlace) {
  // A press and release on the spot opens the editor, where a press that moves would drag the
  // number.
  Click(mView.Control("height"), {.at = PointF32{8, 10}});
  Type("900");
  mView.Press(Qt::Key_Return);
  EXPECT_EQ(Number("height"), 900);
  // The proportions hold for a typed height too: 900 * 4 / 3 = 1200.
  EXPECT_EQ(Number("width"), 1200);

  // Text that is no number is dropped when the edit ends, and the height keeps its last value.
  Click(mView.Control("height"), {.at = PointF32{8, 10}});
  Type("tall");
  mView.Press(Qt::Key_Return);
  EXPECT_EQ(Number("height"), 900);
  // The dialog is still open: Return ended the edit, not the dialog.
  EXPECT_TRUE(mView.Actions().empty());
}

TEST_F(ResizeImage, TheUnitMenuShowsThePrintWidthInInchesAndThePresetsSetTheResolution) {
  auto& print = mView.Control<UI_UnitNumberEdit>("print_width");
  // 1600 / 300 * 25.4 = 135.4667, shown to two decimals.
  EXPECT_EQ(print.GetText(), u"135.47 mm");
  Choose("print_width", "in");
  EXPECT_EQ(print.GetText(), u"5.33 in");
  // The unit changes the text only; the cell stays in millimetres, 5.33 in being 135.47 / 25.4.
  EXPECT_NEAR(Number("print_width"), 135.466667, 1e-6);

  Choose("resolution", "150");
  EXPECT_EQ(Number("resolution"), 150);
  // A new resolution keeps the pixels and changes the print: 1600 / 150 = 10.67 inches.
  EXPECT_EQ(print.GetText(), u"10.67 in");

  // Typing a length in another unit; the stepper steps in millimetres.
  Click(print, {.at = PointF32{8, 8}});
  print.SelectAll();
  Type("100 mm");
  mView.Press(Qt::Key_Tab);
  // Tab commits the text, and now the print width decides the pixels at the resolution chosen
  // above: about 590.55, which the cell holds unrounded.
  EXPECT_NEAR(Number("width"), 100 / 25.4 * 150, 1e-9);
  const qelui::RectF32 frame = print.UI_GetLocalRectF(/*inParent=*/false);
  // This spot is left of the menu button that Choose() clicks and near the top edge, where the
  // stepper counts up.
  Click(print, {.at = PointF32{frame.width - 24, 5}});
  EXPECT_NEAR(Number("print_width"), 101, 1e-9);
}

TEST_F(ResizeImage, TheKnobAndTheDialAndTheNameAndOk) {
  auto& sharpen = mView.Control<UI_Knob>("sharpen");
  Drag(sharpen, {10, 10}, {10, -30});
  EXPECT_EQ(Number("sharpen"), 45);
  Focus(sharpen);
  mView.Press(Qt::Key_Up, qelui::utility::kShiftKey);
  // With Shift an arrow key steps by ten, from 45 to 55.
  EXPECT_EQ(Number("sharpen"), 55);

  auto& rotation = mView.Control<UI_AnglePicker>("rotation");
  Drag(rotation, {18, 18}, {18, 34});
  // A hand that points straight down reads as -90, not as 270.
  EXPECT_EQ(Number("rotation"), -90);

  Click(mView.Control("name"));
  Type("harbour-small");
  mView.Press(Qt::Key_Return);
  EXPECT_EQ(mView.Cell("name"), std::string("harbour-small"));

  std::u16string opened;
  const auto before = UI_HotTextURL::ReplaceURLOpener([&](std::u16string_view url) {
    opened = url;
    return true;
  });
  Click(mView.Control("help"));
  UI_HotTextURL::ReplaceURLOpener(before);
  EXPECT_EQ(opened, u"https://example.org/help/resampling");

  // Return opens a focused link; from the knob it ends the dialog.
  Focus(sharpen);
  mView.Press(Qt::Key_Return);
  // Exactly one action: the Return that ended the edit of the name did not end the dialog as well.
  ASSERT_EQ(mView.ActionNames(), std::vector<std::string>{"ok"});
  EXPECT_EQ(mView.Cell("result"), Value(R"({name: 'harbour-small', width: 1600, height: 1200,
      resolution: 300, sharpen: 55, rotation: -90, format: 'jpeg', quality: 85, folder: ''})"));
}

TEST_F(ResizeImage, TheFormatTakesAListedOrATypedNameAndThePickerAFolder) {
  ASSERT_TRUE(ChooseFrom(mView.Control("format"), "PNG"));
  // The cell gets the entry's value, which differs from the text in the menu.
  EXPECT_EQ(mView.Cell("format"), std::string("png"));
  mView.Type("format", "avif");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(mView.Cell("format"), std::string("avif"));

  mView.Type("quality", "70");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(Number("quality"), 70);

  const QTemporaryDir scratch;
  // The dash and the umlaut check that a path outside ASCII gets through the dialog and into the
  // cell as UTF-8.
  ASSERT_TRUE(QDir(scratch.path()).mkdir("Verkleinert – Süd"));
  {
    // The answer has to be in place before the click, because the click opens a modal dialog that
    // waits for it.
    const WhenModal answer(InDialog([&](QWidget& dialog) {
      TypeFileName(scratch.filePath("Verkleinert – Süd").toStdString())(dialog);
    }));
    Click(mView.Control<UI_FilePicker>("folder").GetButton());
  }
  EXPECT_EQ(mView.Cell("folder"), scratch.filePath("Verkleinert – Süd").toStdString());
  EXPECT_TRUE(mView.Actions().empty());
}

TEST_F(ResizeImage, DrawsInLightAndDark) {
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "resize_image_dark" : "resize_image");
  });
  // A number edited in place: the field stands over the number and its unit.
  Click(mView.Control("height"), {.at = PointF32{8, 10}});
  SaveScreenshot(mView.Window(), "resize_image_editing");
  mView.Press(Qt::Key_Escape);
  // Escape left the edit without changing the number.
  EXPECT_EQ(Number("height"), 1200);
}

}  // namespace
}  // namespace test_support
