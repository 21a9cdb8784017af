#pragma once

#include <qelui/controls/UI_Accordion.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <string>

namespace qelvesklumo {

// "accordion_view": a column of "accordion_section"s, which the user opens and closes. It takes the
// size of its sections, and lays the view out again when one opens or closes.
class UI_LumoAccordionViewAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = std::string;

  explicit UI_LumoAccordionViewAdapter(const WidgetRequest& request);

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

  // The bound text is kept, and shown nowhere.
  void display(const std::string& text);
  void monitor(tamrel::setter_t<std::string> setter) { mSetter = std::move(setter); }
  void enable(bool enabled);

 private:
  void SectionToggled();
  // Lays the view out again if the accordion no longer has the size that it last measured.
  void ContentResized();

  std::string mText;
  tamrel::setter_t<std::string> mSetter;
  qelui::controls::UI_AccordionViewSharedPtr mAccordionView;
  qelui::PointF32 mMeasuredSize;
};

// "accordion_section": a header with its "name", and below it, while open, its widgets. Several
// widgets need a column around them, as they would otherwise lie over one another.
class UI_LumoAccordionSectionAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = std::string;

  explicit UI_LumoAccordionSectionAdapter(const WidgetRequest& request);

  // The section asks for no room: its widgets do.
  void measure(tamrel::extents_t& extents);
  // Takes the placed size as that of the content.
  void place(const tamrel::place_data_t& place);

  void display(const std::string& text);
  void monitor(tamrel::setter_t<std::string> setter) { mSetter = std::move(setter); }
  void enable(bool enabled);

 private:
  std::string mText;
  tamrel::setter_t<std::string> mSetter;
  qelui::controls::UI_AccordionSectionSharedPtr mAccordionSection;
  qelui::PointF32 mContentSize;
};

WidgetNode QEL_AccordionViewAdapterFactory(const WidgetRequest& request);
ParameterList QEL_AccordionViewParameters();
WidgetNode QEL_AccordionSectionAdapterFactory(const WidgetRequest& request);
ParameterList QEL_AccordionSectionParameters();

}  // namespace qelvesklumo
