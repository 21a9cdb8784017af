#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/library/layout/extents.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

namespace qelvesklumo {

// The text or picture to the left of a control. It is a node of its own, but takes its room out of
// the widget's: the widget's first horizontal guide is where the label ends and the control begins.
class QELVESKLUMO_API WidgetLabel {
 public:
  WidgetLabel() = default;
  explicit WidgetLabel(boost::intrusive_ptr<qelui::controls::UI_StaticText> text);
  explicit WidgetLabel(boost::intrusive_ptr<qelui::controls::UI_StaticImage> image);

  // Each is null if there is no such label.
  qelui::controls::UI_ControlView* GetNode() const;
  qelui::controls::UI_StaticText* GetText() const { return mText.get(); }
  qelui::controls::UI_StaticImage* GetImage() const { return mImage.get(); }

  // Gives the node the size of what it shows now, and leaves it where it is.
  void FitContent() const;

  // Adds the label and `gap` to a control's extents. A text is aligned with the control's baseline,
  // which must be in `extents`.
  void Measure(tamrel::extents_t& extents, int gap);

  // How far from the left of `place` the control begins.
  int GetRoom(const tamrel::place_data_t& place) const;
  // At the left of `place`; with `asGiven` also at a negative position, as its control is.
  void Place(const tamrel::place_data_t& place, bool asGiven = false) const;

 private:
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mText;
  boost::intrusive_ptr<qelui::controls::UI_StaticImage> mImage;

  // As last measured.
  int mGap = 1;
  int mHeight = 0;
  int mBaseline = 0;
};

}  // namespace qelvesklumo
