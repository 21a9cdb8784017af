/*
 * Checks a button that opens a small window beneath itself, from its geometry up to whole views.
 * The first tests ask only where a popup of a given size goes on a given set of monitors. A
 * fixture then puts the control in a host window and tries the ways of opening and closing it. The
 * later tests open views in which the window's content is a second layout, found through
 * lumo_source, that shares the cells of the outer one. They cover where that layout comes from,
 * what happens when it cannot be built, how many may nest, and that views and memory are given
 * back.
 */
#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/utility/MonitorInfo.h>
#include <qelvesklumo/controls/PopupPlacement.h>
#include <qelvesklumo/controls/UI_PopupWindow.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/HeapUsage.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

namespace test_support {
namespace {

using namespace tamrel::literals;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::PointI32;
using qelui::RectI32;
using qelui::controls::InteractiveChange;
using qelui::controls::kStateDown;
using qelui::ui::UI_SubView;
using qelvesklumo::controls::PlacePopup;
using qelvesklumo::controls::PopupFit;
using qelvesklumo::controls::UI_PopupWindow;

// The panel's size matters, since the window takes it over: a panel of 120 by 80 opens as a window
// of that size where there is room.
boost::intrusive_ptr<UI_SubView> MakePanel(PointF32 size) {
  auto panel = MakeRef<UI_SubView>();
  panel->UI_SetLocalRectF({0, 0, size.x, size.y});
  return panel;
}

// The content is handed over after construction by InitPopupWindow. The tooltip is set because the
// control hides it while the window is open, which a test below relies on.
boost::intrusive_ptr<UI_PopupWindow> MakePopupWindow(boost::intrusive_ptr<UI_SubView> content) {
  auto popup = MakeRef<UI_PopupWindow>(0, 4);
  popup->UI_SetToolTip(u"Layer");
  popup->UI_SetAccessibleName(u"Layer");
  popup->InitPopupWindow(std::move(content));
  return popup;
}

const bool kPopupWindowContract = JoinControlContract<UI_PopupWindow>({
    .name = "PopupWindow",
    .make =
        [] {
          return MakePopupWindow(MakePanel({80, 40}));
        },
    .set = [](UI_PopupWindow& popup) { popup.SetDrawDivider(true); },
});

// Monitors that the test puts in place of the screens, for as long as it lives.
class ReplacedMonitors {
 public:
  // The replacement is shared by the whole process, and the destructor clears it instead of
  // bringing back an earlier one. Two of these must therefore not overlap.
  explicit ReplacedMonitors(std::vector<RectI32> monitors) {
    qelui::utility::ReplaceMonitorRects(std::move(monitors));
  }
  ~ReplacedMonitors() { qelui::utility::ReplaceMonitorRects({}); }
};

TEST(PopupPlacement, KeepsThePopupOnTheMonitorOfTheControl) {
  // The second monitor stands lower than the first, and its top is not at 0.
  const ReplacedMonitors monitors({{0, 0, 1920, 1080}, {1920, 300, 1280, 1024}});
  // In each case the popup goes below the control if it fits there, otherwise above if it fits
  // there, and otherwise to the roomier side with its height cut. Control 30 to 1040 on a monitor
  // 1080 high: 40 pixels below and 30 above, so a popup of 80 becomes 40 high. Control 700 to 721
  // on the second monitor, which spans 300 to 1324: 603 below and 400 above, so 650 becomes 603.
  struct Case {
    RectI32 control;
    PointI32 size;
    PopupFit fit;
    RectI32 popup;
  };
  // Only kBothWays touches the horizontal side. At x 1800, a popup 200 wide would end at 2000, so
  // it moves to 1920 - 200 = 1640; with kVertically it stays at 1800 and sticks out. One of 2000
  // is wider than the monitor, so it keeps the control's x of 50 and is cut to 1920 - 50 = 1870.
  const Case cases[] = {
      {{100, 100, 40, 21}, {120, 80}, PopupFit::kVertically, {100, 121, 120, 80}},
      {{100, 1000, 40, 21}, {120, 80}, PopupFit::kVertically, {100, 920, 120, 80}},
      {{100, 30, 40, 1010}, {120, 80}, PopupFit::kVertically, {100, 1040, 120, 40}},
      {{2000, 1200, 40, 21}, {120, 400}, PopupFit::kVertically, {2000, 800, 120, 400}},
      // Above, it would reach past the monitor's top, though not past 0.
      {{2000, 700, 40, 21}, {120, 650}, PopupFit::kVertically, {2000, 721, 120, 603}},
      {{1800, 100, 40, 21}, {200, 80}, PopupFit::kBothWays, {1640, 121, 200, 80}},
      {{1800, 100, 40, 21}, {200, 80}, PopupFit::kVertically, {1800, 121, 200, 80}},
      {{50, 100, 40, 21}, {2000, 80}, PopupFit::kBothWays, {50, 121, 1870, 80}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.control.x << ", " << test.control.y);
    EXPECT_EQ(PlacePopup(test.control, test.size, test.fit), test.popup);
  }
}

// The arrow accounts for 10 pixels of the width, and the divider for 20 while the arrow is off.
// The height stays the same throughout.
TEST(PopupWindowSize, PrefersRoomForItsPictureAndItsArrowOrDivider) {
  auto popup = MakePopupWindow(MakePanel({10, 10}));
  EXPECT_EQ(popup->GetPreferredSize().Size(), (PointF32{40, 21}));
  popup->SetDrawPopupArrow(false);
  EXPECT_EQ(popup->GetPreferredSize().Size(), (PointF32{30, 21}));
  popup->SetDrawDivider(true);
  EXPECT_EQ(popup->GetPreferredSize().Size(), (PointF32{50, 21}));
}

// Holds a popup control in a host window, keeps its panel and check box at hand, and records the
// messages it sends.
class PopupWindowControl : public testing::Test {
 protected:
  PopupWindowControl() {
    mPopup->NotifyWhenChangedInteractively(
        [this](const auto& message) { mSteps.push_back(message.GetChangeMessage()); });
  }

  // Asks the panel and not the popup, so the answer still works after the popup has been dropped.
  bool IsOpen() const { return mPanel->UI_IsOnScreen(); }
  bool IsDown() const { return mPopup->GetControlState().Test(kStateDown); }
  QWindow* PopupQtWindow() const { return mPanel->UI_GetPlatformView()->window()->windowHandle(); }
  QRect WindowFrame() const { return mPanel->UI_GetPlatformView()->window()->geometry(); }

  // The order of these members matters: the panel's initializer uses the check box, and the
  // popup's uses both the panel and the host.
  HostWindow mHost;
  boost::intrusive_ptr<qelui::controls::UI_Checkbox> mCheckbox = [] {
    auto checkbox = MakeRef<qelui::controls::UI_Checkbox>();
    checkbox->UI_SetLocalRectF({10, 10, 80, 20});
    checkbox->UI_Show(true);
    return checkbox;
  }();
  boost::intrusive_ptr<UI_SubView> mPanel = [this] {
    auto panel = MakePanel({120, 80});
    panel->ChildPushBack(mCheckbox);
    return panel;
  }();
  boost::intrusive_ptr<UI_PopupWindow> mPopup =
      mHost.Add(MakePopupWindow(mPanel), {100, 100, 40, 21});
  std::vector<InteractiveChange> mSteps;
};

TEST_F(PopupWindowControl, OpensBelowAndClosesOnEveryWayOut) {
  const Pointer outside{.at = PointF32{5, 5}};
  using enum InteractiveChange;
  // Pairs each way of closing with the message that must end the change. Escape alone cancels; the
  // rest finish.
  const std::pair<std::function<void()>, InteractiveChange> closings[] = {
      {[&] { Click(mHost.View(), outside); }, kFinish},
      {[&] { Click(mPopup); }, kFinish},
      {[&] { TurnWheel(mHost.View(), 1, outside); }, kFinish},
      {[&] {
         // An empty spot of the panel, since the check box covers only 10 to 90 across and 10 to
         // 30 down. Even a click that hits no control closes the window.
         Click(mPanel, {.at = PointF32{100, 70}});
       },
       kFinish},
      {[] { PressKey(Qt::Key_Return); }, kFinish},
      {[] { PressKey(Qt::Key_Enter); }, kFinish},
      {[] { PressKey(Qt::Key_Escape); }, kCancel},
      {[&] { Activate(mHost.View()); }, kFinish},
      {[&] {
         // This one lands on the check box, so the window closes because of an edit made inside
         // it.
         Click(mCheckbox, {.at = PointF32{6, 10}});
       },
       kFinish},
  };
  const QPoint origin = mPopup->UI_GetPlatformView()->mapToGlobal(QPoint());
  // All rounds share one popup, so each has to leave it closed and focused for the next. The
  // recorded messages are cleared for the same reason.
  for (const auto& [close, last] : closings) {
    SCOPED_TRACE(testing::Message() << "closing " << &last - &closings[0].second);
    mSteps.clear();
    Click(mPopup);
    ASSERT_TRUE(IsOpen());
    // The window system may take a moment to give it the keys.
    ASSERT_TRUE(WaitUntil([&] { return QGuiApplication::focusWindow() == PopupQtWindow(); }));
    // The window's top left corner lies 21 pixels under the control's, which is the control's
    // height, and its size is the panel's.
    EXPECT_EQ(WindowFrame(), QRect(origin + QPoint(0, 21), QSize(120, 80)));
    EXPECT_TRUE(IsDown());
    EXPECT_EQ(mPopup->UI_GetToolTip(), u"");

    close();
    // Closing and the return of the focus may come one after the other, so the test waits until
    // both hold.
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen() && mPopup->UI_HasKeyboardFocus(); }));
    EXPECT_FALSE(IsDown());
    EXPECT_EQ(mPopup->UI_GetToolTip(), u"Layer");
    EXPECT_EQ(mSteps, (std::vector{kBegin, last}));
  }
}

TEST_F(PopupWindowControl, OpensByKeyboardAndStaysOnAMonitorWhoseTopIsNotZero) {
  const RectI32 control = qelvesklumo::controls::GetGlobalPixelFrame(*mPopup);
  // Room for 40 pixels below, and 30 above the monitor's top, which is far below 0.
  const ReplacedMonitors monitors({{control.x - 500, control.y - 30, 1000, 21 + 30 + 40}});
  Focus(mPopup);
  PressKey(Qt::Key_Space);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(WindowFrame(), QRect(control.x, control.Bottom(), 120, 40));
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(IsOpen());
  // The cut applies to one showing only: once closed, the panel has its full height back, or it
  // would open too small on a roomier monitor.
  EXPECT_EQ(mPanel->UI_GetLocalRectF(false).Size(), (PointF32{120, 80}));
}

// A Return held down since before the opening keeps repeating, and must not close the window it
// has just opened. A fresh Return does close it, as the table above shows.
TEST_F(PopupWindowControl, IgnoresARepeatedReturn) {
  Click(mPopup);
  KeyRepeat(Qt::Key_Return);
  EXPECT_TRUE(IsOpen());
  PressKey(Qt::Key_Escape);
  EXPECT_FALSE(IsOpen());
}

TEST_F(PopupWindowControl, MayBeDroppedWhileOpen) {
  Click(mPopup);
  // The exchange empties the fixture's pointer, so the test itself no longer keeps the popup
  // alive. The panel is still held, which is how IsOpen can be asked afterwards.
  mHost.View().ChildRemove(std::exchange(mPopup, nullptr));
  EXPECT_FALSE(IsOpen());
  // A click like this closes an open popup, so it shows whether the dropped one still reacts to
  // the host's events.
  Click(mHost.View(), {.at = PointF32{5, 5}});
}

// The cell of a popup window's picture enables it while it matters.
constexpr const char* kModel = R"(
interface:
    opacity: 100;
    note: '';
    locked: false;
    swatch: 'layer.png';
output:
    result <== { opacity: opacity, locked: locked, note: note, swatch: swatch };
)";

// The popup's own binding is its picture, not the data its window edits. The outer check box
// shares the cell "locked" with the one inside the window.
constexpr const char* kButton =
    "popup_window(identifier: 'layer', name: 'Layer:', bind: @swatch, lumo_source: 'layer.lumo');"
    "checkbox(identifier: 'outer', name: 'Locked', bind: @locked);";

// Wraps the given view in a layout without an interface section, so the names it binds have to be
// found in the outer view's cells.
ViewOptions Serving(const std::string& view) {
  return {.resources = {{"layer.lumo", "layout layer { view " + view + " }"}}};
}

const ViewOptions kLayerOptions = Serving(R"(subview(margin: 8) {
    checkbox(identifier: 'locked', name: '&Locked', bind: @locked);
    edit_number(identifier: 'opacity', name: 'Opacity:', bind: @opacity, digits: 3);
    edit_text(identifier: 'note', name: 'Note:', bind: @note, characters: 12); })");

// Counts the views of the whole process, so the expected numbers hold only while a test keeps no
// other view alive.
std::size_t ViewCount() { return qelvesklumo::UI_LumoManager::Instance()->GetViewCount(); }

TEST(PopupWindow, ItsLayoutEditsTheOuterModelAndGoesWithTheOuterView) {
  TestView view(kModel, kButton, kLayerOptions);
  // The inner layout is built along with the outer view, before the window is first opened, and
  // counts as a view of its own.
  EXPECT_EQ(ViewCount(), 2U);
  EXPECT_TRUE(view.HasControl("layer_label"));

  view.Click("layer");
  Click(InActiveWindow("locked"), {.at = PointF32{6, 8}});
  EXPECT_EQ(view.Cell("locked"), true);
  // A change inside closes the window.
  EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &view.Window(); }));

  view.Click("layer");
  // Return closes the window here without an edit. Further down it also puts the typed note into
  // the cell before the window goes.
  PressKey(Qt::Key_Return);
  EXPECT_EQ(QApplication::activeWindow(), &view.Window());

  view.Click("layer");
  Click(InActiveWindow("note"));
  Type("glaze");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(view.Cell("result"),
            Value("{opacity: 100, locked: true, note: 'glaze', swatch: 'layer.png'}"));
  EXPECT_EQ(view.Cell("swatch"), "layer.png");

  // Releasing the outer view must take the inner one along, so the count falls from 2 to 0.
  view.Release();
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(PopupWindow, ItsLayoutSetsTheOuterLayoutsOwnCells) {
  // The cell "grid" is declared by the outer layout and not by the model, so the inner layout must
  // reach that scope as well.
  TestView view(kModel,
                "interface: grid: false; view dialog(name: 'Canvas') {"
                "popup_window(identifier: 'layer', bind: @swatch, lumo_source: 'layer.lumo');"
                "checkbox(identifier: 'outer', name: 'Grid', bind: @grid); }",
                Serving("subview(margin: 8) {"
                        "checkbox(identifier: 'grid', name: '&Grid', bind: @grid); }"));
  view.Click("layer");
  Click(InActiveWindow("grid"), {.at = PointF32{6, 8}});
  EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &view.Window(); }));
  EXPECT_EQ(view.Cell("grid"), true);
  EXPECT_TRUE(view.Peer<QCheckBox>("outer").isChecked()) << "the outer view shows it";

  // The other direction: a change made outside while the window is closed has to show when it
  // opens again.
  view.Set("grid", false);
  view.Click("layer");
  EXPECT_FALSE(qobject_cast<QCheckBox*>(&InActiveWindow("grid"))->isChecked())
      << "and the popup shows the outer cell";
  PressKey(Qt::Key_Escape);
}

TEST(PopupWindow, ChangesNoCellOfItsOwnAndShowsThePictureOfTheCell) {
  TestView view(kModel, kButton, kLayerOptions);
  view.Set("swatch", Value("@brush"));
  view.Set("swatch", Value("{normal: 'a.png', dark_normal: 'b.png'}"));
  // Declared after the name and the dictionary were set, so the report it expects belongs to the
  // number. The cell keeps the 3 even though no picture can be made of it.
  const ExpectedReports expected{"Wrong data type used for Popup window image."};
  view.Set("swatch", 3.0);
  EXPECT_EQ(view.Cell("swatch"), 3.0);
}

// A label from "label", or from "name" where there is no label.
TEST(PopupWindow, ItsLabelOrItsNameIsShownBesideIt) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {
      {"name: 'Layer:'", u"Layer:"},
      {"name: 'Layer:', label: 'Size:'", u"Size:"},
      {"label: 'Size:'", u"Size:"},
  };
  for (const auto& [parameters, shown] : cases) {
    SCOPED_TRACE(parameters);
    const TestView view("", "popup_window(identifier: 'layer', " + std::string(parameters) + ");");
    EXPECT_EQ(view.First<qelui::controls::UI_StaticText>().GetValue(), shown);
    // The x position shows that the label takes up room to the left of the button and does not lie
    // over it.
    EXPECT_GT(view.Frame("layer").x, 20);
  }
}

TEST(PopupWindow, StaysPutWhenLaidOutAgain) {
  // The check box makes the layout wider than the button needs, which gives align_fill space to
  // work with. A second evaluation must arrive at the same frame and not add to the first.
  TestView view("",
                "popup_window(identifier: 'layer', name: 'Layer:', horizontal: align_fill);"
                "checkbox(identifier: 'wide', name: 'A much wider check box than the button');");
  const auto before = view.Frame("layer");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("layer"), before);
}

TEST(PopupWindow, WithoutALayoutToShowItOpensAnEmptyWindow) {
  // The last two name a layout that can be found, but its view is a dialog or a column where the
  // working examples have a subview.
  const std::pair<const char*, ViewOptions> cases[] = {
      {"popup_window(identifier: 'layer');", {}},
      {"popup_window(identifier: 'layer', lumo_source: '');", {}},
      {"popup_window(identifier: 'layer', lumo_source: 'missing.lumo');", {}},
      {"popup_window(identifier: 'layer', lumo_source: 'layer.lumo');", Serving("dialog() { }")},
      {"popup_window(identifier: 'layer', lumo_source: 'layer.lumo');", Serving("column() { }")},
  };
  for (const auto& [layout, options] : cases) {
    SCOPED_TRACE(layout);
    TestView view("", layout, options);
    // Only the outer view counts, so nothing was built for the window. The button must still open
    // and close as usual.
    EXPECT_EQ(ViewCount(), 1U);
    auto& popup = view.Control<UI_PopupWindow>("layer");
    view.Click("layer");
    EXPECT_TRUE(popup.IsPopupOpen());
    Click(view.Window(), {.at = PointF32{1, 1}});
    EXPECT_FALSE(popup.IsPopupOpen());
  }
}

TEST(PopupWindow, ASupplierThatFailsIsReportedAndLeavesTheWindowEmpty) {
  ViewOptions options;
  options.configure = [](qelvesklumo::UI_Lumo& host) {
    host.SetResourceProvider([](tamrel::name_t) -> std::vector<std::uint8_t> {
      throw std::runtime_error("The layer store is offline.");
    });
  };
  // Created ahead of the view, because the supplier is asked, and fails, while the view is being
  // opened. The count is checked before the first click for the same reason.
  const ExpectedReports expected{"The layer store is offline."};
  TestView view("", "popup_window(identifier: 'layer', lumo_source: 'layer.lumo');", options);
  EXPECT_EQ(expected.Count(), 1);
  EXPECT_EQ(ViewCount(), 1U);
  auto& popup = view.Control<UI_PopupWindow>("layer");
  view.Click("layer");
  EXPECT_TRUE(popup.IsPopupOpen());
  PressKey(Qt::Key_Escape);
}

TEST(PopupWindow, ItsLayoutComesFromTheSupplierFirstAndIsNoneOfTheClientsBusiness) {
  QTemporaryDir folder;
  QFile file(folder.filePath("layer.lumo"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("layout layer { view subview() { checkbox(identifier: 'from_folder'); } }");
  // The file is closed before any view looks for it, so that its text has reached the folder.
  file.close();

  // Both sources offer the same file name. With the supplier filled its layout wins; with it
  // cleared the one in the folder is used, and the identifier of the check box tells which it was.
  for (const bool supplied : {true, false}) {
    SCOPED_TRACE(supplied);
    std::vector<std::string> offered;
    ViewOptions options = Serving("subview() { checkbox(identifier: 'supplied'); }");
    if (!supplied) options.resources.clear();
    options.configure = [&](qelvesklumo::UI_Lumo& host) {
      host.SetResourceDirectory(folder.path().toStdU16String());
      // Returning null leaves the widget to the library. The list of names shows that the client
      // is asked about the outer view's widgets but not about the subview and check box inside the
      // window.
      host.SetClientWidgetAdpaterFactory([&](tamrel::name_t widget, auto&&...) {
        offered.emplace_back(widget.c_str());
        return nullptr;
      });
    };
    TestView view("", "popup_window(identifier: 'layer', lumo_source: 'layer.lumo');", options);
    EXPECT_EQ(offered, (std::vector<std::string>{"dialog", "popup_window"}));
    view.Click("layer");
    EXPECT_NO_THROW(InActiveWindow(supplied ? "supplied" : "from_folder"));
    PressKey(Qt::Key_Escape);
  }
}

TEST(PopupWindow, ALayoutThatShowsItselfFailsAndLeavesNoView) {
  const ViewOptions options = {
      .resources = {
          {"a.lumo", "layout a { view subview() { popup_window(lumo_source: 'b.lumo'); } }"},
          {"b.lumo", "layout b { view subview() { popup_window(lumo_source: 'a.lumo'); } }"}}};
  // Layouts are built when the view opens, not when a window does, so this pair would go on
  // without end. The loop is noticed when a.lumo comes up for the second time, and the views begun
  // until then are removed.
  EXPECT_NE(ErrorOfOpening("", "popup_window(lumo_source: 'a.lumo');", options)
                .find("popup_window: recursive lumo_source a.lumo"),
            std::string::npos);
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(PopupWindow, ItsLayoutsCountTowardTheViewsThousand) {
  // Each layout shows the next in two windows, so that the last of fourteen is built 2^13 times.
  const auto layouts = [](int count, const std::string& last) {
    ViewOptions options;
    for (int level = 0; level < count; ++level) {
      const std::string next = "'l" + std::to_string(level + 1) + "'";
      options.resources["l" + std::to_string(level)] =
          "layout l { view subview() { " +
          (level + 1 < count
               ? "popup_window(lumo_source: " + next + "); popup_window(lumo_source: " + next + ");"
               : last) +
          " } }";
    }
    return options;
  };
  const std::string opening = "popup_window(lumo_source: 'l0');";
  EXPECT_EQ(ErrorOfOpening("", opening, layouts(9, "checkbox();")), "");  // 511 layouts
  const std::string error = ErrorOfOpening("", opening, layouts(14, "checkbox();"));
  EXPECT_NE(error.find("popup_window: too many inclusions."), std::string::npos) << error;
  EXPECT_EQ(ViewCount(), 0U);

  // Inclusions spend from the same budget: 511 of them and 511 windows are too many.
  const std::string twice =
      "layout_script(identifier: 'part', left: left - 1, condition: left > 0);";
  ViewOptions both = layouts(9, "checkbox();");
  // Each part includes itself twice with a count one lower and stops at 0. Starting from 8 there
  // are nine levels, again 511 in all, and that passes when it is alone.
  both.resources["part"] = "layout part { view column() {" + twice + twice + "} }";
  EXPECT_EQ(ErrorOfOpening("", "layout_script(identifier: 'part', left: 8);", both), "");
  // Either half fits by itself, but together they come to 1022, over the thousand that one view
  // may use.
  const std::string mixed =
      ErrorOfOpening("", "layout_script(identifier: 'part', left: 8);" + opening, both);
  EXPECT_NE(mixed.find("too many inclusions."), std::string::npos) << mixed;
  EXPECT_EQ(ViewCount(), 0U);
}

TEST(PopupWindow, AnEditInItMayReleaseTheWholeView) {
  TestView view(kModel, kButton, kLayerOptions);
  // The release happens while the click on the inner check box is still being handled, so both the
  // window and the view that owns it go away under it. The cell starts as false, so nothing is
  // released early.
  view.Sheet().monitor_value("locked"_name, [&](const tamrel::any_regular_t& locked) {
    if (locked == true) view.Release();
  });
  view.Click("layer");
  Click(InActiveWindow("locked"), {.at = PointF32{6, 8}});
  EXPECT_TRUE(view.IsReleased());
  EXPECT_EQ(ViewCount(), 0U);
  ProcessEvents();
}

TEST(PopupWindow, OpeningAndClosingAThousandTimesTakesNoMemory) {
  TestView view(kModel, kButton, kLayerOptions);
  auto& popup = view.Control<UI_PopupWindow>("layer");
  int openings = 0;
  // Counting the openings proves that the rounds did their work; without it, keys that went
  // nowhere would pass as using no memory.
  const auto counting = popup.NotifyWhenChangedInteractively([&](const auto& message) {
    openings += message.GetChangeMessage() == InteractiveChange::kBegin ? 1 : 0;
  });
  Focus(popup);
  // Both measurements are preceded by the same two calls, so that they are taken in the same state
  // and waiting events do not count as growth.
  const auto growthOfAThousand = [&] {
    ProcessEvents();
    FillAllocatorCache();
    const std::int64_t before = GetHeapInUse();
    // A window manager may take a moment to activate each window.
    const auto isActive = [&](bool popupWindow) {
      return WaitUntil(
          [&] { return (QApplication::activeWindow() != &view.Window()) == popupWindow; });
    };
    for (int round = 0; round < 1000; ++round) {
      // Space reaches the popup only if it has the focus, so each Escape has to give the focus
      // back for the next round to work.
      PressKey(Qt::Key_Space);
      EXPECT_TRUE(isActive(true));
      PressKey(Qt::Key_Escape);
      EXPECT_TRUE(isActive(false));
    }
    ProcessEvents();
    FillAllocatorCache();
    return GetHeapInUse() - before;
  };
  // The first ones may fill the caches of the window system's connection.
  growthOfAThousand();
  // The first thousand is a warm-up whose result is dropped. The second may shrink the heap but
  // not add a byte to it.
  EXPECT_LE(growthOfAThousand(), 0);
  // Two runs of a thousand rounds, the warm-up included.
  EXPECT_EQ(openings, 2000);
  EXPECT_TRUE(popup.UI_HasKeyboardFocus());
}

TEST(PopupWindow, ShowsItsOutlineInLightAndDark) {
  InLightAndDark([&](bool dark) {
    SCOPED_TRACE(dark ? "dark" : "light");
    TestView view(kModel, kButton, kLayerOptions);
    view.Click("layer");
    QWidget& window = *InActiveWindow("locked").window();
    const QImage shown = Screenshot(window);
    const QPoint middle(shown.width() / 2, shown.height() / 2);
    // Three pixels below the top edge, in the middle column, lies past the outline and gives the
    // shade of the window's background.
    const int inside = qGray(shown.pixel(middle.x(), 3));
    // Takes the middle of each side, away from the corners. The last column and row are at the
    // size minus 1.
    for (const QPoint edge : {QPoint(middle.x(), 0), QPoint(middle.x(), shown.height() - 1),
                              QPoint(0, middle.y()), QPoint(shown.width() - 1, middle.y())}) {
      // Compares shades of gray from 0 to 255 by their distance, so the outline may be darker or
      // lighter than the background and one limit serves both modes.
      EXPECT_GE(std::abs(qGray(shown.pixel(edge)) - inside), 70) << edge.x() << ", " << edge.y();
    }
    SaveScreenshot(window, dark ? "popup_window_dark" : "popup_window");
    PressKey(Qt::Key_Escape);
  });
}

}  // namespace
}  // namespace test_support
