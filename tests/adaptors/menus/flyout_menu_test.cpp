/*
 * Uses a flyout menu as a user would, by mouse and by keyboard, and checks the cells, actions and
 * reports that result. The menu holds up the click that opens it, so what is to be done in it is
 * handed to a WhenModal object first, and the click returns once the menu has closed. Choose() and
 * Shown() wrap this order for the tests. Each test builds its own view from a short script, in
 * most cases through Open().
 */
#include <qelvesklumo/controls/UI_FlyoutMenu.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace test_support {
namespace {

using namespace tamrel::literals;
using qelvesklumo::controls::UI_FlyoutMenu;

// The variable matters for its initialiser, which enters the widget in the shared control tests
// before any test runs.
const bool kFlyoutMenuContract = JoinControlContract<UI_FlyoutMenu>({
    .name = "FlyoutMenu",
    .make =
        [] {
          auto menu = qelcore::utility::MakeRef<UI_FlyoutMenu>();
          menu->UI_SetToolTip(u"Layer options");
          return menu;
        },
    .set =
        [](UI_FlyoutMenu& menu) {
          menu.SetItems(tamrel::array_t{Value("{name: 'Solo', value: 1}")});
        },
});

// Throws instead of returning null, so a menu that failed to open is reported as such. A popup of
// another kind counts as no menu.
QMenu& OpenMenu() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) throw std::logic_error("No menu is open.");
  return *menu;
}

// The entries of the open menu: "-" for a separator, "[x] " before a checked one, and in
// parentheses if disabled.
std::vector<std::string> Entries() {
  std::vector<std::string> entries;
  for (const QAction* action : OpenMenu().actions()) {
    std::string text = action->isSeparator() ? "-" : action->text().toStdString();
    // The mark is added before the parentheses, so an entry that is both checked and disabled
    // reads "([x] Two)".
    if (action->isChecked()) text = "[x] " + text;
    if (!action->isEnabled() && !action->isSeparator()) text = "(" + text + ")";
    entries.push_back(text);
  }
  return entries;
}

constexpr const char* kModel = R"(
interface:
    layer: 1;
    visible: true;
    blend: @normal;
    copied: 0;
output:
    summary <== { layer: layer, visible: visible };
)";

class FlyoutMenu : public testing::Test {
 protected:
  // The second text follows the items directly, so it has to begin with a comma, as in ",
  // disabled_items: [2]".
  void Open(const std::string& items, const std::string& more = "") {
    mView = std::make_unique<TestView>(
        kModel, "flyout_menu(identifier: 'menu', items: " + items + more + ");");
  }
  UI_FlyoutMenu& Menu() const { return mView->First<UI_FlyoutMenu>(); }
  void Choose(const std::string& entry) {
    // Must be in place before the click, which does not return while the menu is open.
    const WhenModal user([&] { ClickMenuEntry(entry); });
    Click(Menu());
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    const WhenModal user([&] {
      // The titles are copied while the menu is open. Escape then closes it without choosing
      // anything, so that the click below can return.
      shown = Entries();
      PressKey(Qt::Key_Escape);
    });
    Click(Menu());
    return shown;
  }

  std::unique_ptr<TestView> mView;
};

TEST_F(FlyoutMenu, EachKindOfItemDoesItsOwnThing) {
  Open(R"([{name: 'Layer 2', bind: @layer, value: 2},
           {name: 'Hide', bind: @visible, type: @checkbox},
           {name: '-'},
           {name: 'Multiply', bind: @blend, value: @multiply, type: 'checkbox'},
           {name: 'Copy layer', bind: @layer, bind_output: @copied},
           {name: 'Merge', action: @merge, value: 'down'},
           {name: 'Flatten', action: @flatten, bind: @layer}])");
  // The order counts: this sets the layer to 2, the value that "Copy layer" and "Flatten" are
  // later expected to pass on.
  Choose("Layer 2");
  EXPECT_EQ(mView->Cell("layer"), 2.0);
  // A checkbox without a value flips its cell, so choosing it twice restores it. "Multiply" has a
  // value and writes that instead.
  Choose("Hide");
  EXPECT_EQ(mView->Cell("visible"), false);
  Choose("Hide");
  EXPECT_EQ(mView->Cell("visible"), true);
  Choose("Multiply");
  EXPECT_EQ(mView->Cell("blend"), "multiply"_name);
  Choose("Copy layer");
  EXPECT_EQ(mView->Cell("copied"), 2.0);

  Choose("Merge");
  Choose("Flatten");
  ASSERT_EQ(mView->Actions().size(), 2u);
  EXPECT_EQ(mView->Actions()[0].name, "merge");
  EXPECT_EQ(mView->Actions()[0].value, Value("'down'"));
  // "Flatten" has a cell but no value of its own, so its action carries a dictionary with the
  // cell's value. "Merge" sends its own value as it is.
  const auto& payload = mView->Actions()[1].value.cast<tamrel::dictionary_t>();
  EXPECT_EQ(tamrel::dictionary_get(payload, "value"_name), 2.0);
  EXPECT_TRUE(tamrel::dictionary_get(payload, "contributing"_name).get_if<tamrel::dictionary_t>());
}

TEST_F(FlyoutMenu, MarksTheValuesThatTheCellsHoldAndGreysOutTheDisabledOnes) {
  Open(R"([{name: 'One', bind: @layer, value: 1}, {name: 'Two', bind: @layer, value: 2},
           {name: '-', value: 2}, {name: 'Visible', bind: @visible, type: @checkbox},
           {name: 'Any', bind: @layer}])",
       ", disabled_items: [2]");
  // Entries are disabled by value, not by position: 2 greys out "Two" but leaves the separator
  // with the same value alone. "Any" has no value to compare and so gets no mark.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"[x] One", "(Two)", "-", "[x] Visible", "Any"}));
  mView->Set("layer", 2.0);
  mView->Set("visible", false);
  // The marks follow the cells at each opening, and a disabled entry can be marked too.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"One", "([x] Two)", "-", "Visible", "Any"}));
}

TEST_F(FlyoutMenu, ShowsTitlesAsPlainTextAndFollowsCellsOfItems) {
  mView = std::make_unique<TestView>(
      R"(interface: entries: [{name: 'Salt & pepper'}, {name: 'Größe'}]; banned: [];)",
      "flyout_menu(items: @entries, disabled_items: @banned, width: 90, height: 40);");
  // The width and height in the script have no effect on the widget.
  EXPECT_EQ(Menu().UI_GetLocalRectF(false).Size(), (qelui::PointF32{17, 11}));
  // Qt takes a single ampersand in an action's text as the sign of a shortcut key, so a literal
  // one has to be doubled.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Salt && pepper", "Größe"}));

  mView->Set("entries", Value("[{name: 'One', value: 1}, {name: 'Two', value: 2}]"));
  mView->Set("banned", Value("[1]"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"(One)", "Two"}));
}

TEST_F(FlyoutMenu, OpensAndChoosesByKeyboard) {
  Open("[{name: 'One', bind: @layer, value: 1}, {name: 'Three', bind: @layer, value: 3}]");
  // The 2 means the second entry, counted from one.
  ChooseByKeyboard(Menu(), 2);
  EXPECT_EQ(mView->Cell("layer"), 3.0);
}

// Only "-" makes a separator: an item with an empty name is an entry like the others.
TEST_F(FlyoutMenu, AnEmptyNameIsAnEntryWithoutATitle) {
  Open("[{name: 'One', bind: @layer, value: 1}, {name: '', bind: @layer, value: 7}, {name: '-'}]");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"[x] One", "", "-"}));
  // Reaching the second entry shows that the nameless one can be chosen like any other.
  ChooseByKeyboard(Menu(), 2);
  EXPECT_EQ(mView->Cell("layer"), 7.0);
}

TEST_F(FlyoutMenu, TouchesNothingOnceAnActionOrAnUpdateHasReleasedTheView) {
  const char* const items[] = {
      "[{name: 'Go', action: @go, value: 1}]",
      "[{name: 'Go', bind: @layer, value: 5}]",
  };
  for (const char* item : items) {
    SCOPED_TRACE(item);
    Open(item);
    // The first item releases the view from within its action, the second from within the update
    // of its cell. In both cases the menu is still at work when its view goes.
    mView->OnAction([&](tamrel::name_t, const tamrel::any_regular_t&) { mView->Release(); });
    mView->Sheet().monitor_value("layer"_name, [&](const tamrel::any_regular_t& value) {
      // The layer starts at 1, so only the choice of the second item sets this off.
      if (value == 5.0) mView->Release();
    });
    Choose("Go");
    EXPECT_TRUE(mView->IsReleased());
  }
}

// Items of another kind are reported at the widget's place in its script, and the menu is empty.
TEST_F(FlyoutMenu, ReportsItemsOfTheWrongKindAtTheirPlaceAndOpensEmpty) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"3", {"UI_LumoFlyoutMenuAdapter: Bad item set type"}},
      {"[], disabled_items: 'A'", {"UI_LumoFlyoutMenuAdapter: Bad disabled item set type"}},
  };
  for (const auto& [items, texts] : cases) {
    SCOPED_TRACE(items);
    // Has to exist before the view is built, since the reports come while the script is read.
    const ExpectedReports expected{"flyout_menu(identifier: 'menu', items: " + items + ");"};
    Open(items);
    ASSERT_EQ(expected.Count(), 1);
    const std::string& report = expected.Reports().front();
    EXPECT_NE(report.find(texts.front()), std::string::npos) << report;
    EXPECT_NE(report.find("Line 00001: "), std::string::npos) << report;
    EXPECT_NE(report.find("{ f^^^"), std::string::npos) << report;
    EXPECT_EQ(Shown(), (std::vector<std::string>{}));
  }
  // Without items, both of its reports.
  const ExpectedReports expected{"UI_LumoFlyoutMenuAdapter: No item set",
                                 "UI_LumoFlyoutMenuAdapter: Bad item set type"};
  mView = std::make_unique<TestView>(kModel, "flyout_menu();");
}

// Its tooltip and hover, but not the scale of other widgets: it keeps the size of its picture.
TEST_F(FlyoutMenu, TakesATooltipAndAHoverValueButNoScale) {
  mView = std::make_unique<TestView>(
      "interface: layer: 1; hover: '';",
      "flyout_menu(items: [{name: 'One', bind: @layer, value: 1}], alt: 'Layer options', "
      "value_hover: 'layers', scale: 2);");
  EXPECT_EQ(ToolTipOf(Menu()), "Layer options");
  // Starts from a corner of the window, so that the next move really enters the menu and sets the
  // hover cell.
  MoveTo(mView->Window(), {.at = qelui::PointF32{1, 1}});
  MoveTo(Menu());
  EXPECT_EQ(mView->Cell("hover"), "layers");
  EXPECT_EQ(Menu().UI_GetInverseScaleMatrix(), qelui::ScaleMatrixT<float>());
  EXPECT_EQ(Menu().UI_GetLocalRectF(false).Size(), (qelui::PointF32{17, 11}));
}

TEST_F(FlyoutMenu, StaysPutWhenLaidOutAgain) {
  mView = std::make_unique<TestView>(
      "interface: layer: 1; title: 'Sky';",
      "row() { edit_text(name: 'Layer:', bind: @title, characters: 10); flyout_menu(items: "
      "[{name: 'One', bind: @layer, value: 1}], vertical: align_center); }");
  // Centred beside a field, the menu has a place that the layout worked out. If a second
  // evaluation added to that place instead of setting it, the two rectangles would differ.
  const qelui::RectF32 before = Menu().UI_GetLocalRectF(/*inParent=*/true);
  mView->Holder().Evaluate();
  EXPECT_EQ(Menu().UI_GetLocalRectF(/*inParent=*/true), before);
  EXPECT_EQ(before.Size(), (qelui::PointF32{17, 11}));
}

TEST_F(FlyoutMenu, ReportsACellThatNeitherSheetHas) {
  Open("[{name: 'Nowhere', bind: @missing, value: 1}]");
  // The check mark reads it first.
  const ExpectedReports expected{
      "UI_FlyoutMenu::GetCellValue: Target is missing from both VSK & LUMO sheets!",
      "UI_FlyoutMenu::SetCellValue: Target is missing from both VSK & LUMO sheets!"};
  // Opening reads the missing cell for the mark and choosing writes to it, hence one report of
  // each kind.
  Choose("Nowhere");
}

// Every bound item reads its cell as the menu opens, also one without a value to compare.
TEST_F(FlyoutMenu, ReportsTheMissingCellOfAnItemWithoutAValue) {
  Open("[{name: 'Nowhere', bind: @missing}]");
  const ExpectedReports expected{
      "UI_FlyoutMenu::GetCellValue: Target is missing from both VSK & LUMO sheets!"};
  EXPECT_EQ(Shown(), std::vector<std::string>{"Nowhere"});
}

}  // namespace
}  // namespace test_support
