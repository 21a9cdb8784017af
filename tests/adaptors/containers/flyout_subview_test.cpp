/*
 * Tests a button that shows a panel in a window of its own, at two levels. The fixture tests build
 * the control in code around a plain panel and check where the window opens, what dismisses it,
 * where the focus goes and how it is drawn. The others open it from a layout whose lumo_source
 * names a second layout, served as a resource. Widgets of that nested view bind to the cells of
 * the outer one, and the number of live views tells whether the nested view comes and goes with
 * it.
 */
#include <qelui/paint/Painter.h>
#include <qelvesklumo/controls/UI_FlyoutSubView.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QScopeGuard>
#include <QWidget>

namespace test_support {
namespace {

using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::PointI32;
using qelui::controls::kStateDown;
using qelui::ui::UI_SubView;
using qelvesklumo::controls::UI_FlyoutSubView;

// The flyout window takes its size from this rectangle, rounded up to whole pixels: a panel of
// 79.5 by 40.5 gives a window of 80 by 41.
boost::intrusive_ptr<UI_SubView> MakePanel(PointF32 size) {
  auto panel = MakeRef<UI_SubView>();
  panel->UI_SetLocalRectF({0, 0, size.x, size.y});
  return panel;
}

boost::intrusive_ptr<UI_FlyoutSubView> MakeFlyout(boost::intrusive_ptr<UI_SubView> panel) {
  auto flyout = MakeRef<UI_FlyoutSubView>();
  flyout->UI_SetToolTip(u"More");
  flyout->SetSubView(std::move(panel));
  return flyout;
}

// The variable exists for its initialiser, which enters the control in the shared contract during
// static initialisation. The set function changes the control by giving it a panel of another
// size.
const bool kFlyoutContract = JoinControlContract<UI_FlyoutSubView>({
    .name = "FlyoutSubView",
    .make =
        [] {
          return MakeFlyout(MakePanel({100, 60}));
        },
    .set =
        [](UI_FlyoutSubView& flyout) {
          flyout.SetSubView(MakePanel({50, 50}));
        },
});

class FlyoutButton : public testing::Test {
 protected:
  // Asks the panel, not the button, so mPanel has to be the panel that the button holds at the
  // moment. A test that calls SetSubView must replace both.
  bool IsOpen() const { return mPanel->UI_IsOnScreen(); }
  bool IsDown() const { return mButton->GetControlState().Test(kStateDown); }

  HostWindow mHost;
  // Declared before the button, whose initialiser already uses the host and the panel; members are
  // initialised in the order of their declaration.
  boost::intrusive_ptr<UI_SubView> mPanel = MakePanel({100, 60});
  boost::intrusive_ptr<UI_FlyoutSubView> mButton =
      mHost.Add(MakeFlyout(mPanel), {200, 100, 19, 20});
};

TEST_F(FlyoutButton, ShowsTheLatestSubViewCentredBelowItself) {
  // Positions are taken relative to the button's top left corner, so the expected rectangles don't
  // depend on where the host window is on the screen.
  const QPoint origin = mButton->UI_GetPlatformView()->mapToGlobal(QPoint());
  const auto windowFrame = [&] {
    return mPanel->UI_GetPlatformView()->window()->geometry().translated(-origin);
  };
  Click(mButton);
  // The button is 19 by 20 and the window 100 wide: (19 - 100) / 2 is -40.5, which becomes -40.
  // The top edge is at 20, right below the button.
  EXPECT_EQ(windowFrame(), QRect(-40, 20, 100, 60));
  Click(mButton);

  const auto earlier = std::exchange(mPanel, MakePanel({79.5, 40.5}));
  mButton->SetSubView(mPanel);
  Click(mButton);
  EXPECT_EQ(windowFrame(), QRect(-30, 20, 80, 41));
  // Setting a new panel detaches the previous one. The local reference keeps that one alive so
  // that it can still be asked.
  EXPECT_EQ(earlier->UI_GetParentNode(), nullptr);
}

TEST_F(FlyoutButton, StaysOpenAndDownUntilDismissed) {
  // The button sits at 200, 100 in the host, so this point is well clear of it.
  const Pointer outside{.at = PointF32{5, 5}};
  const std::function<void()> dismissals[] = {
      [&] { Click(mHost.View(), outside); },
      [&] { Click(mButton); },
      [&] { TurnWheel(mHost.View(), 1, outside); },
      [&] { Activate(mHost.View()); },
      [&] { CloseWindow(mPanel); },
  };
  for (const auto& dismiss : dismissals) {
    // The pointer difference is the index of the way tried, so a failure under 2 means the wheel.
    SCOPED_TRACE(&dismiss - dismissals);
    // None of the steps up to the expectation may close the flyout, not even a drag that begins in
    // the panel and ends 50 to its left. Escape leaves it open here, although it closes a flyout
    // opened with the space bar in the keyboard test below.
    Click(mButton);
    Click(mPanel);
    TurnWheel(mPanel, 1);
    Drag(mPanel, {5, 5}, {-50, 5});
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(IsOpen() && IsDown());
    EXPECT_EQ(mButton->UI_GetToolTip(), u"");

    dismiss();
    // The window may close and the focus return only through later events, so this waits for both.
    // Checking at once could look too early.
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen() && mButton->UI_HasKeyboardFocus(); }));
    EXPECT_FALSE(IsDown());
    EXPECT_EQ(mButton->UI_GetToolTip(), u"More");
  }
}

TEST_F(FlyoutButton, ThePressThatOpensItMayEndOnlyOverItselfOrTheWindow) {
  // The button is 20 high and the window covers 20 to 80 below its top, so a release at 40 lands
  // in the window and the flyout stays. The release at -40 is above the button, over neither of
  // them, and closes it.
  Drag(mButton, {5, 5}, {5, 40});
  EXPECT_TRUE(IsOpen());
  Click(mButton);
  Drag(mButton, {5, 5}, {5, -40});
  EXPECT_FALSE(IsOpen() || IsDown());
}

TEST_F(FlyoutButton, CanBeEnteredAndLeftByKeyboard) {
  Focus(mButton);
  PressKey(Qt::Key_Space);
  EXPECT_TRUE(IsOpen());
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(IsOpen() || IsDown());
  EXPECT_TRUE(mButton->UI_HasKeyboardFocus());
}

TEST_F(FlyoutButton, DoesNotOpenWhileDisabledNorOutliveTheButton) {
  mButton->SetDisabled(true);
  Click(mButton);
  EXPECT_FALSE(IsOpen());

  mButton->SetDisabled(false);
  Click(mButton);
  // The exchange gives up the fixture's own reference, so the test no longer keeps the button
  // alive once this statement is done. The panel is still held by the fixture and can be asked
  // whether it is on screen.
  mHost.View().ChildRemove(std::exchange(mButton, nullptr));
  EXPECT_FALSE(IsOpen());
}

// Draws the window green and the arrow in the selection colour.
class GreenSkin final : public qelui::skins::core::SkinInterface<UI_FlyoutSubView> {
 public:
  // The skin set refers to a skin by name, so the entry added to the set must carry the same name
  // as the registered skin.
  std::string GetName() const override { return "test::GreenFlyoutSkin"; }
  void DrawBackground(qelui::paint::Painter& painter, const qelui::ui::ThemeClient&,
                      const qelui::RectF32& frame) const override {
    painter.GetSurface().FillRect(frame, {0, 1, 0, 1});
  }
  qelui::ui::ColorID GetArrowColor(qelui::controls::ControlState) const override {
    return qelui::ui::ColorID::kSelection;
  }
  // Sharing the arrow's colour lets a single comparison count the pixels of both.
  qelui::ui::ColorID GetShadowColor(qelui::controls::ControlState state) const override {
    return GetArrowColor(state);
  }
};

TEST_F(FlyoutButton, DrawsWithItsSkinWhereTheSetHasOne) {
  using qelui::skins::core::SkinKey;
  using qelui::skins::core::SkinManager;
  // Static because the registration is not undone when the test ends, so the manager may still
  // refer to the skin afterwards.
  static const GreenSkin skin;
  SkinManager::RegisterSkin(skin);
  auto& set = SkinManager::GetDefaultSet();
  set.AddSkinsToSet({{SkinKey<UI_FlyoutSubView>(), skin.GetName()}});
  // The default set outlives this test. The guard takes the skin out again however the test is
  // left, or later flyouts would be drawn green too.
  const auto restore = qScopeGuard([&] { set.AddSkinsToSet({{SkinKey<UI_FlyoutSubView>(), ""}}); });

  const QImage button = Screenshot(mButton);
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  int arrow = 0;
  // Counts only pixels that match the highlight colour exactly; edge pixels blended with the
  // background are left out.
  for (int y = 0; y < button.height(); ++y) {
    for (int x = 0; x < button.width(); ++x)
      arrow += button.pixelColor(x, y) == highlight;
  }
  EXPECT_GE(arrow, 10) << "the arrow and its shadow";

  Click(mButton);
  const QImage window = Screenshot(*mPanel->UI_GetPlatformView()->window());
  EXPECT_EQ(window.pixelColor(0, 0), Qt::green);
  // The panel draws nothing of its own, so green in the middle as well as in the corner means that
  // the skin's background fills the whole window.
  EXPECT_EQ(window.pixelColor(window.width() / 2, window.height() / 2), Qt::green);
}

constexpr const char* kFlyout = "flyout_subview(identifier: 'more', lumo_source: 'more.lumo');";

// The resource name has to match the lumo_source in kFlyout. For "column() { }" the served text is
// "layout more { view column() { } }".
ViewOptions Serving(const std::string& view) {
  return {.resources = {{"more.lumo", "layout more { view " + view + " }"}}};
}

std::size_t ViewCount() { return qelvesklumo::UI_LumoManager::Instance()->GetViewCount(); }

// The control of the open flyout.
QWidget& Nested(const char* identifier) {
  // Looks in the active window, so the flyout must be open and active by now. Throwing ends the
  // test with a message where a null widget would crash it.
  QWidget* window = QApplication::activeWindow();
  QWidget* widget = window ? window->findChild<QWidget*>(identifier) : nullptr;
  if (!widget) throw std::runtime_error("No flyout shows that control.");
  return *widget;
}

TEST(FlyoutSubView, ItsWidgetsEditTheOuterModelAndGoWithTheOuterView) {
  TestView view("interface: bold: false; size: 1; note: ''; output: result <== [bold, size, note];",
                std::string(kFlyout) + "checkbox(identifier: 'outer', name: 'Bold', bind: @bold);",
                Serving(R"(subview() {
      checkbox(identifier: 'bold', name: 'Bold', bind: @bold);
      popup(identifier: 'size', bind: @size, items: [{name: 'S', value: 1}, {name: 'L', value: 2}]);
      edit_text(identifier: 'note', bind: @note, bind_final: true); })"));
  EXPECT_EQ(view.Frame("more").Size(), (PointI32{19, 20}));
  // Two views before the first click: the nested one is opened along with the outer one, and the
  // click merely shows it.
  EXPECT_EQ(ViewCount(), 2U);

  view.Click("more");
  Click(Nested("bold"), {.at = PointF32{6, 8}});
  EXPECT_TRUE(ChooseFrom(Nested("size"), "L"));
  Click(Nested("note"));
  Type("half done");
  SaveScreenshot(*Nested("note").window(), "flyout_subview");

  // This press only closes the flyout, and finishes the edit in it.
  Click(view.Control("outer"), {.at = PointF32{6, 8}});
  // The outer checkbox is bound to bold as well. Had the press reached it, bold would have been
  // toggled back to false.
  EXPECT_EQ(view.Cell("result"), Value("[true, 2, 'half done']"));

  view.Release();
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(FlyoutSubView, ItsWidgetsSetTheOuterLayoutsOwnCells) {
  // The cell is declared in the outer layout, not in the model, and a change made in the flyout
  // must still reach it and the outer checkbox.
  TestView view("",
                "interface: grid: false; view dialog(name: 'Canvas') {" + std::string(kFlyout) +
                    "checkbox(identifier: 'outer', name: 'Grid', bind: @grid); }",
                Serving("subview() { checkbox(identifier: 'grid', name: 'Grid', bind: @grid); }"));
  view.Click("more");
  Click(Nested("grid"), {.at = PointF32{6, 8}});
  EXPECT_EQ(view.Cell("grid"), true);
  EXPECT_TRUE(view.Peer<QCheckBox>("outer").isChecked());
}

TEST(FlyoutSubView, AnEditInItMayReleaseTheOuterView) {
  TestView view("interface: note: '';", kFlyout,
                Serving("subview() { edit_text(bind: @note, bind_final: true); }"));
  // Releases the outer view from inside the notification of an edit in its own flyout, so both
  // views go while that edit is still being finished. Other values of the cell are passed over.
  view.Sheet().monitor_value(tamrel::name_t("note"), [&](const tamrel::any_regular_t& note) {
    if (note == "x") view.Release();
  });
  view.Click("more");
  // Nothing clicks the field first: opening the flyout must already have given it the focus.
  Type("x");
  Press(view.Window(), {.at = PointF32{1, 1}});
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(FlyoutSubView, LaterWidgetsStillSeeTheirOwnCells) {
  const TestView view("",
                      std::string("constant: side: 31; view dialog() {") + kFlyout +
                          "subview(identifier: 'after', width: side, height: side); }",
                      {.resources = {{"more.lumo",
                                      "layout x { constant: side: 7; view "
                                      "subview(width: side); }"}}});
  // Both layouts declare a constant called side, 31 outside and 7 in the nested one. A width of 7
  // would mean that the nested value had replaced the outer one for the widgets that follow.
  EXPECT_EQ(view.Frame("after").width, 31);
}

// Placed wider than it asked, it keeps that width when the view is laid out again, also once what
// made it wider is gone.
TEST(FlyoutSubView, KeepsTheSizeThatItWasPlacedAt) {
  TestView view("interface: t: 'A line much wider than the button';",
                "column(horizontal: align_fill) { static_text(name: @t); "
                "flyout_subview(identifier: 'more', horizontal: align_fill); }");
  const qelui::RectI32 placed = view.Frame("more");
  // The button by itself is 19 wide, so more than 40 proves that the long text has stretched it.
  EXPECT_GT(placed.width, 40);
  view.Set("t", "x");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("more").Size(), placed.Size());
}

TEST(FlyoutSubView, WithoutASubViewItIsOnlyAButton) {
  const auto expectNothingOpens = [](std::string_view layout, const ViewOptions& options) {
    TestView view("", layout, options);
    view.Click("more");
    EXPECT_EQ(QApplication::activeWindow(), &view.Window());
    EXPECT_EQ(ViewCount(), 1U);
  };
  // A source that is no string counts as absent.
  expectNothingOpens("flyout_subview(identifier: 'more', lumo_source: 3);", {});

  // Both sources are valid layouts, but their outermost widget is a column or a dialog and not a
  // subview. Each is reported once, hence the count of 2, and the button is left without a panel.
  const ExpectedReports expected{"content_view != NULL"};
  expectNothingOpens(kFlyout, Serving("column() { }"));
  expectNothingOpens(kFlyout, Serving("dialog() { }"));
  EXPECT_EQ(expected.Count(), 2);
}

TEST(FlyoutSubView, ABadSourceFailsTheOuterView) {
  // In turn: no resource to read, a layout that breaks off, and a nested layout whose flyout names
  // its own source again. The last would nest without end if the depth were not limited. Each
  // error has to reach the opening of the outer view, and no view may be left behind.
  const std::pair<ViewOptions, const char*> cases[] = {
      {{}, "No way of finding a resource."},
      {Serving("subview("), "Expected"},
      {Serving(std::string("subview() {") + kFlyout + "}"), "View nesting too deep."},
  };
  for (const auto& [options, error] : cases) {
    EXPECT_NE(ErrorOfOpening("", kFlyout, options).find(error), std::string::npos) << error;
    EXPECT_EQ(ViewCount(), 0U);
  }
}

TEST(FlyoutSubView, IsPartOfANumberEditThatAsksForIt) {
  const TestView view("", R"(edit_number(identifier: 'plain');
                             edit_number(identifier: 'with', use_flyout: true);)");
  // The flyout button is 19 wide, so the number edit has to grow by that and at least 2 more.
  EXPECT_GE(view.Frame("with").width, view.Frame("plain").width + 21);
}

}  // namespace
}  // namespace test_support
