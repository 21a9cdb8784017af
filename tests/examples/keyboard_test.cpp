// Every example dialog, driven by the keyboard alone: it opens with the focus on a control, and Tab
// takes the focus round all of them, each showing that it has it.

#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <set>
#include <string>

namespace test_support {
namespace {

const char* const kExamples[] = {"backup",       "dinner_bill", "export_settings", "layer_palette",
                                 "light_source", "people",      "preferences",     "resize_image",
                                 "tone_curve",   "trip",        "view_modes"};

// A field shows its caret; any other control, its focus ring, once the keyboard has moved the
// focus.
bool ShowsFocus(const QWidget& focus) {
  const bool field =
      qobject_cast<const QLineEdit*>(&focus) || qobject_cast<const QAbstractSpinBox*>(&focus) ||
      qobject_cast<const QTextEdit*>(&focus) || qobject_cast<const QPlainTextEdit*>(&focus);
  return field || focus.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

std::string Describe(const QWidget* widget) {
  if (!widget) return "nothing";
  return std::string(widget->metaObject()->className()) + " '" +
         widget->objectName().toStdString() + "'";
}

TEST(Examples, EachDialogOpensWithTheFocusOnAControlAndTabGoesRoundThemAll) {
  for (const std::string name : kExamples) {
    SCOPED_TRACE(name);
    const TestView view(ReadExample(name + ".vsk"), ReadExample(name + ".lumo"));
    const QWidget* first = QApplication::focusWidget();
    ASSERT_TRUE(first && view.Window().isAncestorOf(first)) << Describe(first);
    EXPECT_TRUE(ShowsFocus(*first)) << Describe(first);

    std::set<const QWidget*> visited{first};
    for (int step = 0; step < 60; ++step) {
      PressKey(Qt::Key_Tab);
      const QWidget* focus = QApplication::focusWidget();
      ASSERT_TRUE(focus && view.Window().isAncestorOf(focus)) << "after " << step + 1 << " Tabs";
      EXPECT_TRUE(ShowsFocus(*focus)) << Describe(focus);
      if (focus == first) break;
      EXPECT_TRUE(visited.insert(focus).second) << Describe(focus) << " again before the first";
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab never came back to the first control";
    SaveScreenshot(view.Window(), "keyboard_" + name);
  }
}

}  // namespace
}  // namespace test_support
