/*
 * Tests the tree widget from the items of its layout to the rows of its item model, and then
 * through changes of the cells that those items refer to. Many tests open a shared model and
 * layout, set cells, and compare the rows' texts or the first column's width. Rows are found by
 * paths of indices from 0, which count only the rows that are shown, so hiding a row shifts those
 * after it. The order of the changes matters, since a new precision shows only once a value is set
 * after it. The remaining tests cover size, label, focus, font, colours and faulty parameters.
 */
#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <limits>
#include <string>
#include <vector>

namespace test_support {
namespace {

using qelui::controls::ItemModel;
using qelui::controls::ItemPath;
using qelui::controls::UI_MultiColumnTree;
using Texts = std::vector<std::u16string>;

// The three hide flags start as false, so the whole tree shows at first. `label` is a number,
// which the last test binds.
constexpr std::string_view kModel = R"(
interface:
  width: 2.5;
  digits: 2;
  unit: "cm";
  flag: true;
  hideLayers: false;
  hideShadow: false;
  hideBlur: false;
  label: 0;
)";

// Layers, Shadow and Blur form one branch three levels deep, two of them with hidden rows beneath,
// so each level can be hidden apart from the others. Shadow is at path {2, 0}. The last item has
// only a unit.
constexpr std::string_view kTree = R"(
multicolumn_tree(identifier: "tree", width: 300, height: 200, items: [
  {name: "Width", value: @width, unit: @unit, precision: @digits},
  {name: "Visible", value: @flag},
  {name: "Layers", hide: @hideLayers, children: [
    {name: "Shadow", hide: @hideShadow, children: [{name: "Blur", hide: @hideBlur}]},
    {name: "Glow"}
  ]},
  {unit: @unit}
]);
)";

const UI_MultiColumnTree& Tree(const TestView& view) {
  return view.Control<UI_MultiColumnTree>("tree");
}

// Lists the direct children of `parent` only; an empty path gives the top rows.
Texts Rows(const TestView& view, const ItemPath& parent = {}) {
  Texts texts;
  for (const auto& item : Tree(view).GetItems().GetRows(parent))
    texts.push_back(item.text);
  return texts;
}

TEST(MultiColumnTreeWidget, ShowsEachRowsLabelValueAndUnit) {
  TestView view(kModel, kTree);
  // Name, value and unit are each followed by a space, and a part that an item lacks leaves
  // nothing, not even its space. Hence "cm " for the last row. With two decimals 2.5 reads 2.50.
  EXPECT_EQ(Rows(view), (Texts{u"Width 2.50 cm ", u"Visible On ", u"Layers ", u"cm "}));
  EXPECT_EQ(Rows(view, {2}), (Texts{u"Shadow ", u"Glow "}));
  EXPECT_EQ(Rows(view, {2, 0}), (Texts{u"Blur "}));

  view.Set("flag", false);
  // Two rows share this cell, and both have to change.
  view.Set("unit", tamrel::any_regular_t(std::string("mm")));
  EXPECT_EQ(Rows(view), (Texts{u"Width 2.50 mm ", u"Visible Off ", u"Layers ", u"mm "}));

  // The decimals apply from the next value on.
  view.Set("digits", 0.0);
  // Without decimals 3.25 reads 3.
  view.Set("width", 3.25);
  EXPECT_EQ(Rows(view).front(), u"Width 3 mm ");
  // A value of another kind leaves the text as it was.
  view.Set("width", Value("[1, 2]"));
  EXPECT_EQ(Rows(view).front(), u"Width 3 mm ");
}

TEST(MultiColumnTreeWidget, PrecisionOutsideItsRangeIsReportedAndLimited) {
  TestView view(kModel, kTree);
  {
    // 12 lies outside 0 to 8. It is reported and then limited to 8, which gives the eight zeros
    // below.
    const ExpectedReports expected{"inDigit >= 0 && inDigit <= 8"};
    view.Set("digits", 12.0);
  }
  // The new precision shows only with the next value, so the width has to be set after the digits.
  view.Set("width", 1.0);
  EXPECT_EQ(Rows(view).front(), u"Width 1.00000000 cm ");
  // A fraction is cut off, not rounded: 2.7 counts as 2 and a third reads 0.33, where 3 would give
  // 0.333.
  view.Set("digits", 2.7);
  view.Set("width", 1.0 / 3);
  EXPECT_EQ(Rows(view).front(), u"Width 0.33 cm ");
  // A number that is none counts as 0, as everywhere a script's number becomes an integer.
  view.Set("digits", std::numeric_limits<double>::quiet_NaN());
  // With no decimals two thirds round up to 1.
  view.Set("width", 2.0 / 3);
  EXPECT_EQ(Rows(view).front(), u"Width 1 cm ");
}

TEST(MultiColumnTreeWidget, HidingABranchKeepsTheTreeConsistent) {
  TestView view(kModel, kTree);
  // Hiding Shadow takes Blur with it and moves Glow up to the first place.
  view.Set("hideShadow", true);
  EXPECT_EQ(Rows(view, {2}), (Texts{u"Glow "}));

  // Under a hidden ancestor only the flag changes, and the row stays hidden when it comes back.
  view.Set("hideLayers", true);
  EXPECT_EQ(Rows(view), (Texts{u"Width 2.50 cm ", u"Visible On ", u"cm "}));
  view.Set("hideShadow", false);
  // Both flags change while Layers is hidden. Once it returns, Shadow has to be there and Blur
  // not, so the count under {2, 0} is 0.
  view.Set("hideBlur", true);
  view.Set("hideLayers", false);
  EXPECT_EQ(Rows(view), (Texts{u"Width 2.50 cm ", u"Visible On ", u"Layers ", u"cm "}));
  EXPECT_EQ(Rows(view, {2}), (Texts{u"Shadow ", u"Glow "}));
  EXPECT_EQ(Tree(view).GetItems().GetRowCount({2, 0}), 0);

  view.Set("hideBlur", false);
  EXPECT_EQ(Rows(view, {2, 0}), (Texts{u"Blur "}));
  // Hiding and showing the branch with no other change has to bring back every level of it.
  view.Set("hideLayers", true);
  view.Set("hideLayers", false);
  EXPECT_EQ(Rows(view, {2, 0}), (Texts{u"Blur "}));
}

TEST(MultiColumnTreeWidget, TheNameColumnWidensAtOnceAndNarrowsWhenRowsHide) {
  TestView view(kModel, R"(
multicolumn_tree(identifier: "tree", items: [
  {name: "Short"}, {name: "A rather longer row", hide: @hideLayers}, {name: "Value", value: @unit}
]);)");
  // No width is given for the tree, so the column's width comes from its rows, here from the long
  // second one.
  const float wide = Tree(view).GetColumnWidth(0);
  view.Set("hideLayers", true);
  const float narrow = Tree(view).GetColumnWidth(0);
  EXPECT_LT(narrow, wide);

  view.Set("unit", tamrel::any_regular_t(std::string("a value that is longer than all the rest")));
  EXPECT_GT(Tree(view).GetColumnWidth(0), wide);
  const float widest = Tree(view).GetColumnWidth(0);
  // A text that shrinks leaves the column as wide as it was, unlike a row that hides.
  view.Set("unit", tamrel::any_regular_t(std::string("")));
  EXPECT_EQ(Tree(view).GetColumnWidth(0), widest);
}

TEST(MultiColumnTreeWidget, TakesItsSizeAndKeepsItsPlaceWhenLaidOutAgain) {
  TestView view(kModel, R"(
column() {
  checkbox(label: "A longer label:", identifier: "box");
  multicolumn_tree(identifier: "tree", label: "Values:", width: 250, height: 120);
})");
  // A tree without items is valid and has no rows.
  EXPECT_EQ(Tree(view).GetItems().GetRowCount(), 0);
  const qelui::RectI32 frame = view.Frame("tree");
  EXPECT_EQ(frame.height, 120);
  // Laid out twice more, so that a shift that grows with each layout would show.
  view.Holder().Evaluate();
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("tree"), frame);
}

// The name stands in for a missing label; a label goes before it.
TEST(MultiColumnTreeWidget, ItsNameOrItsLabelIsShownBesideIt) {
  const std::pair<std::string_view, std::u16string_view> cases[] = {
      {"name: 'Values:'", u"Values:"},
      {"name: 'Values:', label: 'Sizes:'", u"Sizes:"},
  };
  for (const auto& [parameters, shown] : cases) {
    const TestView view(
        "",
        "multicolumn_tree(identifier: 'tree', width: 160, height: 60, items: [{name: 'Row'}], " +
            std::string(parameters) + ");");
    // The label is the first static text in the view.
    EXPECT_EQ(view.First<qelui::controls::UI_StaticText>().GetValue(), shown) << parameters;
    // The label needs room on the left, so the tree starts further in.
    EXPECT_GT(view.Frame("tree").x, 40) << parameters;
    SaveScreenshot(view.Window(), "multicolumn_tree_label");
  }
}

// Of the common parameters it takes the default focus, but no tooltip, hover or scale.
TEST(MultiColumnTreeWidget, ClaimsTheDefaultFocusAndTakesNoTooltipHoverOrScale) {
  // The text field comes first and would be the natural place for the focus, so only
  // set_default_focus can explain the tree having it.
  TestView view("interface: hover: '';",
                "edit_text(identifier: 'before', bind: @hover);"
                "multicolumn_tree(identifier: 'tree', width: 160, height: 60, items: [{name: "
                "'Row'}], set_default_focus: true, alt: 'Rows', value_hover: 'rows', scale: 2);");
  // The focus may arrive only as events are processed, after the view has opened.
  EXPECT_TRUE(WaitUntil([&] { return view.HasFocus("tree"); }));
  EXPECT_EQ(ToolTipOf(view.Control("tree")), "");
  // Equal to a default-made matrix, so the scale of 2 had no effect.
  EXPECT_EQ(view.Control("tree").UI_GetInverseScaleMatrix(), qelui::ScaleMatrixT<float>());
}

// A dialog opens with the keyboard in its first control, the tree, whose rows the arrows browse.
TEST(MultiColumnTreeWidget, TakesTheFirstFocusAndIsBrowsedByTheArrows) {
  TestView view("interface: ok: 0;",
                "multicolumn_tree(identifier: 'tree', width: 160, height: 60, items: [{name: "
                "'One'}, {name: 'Two'}]); button(identifier: 'ok', name: 'OK', action: @ok);");
  EXPECT_TRUE(WaitUntil([&] { return view.HasFocus("tree"); }));
  const auto& tree = Tree(view);
  view.Press(Qt::Key_Down);
  view.Press(Qt::Key_Down);
  // No row is current at first: one Down reaches the first row, the next the second.
  EXPECT_EQ(tree.GetCurrentRow(), tree.GetTopRows()[1]);
  view.Press(Qt::Key_Tab);
  EXPECT_TRUE(view.HasFocus("ok"));
}

// The rows are drawn, and measured, in the size of "theme_font_size".
TEST(MultiColumnTreeWidget, ItsRowsTakeItsThemeFontSize) {
  const std::string items = "items: [{name: 'A row with a long name'}]";
  const TestView plain("", "multicolumn_tree(identifier: 'tree', " + items + ");");
  const TestView titled(
      "", "multicolumn_tree(identifier: 'tree', theme_font_size: @title, " + items + ");");
  EXPECT_GT(Tree(titled).GetColumnWidth(0), Tree(plain).GetColumnWidth(0));
}

// The lightness of the palest and of the darkest pixel.
std::pair<int, int> LightnessRange(const QImage& image) {
  // The bounds start at the opposite ends, so the first pixel sets both. An empty image would give
  // 0 and 255, a contrast of -255, and fail the check below.
  int palest = 0;
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int lightness = image.pixelColor(x, y).lightness();
      palest = std::max(palest, lightness);
      darkest = std::min(darkest, lightness);
    }
  }
  return {palest, darkest};
}

TEST(MultiColumnTreeWidget, DrawsItsRowsInThePalettesTextColour) {
  InLightAndDark([&](bool dark) {
    TestView view(kModel, kTree);
    SaveScreenshot(view.Window(), dark ? "multicolumn_tree_dark" : "multicolumn_tree");
    const auto& tree = view.Control<UI_MultiColumnTree>("tree");
    // Cuts out a part of the rows, leaving out the tree's left and top edges.
    const QImage rows = Screenshot(tree).copy(30, 4, 120, 40);
    const auto [palest, darkest] = LightnessRange(rows);
    // An image of one colour would give 0, so this shows that text was drawn at all.
    EXPECT_GT(palest - darkest, 100) << (dark ? "dark" : "light");
    const int text = dark ? palest : darkest;
    // The top right pixel of the cut has to be free of text, as it stands for the background.
    const int background = rows.pixelColor(rows.width() - 1, 0).lightness();
    EXPECT_EQ(text > background, dark);
  });
}

TEST(MultiColumnTreeWidget, RefusesValuesOfTheWrongKind) {
  for (const std::string_view layout : {
           R"(sft_tree(items: [{name: 3}]);)",
           R"(list_box(items: [{name: "a", value: "width"}]);)",
           R"(list_control(items: ["a"]);)",
           R"(multicolumn_tree(items: [{name: "a", hide: @unit}]);)",
           R"(multicolumn_tree(bind: @unit);)",
       }) {
    // In turn: a number as a name, a text as a value, an item that is no dictionary, a text as a
    // flag and a tree bound to a text. Each has to keep the view from opening.
    EXPECT_NE(ErrorOfOpening(kModel, layout), "") << layout;
  }
  // Children that are no array are let pass, without an error.
  EXPECT_EQ(ErrorOfOpening(kModel, R"(multicolumn_tree(items: [{name: "a", children: 4}]);)"), "");
}

TEST(MultiColumnTreeWidget, ABoundNumberIsOnlyReported) {
  // A bound text keeps the view from opening, as tested above; a bound number lets it open with
  // this report.
  const ExpectedReports expected{"display functionality has not been implmented"};
  TestView view(kModel, R"(multicolumn_tree(identifier: "tree", bind: @label);)");
}

}  // namespace
}  // namespace test_support
