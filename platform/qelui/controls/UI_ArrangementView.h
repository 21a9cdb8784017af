#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/ui/ListenerList.h>

#include <vector>

namespace qelui::controls {

enum class GroupArrangementType {
  kRow = 0,
  kColumn = 1,
  // A row where one fits the width, else a column.
  kFlipping = 2,
  kHorizontalWrapping = 3,
  kVerticalWrapping = 4,
  // Rows that wrap at the width, as far as it is known; before that, one row.
  kAutoLayout = 5,
};

enum class GroupAlignment { kLeading = 0, kCenter = 1, kTrailing = 2 };

// How a group flows its members: in lines along the direction of its type, each member at its own
// size, `spacing` apart and within the margins; the alignments place the lines in the frame, and
// the members within their lines.
class DynamicGroup {
 public:
  float horizontalSpacing = 0;
  float verticalSpacing = 0;
  float leftMargin = 0;
  float rightMargin = 0;
  float topMargin = 0;
  float bottomMargin = 0;
  GroupAlignment horizontalAlignment = GroupAlignment::kLeading;
  GroupAlignment verticalAlignment = GroupAlignment::kLeading;

  void SetArrangementType(GroupArrangementType type);
  GroupArrangementType GetArrangementType() const { return mType; }

  // While off, the members stay where they are, and nothing is measured.
  void EnableArrangement(bool enabled);
  bool IsArrangementEnabled() const { return mEnabled; }

  // After a change of the settings: the size is measured again, and the members placed.
  void Invalidate() { Rearrange(); }
  // Places the members in the group's frame, if arranging is on.
  virtual void Rearrange() = 0;
  // The least size that shows every member, at the present width or height where the type wraps.
  PointF32 BestSize() const;

 protected:
  ~DynamicGroup() = default;

  struct Line {
    std::size_t first = 0;
    std::size_t count = 0;
    // Along the line and across it.
    float length = 0;
    float thickness = 0;
  };

  // The room between members whatever the spacing says, as for a line between them.
  void SetLeastSpacing(float spacing) { mLeastSpacing = spacing; }
  float GetSpacing(bool horizontal) const;

  virtual std::vector<PointF32> GetMemberSizes() const = 0;
  virtual PointF32 GetFrameSize() const = 0;
  // Where each member goes, in the frame of that size.
  std::vector<RectF32> Arrange(const std::vector<PointF32>& sizes, PointF32 frame) const;
  // Whether the lines run from left to right, for sizes in a frame of that size.
  bool IsHorizontal(const std::vector<PointF32>& sizes, PointF32 frame) const;
  std::vector<Line> BreakLines(const std::vector<PointF32>& sizes, PointF32 frame) const;

 private:
  GroupArrangementType mType = GroupArrangementType::kAutoLayout;
  float mLeastSpacing = 0;
  bool mEnabled = true;
};

// A panel that flows the nodes inside it as its group says, with lines between them if asked.
class UI_ArrangementView : public UI_ControlView, public DynamicGroup {
 public:
  UI_ArrangementView();

  void EnableSeparators(bool enable);
  bool HasSeparators() const { return mSeparators; }

  void Rearrange() override;
  // Once the events in hand have been handled, for children that others have just moved; then
  // tells the listeners of NotifyWhenRearranged, as the best size may have changed.
  void RearrangeLater();
  ui::Connection NotifyWhenRearranged(std::function<void()> listener) {
    return mRearranged.Add(std::move(listener));
  }

  // A child that someone else moves or resizes is put back in its place at once.
  void ChildPushBack(ui::UI_NodeSharedPtr child) override;

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

 protected:
  void UI_SizeChanged(const RectF32& area) override;
  std::vector<PointF32> GetMemberSizes() const override;
  PointF32 GetFrameSize() const override;

 private:
  std::vector<ui::UI_NodeSharedPtr> GetMembers() const;

  ui::ListenerList<> mRearranged;
  bool mSeparators = false;
  bool mRearrangePending = false;
  bool mArranging = false;
};

using UI_ArrangementViewSharedPtr = boost::intrusive_ptr<UI_ArrangementView>;

}  // namespace qelui::controls
