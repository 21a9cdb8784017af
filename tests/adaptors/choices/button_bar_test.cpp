#include <qelui/controls/UI_ButtonBar.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

namespace {

using namespace test_support;
using qelui::controls::UI_ButtonBar;

constexpr std::string_view kModel = R"(
    interface:
      pick: 1;
      items: [{name: "A", value: 1}, {value: 2}, {name: "C", value: 3, alt: "Third"}];
    output: o <== pick;)";
constexpr std::string_view kLayout =
    "button_bar(identifier: 'bar', name: '&Pick:', bind: @pick, items: @items);";

TEST(ButtonBar, AButtonSendsItsValueByPointerAndByKeyboard) {
  TestView view(kModel, kLayout);
  auto& bar = view.Control<UI_ButtonBar>("bar");
  ASSERT_EQ(bar.ChildCount(), 2U);
  EXPECT_EQ(bar.GetSelection(), 0U);
  EXPECT_EQ(ToolTipOf(*bar.ChildGet(1)), "Third");

  Click(*bar.ChildGet(1));
  EXPECT_EQ(view.Cell("pick"), 3);
  view.Press(Qt::Key_P, qelui::utility::kOptionKey);
  view.Press(Qt::Key_Left);
  EXPECT_EQ(view.Cell("pick"), 1);
  EXPECT_TRUE(bar.ChildGet(0)->UI_HasKeyboardFocus());
}

TEST(ButtonBar, AValueWithoutAButtonIsAnErrorThatItRecoversFrom) {
  TestView view(kModel, kLayout);
  const auto& bar = view.Control<UI_ButtonBar>("bar");
  {
    const ExpectedReports expected{"No match found in model"};
    EXPECT_THROW(view.Set("pick", 2), std::exception);
  }
  EXPECT_EQ(bar.GetSelection(), std::nullopt);
  view.Set("pick", 1);
  EXPECT_EQ(bar.GetSelection(), 0U);
}

TEST(ButtonBar, NewItemsReplaceTheButtonsAndKeepTheChoice) {
  TestView view(kModel, kLayout);
  const auto& bar = view.Control<UI_ButtonBar>("bar");
  view.Set("items", Value("[{name: 'A much longer one', value: 0}, {name: 'Kept', value: 1}]"));

  EXPECT_EQ(bar.ChildCount(), 2U);
  EXPECT_EQ(bar.GetSelection(), 1U);
  EXPECT_EQ(bar.ChildGet(1)->UI_GetLocalRect(true).Right(), view.Frame("bar").width);
  EXPECT_LT(view.Frame("bar").Right(), view.Size().x);
}

}  // namespace
