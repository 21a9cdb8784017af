#pragma once

#include <qelui/controls/UI_HotTextURL.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <string>

namespace qelvesklumo {

// "hot_text_url": a link that opens "url" with the desktop's handler. It shows its name until its
// cell gives it a text; it never sets the cell.
class UI_LumoHotTextURLAdapter final : public UI_LumoValueAdapter<std::string> {
 public:
  explicit UI_LumoHotTextURLAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const std::string& value) override;

  boost::intrusive_ptr<qelui::controls::UI_HotTextURL> mControl;
};

}  // namespace qelvesklumo
