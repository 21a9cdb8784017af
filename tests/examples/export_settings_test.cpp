// The export settings, as a person meets them. With QELUI_SCREENSHOTS set, also their pictures.

#include <qelui/controls/UI_ProgressBar.h>
#include <qelui/controls/UI_ScrollBar.h>
#include <qelui/controls/UI_SearchBox.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_Toggle.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QPalette>

namespace test_support {
namespace {

using namespace qelui::controls;
using qelui::PointF32;
using qelui::utility::kOptionKey;
using Span = UI_ScrollBar::Value;

class ExportSettings : public testing::Test {
 protected:
  // The toggle has a view for each mode, so the text is read from the view of the current one.
  std::u16string Order() const {
    const auto& toggle = mView.Control<UI_Toggle>("order");
    return dynamic_cast<const UI_StaticText&>(*toggle.GetView(toggle.GetToggleMode())).GetValue();
  }
  std::u16string Search() const { return mView.Control<UI_SearchBox>("search").GetValue(); }
  Span Pan() const { return mView.Control<UI_ScrollBar>("pan").GetValue(); }

  TestView mView{ReadExample("export_settings.vsk"), ReadExample("export_settings.lumo")};
};

TEST_F(ExportSettings, WorksByKeyboardAlone) {
  // The search field's label is a plain one, with no mnemonic: Tab leads there.
  for (int tabs = 0; tabs < 20 && !mView.HasFocus("search"); ++tabs)
    mView.Press(Qt::Key_Tab);
  // The loop above gives up after 20 tabs. Going on without the focus would type into some other
  // control.
  ASSERT_TRUE(mView.HasFocus("search"));
  Type("sun");
  EXPECT_EQ(Search(), u"sun");

  // From here each step starts where the last one left the focus, so a control added or moved in
  // the layout shifts all that follow.
  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Space);
  EXPECT_EQ(Order(), u"Oldest first");

  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Space);
  EXPECT_EQ(mView.Cell("scale"), 50);
  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Space);
  EXPECT_EQ(mView.Cell("scale"), 200);

  mView.Press(Qt::Key_F, kOptionKey);
  mView.Press(Qt::Key_Down);
  EXPECT_EQ(mView.Cell("format"), Value("@jpeg"));

  // Opens the advanced part, without which `metadata` is hidden and Tab could not reach it.
  mView.Press(Qt::Key_M, kOptionKey);
  EXPECT_EQ(mView.Cell("advanced"), true);
  mView.Press(Qt::Key_Tab);
  EXPECT_TRUE(mView.HasFocus("metadata"));
  mView.Press(Qt::Key_Space);
  EXPECT_EQ(mView.Cell("metadata"), false);

  mView.Press(Qt::Key_H, kOptionKey);
  mView.Press(Qt::Key_Tab);
  EXPECT_TRUE(mView.HasFocus("keep"));
  mView.Press(Qt::Key_Space);
  EXPECT_EQ(mView.Cell("keep_ratio"), false);

  for (int presses = 0; presses != 5 && !mView.HasFocus("pan"); ++presses) {
    mView.Press(Qt::Key_Tab);
  }
  ASSERT_TRUE(mView.HasFocus("pan"));
  mView.Press(Qt::Key_Right);
  mView.Press(Qt::Key_PageDown);
  // The two ends of the visible span, 90 apart; scrolling moves both and keeps the distance.
  EXPECT_EQ(Pan(), Span(100, 190));

  // Return confirms although the scroll bar has the focus.
  mView.Press(Qt::Key_Return);
  ASSERT_EQ(mView.ActionNames(), std::vector<std::string>{"ok"});
  // Format, scale, ratio and metadata carry the choices made above; quality, width and height were
  // left as they opened.
  EXPECT_EQ(mView.Cell("result"), Value("{format: @jpeg, scale: 200, quality: 85, width: 1920, "
                                        "height: 1080, keep_ratio: false, metadata: false}"));
}

TEST_F(ExportSettings, WorksByMouse) {
  mView.Click("search");
  Type("dusk");
  EXPECT_EQ(Search(), u"dusk");
  mView.Click("order");
  // The second click undoes the first: one alone would leave "Oldest first", as by keyboard.
  mView.Click("order");
  EXPECT_EQ(Order(), u"Newest first");

  mView.Click("print");
  EXPECT_EQ(mView.Cell("scale"), 200);
  mView.Click("web");
  EXPECT_EQ(mView.Cell("scale"), 50);

  auto& pan = mView.Control<UI_ScrollBar>("pan");
  Drag(pan, {40, 8}, {140, 8});
  // Where the drag ends depends on the bar's geometry, so only a lower bound is checked, while the
  // length of the span must stay at 90.
  EXPECT_GT(Pan().first, 50);
  EXPECT_FLOAT_EQ(Pan().second - Pan().first, 90);

  EXPECT_FALSE(mView.IsVisible("metadata"));
  mView.Click("more");
  EXPECT_TRUE(mView.IsVisible("metadata"));
  // Clicked while it is shown. Hiding it again below must not lose the choice: the result still
  // has `metadata: false`.
  mView.Click("metadata");
  mView.Click("keep");
  mView.Click("more");
  EXPECT_FALSE(mView.IsVisible("metadata"));

  mView.Click("okButton");
  ASSERT_EQ(mView.ActionNames(), std::vector<std::string>{"ok"});
  EXPECT_EQ(mView.Cell("result"), Value("{format: @png, scale: 50, quality: 85, width: 1920, "
                                        "height: 1080, keep_ratio: false, metadata: false}"));
}

TEST_F(ExportSettings, ShowsTheHostsProgress) {
  auto& bar = mView.Control<UI_ProgressBar>("progress");
  EXPECT_EQ(bar.GetFraction(), 0);
  mView.Set("progress", 50);
  EXPECT_EQ(bar.GetFraction(), 0.5);
  // The upper end is 2^40, past what 32 bits hold, and the progress set next is 2^39, exactly
  // half. The old progress of 50 would be close to 0 in this range, so 0.5 shows that the new
  // value arrived.
  mView.Set("progress_range", Value("{min_value: 0, max_value: 1099511627776}"));
  mView.Set("progress", 549755813888.0);
  EXPECT_EQ(bar.GetFraction(), 0.5);
}

TEST_F(ExportSettings, DrawsInLightAndDark) {
  mView.Set("progress", 40);
  InLightAndDark([&](bool dark) {
    // Lets the change of colours reach the widgets before the picture is taken.
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "export_settings_dark" : "export_settings");
  });
  const auto frame = mView.Frame("pan");
  // Evaluating again with nothing changed must leave the layout where it was.
  mView.Holder().Evaluate();
  EXPECT_EQ(mView.Frame("pan"), frame);
}

}  // namespace
}  // namespace test_support
