/*
 * Puts an accordion of two sections into a host window and checks the layout and the reactions to
 * mouse, keys and program. A section learns the size of its content from a function, and the
 * accordion stacks headers and open contents from the top. Opening or closing a section therefore
 * moves those below it and is also announced by the accordion. The fixture gives each test a fresh
 * pair, the first section open and the second closed.
 */
#include <qelui/controls/UI_Accordion.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

UI_AccordionSectionSharedPtr MakeSection(std::u16string label, bool open, PointF32 content) {
  auto section = MakeRef<UI_AccordionSection>(open);
  section->SetLabel(std::move(label));
  // The size is captured by value because the section keeps the function after this call has
  // returned.
  section->SetGetContentViewSizeFunction([content] { return content; });
  section->UI_Show(true);
  return section;
}

const bool kAccordionSectionContract = JoinControlContract<UI_AccordionSection>({
    .name = "AccordionSection",
    .make =
        [] {
          return MakeSection(u"Colours", false, {120, 40});
        },
    .set = [](UI_AccordionSection& section) { section.SetOpen(true); },
    .edit =
        [](UI_AccordionSection& section) {
          // A height of 8 lies within the header, the part that opens and closes the section.
          Click(section, {.at = PointF32{30, 8}});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Space); },
    .showsText = true,
    .size = PointF32{160, 30},
});

class Accordion : public testing::Test {
 protected:
  Accordion() {
    mAccordion->ChildPushBack(mFirst);
    mAccordion->ChildPushBack(mSecond);
    mAccordion->UI_SetLocalRectF({0, 0, 200, 300});
    mHost.Add(mAccordion, {10, 10, 200, 300});
  }

  float Top(const UI_AccordionSectionSharedPtr& section) const {
    return section->UI_GetLocalRectF(/*inParent=*/true).y;
  }

  // Declared first and so destroyed last, after the fixture has dropped its own references to the
  // views.
  HostWindow mHost{{300, 400}};
  UI_AccordionViewSharedPtr mAccordion = MakeRef<UI_AccordionView>();
  UI_AccordionSectionSharedPtr mFirst = MakeSection(u"Image", true, {150, 60});
  UI_AccordionSectionSharedPtr mSecond = MakeSection(u"Metadata", false, {90, 30});
};

TEST_F(Accordion, StacksItsSectionsAndMeasuresTheOpenOnes) {
  const ContentPadding padding = UI_AccordionSection::GetDefaultContentPadding();
  const float header = mFirst->GetHeaderHeight();
  // The second section follows without a gap: below the first header come the top padding, the
  // content of 60 and the bottom padding.
  EXPECT_EQ(Top(mSecond), header + padding.top + 60 + padding.bottom);
  // The width is that of the open content, 150 plus its side paddings. The closed section adds
  // just its header to the height, and its 90 by 30 content does not count.
  EXPECT_EQ(mAccordion->UI_GetPreferredSize(),
            (PointF32{150 + padding.left + padding.right, Top(mSecond) + header}));
  EXPECT_TRUE(mFirst->GetContentView().UI_IsOnScreen());
  EXPECT_FALSE(mSecond->GetContentView().UI_IsOnScreen());
  // The content keeps the width of 150 that it asked for, although the accordion is 200 wide.
  EXPECT_EQ(mFirst->GetContentView().UI_GetLocalRectF(/*inParent=*/true),
            (RectF32{padding.left, header + padding.top, 150, 60}));
}

TEST_F(Accordion, TheMouseAndTheKeysOpenAndCloseSectionsAndTellTheAccordion) {
  int changes = 0;
  const auto connection = mAccordion->NotifyWhenChanged([&](const auto&) { ++changes; });

  Click(*mSecond, {.at = PointF32{40, 6}});
  EXPECT_TRUE(mSecond->IsOpen());
  EXPECT_TRUE(mSecond->GetContentView().UI_IsOnScreen());
  Click(*mFirst, {.at = PointF32{40, 6}});
  EXPECT_FALSE(mFirst->IsOpen());
  EXPECT_EQ(Top(mSecond), mFirst->GetHeaderHeight()) << "the next section moves up";
  EXPECT_EQ(changes, 2);

  // A click below the header is the content's.
  Click(*mSecond, {.at = PointF32{40, mSecond->GetHeaderHeight() + 10}});
  EXPECT_TRUE(mSecond->IsOpen());

  Focus(*mFirst);
  PressKey(Qt::Key_Right);
  EXPECT_TRUE(mFirst->IsOpen());
  PressKey(Qt::Key_Right);
  EXPECT_TRUE(mFirst->IsOpen()) << "Right only opens";
  PressKey(Qt::Key_Left);
  EXPECT_FALSE(mFirst->IsOpen());
  PressKey(Qt::Key_Return);
  EXPECT_TRUE(mFirst->IsOpen());
  // Two changes came from the clicks on the headers. Right, Left and Return add one each, while
  // the second Right and the click into the content changed nothing.
  EXPECT_EQ(changes, 5);
}

TEST_F(Accordion, ChildrenGoIntoTheContentOfTheirSection) {
  auto child = MakeRef<ui::UI_SubView>();
  mFirst->ChildPushBack(child);
  // The section hands the child on to its content view. Closing the section thus takes the child
  // off the screen without touching the child itself.
  EXPECT_EQ(child->UI_GetParentNode(), &mFirst->GetContentView());
  mFirst->SetOpen(false);
  EXPECT_FALSE(child->UI_IsOnScreen());
}

}  // namespace
}  // namespace qelui::controls
