/*
 * Shows how often each of 256 levels occurs, for one named channel or for three or four colour
 * channels together, and lets the user pick a range of levels. SetHistogram turns a dictionary
 * into count vectors; drawing maps each pixel column to a bin, turns counts into bar heights and
 * shades the range over them. Mouse, drag and keys go through SetRange, with mAnchor as the end
 * that the other one moves against. ComputeBarHeights leaves its scale in mLastScaleMax, so the
 * order of calls in DrawSingleChannel matters.
 */
#include <qelvesklumo/controls/UI_Histogram.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_NodeManager.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace qelvesklumo::controls {
namespace {

using qelui::paint::ColorRGBA;
using tamrel::operator""_name;

constexpr tamrel::name_t kRed = "red"_name;
constexpr tamrel::name_t kGreen = "green"_name;
constexpr tamrel::name_t kBlue = "blue"_name;
constexpr tamrel::name_t kCyan = "cyan"_name;
constexpr tamrel::name_t kMagenta = "magenta"_name;
constexpr tamrel::name_t kYellow = "yellow"_name;
constexpr tamrel::name_t kBlack = "black"_name;

// The order here is the bit order of the channel masks: red is bit 0, green bit 1 and blue bit 2,
// and cyan to black are bits 0 to 3. Another order would no longer fit the tables below.
constexpr std::array kRGB{kRed, kGreen, kBlue};
constexpr std::array kCMYK{kCyan, kMagenta, kYellow, kBlack};

// Indexed by the mask of the channels that reach a stretch of a column: entry 5 is red with blue.
// Entries 1, 2 and 4 equal the single colours in NameToColor. Drawing does not use entry 0, since
// at least one channel reaches each stretch.
constexpr std::array<ColorRGBA, 8> kMixedRGB{{{0, 0, 0},
                                              {0.886F, 0.18F, 0.067F},
                                              {0.098F, 1, 0.078F},
                                              {0.492F, 0.59F, 0.073F},
                                              {0.129F, 0.149F, 0.965F},
                                              {0.508F, 0.165F, 0.516F},
                                              {0.114F, 0.575F, 0.522F},
                                              {0.371F, 0.443F, 0.37F}}};
constexpr std::array<ColorRGBA, 16> kMixedCMYK{{{0, 0, 0},
                                                {0, 0.682F, 0.937F},
                                                {0.925F, 0, 0.549F},
                                                {0.316F, 0, 0.931F},
                                                {1, 0.949F, 0},
                                                {0, 0.969F, 0.107F},
                                                {0.963F, 0.171F, 0},
                                                {0.954F, 0, 0.34F},
                                                {0, 0, 0},
                                                {0.234F, 0.405F, 0.469F},
                                                {0.463F, 0.231F, 0.369F},
                                                {0.347F, 0.207F, 0.621F},
                                                {0.5F, 0.487F, 0.25F},
                                                {0.215F, 0.646F, 0.263F},
                                                {0.642F, 0.29F, 0.214F},
                                                {0.716F, 0.179F, 0.37F}}};

template <std::size_t N>
bool HoldsExactly(const tamrel::dictionary_t& histogram,
                  const std::array<tamrel::name_t, N>& keys) {
  return histogram.size() == N &&
         std::all_of(keys.begin(), keys.end(), [&](auto key) { return histogram.contains(key); });
}

// Rounds half away from zero, and saturates.
std::int64_t RoundToInteger(double value) {
  // NaN fails the comparison, so the negation sends it here and it becomes 0. The limit of 9e18
  // lies just under the largest 64-bit value, about 9.22e18, beyond which llround has no defined
  // result.
  if (!(std::fabs(value) < 9e18)) return std::isnan(value) ? 0 : value < 0 ? INT64_MIN : INT64_MAX;
  return std::llround(value);
}

float GetBrightness() { return qelui::ui::Theme::Get()->GetBrightness(); }

// One pixel wide, rows `from` to `to - 1`.
void FillColumn(qelui::paint::SurfaceInterface& surface, int x, int from, int to,
                const ColorRGBA& color) {
  if (to > from) surface.FillRect({float(x), float(from), 1, float(to - from)}, color);
}

}  // namespace

// Follows one drag: the range runs from the press to the pointer, and the release leaves it at the
// bin where the pointer is let go. A cancelled drag keeps the range where it was last put.
class UI_Histogram::HistogramCapture final : public qelui::ui::InputCaptureOf<UI_Histogram> {
 public:
  HistogramCapture(UI_Histogram& histogram, const qelui::ui::MouseEvent& press)
      : InputCaptureOf(histogram, press) {}

 private:
  void OnBegin() override { GetControl().BeginInteractiveChange(); }

  bool OnPointerEvent(const qelui::ui::PointerEvent& event) override {
    using enum qelui::ui::PointerAction;
    UI_Histogram& histogram = GetControl();
    const std::int32_t bin = histogram.GetBinAt(event.position.x);
    switch (event.action) {
      case kRelease: {
        // Keeps the histogram alive until the calls below are done, should a listener release it.
        const auto self = histogram.UI_Retain();
        histogram.mAnchor = bin;
        histogram.SetRange(bin, bin);
        histogram.FinishedUserChange();
        return true;
      }
      case kPress:
        histogram.mAnchor = bin;
        histogram.SetRange(bin, bin);
        histogram.ContinueInteractiveChange(event.modKeys);
        return true;
      case kMove:
        histogram.SetRange(std::min(histogram.mAnchor, bin), std::max(histogram.mAnchor, bin));
        histogram.ContinueInteractiveChange(event.modKeys);
        return true;
      default: return false;
    }
  }

  void OnEnd() override {
    if (!IsCancelled()) GetControl().FinishEdit();
  }
};

UI_Histogram::UI_Histogram() {
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kGraphic);
  SetWantsKeyboardFocus(true);
}

void UI_Histogram::SetHistogram(const tamrel::dictionary_t& histogramSet) {
  const auto takeAll = [&](const auto& keys) {
    mChannels.clear();
    mChannelName = kBlack;
    // Filled in the order of the keys, not of the dictionary, because a channel's index later
    // serves as its bit in the colour mask.
    for (const tamrel::name_t key : keys) {
      mChannels.push_back(GetChannelFromDictionary(histogramSet, key));
    }
  };
  if (HoldsExactly(histogramSet, kRGB)) {
    takeAll(kRGB);
  } else if (HoldsExactly(histogramSet, kCMYK)) {
    takeAll(kCMYK);
  } else {
    QEL_ASSERT(histogramSet.size() == 1);
    mChannels.clear();
    if (histogramSet.empty()) {
      mChannelName = kBlack;
    } else {
      mChannelName = histogramSet.begin()->first;
      mChannels.push_back(ArrayToIntVector(histogramSet.begin()->second));
    }
  }
  UI_Invalidate();
}

void UI_Histogram::SetPreviewActive(bool active) {
  if (active == mPreviewActive) return;
  mPreviewActive = active;
  // The copy is taken only as the preview is switched on, so later calls of SetHistogram change
  // the live bars and leave this one for comparison. Calling again with true does not refresh it.
  // Only a single channel is drawn with its preview.
  if (active && !mChannels.empty()) mPreviewCopy = mChannels.front();
  UI_Invalidate();
}

void UI_Histogram::SetReverseDisplay(bool reverse) {
  if (reverse == mReverseDisplay) return;
  mReverseDisplay = reverse;
  UI_Invalidate();
}

void UI_Histogram::SetFaded(bool faded) {
  if (faded == mFaded) return;
  mFaded = faded;
  UI_Invalidate();
}

void UI_Histogram::SetSelectedRange(std::int32_t first, std::int32_t last) {
  // The ends may come in either order and lie outside the bins: 300 and -5 become 0 and 255.
  // mAnchor is left as it was.
  mRangeStart = std::max(std::min(first, last), 0);
  mRangeEnd = std::min(std::max(first, last), kBinCount - 1);
  UI_Invalidate();
}

// Takes ends that are already in order and within the bins; the callers see to that. It only
// stores the range and redraws, so finishing or reporting the edit is left to them as well.
void UI_Histogram::SetRange(std::int32_t first, std::int32_t last) {
  if (first == mRangeStart && last == mRangeEnd) return;
  mRangeStart = first;
  mRangeEnd = last;
  UI_Invalidate();
}

ColorRGBA UI_Histogram::NameToColor(tamrel::name_t name) {
  if (name == kRed) return {0.886F, 0.18F, 0.067F, 1};
  if (name == kGreen) return {0.098F, 1, 0.078F, 1};
  if (name == kBlue) return {0.129F, 0.149F, 0.965F, 1};
  if (name == kBlack) return {0, 0, 0, 1};
  if (name == kCyan) return {0, 0.682F, 0.937F, 1};
  if (name == kMagenta) return {0.925F, 0, 0.549F, 1};
  if (name == kYellow) return {1, 0.949F, 0, 1};
  QEL_ASSERT(false);
  return qelui::paint::kBlack;
}

ColorRGBA GetMixedDisplayColor(int numChannels, unsigned mask) {
  if (numChannels == 3 && mask < kMixedRGB.size()) return kMixedRGB[mask];
  if (numChannels == 4 && mask < kMixedCMYK.size()) return kMixedCMYK[mask];
  QEL_ASSERT(0);
  return qelui::paint::kBlack;
}

std::vector<std::int32_t> ArrayToIntVector(const tamrel::any_regular_t& value) {
  const auto& array = value.cast<tamrel::array_t>();
  if (array.size() > std::size_t{std::numeric_limits<std::int32_t>::max()}) {
    throw std::overflow_error("numeric positive overflow");
  }
  std::vector<std::int32_t> counts;
  counts.reserve(array.size());
  for (const tamrel::any_regular_t& count : array)
    counts.push_back(count.cast<std::int32_t>());
  return counts;
}

std::vector<std::int32_t> GetChannelFromDictionary(const tamrel::dictionary_t& histogram,
                                                   tamrel::name_t key) {
  return ArrayToIntVector(tamrel::dictionary_get(histogram, key));
}

std::int32_t UI_Histogram::GetBinAt(float x) const {
  const float width = UI_GetLocalRectF(false).width;
  // At a width of 200, x = 100 gives 256 / 200 * 100 = 128. The right edge gives 256 and is held
  // at 255; a point left of the view gives 0, as does a view without width.
  const float bin = width > 0 ? std::trunc(256 / width * x) : 0;
  return bin >= 0 ? static_cast<std::int32_t>(std::min(bin, 255.0F)) : 0;
}

std::int32_t UI_Histogram::GetBinOfColumn(int column, int width) const {
  // The last column is pinned to the far end, which the step could miss: at a width of 128 the
  // step is 2, so column 127 would show bin 254 instead of 255. Column 10 shows bin 20, or 235
  // when reversed.
  if (column == width - 1) return mReverseDisplay ? 0 : kBinCount - 1;
  const float step = width == kBinCount ? 1 : 256.0F / static_cast<float>(width);
  const float position =
      mReverseDisplay ? 255 - step * static_cast<float>(column) : step * static_cast<float>(column);
  return static_cast<std::int32_t>(std::clamp(std::round(position), 0.0F, 255.0F));
}

// Every channel is scaled on its own unless `reference` is given with the total of the channel
// whose scale that is: the scale then grows with the ratio of the two totals. Counts beyond four
// times the mean of the levels that occur are clipped.
std::vector<std::int32_t> UI_Histogram::ComputeBarHeights(const std::vector<std::int32_t>& counts,
                                                          std::int64_t reference,
                                                          std::int64_t* total) const {
  const int height = static_cast<int>(UI_GetLocalRectF(false).height);
  std::int64_t sum = 0, nonzero = 0, maxCount = 0;
  for (const std::int32_t raw : counts) {
    const std::int64_t count = std::max(raw, 0);
    sum += count;
    nonzero += count != 0;
    maxCount = std::max(maxCount, count);
  }
  // Four counts are a coarse histogram, spread over the bins at the end. Any other length is
  // fitted to the bins: missing ones stay empty, and surplus ones count in the sum but get no bar.
  std::vector<std::int32_t> heights(counts.size() == 4 ? 4 : kBinCount, 0);
  std::int64_t scaleMax = maxCount;
  if (nonzero != 0) {
    if (reference != 0 && total && *total != 0) {
      // With a reference scale of 50 for a total of 1000, a channel with a total of 2000 gets the
      // scale 2000 / 1000 * 50 = 100. Bars thus show the share of a level in its channel, and the
      // two can be compared even when their totals differ.
      scaleMax = static_cast<std::int64_t>(double(sum) / double(*total) * double(reference));
    } else {
      // The total is handed out here for the caller to pass back with the next channel. A channel
      // without counts does not get here and leaves it as it was.
      if (total) *total = sum;
      // 255 levels of 10 and one of 1000 sum to 3550, and four times the mean over 256 levels is
      // 55. At a height of 84 the tall one is clipped and the others get 10 / 55 * 84 = 15 rows,
      // where a scale of 1000 would leave them 1.
      scaleMax = std::min(maxCount, RoundToInteger(4.0 * double(sum) / double(nonzero)));
    }
    for (std::size_t i = 0; i < heights.size() && i < counts.size(); ++i) {
      const std::int64_t count = std::max(counts[i], 0);
      if (count == 0) continue;
      // A level that occurs at all gets at least one row, so rare levels stay visible. A scale
      // that came out as 0 causes no division, since any count that gets here exceeds it.
      heights[i] = count > scaleMax
                       ? height
                       : static_cast<std::int32_t>(std::clamp<std::int64_t>(
                             RoundToInteger(double(count) / double(scaleMax) * height), 1, 32767));
    }
  }
  if (heights.size() == 4) {
    // Each of the four heights covers 64 bins: bin 130 takes the one at index 130 / 64 = 2.
    std::vector<std::int32_t> blocks(kBinCount);
    for (int bin = 0; bin < kBinCount; ++bin)
      blocks[bin] = heights[bin / 64];
    heights = std::move(blocks);
  }
  mLastScaleMax = scaleMax;
  return heights;
}

qelui::PointF32 UI_Histogram::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  // At this width there is one column for each bin, so no level is skipped or repeated.
  return {256, 84};
}

void UI_Histogram::UI_Draw(qelui::paint::Painter* painter) const {
  qelui::paint::SurfaceInterface& surface = painter->GetSurface();
  const qelui::paint::SurfaceStateScope saved(surface);
  if (mChannels.size() >= 2) {
    DrawMultipleChannels(surface);
  } else if (mChannels.size() == 1) {
    DrawSingleChannel(surface);
  }
  if (ShouldDrawFocus()) {
    qelui::controls::DrawFocusRing(surface, UI_GetLocalRectF(false),
                                   GetColor(qelui::ui::ColorID::kPlainSelection));
  }
}

void UI_Histogram::DrawSingleChannel(qelui::paint::SurfaceInterface& surface) const {
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  const int width = static_cast<int>(area.width);
  if (width <= 0) return;

  const float brightness = GetBrightness();
  // Black bars would vanish on a dark background: they take the colour of text there.
  ColorRGBA color = mChannelName == kBlack && brightness < 0.5F
                        ? GetColor(qelui::ui::ColorID::kText)
                        : GetChannelColor();
  if (mFaded) {
    // Toward white, or toward the face of a dark palette.
    const ColorRGBA face = qelui::paint::IsDark(GetColor(qelui::ui::ColorID::kContentBackground))
                               ? GetColor(qelui::ui::ColorID::kPlainFaceTop)
                               : qelui::paint::kWhite;
    color = qelui::paint::Mix(color, face, 0.8F);
  }
  const ColorRGBA grey{brightness, brightness, brightness, 1};
  const ColorRGBA previewColor = qelui::paint::Mix(color, grey, 0.7F);
  const ColorRGBA markColor = qelui::paint::Mix(color, grey, 0.5F);

  std::int64_t total = 0;
  // The current counts must come first: this call sets total and mLastScaleMax, which the next one
  // takes as its reference. If the counts are all zero, both are 0 and the preview is scaled on
  // its own.
  const auto current = ComputeBarHeights(mChannels.front(), 0, &total);
  const auto previous = ComputeBarHeights(mPreviewCopy, mLastScaleMax, &total);
  const bool showPrevious = mPreviewActive && !mPreviewCopy.empty();

  const int left = static_cast<int>(area.x);
  const int bottom = static_cast<int>(area.y + area.height);
  for (int column = 0; column < width; ++column) {
    const std::int32_t bin = GetBinOfColumn(column, width);
    const int x = left + column;
    const int now = current[bin];
    const int before = showPrevious ? previous[bin] : 0;
    // The preview lies behind the current bar and its mark on top of both, so a shorter former bar
    // still shows. With bottom at 84, a former height of 30 fills rows 54 to 83 and puts the mark
    // in row 53.
    if (before != 0) FillColumn(surface, x, bottom - before, bottom, previewColor);
    if (now != 0) FillColumn(surface, x, bottom - now, bottom, color);
    if (before != 0 && before != now)
      FillColumn(surface, x, bottom - 1 - before, bottom - before, markColor);
    // With now = 20 and before = 30, the former bar and its mark take up 31 rows. If now is the
    // taller, the mark lies inside the current bar.
    const int covered = before <= now ? now : before + 1;
    DrawSelectedRange(surface, x, bottom, covered, bin);
  }
}

void UI_Histogram::DrawMultipleChannels(qelui::paint::SurfaceInterface& surface) const {
  const int numChannels = static_cast<int>(mChannels.size());
  QEL_ASSERT((numChannels == 3) || (numChannels == 4));
  const qelui::RectF32 area = UI_GetLocalRectF(false);
  const int width = static_cast<int>(area.width);
  if (width <= 0) return;

  std::vector<std::vector<std::int32_t>> heights;
  for (const auto& channel : mChannels)
    heights.push_back(ComputeBarHeights(channel, 0, nullptr));

  const int left = static_cast<int>(area.x);
  const int bottom = static_cast<int>(area.y + area.height);
  const int drawn = std::min(numChannels, 5);
  for (int column = 0; column < width; ++column) {
    const std::int32_t bin = GetBinOfColumn(column, width);
    const int x = left + column;
    // In ascending order, by insertion.
    std::array<int, 5> sorted{};
    for (int c = 0; c < drawn; ++c) {
      int k = c;
      for (; k > 0 && sorted[k - 1] > heights[c][bin]; --k)
        sorted[k] = sorted[k - 1];
      sorted[k] = heights[c][bin];
    }

    // Each stretch takes the colour of the channels that reach it.
    int reached = 0;
    // Red 10, green 30 and blue 20 sort to 10, 20, 30. The lowest 10 rows are reached by all
    // three, mask 7; the next 10 by green and blue, mask 6; the last 10 by green alone, mask 2.
    // Equal heights share one stretch, as the second has no rows left to fill.
    for (int k = 0; k < drawn; ++k) {
      const int level = sorted[k];
      if (level == 0 || level == reached) continue;
      unsigned mask = 0;
      for (int c = 0; c < drawn; ++c)
        mask |= heights[c][bin] >= level ? 1U << c : 0;
      FillColumn(surface, x, bottom - level, bottom - reached,
                 GetMixedDisplayColor(numChannels, mask));
      reached = level;
    }
    DrawSelectedRange(surface, x, bottom, drawn > 0 ? sorted[drawn - 1] : 0, bin);
  }
}

// Shades the bar in the range, and marks the column above it in a grey that stands out from the
// background.
void UI_Histogram::DrawSelectedRange(qelui::paint::SurfaceInterface& surface, int x, int bottom,
                                     int covered, std::int32_t bin) const {
  if (bin < mRangeStart || bin >= mRangeEnd) return;
  const float brightness = GetBrightness();
  const float grey = brightness < 0.5F ? brightness + 0.5F : brightness - 0.5F;
  const int top = static_cast<int>(UI_GetLocalRectF(false).y);
  FillColumn(surface, x, bottom - covered, bottom, {0.5F, 0.5F, 0.5F, 0.7F});
  FillColumn(surface, x, top + 1, bottom - covered, {grey, grey, grey, 1});
}

bool UI_Histogram::UI_DoMouseEvent(qelui::ui::UI_Node*, const qelui::ui::MouseEvent& event) {
  if (IsDisabled()) return false;
  SendHover(event);
  const std::int32_t bin = GetBinAt(event.position.x);
  if (event.IsPrimaryPress()) {
    UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick);
    mAnchor = bin;
    qelui::ui::UI_NodeManager::Get().BeginInputCapture(
        qelcore::utility::MakeRef<HistogramCapture>(*this, event));
    return true;
  }
  // Without the capture test, a drag in progress would also be taken for hovering when it passes
  // over. The result stays false, so the move is not claimed.
  if (event.IsAction(qelui::ui::PointerAction::kMove) &&
      !qelui::ui::UI_NodeManager::Get().HasInputCapture()) {
    // The pointer passing over the histogram marks the bin under it.
    mAnchor = bin;
    SetRange(bin, bin);
    FinishEdit();
  }
  return false;
}

void UI_Histogram::SelectByKey(std::int32_t bin, bool extend) {
  bin = std::clamp(bin, 0, kBinCount - 1);
  if (!extend) mAnchor = bin;
  const std::int32_t first = std::min(mAnchor, bin), last = std::max(mAnchor, bin);
  if (first != mRangeStart || last != mRangeEnd) {
    EditAtOnce({}, [&] { SetRange(first, last); });
  }
}

bool UI_Histogram::UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                                      const qelui::ui::KeyboardEvent& event) {
  using enum qelui::ui::KeyboardCode;
  if (target != this || IsDisabled() || !event.IsKeyDown()) {
    return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
  const bool extend = event.modKeys.Test(qelui::utility::kShiftKey);
  // The end of the range that moves is the one away from where it began.
  const std::int32_t moving = mAnchor == mRangeStart ? mRangeEnd : mRangeStart;
  // Reversed, the higher bins are on the left, so Right has to lower the bin.
  const int toward = mReverseDisplay ? -1 : 1;
  switch (event.code) {
    // With a range of 10 to 20 in normal display, Right selects 21 and Left 9; with Shift and the
    // anchor at 10, they move the upper end to 21 or 19. SelectByKey holds the result within the
    // bins.
    case kRight: SelectByKey((extend ? moving : mRangeEnd) + toward, extend); return true;
    case kLeft: SelectByKey((extend ? moving : mRangeStart) - toward, extend); return true;
    case kHome: SelectByKey(0, extend); return true;
    case kEnd: SelectByKey(kBinCount - 1, extend); return true;
    default: return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
}

}  // namespace qelvesklumo::controls
