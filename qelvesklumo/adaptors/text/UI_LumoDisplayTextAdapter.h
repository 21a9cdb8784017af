#pragma once

#include <qelvesklumo/controls/UI_DisplayText.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <string>

namespace qelvesklumo {

// "display_text": a name, and beside it a text that the user cannot edit.
class UI_LumoDisplayTextAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = std::string;

  // Shows the "value", or binds the cell that it names.
  explicit UI_LumoDisplayTextAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // Shows `text`, in which "^r" breaks the line, and lays the whole view out again.
  void display(const std::string& text);

  void measure(tamrel::extents_t& extents) { mDisplayText->measure(extents); }
  void measure_vertical(tamrel::extents_t& extents, const tamrel::place_data_t& placed) {
    mDisplayText->measure_vertical(extents, placed);
  }
  void place(const tamrel::place_data_t& place) { mDisplayText->place(place); }

 private:
  void ShowValueParameter(const DeclaredRequest& request);
  void SetDynamicName(const any_regular_t& value) override;

  boost::intrusive_ptr<controls::UI_DisplayText> mDisplayText;
};

}  // namespace qelvesklumo
