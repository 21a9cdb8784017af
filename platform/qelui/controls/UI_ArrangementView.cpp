/*
 * Lays out the shown children of a panel in rows or columns and draws the lines between them.
 * Sizing, placing and drawing share one path: the members' sizes and the frame go to IsHorizontal,
 * which picks the direction, and to BreakLines, which groups the members; BestSize adds the lines
 * up, Arrange turns them into rectangles, and UI_Draw finds the gaps between those. The layout
 * itself is not stored but computed afresh from the current sizes. Resizes, changed settings and
 * moves of a child's widget lead to Rearrange, and mArranging keeps the moves that it makes itself
 * from starting it again.
 */
#include <qelui/controls/UI_ArrangementView.h>

#include <qelui/paint/Painter.h>
#include <qelui/qt/Peer.h>

#include <QEvent>
#include <QMetaObject>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace qelui::controls {
namespace {

// The room that a separator takes between two members.
constexpr float kSeparatorRoom = 9;

// The length of a size along the lines, or across them.
float Along(PointF32 size, bool horizontal) { return horizontal ? size.x : size.y; }
float Across(PointF32 size, bool horizontal) { return horizontal ? size.y : size.x; }
PointF32 Oriented(float along, float across, bool horizontal) {
  return horizontal ? PointF32{along, across} : PointF32{across, along};
}

// Negative room counts as none, so content larger than its frame starts at the leading edge
// instead of before it. Centring rounds down to whole units: a room of 15 gives 7.
float AlignedOffset(GroupAlignment alignment, float room) {
  room = std::max(room, 0.0F);
  switch (alignment) {
    case GroupAlignment::kCenter: return std::floor(room / 2);
    case GroupAlignment::kTrailing: return room;
    default: return 0;
  }
}

// Tells the view of every move and resize of a child's widget.
class ChildWatch final : public QObject {
 public:
  ChildWatch(QObject& parent, std::function<void()> moved)
      : QObject(&parent), mMoved(std::move(moved)) {}

  // Returning false lets the widget still handle the event; the watch only listens.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) mMoved();
    return false;
  }

 private:
  std::function<void()> mMoved;
};

}  // namespace

void DynamicGroup::SetArrangementType(GroupArrangementType type) {
  if (mType == type) return;
  mType = type;
  Rearrange();
}

// Turning it on places the members at once, which catches up on what happened while it was off.
void DynamicGroup::EnableArrangement(bool enabled) {
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  Rearrange();
}

// With separators on, a spacing of 4 becomes 9, while one of 12 stays as it is.
float DynamicGroup::GetSpacing(bool horizontal) const {
  return std::max(horizontal ? horizontalSpacing : verticalSpacing, mLeastSpacing);
}

// BreakLines, Arrange and UI_Draw each ask this again, so they must pass the same sizes and frame
// to agree on the direction.
bool DynamicGroup::IsHorizontal(const std::vector<PointF32>& sizes, PointF32 frame) const {
  switch (mType) {
    case GroupArrangementType::kColumn:
    case GroupArrangementType::kVerticalWrapping: return false;
    // Three members 50 wide, 10 apart, with margins of 5 on both sides need 10 + 150 + 20 = 180: a
    // frame of 180 keeps the row, one of 179 gives a column. A width of zero or less counts as not
    // yet known and keeps the row.
    case GroupArrangementType::kFlipping: {
      float row = leftMargin + rightMargin;
      for (const PointF32 size : sizes)
        row += size.x;
      // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge count.
      if (!sizes.empty()) row += GetSpacing(true) * static_cast<float>(sizes.size() - 1);
      return frame.x <= 0 || row <= frame.x;
    }
    default: return true;
  }
}

// Fills lines greedily and in order, so each line is a contiguous range of indices into the sizes.
// With a room of 100 and a spacing of 10, lengths 40, 40 and 30 break after the second: 40 + 10 +
// 40 = 90 fits, 90 + 10 + 30 = 130 does not. No sizes give no lines.
std::vector<DynamicGroup::Line> DynamicGroup::BreakLines(const std::vector<PointF32>& sizes,
                                                         PointF32 frame) const {
  const bool horizontal = IsHorizontal(sizes, frame);
  const bool wraps = mType == GroupArrangementType::kHorizontalWrapping ||
                     mType == GroupArrangementType::kVerticalWrapping ||
                     mType == GroupArrangementType::kAutoLayout;
  const float room =
      horizontal ? frame.x - leftMargin - rightMargin : frame.y - topMargin - bottomMargin;
  const float spacing = GetSpacing(horizontal);

  std::vector<Line> lines;
  for (std::size_t i = 0; i != sizes.size(); ++i) {
    const float along = Along(sizes[i], horizontal);
    // The test for an empty list comes first, as there is no last line to look at yet. A member
    // longer than the room still gets a line, and without positive room nothing wraps.
    if (lines.empty() || (wraps && room > 0 && lines.back().length + spacing + along > room)) {
      lines.push_back({.first = i});
    } else {
      // Spacing is added only before a further member, so a line's length has none at its end.
      lines.back().length += spacing;
    }
    Line& line = lines.back();
    ++line.count;
    line.length += along;
    line.thickness = std::max(line.thickness, Across(sizes[i], horizontal));
  }
  return lines;
}

PointF32 DynamicGroup::BestSize() const {
  const std::vector<PointF32> sizes = GetMemberSizes();
  const PointF32 frame = GetFrameSize();
  const bool horizontal = IsHorizontal(sizes, frame);
  const std::vector<Line> lines = BreakLines(sizes, frame);
  float along = 0;
  float across = 0;
  for (const Line& line : lines) {
    along = std::max(along, line.length);
    across += line.thickness;
  }
  if (!lines.empty()) across += GetSpacing(!horizontal) * static_cast<float>(lines.size() - 1);
  return Oriented(along, across, horizontal) +
         PointF32{leftMargin + rightMargin, topMargin + bottomMargin};
}

// The result has one rectangle for each size, at the same index; the sizes themselves are never
// stretched or shrunk.
std::vector<RectF32> DynamicGroup::Arrange(const std::vector<PointF32>& sizes,
                                           PointF32 frame) const {
  const bool horizontal = IsHorizontal(sizes, frame);
  const std::vector<Line> lines = BreakLines(sizes, frame);
  const GroupAlignment alongAlignment = horizontal ? horizontalAlignment : verticalAlignment;
  const GroupAlignment acrossAlignment = horizontal ? verticalAlignment : horizontalAlignment;
  const PointF32 origin{leftMargin, topMargin};
  const PointF32 inner = frame - PointF32{leftMargin + rightMargin, topMargin + bottomMargin};

  // All lines together form one block, which is aligned across the frame as a whole.
  float block = 0;
  for (const Line& line : lines)
    block += line.thickness;
  if (!lines.empty()) block += GetSpacing(!horizontal) * static_cast<float>(lines.size() - 1);

  std::vector<RectF32> frames(sizes.size());
  float across = AlignedOffset(acrossAlignment, Across(inner, horizontal) - block);
  for (const Line& line : lines) {
    float along = AlignedOffset(alongAlignment, Along(inner, horizontal) - line.length);
    for (std::size_t i = line.first; i != line.first + line.count; ++i) {
      const PointF32 size = sizes[i];
      // A member thinner than its line is aligned inside it: 20 in a line of 30, centred, is moved
      // by 5.
      const float within =
          AlignedOffset(acrossAlignment, line.thickness - Across(size, horizontal));
      const PointF32 at = origin + Oriented(along, across + within, horizontal);
      frames[i] = {at.x, at.y, size.x, size.y};
      // The spacing after the last member does no harm, as the next line starts its own position.
      along += Along(size, horizontal) + GetSpacing(horizontal);
    }
    across += line.thickness + GetSpacing(!horizontal);
  }
  return frames;
}

UI_ArrangementView::UI_ArrangementView() { UI_SetAccessibleRole(ui::AccessibleRole::kGrouping); }

// The gaps must be wide enough before the members are placed, so the least spacing is set ahead of
// Rearrange.
void UI_ArrangementView::EnableSeparators(bool enable) {
  SetLeastSpacing(enable ? kSeparatorRoom : 0);
  Restyle(mSeparators, enable);
  Rearrange();
}

// Hidden children are left out, and so take neither room nor a gap.
std::vector<ui::UI_NodeSharedPtr> UI_ArrangementView::GetMembers() const {
  std::vector<ui::UI_NodeSharedPtr> members;
  for (const ui::UI_NodeSharedPtr& child : Children()) {
    if (child->UI_IsShown()) members.push_back(child);
  }
  return members;
}

// Takes the sizes that the members have now, not those they would prefer. The order is that of
// GetMembers, which Rearrange relies on to match frames to members.
std::vector<PointF32> UI_ArrangementView::GetMemberSizes() const {
  std::vector<PointF32> sizes;
  for (const ui::UI_NodeSharedPtr& member : GetMembers()) {
    sizes.push_back(member->UI_GetLocalRectF(/*inParent=*/false).Size());
  }
  return sizes;
}

PointF32 UI_ArrangementView::GetFrameSize() const {
  return UI_GetLocalRectF(/*inParent=*/false).Size();
}

void UI_ArrangementView::ChildPushBack(ui::UI_NodeSharedPtr child) {
  // The widget is read before the child is moved into the base class, after which the pointer must
  // not be used.
  QWidget* widget = child ? child->UI_GetPlatformView() : nullptr;
  UI_ControlView::ChildPushBack(std::move(child));
  if (!widget) return;
  // The peer's context owns the watch, whose callback uses this view. Moves made by Rearrange
  // itself are skipped.
  widget->installEventFilter(new ChildWatch(qt::PeerBase::Of(*this).Context(), [this] {
    if (!mArranging) Rearrange();
  }));
}

// The members are held by shared pointers for the whole loop, so a node stays alive while it is
// being placed. The rollback resets mArranging on each way out.
void UI_ArrangementView::Rearrange() {
  if (!IsArrangementEnabled() || mArranging) return;
  const QScopedValueRollback arranging(mArranging, true);
  const std::vector<ui::UI_NodeSharedPtr> members = GetMembers();
  const std::vector<RectF32> frames = Arrange(GetMemberSizes(), GetFrameSize());
  for (std::size_t i = 0; i != members.size(); ++i)
    members[i]->UI_SetLocalRectF(frames[i]);
  UI_Invalidate();
}

void UI_ArrangementView::RearrangeLater() {
  // Calls that come before the queued task has run share that one task.
  if (std::exchange(mRearrangePending, true)) return;
  // The task goes with the peer's context, and so never outlives the view.
  QMetaObject::invokeMethod(
      &qt::PeerBase::Of(*this).Context(),
      [this] {
        // The flag is cleared before the work, so that a request made by a listener queues a new
        // pass instead of being lost.
        mRearrangePending = false;
        // A listener may drop its reference to the view, so one is held until Notify has returned.
        const ui::UI_NodeSharedPtr keep = UI_Retain();
        Rearrange();
        mRearranged.Notify();
      },
      Qt::QueuedConnection);
}

PointF32 UI_ArrangementView::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return BestSize();
}

void UI_ArrangementView::UI_SizeChanged(const RectF32& /*area*/) { Rearrange(); }

// The layout is computed again here, so the separators follow the same breaks as the members. They
// stand only between neighbours in one line, not between lines.
void UI_ArrangementView::UI_Draw(paint::Painter* painter) const {
  if (!mSeparators) return;
  const std::vector<PointF32> sizes = GetMemberSizes();
  const PointF32 frame = GetFrameSize();
  const bool horizontal = IsHorizontal(sizes, frame);
  const std::vector<RectF32> frames = Arrange(sizes, frame);
  const paint::ColorRGBA color = GetColor(ui::ColorID::kBorder);
  for (const Line& line : BreakLines(sizes, frame)) {
    for (std::size_t i = line.first + 1; i < line.first + line.count; ++i) {
      const RectF32& before = frames[i - 1];
      const RectF32& member = frames[i];
      // The separator is one unit thick in the middle of the gap: a member ending at 50 and the
      // next starting at 59 put it at floor(54.5) = 54.
      const RectF32 separator =
          horizontal ? RectF32{std::floor((before.Right() + member.x) / 2), member.y, 1,
                               std::max(before.height, member.height)}
                     : RectF32{member.x, std::floor((before.Bottom() + member.y) / 2),
                               std::max(before.width, member.width), 1};
      painter->GetSurface().FillRect(separator, color);
    }
  }
}

}  // namespace qelui::controls
