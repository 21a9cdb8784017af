/*
 * Drives two popup lists, one of pictures and one of text, with simulated clicks and keys, and
 * checks what the user, the bound cell and the host get to see. The fixture writes picture files
 * and opens a view whose popup is bound to the cell "fill"; its tests follow a choice from the
 * open list to the popup's index, the cell and the face of the closed control. An index counts
 * rows from 0, while the cell holds the value that the layout gives the row. The remaining tests
 * build a popup directly or fill a list as a host does.
 */
#include <qelui/controls/UI_PopupListBox.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/paint/Image.h>
#include <qelui/utility/MonitorInfo.h>
#include <qelvesklumo/controls/PopupPlacement.h>
#include <qelvesklumo/controls/UI_PicturePopupListBox.h>
#include <qelvesklumo/controls/UI_PicturePopupListBoxItem.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/PicturePopups.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <cmath>

namespace test_support {
namespace {

using namespace tamrel::literals;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::RectI32;
using qelvesklumo::controls::UI_PicturePopupListBox;

// The constant exists for the side effect of its initializer, which enters the control into the
// shared contract before main runs. The popup gets two rows because the set step picks index 1,
// the second one.
const bool kPicturePopupContract = JoinControlContract<UI_PicturePopupListBox>({
    .name = "PicturePopupListBox",
    .make =
        [] {
          auto popup = MakeRef<UI_PicturePopupListBox>(0, 4);
          popup->UI_SetAccessibleName(u"Pattern");
          popup->AddItem(u"Stripes", u"stripes.png");
          popup->AddItem(u"Dots", u"dots.png");
          return popup;
        },
    .set = [](UI_PicturePopupListBox& popup) { popup.SetValue(1); },
    .edit =
        [](UI_PicturePopupListBox& popup) {
          ClickArrow(popup);
          PressKey(Qt::Key_Down);
          PressKey(Qt::Key_Return);
        },
    .editByKeyboard =
        [] {
          PressKey(Qt::Key_Space);
          PressKey(Qt::Key_Down);
          PressKey(Qt::Key_Return);
        },
});

// Down alone is a whole keyboard edit here, with the list still closed, whereas the picture popup
// above is edited by opening the list, moving and confirming.
const bool kPopupListBoxContract = JoinControlContract<qelui::controls::UI_PopupListBox>({
    .name = "PopupListBox",
    .make =
        [] {
          auto popup = MakeRef<qelui::controls::UI_PopupListBox>(40, 210);
          popup->UI_SetAccessibleName(u"Direction");
          popup->AddItem(u"North");
          popup->AddItem(u"South");
          return popup;
        },
    .set = [](qelui::controls::UI_PopupListBox& popup) { popup.SetValue(1); },
    .edit = [](qelui::controls::UI_PopupListBox& popup) { ChooseFrom(popup, "South"); },
    .editByKeyboard = [] { PressKey(Qt::Key_Down); },
    .showsText = true,
});

// Serves pictures of patterns, 24 pixels square, as stripes.png, dots.png and checks.png.
class PatternPictures : public testing::Test {
 protected:
  // The first letter of the name selects the drawing, so a new pattern needs a letter of its own
  // and a branch below; without a branch it would be saved as a plain white tile.
  PatternPictures() {
    for (const char* pattern : {"stripes", "dots", "checks"}) {
      QImage tile(24, 24, QImage::Format_ARGB32);
      tile.fill(Qt::white);
      QPainter painter(&tile);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(40, 90, 160));
      // The step takes the values 0, 6, 12 and 18. That gives four bars 3 pixels wide with gaps of
      // 3, or four dots down the diagonal.
      for (int step = 0; step < 24; step += 6) {
        if (pattern[0] == 's') painter.drawRect(step, 0, 3, 24);
        if (pattern[0] == 'd') painter.drawEllipse(step + 1, step + 1, 4, 4);
        // The row alternates with the step: the squares land at (0, 0), (6, 6), (12, 0) and (18,
        // 6).
        if (pattern[0] == 'c') painter.drawRect(step, (step / 6 % 2) * 6, 6, 6);
      }
      painter.end();
      tile.save(mFolder.filePath(QString("%1.png").arg(pattern)));
    }
  }

  // Points the host at the temporary folder, so that a bare name such as 'dots.png' in a layout
  // finds the file written by the constructor.
  void Open(std::string_view model, std::string_view layout) {
    mView = std::make_unique<TestView>(model, layout,
                                       ViewOptions{.configure = [this](qelvesklumo::UI_Lumo& host) {
                                         host.SetResourceDirectory(mFolder.path().toStdU16String());
                                       }});
  }
  // Looks the control up anew on each call. Open must come first, because there is no view to ask
  // before it.
  UI_PicturePopupListBox& Popup() const { return mView->Control<UI_PicturePopupListBox>("fill"); }

  // The folder is declared ahead of the view, so it is destroyed after it and the picture files
  // outlast the view that uses them.
  QTemporaryDir mFolder;
  std::unique_ptr<TestView> mView;
};

// Rows 0 and 1 carry the values 1 and 2. The third has no value, so choosing it empties the cell.
// The ampersand must reach the list as plain text and not as the mark of a shortcut key.
constexpr const char* kPatterns = R"(popup(identifier: 'fill', name: 'Pattern:', bind: @fill,
    items: [{name: 'Stripes', value: 1, image: 'stripes.png'},
            {name: 'Dots & more', value: 2, image: 'dots.png'},
            {name: 'Checks', image: 'checks.png'}]);)";
constexpr const char* kModel = "interface: fill: 2; output: result <== fill;";

// The cell starts at 2, which is the value of row 1. The preferred size leaves 20 pixels beside
// the 24 of the picture and 4 above and below together: 24 + 20 = 44 and 24 + 4 = 28.
TEST_F(PatternPictures, ShowsTheChosenPatternAndSetsItsValue) {
  Open(kModel, kPatterns);
  EXPECT_EQ(Popup().GetValue(), 1);
  ASSERT_NE(Popup().GetSelectedImage(), nullptr);
  EXPECT_EQ(Popup().GetPreferredSize().Size(), (PointF32{44, 28}));
  EXPECT_EQ(ListRows(Popup()), (std::vector<std::string>{"Stripes", "Dots & more", "Checks"}));

  EXPECT_TRUE(ChooseRow(Popup(), "Stripes"));
  EXPECT_EQ(mView->Cell("fill"), 1.0);
  EXPECT_TRUE(ChooseRow(Popup(), "Checks"));
  EXPECT_TRUE(mView->Cell("fill").empty());

  // No row has the value 7. The popup goes from row 2 back to row 0, but must not write that row's
  // value over what the cell holds.
  mView->Set("fill", 7.0);
  EXPECT_EQ(Popup().GetValue(), 0);
  EXPECT_EQ(mView->Cell("fill"), 7.0);
}

TEST_F(PatternPictures, ChoosingTheShownPatternWritesItAgain) {
  Open(kModel, kPatterns);
  int writes = 0;
  // The cell holds 2 before and after the choice, so its value cannot tell whether anything was
  // written; the counter is there for that.
  const auto connection = mView->Sheet().monitor_value("fill"_name, [&](auto&&) { ++writes; });
  EXPECT_TRUE(ChooseRow(Popup(), "Dots & more"));
  EXPECT_EQ(mView->Cell("fill"), 2.0);
  EXPECT_EQ(writes, 1);
}

TEST_F(PatternPictures, TheFaceFollowsTheArrowsReturnChoosesAndEscapeRestores) {
  Open(kModel, kPatterns);
  std::string steps;
  // The end of the change is heard while the list still shows.
  const auto listener = Popup().NotifyWhenChangedInteractively([&](const auto& message) {
    // The number of the message picks its letter, so the order of the letters has to match the
    // order of the enumeration.
    steps += "bcfx"[int(message.GetChangeMessage())];
    if (steps.back() == 'f' || steps.back() == 'x') {
      steps += Popup().GetListBox().UI_IsOnScreen() ? "+" : "-";
    }
  });
  const auto face = [&] { return Screenshot(Popup()); };
  const QImage dots = face();

  Focus(Popup());
  PressKey(Qt::Key_Space);
  ASSERT_NE(OpenList(Popup()), nullptr);
  // Down moves from row 1 to row 2. Browsing changes the popup's own index and face at once, while
  // the cell is written only when the choice is made.
  PressKey(Qt::Key_Down);
  EXPECT_EQ(Popup().GetValue(), 2);
  EXPECT_NE(face(), dots) << "the face shows the checks while the user browses";
  EXPECT_EQ(mView->Cell("fill"), 2.0) << "and the cell waits for the choice";
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(OpenList(Popup()), nullptr);
  EXPECT_EQ(mView->Cell("fill"), 2.0);
  EXPECT_EQ(Popup().GetValue(), 1);
  EXPECT_EQ(face(), dots);
  EXPECT_TRUE(Popup().UI_HasKeyboardFocus());

  // After the Escape the popup is back on row 1, so Up leads to row 0, whose value is 1.
  PressKey(Qt::Key_Space);
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Return);
  EXPECT_EQ(OpenList(Popup()), nullptr);
  EXPECT_EQ(mView->Cell("fill"), 1.0);
  EXPECT_EQ(Popup().GetValue(), 0);
  // Two openings: the first is cancelled, the second finished, and both ends are heard with the
  // list on screen. Browsing with the arrows sends no message of its own.
  EXPECT_EQ(steps, "bx+bf+");
}

// Leaving the list by mouse or by window counts as a choice, unlike Escape. The check box gives
// the click a target whose own reaction can be seen in a second cell.
TEST_F(PatternPictures, AClickOutsideOrAnotherWindowTakesTheRowBrowsedTo) {
  Open("interface: fill: 2; other: false;",
       std::string(kPatterns) + "checkbox(identifier: 'other', name: 'Other', bind: @other);");
  std::string steps;
  const auto listener = Popup().NotifyWhenChangedInteractively(
      [&](const auto& message) { steps += "bcfx"[int(message.GetChangeMessage())]; });
  ClickArrow(Popup());
  ASSERT_NE(OpenList(Popup()), nullptr);
  PressKey(Qt::Key_Up);
  mView->Click("other");
  EXPECT_EQ(OpenList(Popup()), nullptr);
  EXPECT_EQ(mView->Cell("fill"), 1.0);
  EXPECT_EQ(Popup().GetValue(), 0);
  EXPECT_EQ(mView->Cell("other"), true) << "the click still reaches what was clicked";
  EXPECT_EQ(steps, "bf");

  // The popup now stands on row 0, so Down reaches row 1 and the cell returns to 2. The window
  // system delivers the activation in its own time, hence the wait for the list to close.
  ClickArrow(Popup());
  ASSERT_NE(OpenList(Popup()), nullptr);
  PressKey(Qt::Key_Down);
  QWidget elsewhere;
  elsewhere.show();
  Activate(elsewhere);
  EXPECT_TRUE(WaitUntil([&] { return OpenList(Popup()) == nullptr; }));
  EXPECT_EQ(mView->Cell("fill"), 2.0);
  EXPECT_EQ(steps, "bfbf");
}

TEST_F(PatternPictures, AClickOnTheControlWhileTheListIsOpenOnlyClosesIt) {
  Open(kModel, kPatterns);
  ClickArrow(Popup());
  ASSERT_NE(OpenList(Popup()), nullptr);
  PressKey(Qt::Key_Down);
  // This click must not close the list and open it again in one go, which could happen if the
  // control treated it as a fresh click.
  ClickArrow(Popup());
  EXPECT_EQ(OpenList(Popup()), nullptr);
  EXPECT_EQ(Popup().GetValue(), 2) << "and takes the row browsed to";
  ClickArrow(Popup());
  EXPECT_NE(OpenList(Popup()), nullptr) << "the next click opens it again";
  PressKey(Qt::Key_Escape);
}

TEST_F(PatternPictures, TheListStaysOnAMonitorWhoseTopIsNotZero) {
  Open(kModel, kPatterns);
  const RectI32 control = qelvesklumo::controls::GetGlobalPixelFrame(Popup());
  // Too little room below; above, the monitor's top comes before 0 does.
  const RectI32 monitor{control.x - 400, control.y - 200, 800, 200 + control.height + 20};
  qelui::utility::ReplaceMonitorRects({{0, 0, 10, 10}, monitor});
  ClickArrow(Popup());
  ASSERT_NE(OpenList(Popup()), nullptr);
  // The geometry is read while the replaced monitors are still in force; after that the real
  // screens can be put back. The list has 200 pixels above the control and 20 below, so it has to
  // open upwards.
  const QRect list = OpenList(Popup())->geometry();
  qelui::utility::ReplaceMonitorRects({});
  EXPECT_GE(list.top(), monitor.y);
  EXPECT_LE(list.bottom(), control.y);
  PressKey(Qt::Key_Escape);
}

TEST_F(PatternPictures, AChoiceMayReleaseTheWholeView) {
  Open(kModel, kPatterns);
  // The view is torn down in the middle of the choice, from inside the popup's own write to the
  // cell. The cell starts at 2, so nothing is released before the row is chosen. Processing events
  // afterwards runs whatever was still queued for controls that are gone.
  const auto connection = mView->Sheet().monitor_value("fill"_name, [&](const auto& fill) {
    if (fill == 1.0) mView->Release();
  });
  EXPECT_TRUE(ChooseRow(Popup(), "Stripes"));
  EXPECT_TRUE(mView->IsReleased());
  ProcessEvents();
}

TEST_F(PatternPictures, LooksTheSameInLightAndDark) {
  Open(kModel, kPatterns);
  ClickArrow(Popup());
  ASSERT_NE(OpenList(Popup()), nullptr);
  SaveScreenshot(*OpenList(Popup()), "popup_pictures");
  PressKey(Qt::Key_Escape);
}

// A picture of a given size that draws nothing.
struct Tile final : qelui::paint::ImageInterface {
  explicit Tile(qelui::PointI32 size) : size(size) {}
  qelui::PointI32 GetSize() const override { return size; }
  void Draw(QPainter&, const qelui::RectF32&) const override {}
  qelui::PointI32 size;
};

TEST(PicturePopupRows, AreAsWideAsPictureAndNameAndTheFaceFollowsTheList) {
  // The handler hands out bare pointers to these pictures, so they are declared before the popup
  // and outlive it.
  const Tile small({16, 16});
  const Tile tall({24, 30});
  auto popup = MakeRef<UI_PicturePopupListBox>(0, 4);
  popup->SetImageHandler(
      [&](const qelcore::UTF16String& name) -> const qelui::paint::ImageInterface* {
        return name == u"small" ? &small : &tall;
      });
  popup->AddItem(u"Name", u"small");
  popup->AddItem(u"Name", u"tall");
  // Measures the name with a text control, so that the expected widths hold for whatever font the
  // machine has.
  qelui::controls::UI_StaticText text;
  text.SetValue(u"Name");
  const float name = text.GetTextWidth();
  const auto row = [&](std::size_t index) {
    return dynamic_cast<const qelvesklumo::controls::UI_PicturePopupListBoxItem&>(
               *popup->GetListBox().GetItem(index))
        .GetWantedSize();
  };
  // A row is its name, its picture and 15 pixels wide, and a tall picture sets its height with 4
  // pixels added. The list takes the widest row, rounded up, plus 4, and stacks the row heights
  // plus 4; the 34 is the second row, 30 + 4.
  EXPECT_FLOAT_EQ(row(0).x, name + 16 + 15);
  EXPECT_FLOAT_EQ(row(1).x, name + 24 + 15);
  EXPECT_FLOAT_EQ(row(1).y, 30 + 4);
  EXPECT_EQ(popup->GetListWidth(), static_cast<int>(std::ceil(name + 24 + 15)) + 4);
  EXPECT_EQ(popup->GetListHeight(), 4 + static_cast<int>(std::ceil(row(0).y)) + 34);

  // Selecting in the inner list has to carry over to the popup, whose face then grows to the tall
  // picture: 24 + 20 by 30 + 4.
  popup->GetListBox().SelectItem(1, true, true);
  EXPECT_EQ(popup->GetValue(), 1);
  EXPECT_EQ(popup->GetPreferredSize().Size(), (PointF32{44, 34}));
}

// The layout supplies no rows, so the host adds them. The control itself is 60 wide, while the
// width given in the layout applies to the opened menu, as a minimum.
TEST(PopupListBox, IsFilledAndReadByTheHost) {
  TestView view("interface: on: true; output: result <== on;",
                "popup_listbox(identifier: 'list', name: 'Brush:', bind: @on, "
                "popupListBoxWidth: 120);");
  auto& list = view.Control<qelui::controls::UI_PopupListBox>("list");
  EXPECT_TRUE(view.HasControl("list_label"));
  EXPECT_EQ(view.Frame("list").width, 60);
  list.AddItem(u"Round & soft");
  list.AddItem(u"Square");
  EXPECT_EQ(RowsOf(list), (std::vector<std::string>{"Round & soft", "Square"}));
  ClickArrow(list);
  ASSERT_NE(OpenPopupMenu(), nullptr);
  EXPECT_GE(OpenPopupMenu()->width(), 120);
  // The list has a field that narrows it down.
  EXPECT_NE(OpenPopupMenu()->findChild<QLineEdit*>(), nullptr);
  // Lower case letters are enough to find "Square", and Return takes the row that is left.
  Type("squ");
  PressKey(Qt::Key_Return);
  EXPECT_EQ(list.GetValue(), 1);
  ClickArrow(list);
  ASSERT_NE(OpenPopupMenu(), nullptr);
  PressKey(Qt::Key_Escape);
  EXPECT_TRUE(ChooseFrom(list, "Square"));
  EXPECT_EQ(list.GetValue(), 1);
  // Choosing rows has not touched the bound cell: the host reads the index and decides what it
  // means.
  EXPECT_EQ(view.Cell("on"), true);
}

// The host's nodes in the list's node follow the list as their bindings say, whatever the policy.
TEST(PopupListBox, LaysOutTheHostsNodesInIt) {
  TestView view("", "popup_listbox(identifier: 'list', layoutChildren: true);");
  auto& list = view.Control<qelui::controls::UI_PopupListBox>("list");
  const boost::intrusive_ptr child = new qelui::ui::UI_SubView;
  child->UI_SetLocalRectF({50, 0, 10, 10});
  child->UI_SetLayoutBinding(qelui::ui::LayoutBinding(qelui::ui::kBindRight));
  list.ChildPushBack(child);
  // The child starts at 50 and is bound to the right edge, so widening the list by 20 moves it to
  // 70 and leaves the gap on its right as it was.
  qelui::RectF32 frame = list.UI_GetLocalRectF(/*inParent=*/true);
  frame.width += 20;
  list.UI_SetLocalRectF(frame);
  EXPECT_EQ(child->UI_GetLocalRectF(/*inParent=*/true).x, 70);
}

// The list takes no tooltip from "alt", no "scale", and no font or size of the script's: the host
// that fills it sets those.
TEST(PopupListBox, TakesNeitherATooltipAScaleNorAFont) {
  TestView view("interface: on: true; output: result <== on;",
                "popup_listbox(identifier: 'list', name: 'Brush:', bind: @on, alt: 'Tip', "
                "scale: 2, font_size: 20, theme_font_size: @title, component_size: 'medium');"
                "popup_listbox(identifier: 'plain');");
  // The second list has none of these parameters and serves as the measure, so no font size has to
  // be written into the test.
  auto& list = view.Control<qelui::controls::UI_PopupListBox>("list");
  const auto& plain = view.Control<qelui::controls::UI_PopupListBox>("plain");
  EXPECT_EQ(ToolTipOf(list), "");
  EXPECT_TRUE(list.UI_GetInverseScaleMatrix().IsIdentity());
  EXPECT_EQ(list.GetFontSize(), plain.GetFontSize());
  EXPECT_EQ(list.GetDesiredSizeVariation(), plain.GetDesiredSizeVariation());
}

}  // namespace
}  // namespace test_support
