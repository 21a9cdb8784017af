#pragma once

// A tool stack that a host places among its own widgets: a button of a tool palette that stands for
// several tools, of which one is selected and shown. No layout makes one. The host owns the object
// and puts its widget where it likes; the widget is the stack's and goes with it. The host turns
// the button on while the selected tool is the application's (Update) and hears of each selection
// that the user makes: by a press, by a tool's letter anywhere in the application, by Option-click,
// or from the list of all tools, which holding the button down or the secondary button opens. A
// double click runs the selected tool's action through the host's handler. UI thread only; a
// listener or the handler may destroy the object.

#include <qelcore/config/Export.h>
#include <qelui/ui/Connection.h>
#include <qelui/ui/NodeHandle.h>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>
#include <qelvesklumo/library/values/value_types.hpp>

#include <functional>
#include <string>

namespace qelui::utility {
class PainterImageResourceCache;
}

namespace qelvesklumo {

class QELVESKLUMO_API ToolStack {
 public:
  using ActionHandler = std::function<void(tamrel::name_t action, const tamrel::any_regular_t&)>;

  // The pictures are looked up in the toolkit's resource manager as it is now.
  ToolStack();
  ToolStack(const ToolStack&) = delete;
  ToolStack& operator=(const ToolStack&) = delete;
  ~ToolStack();

  // Where the pictures are cached; it must outlive the stack.
  void SetImageResourceCache(const qelui::utility::PainterImageResourceCache* cache);

  // Each item is a dictionary: a string "name", "alt" (the tooltip) and "shortcut_key", an "image"
  // dictionary of the strings "normal" (required), "rollover", "dark_normal" and "dark_rollover",
  // and the "action" name and "value" of a double click. An item without "image" gives no tool.
  // Tools and letters add to those of earlier calls. Answers false, changing nothing, for no
  // items; throws tamrel::bad_cast for an item that is not a dictionary or has no string "normal",
  // keeping the tools of the items before it.
  bool SetMenuItems(const tamrel::array_t& items);

  void SetActionHandler(ActionHandler handler);

  // Calls `listener` after each selection by the user, until the connection is disconnected.
  qelui::ui::Connection NotifyWhenChanged(std::function<void()> listener);

  // The tool that the application has active, by name. The button is on while it is the selected
  // one.
  void Update(const std::string& toolName);
  bool IsOn() const;

  // The name of the selected tool, in UTF-8; empty without tools.
  std::string GetSelectedToolName() const;

  // The button's widget, which the stack owns.
  QWidget* GetPlatformView() const;

  // The toolkit's node of the stack.
  const qelui::ui::UI_NodeSharedPtr& GetNode() const { return mNode; }

 private:
  qelui::ui::UI_NodeSharedPtr mNode;
};

}  // namespace qelvesklumo
