#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Font.h>
#include <qelui/paint/Surface.h>

#include <functional>

namespace qelui::controls {

// Whether a group is set off by a line along its top, or by an outline all around.
enum class OutlineBoxEnclosureFormat { kDivider = 0, kFrame = 1 };

// From the edges of a box to its outline.
struct OutlineBoxInsets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  friend bool operator==(const OutlineBoxInsets&, const OutlineBoxInsets&) = default;
};

// Shows that its children belong together, and what they are called. The heading is the label and
// whatever child the box has been told to make way for. The top line breaks off around it; but with
// skins of generation 7 or later a frame begins below it.
class UI_OutlineBox : public UI_ControlView {
 public:
  // A frame along the edges, without a heading.
  UI_OutlineBox();

  void SetEnclosureFormat(OutlineBoxEnclosureFormat format);
  OutlineBoxEnclosureFormat GetEnclosureFormat() const { return mFormat; }
  void SetInsets(const OutlineBoxInsets& insets);

  // The label also names the box to screen readers, even while a child shows it in its stead.
  void SetSectionLabel(const qelcore::UTF16String& label);
  const qelcore::UTF16String& GetSectionLabel() const { return mLabel; }
  void SetDrawsSectionLabel(bool draws);
  bool DrawsSectionLabel() const { return mDrawsLabel && !mLabel.empty(); }

  // Where the label begins, at half its height. By default that is on the top line, a little way
  // in.
  void SetLabelOffset(PointF32 offset);

  // The place of a child in the heading. Nothing is drawn there; a label that would be follows it.
  void SetLocalClipRect(const RectF32& rect);

  // A child that heads the box, `size` large, which `place` puts at a frame within the box. With
  // skins of generation 7 or later the box places it itself, in its top left corner, whenever the
  // box is placed, and keeps that frame clear; the label follows it after a small gap. Older skins
  // leave it to its maker.
  using HeadingPlacer = std::function<void(const RectF32& frame)>;
  void SetHeading(PointF32 size, HeadingPlacer place);
  // The room that the heading's child and the label after it take along the top line, with skins
  // of generation 7 or later: what the box must be wide enough for to show the whole label.
  float GetHeadingWidth() const;

  void UI_SetLocalRectF(const RectF32& frame) override;
  void UI_Draw(paint::Painter* painter) const override;

 private:
  RectF32 GetOutlineRect() const;
  RectF32 GetLabelRect(const paint::FontP& font) const;
  void DrawOutline(QPainter& painter, const RectF32& label) const;

  OutlineBoxEnclosureFormat mFormat = OutlineBoxEnclosureFormat::kFrame;
  OutlineBoxInsets mInsets;
  qelcore::UTF16String mLabel;
  std::optional<PointF32> mLabelOffset;
  RectF32 mClipRect;
  bool mDrawsLabel = true;
  PointF32 mHeadingSize;
  HeadingPlacer mPlaceHeading;
};

}  // namespace qelui::controls
