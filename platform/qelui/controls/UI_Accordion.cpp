/*
 * Folds and stacks labelled sections: a click or key reaches Toggle, which flips mOpen through
 * SetOpen and then sends the change messages. SetOpen goes on to ContentSizeChanged, which has the
 * parent accordion lay out its sections and queue a notice of the new size. Heights come from
 * below: a section adds header and padding to what its size function returns, and the accordion
 * adds up the sections. A section whose parent is no accordion still opens and closes, but places
 * only its own content.
 */
#include <qelui/controls/UI_Accordion.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Font.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Peer.h>

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// Between the triangle and the label, and before the triangle.
constexpr float kHeaderGap = 4;

paint::FontP HeaderFont(const UI_ControlView& control) {
  const ui::TextSizeID id = UI_ControlView::DefaultTextSizeId();
  const ui::Theme& theme = control.UI_GetCurrentTheme();
  return paint::FontP(theme.GetFontName(id), u"Bold", theme.GetFontSize(id));
}

}  // namespace

UI_AccordionSection::UI_AccordionSection(bool open)
    : mContent(qelcore::utility::MakeRef<ui::UI_SubView>()), mOpen(open) {
  UI_SetAccessibleRole(ui::AccessibleRole::kButton);
  SetWantsKeyboardFocus(true);
  // Calls the base version by name, because this class's own ChildPushBack forwards to mContent
  // and would put the content view into itself.
  UI_Container::ChildPushBack(mContent);
  mContent->UI_Show(open);
}

// A line height of 17.2 rounds up to 18 and, if the triangle is no taller, gives 18 + 8 = 26
// before the growth for the size variation.
float UI_AccordionSection::GetHeaderHeight() const {
  const float text = std::ceil(HeaderFont(*this).GetLineHeight());
  return std::max<float>(text, GlyphImage::kSide) + 2 * kHeaderGap +
         GetSizeGrowth(GetDesiredSizeVariation());
}

// The three gaps stand before the triangle, before the label and after it. UI_Draw leaves the same
// ones, so at this width the label gets exactly its measured room.
float UI_AccordionSection::GetHeaderWidth() const {
  return GlyphImage::kSide + 3 * kHeaderGap + std::ceil(HeaderFont(*this).GetWidth(mLabel));
}

void UI_AccordionSection::SetLabel(qelcore::UTF16String label) {
  // Must come before the move below, after which the content of label can no longer be relied on.
  UI_SetAccessibleName(label);
  Restyle(mLabel, std::move(label));
}

void UI_AccordionSection::SetOpen(bool open) {
  if (mOpen == open) return;
  mOpen = open;
  UI_Invalidate();
  ContentSizeChanged();
}

void UI_AccordionSection::ContentSizeChanged() {
  if (auto* accordion = dynamic_cast<UI_AccordionView*>(UI_GetParentNode())) {
    accordion->UpdateLayout();
    accordion->ContentResized();
  } else {
    PlaceContent();
  }
}

void UI_AccordionSection::SetGetContentViewSizeFunction(ContentSizeFunction function) {
  mContentSize = std::move(function);
  PlaceContent();
}

PointF32 UI_AccordionSection::GetContentSize() const {
  return mContentSize ? mContentSize() : PointF32{};
}

// With a header of 26 and content 100 high, an open section takes 26 + 4 + 100 + 8 = 138, a closed
// one 26.
float UI_AccordionSection::GetHeight() const {
  const ContentPadding padding = GetDefaultContentPadding();
  const float header = GetHeaderHeight();
  return mOpen ? header + padding.top + GetContentSize().y + padding.bottom : header;
}

void UI_AccordionSection::PlaceContent() {
  const ContentPadding padding = GetDefaultContentPadding();
  const PointF32 size = GetContentSize();
  mContent->UI_SetLocalRectF({padding.left, GetHeaderHeight() + padding.top, size.x, size.y});
  mContent->UI_Show(mOpen);
}

void UI_AccordionSection::ChildPushBack(ui::UI_NodeSharedPtr child) {
  mContent->ChildPushBack(std::move(child));
}

void UI_AccordionSection::Toggle(utility::ModKeys modKeys) {
  SetOpen(!mOpen);
  // A listener may drop the last reference to the section, which is still needed below to look up
  // the parent. The new state is already set and laid out when the listeners run.
  const ui::UI_NodeSharedPtr keep = UI_Retain();
  SendValueChangedMessage(modKeys);
  if (auto* accordion = dynamic_cast<UI_AccordionView*>(UI_GetParentNode())) {
    accordion->SendValueChangedMessage(modKeys);
  }
}

void UI_AccordionSection::Trigger(utility::ModKeys modKeys) {
  UI_GainKeyboardFocus(ui::FocusReason::kProgram);
  Toggle(modKeys);
}

bool UI_AccordionSection::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target == this && event.IsPrimaryPress() && event.GetPosition().y < GetHeaderHeight()) {
    UI_GainKeyboardFocus(ui::FocusReason::kClick);
    Toggle(event.GetModKey());
    return true;
  }
  return UI_ControlView::UI_DoMouseEvent(target, event);
}

bool UI_AccordionSection::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  if (target != this || !event.IsKeyDown())
    return UI_ControlView::UI_DoKeyboardEvent(target, event);
  using ui::KeyboardCode;
  const bool toggles = event.code == KeyboardCode::kSpace || event.IsReturnOrEnter() ||
                       (event.code == KeyboardCode::kRight && !mOpen) ||
                       (event.code == KeyboardCode::kLeft && mOpen);
  if (!toggles) return UI_ControlView::UI_DoKeyboardEvent(target, event);
  // Repeats of a held Space or Return are consumed without toggling, or the section would flap
  // open and shut.
  if (!event.IsRepeat()) Toggle(event.modKeys);
  return true;
}

void UI_AccordionSection::UI_Draw(paint::Painter* painter) const {
  paint::SurfaceInterface& surface = painter->GetSurface();
  const float width = UI_GetLocalRectF(/*inParent=*/false).width;
  const RectF32 header{0, 0, width, GetHeaderHeight()};
  const paint::ColorRGBA text = GetLabelColor(*this);

  mTriangle.Set(mOpen ? ButtonGlyph::kTriangleOpen : ButtonGlyph::kTriangleClosed, text);
  const float side = GlyphImage::kSide;
  const RectF32 triangle{kHeaderGap, std::floor((header.height - side) / 2), side, side};
  surface.DrawImage(mTriangle, triangle);

  const paint::FontP font = HeaderFont(*this);
  const RectF32 label{triangle.Right() + kHeaderGap, 0,
                      std::max(0.0F, width - triangle.Right() - 2 * kHeaderGap), header.height};
  DrawTextLine(surface, font, {.text = mLabel, .color = text}, label, GetFontBaseline(font, label));
  if (ShouldDrawFocus()) {
    DrawFocusRing(surface, header, GetColor(ui::ColorID::kHighlight));
  }
}

UI_AccordionView::UI_AccordionView() { UI_SetAccessibleRole(ui::AccessibleRole::kGrouping); }

// Children that are not sections are skipped. The returned references keep the sections alive
// while a caller walks the list.
std::vector<UI_AccordionSectionSharedPtr> UI_AccordionView::GetSections() const {
  std::vector<UI_AccordionSectionSharedPtr> sections;
  for (const ui::UI_NodeSharedPtr& child : Children()) {
    if (auto* section = dynamic_cast<UI_AccordionSection*>(child.get())) {
      sections.emplace_back(section);
    }
  }
  return sections;
}

void UI_AccordionView::UpdateLayout() {
  const float width = UI_GetLocalRectF(/*inParent=*/false).width;
  float top = 0;
  for (const UI_AccordionSectionSharedPtr& section : GetSections()) {
    const float height = section->GetHeight();
    section->UI_SetLocalRectF({0, top, width, height});
    section->PlaceContent();
    top += height;
  }
  UI_Invalidate();
}

void UI_AccordionView::ContentResized() {
  if (std::exchange(mResizePending, true)) return;
  // The task goes with the peer's context, and so never outlives the accordion.
  QMetaObject::invokeMethod(
      &qt::PeerBase::Of(*this).Context(),
      [this] {
        // Cleared before the listeners run, so that a size change made by one of them queues a
        // fresh notice instead of being swallowed.
        mResizePending = false;
        // A listener may release the accordion while Notify is still at work on its member.
        const ui::UI_NodeSharedPtr keep = UI_Retain();
        mContentResized.Notify();
      },
      Qt::QueuedConnection);
}

PointF32 UI_AccordionView::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const ContentPadding padding = UI_AccordionSection::GetDefaultContentPadding();
  PointF32 size;
  for (const UI_AccordionSectionSharedPtr& section : GetSections()) {
    // Closed sections count towards the width but add only their header to the height, so opening
    // one does not by itself change the preferred width.
    const float content = section->GetContentSize().x + padding.left + padding.right;
    size.x = std::max({size.x, content, section->GetHeaderWidth()});
    size.y += section->GetHeight();
  }
  return size;
}

void UI_AccordionView::UI_SizeChanged(const RectF32& /*area*/) { UpdateLayout(); }

void UI_AccordionView::UI_Draw(paint::Painter* painter) const {
  if (mQuiet) return;
  paint::SurfaceInterface& surface = painter->GetSurface();
  const float width = UI_GetLocalRectF(/*inParent=*/false).width;
  const paint::ColorRGBA line = GetColor(ui::ColorID::kBorder);
  bool first = true;
  for (const UI_AccordionSectionSharedPtr& section : GetSections()) {
    // The exchange yields true only for the first section, so the lines lie on the top edges of
    // the later ones and none is drawn above the column.
    if (!std::exchange(first, false)) {
      surface.FillRect({0, section->UI_GetLocalRectF(/*inParent=*/true).y, width, 1}, line);
    }
  }
}

}  // namespace qelui::controls
