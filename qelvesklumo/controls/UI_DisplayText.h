#pragma once

#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/library/layout/extents.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

namespace qelvesklumo::controls {

// A name and a value, side by side and read-only. The end of the name is a horizontal guide, so the
// values of stacked rows line up.
class UI_DisplayText : public qelui::controls::UI_ControlView {
 public:
  // `spacing` lies between the two texts, if there is a name.
  explicit UI_DisplayText(int spacing);

  void SetName(const qelcore::UTF16String& name);
  // A value of one line is truncated where it does not fit; one with line breaks also wraps.
  void SetValue(const qelcore::UTF16String& value);

  qelui::controls::UI_StaticText& GetNameText() const { return *mLabel; }
  qelui::controls::UI_StaticText& GetValueText() const { return *mValue; }

  // Has measure() reserve the room of twice `count` zeros whatever the value is, so that a changing
  // value does not move the layout. A count below 1 measures the value itself.
  void SetCharacterCount(int count) { mCharacterCount = count; }

  // The other two use the size of the name that measure() found.
  virtual void measure(tamrel::extents_t& extents);
  virtual void measure_vertical(tamrel::extents_t& extents, const tamrel::place_data_t& placed);
  virtual void place(const tamrel::place_data_t& place);

  void UI_SetToolTip(const qelcore::UTF16String& text,
                     int width = qelui::ui::kDefaultToolTipWidth) override;

 private:
  int GetValueOffset(int labelWidth) const { return labelWidth != 0 ? labelWidth + mSpacing : 0; }

  boost::intrusive_ptr<qelui::controls::UI_StaticText> mLabel;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mValue;
  qelui::PointI32 mLabelSize;
  int mSpacing;
  int mCharacterCount = 0;
};

}  // namespace qelvesklumo::controls
