/*
 * Checks how a composite measures, places and hides its children, and which control it leads to.
 * The layout test measures first and reads the children's frames afterwards, then compares later
 * widths and positions with that first result.
 */
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/controls/UI_Composite.h>

#include <gtest/gtest.h>

namespace qelvesklumo {
namespace {

using qelcore::utility::MakeRef;
using qelui::controls::UI_StaticText;

auto MakeText(const qelcore::UTF16String& value) {
  auto text = MakeRef<UI_StaticText>();
  text->SetValue(value);
  return text;
}

// Measuring also positions the children, which is why their frames can be read after it without a
// call to place.
int MeasureWidth(UI_Composite& composite) {
  tamrel::extents_t extents;
  composite.measure(extents);
  return extents.width();
}

TEST(Composite, LaysItsVisibleChildrenOutInARow) {
  const auto composite = MakeRef<UI_Composite>();
  const auto first = MakeText(u"First");
  const auto second = MakeText(u"Second");
  // The returned position names this child when it is hidden and shown below.
  const auto position = composite->AddCompositeNodeFacade(first, UI_Composite::Passes::kTwo);
  tamrel::layout_attributes_t right;
  // Only the second child is aligned right, so extra width ends up in front of it.
  right.horizontal().alignment_m = tamrel::align_right;
  composite->AddCompositeNodeFacade(second, UI_Composite::Passes::kOne, right);

  const int width = MeasureWidth(*composite);
  const qelui::RectI32 frame = second->UI_GetLocalRect(/*inParent=*/true);
  EXPECT_EQ(frame.x, first->UI_GetLocalRect(/*inParent=*/true).Right() + UI_Composite::kChildGap);
  EXPECT_EQ(frame.Right(), width);

  composite->SetChildVisible(position, false);
  // A hidden child takes neither its width nor the gap after it, so the second child's width is
  // all that remains.
  EXPECT_EQ(MeasureWidth(*composite), frame.width);
  composite->SetChildVisible(position, true);
  EXPECT_EQ(MeasureWidth(*composite), width);

  const qelui::RectF32 own = composite->UI_GetLocalRectF(/*inParent=*/true);
  tamrel::place_data_t wider;
  // With 50 more than measured, the right-aligned child moves by exactly 50.
  wider.horizontal().length_m = width + 50;
  wider.vertical().length_m = frame.height;
  composite->place(wider);
  EXPECT_EQ(second->UI_GetLocalRect(/*inParent=*/true).x, frame.x + 50);
  // Placing moves the children, but leaves the composite's own frame as it was.
  EXPECT_EQ(composite->UI_GetLocalRectF(/*inParent=*/true), own);
}

TEST(Composite, LeadsToItsInnermostFirstControl) {
  const auto outer = MakeRef<UI_Composite>();
  const auto inner = MakeRef<UI_Composite>();
  const auto text = MakeText(u"Text");
  outer->AddCompositeNodeFacade(inner);
  // The inner composite is still empty, so the search ends at the composite itself.
  EXPECT_EQ(GetNextIfComposite(outer), inner);

  outer->AddCompositeNodeFacade(text);
  // Adding the text here takes it out of the outer composite, which is left with one child.
  inner->AddCompositeNodeFacade(text);
  EXPECT_EQ(outer->ChildCount(), 1U);
  EXPECT_EQ(GetNextIfComposite(outer), text);
  // A control that is no composite leads to itself.
  EXPECT_EQ(GetNextIfComposite(text), text);
}

}  // namespace
}  // namespace qelvesklumo
