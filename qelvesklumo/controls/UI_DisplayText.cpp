/*
 * Lays out a name and a value as one row whose value column can line up with other rows. measure()
 * has to run first: it stores the name's size, which the vertical pass takes from the value's room
 * and place() uses for the name's height. It also reports the name's width as a guide, and place()
 * starts the value behind the guide it gets back.
 */
#include <qelvesklumo/controls/UI_DisplayText.h>

#include <qelvesklumo/view/widget/LayoutConversion.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>

namespace qelvesklumo::controls {
namespace {

using qelui::controls::UI_StaticText;

tamrel::extents_t Measure(UI_StaticText& text) {
  qelui::ui::LayoutExtents extents;
  text.DoMeasure(extents);
  return Convert(extents);
}

}  // namespace

UI_DisplayText::UI_DisplayText(int spacing)
    : mLabel(new UI_StaticText), mValue(new UI_StaticText), mSpacing(spacing) {
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kGrouping);
  for (const auto& text : {mLabel, mValue}) {
    ChildPushBack(text);
    text->UI_Show(true);
  }
}

void UI_DisplayText::SetName(const qelcore::UTF16String& name) {
  mLabel->SetValue(name);
  UI_SetAccessibleName(name);
}

void UI_DisplayText::SetValue(const qelcore::UTF16String& value) {
  // Decided anew for each value, so a single line after a longer text is truncated again.
  mValue->SetIsMultiline(value.find(u'\n') != value.npos);
  mValue->SetValue(value);
}

void UI_DisplayText::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  UI_ControlView::UI_SetToolTip(text, width);
  mLabel->UI_SetToolTip(text, width);
  mValue->UI_SetToolTip(text, width);
}

void UI_DisplayText::measure(tamrel::extents_t& extents) {
  const tamrel::extents_t label = Measure(*mLabel);
  mLabelSize = {label.width(), label.height()};

  if (mCharacterCount > 0) {
    // Measured as a sample of twice as many zeros, whatever it shows.
    const qelcore::UTF16String shown = mValue->GetValue();
    const auto count =
        static_cast<std::size_t>(std::min(mCharacterCount, tamrel::max_sample_count));
    // A count of 3 measures "000000"; the shown text is put back right after.
    mValue->SetValue(qelcore::UTF16String(2 * count, u'0'));
    extents = Measure(*mValue);
    mValue->SetValue(shown);
  } else {
    extents = Measure(*mValue);
  }
  // A name 40 wide, a spacing of 5 and a value 60 wide make 105. Without a name there is no
  // spacing either.
  extents.width() += GetValueOffset(label.width());
  extents.height() = std::max(label.height(), extents.height()) + 1;
  if (label.width() != 0) extents.horizontal().guide_set_m.push_back(label.width());
}

void UI_DisplayText::measure_vertical(tamrel::extents_t& extents,
                                      const tamrel::place_data_t& placed) {
  qelui::ui::LayoutPlaceData room = Convert(placed);
  // A wrapping value's height depends on its own width, so the name's part of the row is taken off
  // first.
  room.horizontal.length = LimitPixels(placed.width()) - GetValueOffset(mLabelSize.x);
  qelui::ui::LayoutExtents measured = Create(extents);
  mValue->DoMeasureVertical(measured, room);
  extents = Convert(measured);
}

void UI_DisplayText::place(const tamrel::place_data_t& place) {
  DoPlace(Convert(place));

  const tamrel::guide_set_t& guides = place.horizontal().guide_set_m;
  // The guide may be wider than this row's name: with a guide at 70 and a spacing of 5, the value
  // starts at 75. A row that got no guide uses its own name's width.
  const int labelWidth = guides.empty() ? mLabelSize.x : LimitPixels(guides.front());
  const int offset = GetValueOffset(labelWidth);
  mLabel->UI_SetLocalRect({0, 0, labelWidth, mLabelSize.y});
  mValue->UI_SetLocalRect({offset, 0, LimitPixels(place.width()) - offset, place.height()});
}

}  // namespace qelvesklumo::controls
