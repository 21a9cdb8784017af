/*
 * Sizes and places the text or picture beside a control. Measure widens the control's extents and
 * keeps the gap, height and baseline that Place later works with, so it has to run first and again
 * when the content changes. FitContent stands apart from both and uses only the node's present
 * content.
 */
#include <qelvesklumo/view/widget/WidgetLabel.h>

#include <qelvesklumo/view/widget/Measuring.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {
namespace {

using qelcore::geom::ToFloat;
using qelcore::geom::ToPixels;
using qelui::RectF32;

constexpr float kMinimumTextWidth = 10;
constexpr float kUnmeasuredTextHeight = 14;
constexpr float kLineLeading = 2;

}  // namespace

WidgetLabel::WidgetLabel(boost::intrusive_ptr<qelui::controls::UI_StaticText> text)
    : mText(std::move(text)) {}

WidgetLabel::WidgetLabel(boost::intrusive_ptr<qelui::controls::UI_StaticImage> image)
    : mImage(std::move(image)) {}

qelui::controls::UI_ControlView* WidgetLabel::GetNode() const {
  if (mText) return mText.get();
  return mImage.get();
}

void WidgetLabel::FitContent() const {
  RectF32 frame = GetNode()->UI_GetLocalRectF(true);
  if (mText) {
    // Rounded up and at least 10 wide: a text of 23.4 gets 24, one of 3.2 gets 10.
    frame.width = std::max(std::ceil(mText->GetTextWidth()), kMinimumTextWidth);
    frame.height = kUnmeasuredTextHeight;
  } else {
    const RectF32 image = ToFloat(mImage->GetImageRect());
    frame.width = image.width;
    frame.height = image.height;
  }
  GetNode()->UI_SetLocalRectF(frame);
}

void WidgetLabel::Measure(tamrel::extents_t& extents, int gap) {
  mGap = gap;
  int width = gap;
  if (mText) {
    const qelui::paint::FontP font = mText->GetFont();
    width += CeilToPixels(mText->GetTextWidth());
    mHeight = ToPixels(font.GetAscent() + font.GetDescent() + kLineLeading);
    mBaseline = CeilToPixels(mText->UI_GetBaseline(static_cast<float>(mHeight)).value_or(0));
    AlignSlices(extents.vertical(), {.length_m = mHeight, .guide_set_m = {mBaseline}});
  } else {
    const qelui::RectI32 image = mImage->GetImageRect();
    width += image.width;
    mHeight = image.height;
  }
  extents.width() += width;
  // GetRoom takes the front guide for a text, so this one has to come first. A text 38 wide with a
  // gap of 4 puts it at 42.
  extents.horizontal().guide_set_m.push_back(width);
}

int WidgetLabel::GetRoom(const tamrel::place_data_t& place) const {
  if (mImage) return mImage->GetImageRect().width + mGap;
  const tamrel::guide_set_t& guides = place.horizontal().guide_set_m;
  return mText && !guides.empty() ? guides.front() : 0;
}

void WidgetLabel::Place(const tamrel::place_data_t& place, bool asGiven) const {
  const tamrel::guide_set_t& baselines = place.vertical().guide_set_m;
  const int room = GetRoom(place);
  // Without a label the room is 0, which also keeps the null node from being used below. A text
  // without guides stays where it was.
  if (room == 0 || (mText && baselines.empty())) return;

  RectF32 frame = GetPlacedRect(place);
  if (asGiven) {
    frame.x = static_cast<float>(place.left());
    frame.y = static_cast<float>(place.top());
  }
  const auto height = static_cast<float>(mHeight);
  // A text moves down until its baseline meets the place's: 20 against its own 12 gives 8. A
  // picture is centred on whole pixels: 16 high in 21 gives 2.
  frame.y += mText ? static_cast<float>(baselines.front()) - static_cast<float>(mBaseline)
                   : std::trunc((frame.height - height) / 2);
  frame.width = static_cast<float>(room) - static_cast<float>(mGap);
  frame.height = height;
  GetNode()->UI_SetLocalRectF(frame);
}

}  // namespace qelvesklumo
