/*
 * Checks a list box through the mouse, the keys and its own calls: which rows are selected, who is
 * told, where the rows stand and how they look. The fixture shows a list of five planets and notes
 * the selection at each callback as a string of row numbers; Reports hands over what has gathered
 * and starts afresh, so a test can check one stretch at a time. PanelRow stands in for rows with
 * content of their own. The list also joins the contract tests that controls share.
 */
#include <qelui/controls/UI_ListBox.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPalette>

#include <string>
#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

UI_ListBoxSharedPtr MakeList(std::size_t rows = 5) {
  auto list = MakeRef<UI_ListBox>();
  list->UI_SetAccessibleName(u"Planets");
  const char16_t* names[] = {u"Mercury", u"Venus", u"Earth", u"Mars", u"Jupiter", u"Saturn"};
  for (std::size_t row = 0; row < rows; ++row) {
    // The names start over after the sixth. The usual five rows end with Jupiter, the one name
    // among them with a J, which the test of typing relies on.
    list->AppendItem(names[row % std::size(names)]);
  }
  return list;
}

// The bool is there so that the call runs while the program's statics are set up.
const bool kListBoxContract = JoinControlContract<UI_ListBox>({
    .name = "ListBox",
    .make = [] { return MakeList(); },
    .set = [](UI_ListBox& list) { list.SelectItem(2, true, true); },
    .edit =
        [](UI_ListBox& list) {
          Click(list, {.at = PointF32{20, 10}});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Down); },
    .size = PointF32{120, 80},
});

// A row that shows a panel of its own, whose height it can change.
class PanelRow : public UI_ListBoxItem {
 public:
  explicit PanelRow(float height) {
    auto panel = MakeRef<ui::UI_SubView>();
    panel->UI_SetLocalRectF({0, 0, 50, height});
    SetContent(panel);
  }
  void Grow(float height) {
    // Uses the width that the list last passed to WidthChanged, which is 0 until then, so a row
    // should be in a list before it grows. SetHeight then lets the list move the rows behind it.
    GetContent()->UI_SetLocalRectF({0, 0, mWidth, height});
    SetHeight(height);
  }
  float mWidth = 0;
  bool mSelectionShown = false;

 private:
  void WidthChanged(float width) override { mWidth = width; }
  void SelectionShown(bool shown) override { mSelectionShown = shown; }
};

class ListBox : public testing::Test {
 protected:
  ListBox() {
    mList->SetItemSelectedCallback([this](utility::ModKeys) {
      std::string text;
      for (std::size_t row : mList->GetSelectedItems()) {
        // Row numbers are run together without a gap, so "012" means rows 0, 1 and 2. This can be
        // read only while the rows are below 10.
        text += std::to_string(row);
      }
      mReports.push_back(text);
    });
  }

  std::string Reports() {
    std::string text;
    for (const std::string& report : mReports) {
      // An empty selection that was reported shows as "-", while no report at all gives an empty
      // string.
      text += (text.empty() ? "" : " ") + (report.empty() ? "-" : report);
    }
    mReports.clear();
    return text;
  }

  // Asks for the row's frame at each call, since scrolling and changed rows move it.
  PointF32 CentreOf(std::size_t row) const {
    const RectF32 frame = mList->GetItemRect(row);
    return {frame.x + frame.width / 2, frame.y + frame.height / 2};
  }

  HostWindow mWindow;
  UI_ListBoxSharedPtr mList = mWindow.Add(MakeList(), {10, 10, 150, 80});
  std::vector<std::string> mReports;
};

TEST_F(ListBox, TheMouseAndTheKeysMoveTheSelection) {
  Click(*mList, {.at = CentreOf(1)});
  EXPECT_EQ(Reports(), "1");
  PressKey(Qt::Key_Down);
  PressKey(Qt::Key_End);
  // The last row is already selected, so the second End adds no report.
  PressKey(Qt::Key_End);
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Home);
  EXPECT_EQ(Reports(), "2 4 3 0");
  Type("j");
  EXPECT_EQ(Reports(), "4");
  EXPECT_EQ(mList->GetItemAt(CentreOf(4)), 4u);  // Scrolled into view, and still found.
}

TEST_F(ListBox, SeveralRowsWhereAllowed) {
  mList->SetSupportMultipleSelections(true);
  Click(*mList, {.at = CentreOf(0)});
  Click(*mList, {.at = CentreOf(2), .keys = utility::kShiftKey});
  // With the command key a click turns one row over: row 1 leaves the selection 0, 1, 2.
  Click(*mList, {.at = CentreOf(1), .keys = utility::kCommandKey});
  EXPECT_EQ(Reports(), "0 012 02");

  mList->SetSupportMultipleSelections(false);
  // Once several rows are no longer allowed, the same click selects row 1 alone.
  Click(*mList, {.at = CentreOf(1), .keys = utility::kCommandKey});
  EXPECT_EQ(Reports(), "1");
}

TEST_F(ListBox, TheSelectionStaysOnItsRowsAsOthersComeAndGo) {
  mList->SelectItem(1, true, false);
  // False as the second argument adds the row to the selection instead of replacing it.
  mList->SelectItem(3, false, false);
  // Sun pushes the selected rows 1 and 3 to 2 and 4, which is reported as a change. Removing row
  // 2, a selected one, then leaves the other at 3.
  mList->InsertItem(0, new UI_ListBoxItem(u"Sun"));
  EXPECT_EQ(mList->GetSelectedItems(), (UI_ListBox::Selection{2, 4}));
  mList->RemoveItem(2);
  EXPECT_EQ(mList->GetSelectedItems(), (UI_ListBox::Selection{3}));
  // A row number past the end is ignored, here and in SelectItem, and adds no report.
  mList->RemoveItem(99);
  mList->SelectItem(99, true, true);
  mList->RemoveAllItems();
  EXPECT_EQ(Reports(), "1 13 24 3 -");
  EXPECT_EQ(mList->GetItemCount(), 0u);
}

TEST_F(ListBox, ASelectionAsTheUserSendsTheChangeMessage) {
  int messages = 0;
  // The message goes out only for a change made as the user, while the fixture's callback hears of
  // the program's own selections too.
  const auto connection = mList->NotifyWhenChanged([&](const auto&) { ++messages; });
  mList->SelectItem(1, true, false);
  EXPECT_EQ(messages, 0);
  mList->SelectItem(2, true, false, Notify::kAsTheUser);
  EXPECT_EQ(messages, 1);
  mList->SelectItem(2, true, false, Notify::kAsTheUser);
  EXPECT_EQ(messages, 1) << "no change, no message";
  EXPECT_EQ(Reports(), "1 2");
}

TEST_F(ListBox, RowsWithContentFollowTheirHeight) {
  mList->RemoveAllItems();
  // The height of the list without rows, which the sum of row heights is added to below.
  const float frame = mList->GetMaxSize().height;
  // Keeps the row alive past its removal, so that it can still be asked whether the list has let
  // go of it.
  const boost::intrusive_ptr<PanelRow> first = new PanelRow(30);
  mList->AppendItem(first);
  mList->AppendItem(new PanelRow(20));
  mList->AppendItem(u"after");
  EXPECT_EQ(mList->GetItemRect(1).y - mList->GetItemRect(0).y, 30);
  // The panel was made 50 wide; the list, 150 wide, has told the row how much room it really has.
  EXPECT_GT(first->mWidth, 100);

  first->Grow(45);
  EXPECT_EQ(mList->GetItemRect(1).y - mList->GetItemRect(0).y, 45);
  EXPECT_EQ(mList->GetMaxSize().height, frame + 45 + 20 + mList->GetRowHeight());
  EXPECT_EQ(first->GetContent()->UI_GetLocalRectF(true).height, 45);

  // A click on a row's content selects the row, and the content still gets it; the keys then move
  // the selection.
  Click(*first->GetContent());
  // The row is told how its selection shows once events are handled, so this must come before the
  // check.
  ProcessEvents();
  EXPECT_TRUE(first->mSelectionShown);
  PressKey(Qt::Key_Down);
  EXPECT_EQ(Reports(), "0 1");
  ProcessEvents();
  // The row's content is told when it stands on the selection colour, and when no longer.
  EXPECT_FALSE(first->mSelectionShown);
  mList->RemoveItem(0);
  EXPECT_EQ(first->GetListBox(), nullptr);
  EXPECT_EQ(first->GetContent()->UI_GetParentContainer(), nullptr);
}

// Across a horizontal list, a row object without content takes the room of its text, as a row of
// text alone does.
TEST_F(ListBox, AHorizontalRowObjectWithoutContentIsARowOfText) {
  const auto list = mWindow.Add(MakeRef<UI_ListBox>(true), {10, 100, 200, 40});
  list->AppendItem(u"Venus");
  list->AppendItem(new UI_ListBoxItem(u"Venus"));
  EXPECT_EQ(list->GetItemRect(1).width, list->GetItemRect(0).width);
  EXPECT_EQ(list->GetItemRect(1).x - list->GetItemRect(0).x, list->GetItemRect(0).width);
}

TEST_F(ListBox, AClickBelowTheRowsDeselectsWhereAllowed) {
  // Removed from the end, so that the numbers still fit. With three rows left, a click at 75 in a
  // list 80 high lands below them.
  mList->RemoveItem(4);
  mList->RemoveItem(3);
  mList->SelectItem(0, true, false);
  // Called to throw away the report of the selection just made.
  Reports();
  mList->SetSupportDeselectAllOnEmptyListClick(false);
  Click(*mList, {.at = PointF32{20, 75}});
  EXPECT_EQ(Reports(), "");
  mList->SetSupportDeselectAllOnEmptyListClick(true);
  Click(*mList, {.at = PointF32{20, 75}});
  EXPECT_EQ(Reports(), "-");
}

TEST_F(ListBox, DrawsInLightAndDarkWithCheckBoxesAndDividers) {
  const auto list = mWindow.Add(MakeRef<UI_ListBox>(false, true), {170, 10, 150, 80});
  list->SetShowDivider(true);
  for (const char16_t* name : {u"Mercury", u"Venus", u"Earth"}) {
    list->AppendItem(name);
  }
  list->SetItemChecked(1, true);
  list->SelectItem(1, true, false);
  mList->SelectItem(2, true, false);
  Focus(*mList);
  InLightAndDark([&](bool dark) {
    ProcessEvents();
    const QImage picture = Screenshot(mWindow.Widget());
    SaveScreenshot(mWindow.Widget(), dark ? "list_box_dark" : "list_box");
    // The selected row stands out from the others, in either palette.
    const RectF32 selected = mList->GetItemRect(2);
    const RectF32 other = mList->GetItemRect(0);
    // The list stands at 10, 10 in the window, so that is added to the row's place; two more
    // pixels lead in from the row's corner.
    EXPECT_NE(picture.pixel(10 + int(selected.x) + 2, 10 + int(selected.y) + 2),
              picture.pixel(10 + int(other.x) + 2, 10 + int(other.y) + 2));
  });
}

}  // namespace
}  // namespace qelui::controls
