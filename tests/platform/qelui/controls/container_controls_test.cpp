/*
 * Checks the controls that hold or divide other content: tab containers, outline boxes and
 * dividers, and also the Qt tab bar that shows an item model. Helpers build containers with three
 * named pages and click the second tab by way of the real QTabBar. The container tests follow the
 * selected index through clicks, keys and calls from the program. The tab bar test counts
 * measurements to show that work grows with the number of changed names and not with the number of
 * layouts.
 */
#include <qelui/controls/UI_Divider.h>
#include <qelui/controls/UI_OutlineBox.h>
#include <qelui/controls/UI_TabContainer.h>
#include <qelui/controls/UI_TextEdit.h>
#include <qelui/qt/TabBar.h>
#include <tests/support/ScopedSkinGeneration.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QTabBar>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

UI_TabViewSharedPtr MakePage(const char16_t* name) {
  const auto page = MakeRef<UI_TabView>();
  page->SetName(name);
  return page;
}

// Adds the three pages after those that the container already has, and returns the same container.
// The second name holds ampersands, and several tests depend on that.
template <typename Container>
boost::intrusive_ptr<Container> WithPages(boost::intrusive_ptr<Container> tabs) {
  for (const char16_t* name : {u"Paper", u"Cut & &Fold", u"Binding"}) {
    tabs->AddPage(MakePage(name));
  }
  return tabs;
}

// Finds the Qt tab bar among the descendants of the container's widget. The container must have
// its platform view by then.
QTabBar& BarOf(const UI_TabContainerBase& tabs) {
  return *tabs.UI_GetPlatformView()->findChild<QTabBar*>();
}

void ClickSecondTab(UI_TabContainerBase& tabs) {
  // The tab's rectangle is in the bar's coordinates but the click is in the container's, so the
  // two must share their top left corner.
  const QPoint middle = BarOf(tabs).tabRect(1).center();
  Click(tabs, {.at = ToFloat(PointI32{middle.x(), middle.y()})});
}

// Builds the contract case for horizontal tabs, so that both looks go through the same steps. The
// flag is copied into the factory, which may run after this function has returned.
ControlCase<UI_TabContainer> RowOfTabs(const char* name, bool flat) {
  return {.name = name,
          .make =
              [flat] {
                const auto tabs = MakeRef<UI_TabContainer>();
                tabs->SetFlatTabs(flat);
                return WithPages(tabs);
              },
          .set = [](UI_TabContainer& tabs) { tabs.SelectPage(2); },
          .edit = ClickSecondTab,
          .editByKeyboard = [] { PressKey(Qt::Key_Right); },
          .showsText = true};
}

const bool kTabsContract = JoinControlContract(RowOfTabs("TabContainer", /*flat=*/false));
const bool kFlatTabsContract = JoinControlContract(RowOfTabs("FlatTabContainer", /*flat=*/true));

const bool kVerticalTabsContract = JoinControlContract<UI_VerticalTabContainer>({
    .name = "VerticalTabContainer",
    .make = [] { return WithPages(MakeRef<UI_VerticalTabContainer>()); },
    .set = [](UI_VerticalTabContainer& tabs) { tabs.SelectPage(2); },
    .edit = ClickSecondTab,
    .editByKeyboard = [] { PressKey(Qt::Key_Down); },
    .showsText = true,
});

const bool kTabViewContract = JoinControlContract<UI_TabView>({
    .name = "TabView",
    .make = [] { return MakePage(u"Paper"); },
    .size = PointF32{100, 60},
});

const bool kOutlineBoxContract = JoinControlContract<UI_OutlineBox>({
    .name = "OutlineBox",
    .make =
        [] {
          const auto box = MakeRef<UI_OutlineBox>();
          box->SetSectionLabel(u"Page setup");
          return box;
        },
    .set = [](UI_OutlineBox& box) { box.SetEnclosureFormat(OutlineBoxEnclosureFormat::kDivider); },
    .showsText = true,
    .size = PointF32{160, 60},
});

// With the newer skins the box places a heading child in its corner whenever it is placed, and
// keeps that clear; older skins leave the child where its maker puts it.
TEST(OutlineBox, PlacesItsHeadingWithTheNewerSkins) {
  for (const int generation : {6, 7}) {
    // Sets the generation before the box is made and keeps it for this pass of the loop.
    const ScopedSkinGeneration skins(generation);
    const auto box = MakeRef<UI_OutlineBox>();
    std::vector<RectF32> placed;
    box->SetHeading({70, 18}, [&](const RectF32& frame) { placed.push_back(frame); });
    box->UI_SetLocalRectF({5, 5, 200, 80});
    box->UI_SetLocalRectF({5, 5, 240, 80});
    if (generation == 6) {
      EXPECT_TRUE(placed.empty());
    } else {
      // One call for each of the two placements and none from SetHeading itself. The frame is in
      // the box's own coordinates, so neither its position nor its new width matters.
      EXPECT_EQ(placed, (std::vector<RectF32>(2, RectF32{0, 0, 70, 18})));
    }
  }
}

const bool kDividerContract = JoinControlContract<UI_Divider>({
    .name = "Divider",
    .make =
        [] {
          const auto divider = MakeRef<UI_Divider>();
          divider->UI_SetAccessibleName(u"End of the list");
          return divider;
        },
    .set = [](UI_Divider& divider) { divider.SetVertical(true); },
    .size = PointF32{100, UI_Divider::GetDefaultSize()},
});

TEST(TabContainer, ShowsOnlyTheSelectedPageAndIgnoresAnIndexWithoutOne) {
  HostWindow window;
  const auto tabs = window.Add(MakeRef<UI_TabContainer>(), {0, 0, 300, 200});
  // Without pages there is nothing to select, so the index stays empty.
  tabs->SelectPage(0);
  EXPECT_FALSE(tabs->GetSelectedIndex());

  WithPages(tabs);
  // The first page that is added becomes the selected one by itself.
  EXPECT_EQ(tabs->GetSelectedIndex(), 0U);
  ClickSecondTab(*tabs);
  // The three pages have the indexes 0 to 2. Index 3 is ignored and the second page stays
  // selected.
  tabs->SelectPage(3);
  EXPECT_EQ(tabs->GetSelectedIndex(), 1U);
  for (const auto& page : tabs->GetPages()) {
    EXPECT_EQ(page->UI_IsShown(), page == tabs->GetPages()[1]);
  }
}

TEST(TabContainer, TakesNoAmpersandForAMnemonic) {
  HostWindow window;
  const auto tabs = window.Add(WithPages(MakeRef<UI_TabContainer>()));
  Focus(tabs);
  // The name Cut & &Fold would make F a mnemonic if its ampersands were read as markers. The first
  // page must stay selected.
  PressKey(Qt::Key_F, utility::kOptionKey);
  EXPECT_EQ(tabs->GetSelectedIndex(), 0U);
}

TEST(TabContainer, CtrlTabAndCtrlPageKeysGoRoundThePagesFromAnywhereInside) {
  using utility::kCommandKey;
  using utility::kShiftKey;
  HostWindow window;
  const auto tabs = window.Add(WithPages(MakeRef<UI_TabContainer>()), {0, 0, 300, 200});
  const auto field = MakeRef<UI_TextEdit>();
  field->UI_SetLocalRectF({10, 40, 100, 20});
  field->UI_Show(true);
  // The field is on the first page, so the first shortcut comes from inside a page and not from
  // the tabs.
  tabs->GetPages()[0]->ChildPushBack(field);
  std::vector<std::size_t> chosen;
  tabs->NotifyWhenChanged([&](const auto&) { chosen.push_back(*tabs->GetSelectedIndex()); });

  Focus(field);
  PressKey(Qt::Key_Tab, kCommandKey);
  // Changing the page hides the field that had the focus, and the container takes the focus over.
  EXPECT_TRUE(tabs->UI_HasKeyboardFocus());
  PressKey(Qt::Key_Tab, kCommandKey);
  PressKey(Qt::Key_Tab, kCommandKey);
  // Qt reports Shift and Tab together as Key_Backtab.
  PressKey(Qt::Key_Backtab, utility::ModKeys(kCommandKey) | kShiftKey);
  PressKey(Qt::Key_PageUp, kCommandKey);
  PressKey(Qt::Key_PageDown, kCommandKey);
  // From page 0 the keys lead to 1 and 2, round to 0, back round to 2, then with Page Up to 1 and
  // with Page Down to 2.
  EXPECT_EQ(chosen, (std::vector<std::size_t>{1, 2, 0, 2, 1, 2}));
}

TEST(VerticalTabContainer, ArrowsStopAtTheEndsOfTheList) {
  HostWindow window;
  const auto tabs = window.Add(WithPages(MakeRef<UI_VerticalTabContainer>()));
  Focus(tabs);
  PressKey(Qt::Key_Up);
  EXPECT_EQ(tabs->GetSelectedIndex(), 0U);
  // Four presses are more than the two steps to the last page, and the selection must not go round
  // to the top.
  for (int i = 0; i < 4; ++i) {
    PressKey(Qt::Key_Down);
  }
  EXPECT_EQ(tabs->GetSelectedIndex(), 2U);
}

TEST(TabContainer, AddsManyPagesInOnePassAndMaySelectAsTheUser) {
  HostWindow window;
  const auto tabs = window.Add(MakeRef<UI_TabContainer>(), {0, 0, 300, 200});
  int changes = 0;
  tabs->NotifyWhenChanged([&](const auto&) { ++changes; });
  tabs->AddPages({MakePage(u"Paper"), MakePage(u"Ink")});
  // An empty list is allowed and adds nothing, so there are 2 + 3 = 5 pages in the end.
  tabs->AddPages({});
  WithPages(tabs);
  EXPECT_EQ(BarOf(*tabs).count(), 5);
  EXPECT_EQ(tabs->GetTabs().GetRowCount(), 5);
  // The pages are Paper, Ink, Paper, Cut & &Fold and Binding. The model keeps the text as it was
  // given.
  EXPECT_EQ(tabs->GetTabs().GetItem(3).text, u"Cut & &Fold");
  EXPECT_EQ(tabs->GetSelectedIndex(), 0U);
  EXPECT_TRUE(tabs->GetPages()[0]->UI_IsShown() && !tabs->GetPages()[4]->UI_IsShown());

  tabs->SelectPage(1);
  tabs->SelectPage(4, Notify::kAsTheUser);
  tabs->SelectPage(4, Notify::kAsTheUser);
  // Adding pages, selecting from the program and selecting the same page again send no message;
  // the first selection as the user is the one that counts.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(BarOf(*tabs).currentIndex(), 4);
}

// Qt lays out all the tabs again for each one that it adds, which must not measure them all again.
class CountingTabBar : public qt::TabBar {
 public:
  using TabBar::TabBar;
  // Mutable, because MeasureTab is const and still has to count.
  mutable int measures = 0;

 protected:
  // Counts the call and passes it on, so the tabs keep their real sizes.
  QSize MeasureTab(int index) const override {
    ++measures;
    return TabBar::MeasureTab(index);
  }
};

TEST(TabBar, FollowsItsItemsAndMeasuresEachNameOnce) {
  for (const auto look : {qt::TabBar::Look::kStock, qt::TabBar::Look::kFlat}) {
    QWidget window;
    // The window is the bar's parent and deletes it.
    auto* bar = new CountingTabBar(&window);
    bar->SetLook(look);
    ItemModel items;
    bar->ShowItems(items);
    window.show();
    // All the rows arrive in one insertion, so 1000 names must take exactly 1000 measurements.
    items.Insert({}, 0, std::vector<ItemData>(1000, {.text = u"Sheet"}));
    EXPECT_EQ(bar->count(), 1000);
    EXPECT_EQ(bar->measures, 1000);

    items.Set({1}, {.text = u"Cover & back", .disabled = true});
    // QTabBar reads a single ampersand as a mnemonic marker, so the bar doubles it to show it
    // literally.
    EXPECT_EQ(bar->tabText(1), "Cover && back");
    EXPECT_FALSE(bar->isTabEnabled(1));
    EXPECT_GT(bar->tabRect(1).width(), bar->tabRect(0).width());
    // Replacing the first row leaves Cover & back at index 1. Its new text and the new title cost
    // one measurement each, and the removal none: 1000 + 2 = 1002.
    items.Remove({}, 0, 1);
    items.Insert({}, 0, {{.text = u"Title"}});
    EXPECT_EQ(bar->tabText(1), "Cover && back");
    EXPECT_EQ(bar->measures, 1002);

    bar->setFont(QFont(bar->font().family(), 30));
    // A new font makes all the old sizes useless, so about 1000 more measurements are expected,
    // 2002 in all. A second full pass would bring them to about 3000 and fail.
    EXPECT_LT(bar->measures, 2100);
    EXPECT_GT(bar->tabRect(2).height(), 30);
    // A reset replaces all the rows at once, so the bar must shrink from 1000 tabs to one.
    items.Reset({{.text = u"Only"}});
    EXPECT_EQ(bar->count(), 1);
    EXPECT_EQ(bar->tabText(0), "Only");
  }
}

}  // namespace
}  // namespace qelui::controls
