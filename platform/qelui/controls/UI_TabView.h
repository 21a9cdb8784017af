#pragma once

#include <qelui/controls/UI_ControlView.h>

namespace qelui::controls {

// A page of a tab container, or any panel that is shown and hidden as a whole. It draws nothing.
class UI_TabView : public UI_ControlView {
 public:
  UI_TabView() { UI_SetAccessibleRole(ui::AccessibleRole::kGrouping); }

  // The text of the page's tab. Set it before the page is added to a container.
  void SetName(const qelcore::UTF16String& name) {
    mName = name;
    UI_SetAccessibleName(name);
  }
  const qelcore::UTF16String& GetName() const { return mName; }

 private:
  qelcore::UTF16String mName;
};

using UI_TabViewSharedPtr = boost::intrusive_ptr<UI_TabView>;

}  // namespace qelui::controls
