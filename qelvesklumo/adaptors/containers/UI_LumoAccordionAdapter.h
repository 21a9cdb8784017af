#pragma once

#include <qelui/controls/UI_Accordion.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <string>

namespace qelvesklumo {

// The base of both adapters: the bound text is kept and shown nowhere, the cell never set, and the
// enabled state reaches no control.
class UI_LumoAccordionPartAdapter : public UI_LumoValueAdapter<std::string> {
 protected:
  using UI_LumoValueAdapter::UI_LumoValueAdapter;

 private:
  void Show(const std::string& /*text*/) override {}
};

// "accordion_view": a column of "accordion_section"s, which the user opens and closes. It takes the
// size of its sections, and lays the view out again when one opens or closes.
class UI_LumoAccordionViewAdapter final : public UI_LumoAccordionPartAdapter {
 public:
  explicit UI_LumoAccordionViewAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

  void enable(bool enabled);

 private:
  qelui::PointF32 GetRoundedPreferredSize() const;
  void SectionToggled();
  // Lays the view out again if the accordion no longer has the size that it last measured.
  void ContentResized();

  qelui::controls::UI_AccordionViewSharedPtr mAccordionView;
  qelui::PointF32 mMeasuredSize;
};

// "accordion_section": a header with its "name", and below it, while open, its widgets. Several
// widgets need a column around them, as they would otherwise lie over one another.
class UI_LumoAccordionSectionAdapter final : public UI_LumoAccordionPartAdapter {
 public:
  explicit UI_LumoAccordionSectionAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // The section asks for no room: its widgets do.
  void measure(tamrel::extents_t& extents);
  // Takes the placed size as that of the content.
  void place(const tamrel::place_data_t& place);

  void enable(bool enabled);

 private:
  qelui::controls::UI_AccordionSectionSharedPtr mAccordionSection;
  qelui::PointF32 mContentSize;
};

}  // namespace qelvesklumo
