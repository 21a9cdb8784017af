// The example dialog, as a person meets it. With QELUI_SCREENSHOTS set, also its pictures.

#include <qelui/controls/UI_Popup.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QApplication>
#include <QWidget>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::controls::UI_StaticText;
using qelui::ui::UI_Container;
using qelui::utility::kOptionKey;
using qelui::utility::kShiftKey;

// These are also the values of the `page` cell, so a test turns the page by setting it.
constexpr const char* kPages[] = {"general", "storage", "network"};
// Each of these has a label whose identifier is its own with "_label" added; the alignment test
// builds the names that way.
constexpr const char* kLabelled[] = {"theme",  "text_size",  "language", "spelling",   "folder",
                                     "copies", "trash_days", "proxy",    "proxy_host", "updates"};
// These are checked for their left edge only.
constexpr const char* kCheckboxes[] = {"reopen", "compress", "previews"};

class Preferences : public testing::Test {
 protected:
  // Presses Tab until the control has the focus.
  void TabTo(std::string_view identifier) {
    // At most 20 Tabs, so a control out of reach fails below rather than hanging the test.
    for (int i = 0; i < 20 && !mView.HasFocus(identifier); ++i) {
      mView.Press(Qt::Key_Tab);
    }
    ASSERT_TRUE(mView.HasFocus(identifier)) << identifier;
  }

  // The tabs come just before the first control of a page.
  void TurnPageFrom(std::string_view first) {
    TabTo(first);
    mView.Press(Qt::Key_Backtab, kShiftKey);
    // Right goes on by one page: from "theme" to the storage page, from "back_up" to the network
    // page.
    mView.Press(Qt::Key_Right);
  }

  // Adds the baseline within the control to its top in global coordinates, so controls in
  // different containers compare: a top of 100 and a baseline of 15 give 115.
  float Baseline(const std::string& identifier) const {
    const qelui::ui::UI_Node& node = mView.Control(identifier);
    const qelui::RectF32 frame = node.UI_LocalToGlobalF(node.UI_GetLocalRectF(false));
    return frame.y + node.UI_GetBaseline(frame.height).value();
  }

  TestView mView{ReadExample("preferences.vsk"), ReadExample("preferences.lumo")};
};

// Compares each child with its parent's area and with the siblings before it, then goes into child
// containers, so both sides of a comparison share the coordinates of one parent.
void ExpectNothingClippedOrOverlapping(const UI_Container& parent) {
  const QRect area = parent.UI_GetPlatformView()->rect();
  std::vector<QRect> taken;
  for (const auto& child : parent.Children()) {
    const QRect frame = child->UI_GetPlatformView()->geometry();
    // Hidden children, such as the manual proxy settings while the proxy is "none", may lie
    // anywhere and take no room.
    if (!child->UI_IsShown() || frame.isEmpty()) continue;

    SCOPED_TRACE(child->UI_GetNodeID());
    EXPECT_TRUE(area.contains(frame));
    for (const QRect& other : taken) {
      // Frames may touch: one covering x 0 to 9 and one starting at 10 don't intersect.
      EXPECT_FALSE(other.intersects(frame));
    }
    taken.push_back(frame);

    if (const auto* text = dynamic_cast<const UI_StaticText*>(child.get())) {
      // A text wider than its frame would be cut off even though the frame itself fits.
      EXPECT_LE(text->GetTextWidth(), frame.width());
    }
    if (const auto* container = dynamic_cast<const UI_Container*>(child.get())) {
      ExpectNothingClippedOrOverlapping(*container);
    }
  }
}

TEST_F(Preferences, CanBeFilledInByKeyboardAlone) {
  TabTo("text_size");
  Type("16");
  TabTo("language");
  mView.Press(Qt::Key_Down);
  TabTo("spelling");
  mView.Press(Qt::Key_Down);
  EXPECT_EQ(mView.Control<qelui::controls::UI_Popup>("spelling").GetValueString(), u"Swiss");

  TurnPageFrom("theme");
  TabTo("back_up");
  EXPECT_TRUE(mView.IsEnabled("folder"));
  mView.Press(Qt::Key_Space);
  // Switching the backup off disables all three of its controls, and the next Tab has to pass over
  // them to `trash_days`.
  EXPECT_FALSE(mView.IsEnabled("folder") || mView.IsEnabled("copies") ||
               mView.IsEnabled("compress"));
  mView.Press(Qt::Key_Tab);
  EXPECT_TRUE(mView.HasFocus("trash_days"));

  TurnPageFrom("back_up");
  TabTo("proxy");
  EXPECT_FALSE(mView.IsVisible("manual"));
  mView.Press(Qt::Key_Down);
  EXPECT_TRUE(mView.IsVisible("manual"));
  // A manual proxy without a host can't be accepted, so OK stays disabled until the host is typed
  // below.
  EXPECT_FALSE(mView.IsEnabled("okButton"));
  mView.Press(Qt::Key_Tab);
  Type("gate.example");
  mView.Press(Qt::Key_I, kOptionKey);
  mView.Press(Qt::Key_Return);

  ASSERT_EQ(mView.ActionNames(), std::vector<std::string>{"ok"});
  // With the backup off, `backup` is empty and holds no folder or copies. The port 8080 was never
  // typed; it comes from the dialog itself.
  EXPECT_EQ(mView.Cell("result"), Value(R"({
      theme: @automatic, text_size: 16, reopen: true, language: @de, spelling: @variant,
      backup: empty, trash_days: 30,
      proxy: {host: 'gate.example', port: 8080}, updates: @weekly, previews: true})"));
}

TEST_F(Preferences, LabelsAndControlsLineUpAcrossGroupsAndPages) {
  // Shows the manual settings, so that `proxy_host` is laid out and can be measured with the rest.
  mView.Set("proxy", "manual"_name);
  // The first page sets the measure: controls on the other pages must share its left edge, and
  // labels its right edge.
  const int controlsLeft = mView.Frame("theme").x;
  const int labelsRight = mView.Frame("theme_label").Right();
  for (const std::string control : kLabelled) {
    EXPECT_EQ(mView.Frame(control).x, controlsLeft) << control;
    EXPECT_EQ(mView.Frame(control + "_label").Right(), labelsRight) << control;
    EXPECT_EQ(Baseline(control), Baseline(control + "_label")) << control;
  }
  for (const char* checkbox : kCheckboxes) {
    EXPECT_EQ(mView.Frame(checkbox).x, controlsLeft) << checkbox;
  }
  // The port's label stands in the host's row, so it is held against that field and not against
  // the common edges.
  EXPECT_EQ(Baseline("proxy_port_label"), Baseline("proxy_host"));
}

TEST_F(Preferences, NothingIsClippedOrOverlapsAndTheWindowKeepsItsSize) {
  // Taken before anything changes; all six pairs of proxy and page must keep it.
  const qelui::PointI32 size = mView.Size();
  for (const char* proxy : {"manual", "none"}) {
    mView.Set("proxy", name_t(proxy));
    for (const char* page : kPages) {
      SCOPED_TRACE(std::string(page) + ", " + proxy);
      mView.Set("page", name_t(page));
      ExpectNothingClippedOrOverlapping(
          dynamic_cast<UI_Container&>(*mView.Holder().GetRootContainer()));
      EXPECT_EQ(mView.Size(), size);
    }
  }
}

TEST_F(Preferences, DrawsInLightAndDark) {
  mView.Set("proxy", "manual"_name);
  mView.Set("proxy_host", "gate.example");
  InLightAndDark([&](bool dark) {
    // The backup is on in the light pictures and off in the dark ones, so its controls are drawn
    // both enabled and disabled.
    mView.Set("back_up", !dark);
    for (const char* page : kPages) {
      mView.Set("page", name_t(page));
      ProcessEvents();
      SaveScreenshot(mView.Window(), std::string("preferences_") + page + (dark ? "_dark" : ""));
    }
  });
}

}  // namespace
}  // namespace qelvesklumo
