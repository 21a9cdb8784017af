#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/paint/Surface.h>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/value_types.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace qelvesklumo::controls {

// The level histogram of a picture: the counts of the levels 0 to 255 of one channel, of the red,
// green and blue channels, or of the four inks, as bars from the bottom. Bars reach at most four
// times the mean of the levels that occur, and every level that occurs shows at least a pixel.
// With several channels, each stretch of a column takes the mixed colour of the channels whose bar
// reaches it. While a preview is active, a single channel is drawn over its counts from when the
// preview began.
//
// A drag selects the levels from the press to the pointer; the release leaves the single level
// under it, and so does a plain move. With the focus, Left and Right move a single selected level,
// with Shift they stretch the range from where it began, and Home and End go to either end. Each
// step is reported as an interactive change.
class UI_Histogram : public qelui::controls::UI_InteractiveControlView {
 public:
  static constexpr int kBinCount = 256;

  UI_Histogram();

  // The channels are the dictionary's arrays of counts, each count taken toward zero; a negative
  // count counts as none. "red", "green" and "blue" alone, or "cyan", "magenta", "yellow" and
  // "black" alone, are shown together; otherwise the first entry is shown by itself. A value that
  // is no array of numbers throws bad_cast.
  void SetHistogram(const tamrel::dictionary_t& histogram);
  const std::vector<std::vector<std::int32_t>>& GetChannels() const { return mChannels; }
  tamrel::name_t GetChannelName() const { return mChannelName; }

  // Switching it on keeps the counts of the first channel as they are.
  void SetPreviewActive(bool active);
  bool IsPreviewActive() const { return mPreviewActive; }
  // Levels from 255 at the left to 0 at the right.
  void SetReverseDisplay(bool reverse);
  bool IsReverseDisplay() const { return mReverseDisplay; }
  // The channel's colour blended most of the way to the field's, for a histogram behind other
  // drawing.
  void SetFaded(bool faded);

  // The levels from `first` up to but not including `last`, in either order, within 0 to 255.
  void SetSelectedRange(std::int32_t first, std::int32_t last);
  std::pair<std::int32_t, std::int32_t> GetSelectedRange() const {
    return {mRangeStart, mRangeEnd};
  }

  static qelui::paint::ColorRGBA NameToColor(tamrel::name_t name);
  qelui::paint::ColorRGBA GetChannelColor() const { return NameToColor(mChannelName); }

  // The level under the pointer at `x`; the left edge is 0 also when reversed.
  std::int32_t GetBinAt(float x) const;
  // The height in pixels of each level's bar. `reference` and `total` let a second channel share
  // the scale of a first: see ComputeBarHeights in the source.
  std::vector<std::int32_t> ComputeBarHeights(const std::vector<std::int32_t>& counts,
                                              std::int64_t reference, std::int64_t* total) const;

  void DrawHistogram(qelui::paint::Painter* painter) const { UI_Draw(painter); }

  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                          const qelui::ui::KeyboardEvent& event) override;

 private:
  class HistogramCapture;

  // The level that column `column` of `width` shows.
  std::int32_t GetBinOfColumn(int column, int width) const;
  void DrawSingleChannel(qelui::paint::SurfaceInterface& surface) const;
  void DrawMultipleChannels(qelui::paint::SurfaceInterface& surface) const;
  void DrawSelectedRange(qelui::paint::SurfaceInterface& surface, int x, int bottom, int covered,
                         std::int32_t bin) const;
  // Sets the range as the user chose it, without limiting it.
  void SetRange(std::int32_t first, std::int32_t last);
  void SelectByKey(std::int32_t bin, bool extend);

  std::int32_t mAnchor = 0;
  std::vector<std::vector<std::int32_t>> mChannels;
  std::vector<std::int32_t> mPreviewCopy;
  bool mPreviewActive = false;
  bool mReverseDisplay = false;
  bool mFaded = false;
  mutable std::int64_t mLastScaleMax = 0;
  std::int32_t mRangeStart = 0;
  std::int32_t mRangeEnd = 0;
  tamrel::name_t mChannelName;
};

using UI_HistogramSharedPtr = boost::intrusive_ptr<UI_Histogram>;

// The colour of a band of a column that the channels in `mask` reach, for three or four channels.
qelui::paint::ColorRGBA GetMixedDisplayColor(int numChannels, unsigned mask);

// The counts of an array of numbers, each taken toward zero. Anything else throws bad_cast.
std::vector<std::int32_t> ArrayToIntVector(const tamrel::any_regular_t& value);
std::vector<std::int32_t> GetChannelFromDictionary(const tamrel::dictionary_t& histogram,
                                                   tamrel::name_t key);

}  // namespace qelvesklumo::controls
