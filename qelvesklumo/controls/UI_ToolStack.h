#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelcore/utility/RefCountedObject.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/ui/EventFilterNode.h>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>
#include <qelvesklumo/library/values/value_types.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qelui::paint {
class ImageInterface;
}
namespace qelui::utility {
class PainterImageResourceCache;
class ResourceManager;
}  // namespace qelui::utility

namespace qelvesklumo::controls {

// One tool of a tool stack: its name, tooltip, pictures and shortcut, and what a double click on it
// runs. Immutable once the stack holds it, but for the shortcut that the stack gives it.
class SubTool : public qelcore::utility::RefCountedObject {
 public:
  struct Images {
    std::string normal;
    std::string rollover;
    std::string darkNormal;
    std::string darkRollover;
  };

  SubTool(std::int32_t id, qelcore::UTF16String name, Images images,
          qelcore::UTF16String toolTip = {})
      : mID(id), mName(std::move(name)), mToolTip(std::move(toolTip)), mImages(std::move(images)) {}

  // The position of the item that gave it, counting every item of that call.
  std::int32_t GetID() const { return mID; }
  const qelcore::UTF16String& GetName() const { return mName; }
  const qelcore::UTF16String& GetToolTipString() const { return mToolTip; }
  const Images& GetImages() const { return mImages; }
  // The picture for a state: rollover or not, for a dark theme or not. Falls back to the normal
  // picture of the same theme, and a dark one to the light one.
  const std::string& GetImageName(bool rollover, bool dark) const;

  // Its letter first; empty without one.
  const qelcore::UTF16String& GetShortcutString() const { return mShortcut; }
  void SetShortcutString(qelcore::UTF16String shortcut) { mShortcut = std::move(shortcut); }

  // What a double click passes to the host's action handler; a tool without both runs nothing.
  // "action" is cast to a name only then.
  void SetAction(tamrel::any_regular_t action, tamrel::any_regular_t value) {
    mAction = std::move(action);
    mValue = std::move(value);
  }
  const std::optional<tamrel::any_regular_t>& GetAction() const { return mAction; }
  const std::optional<tamrel::any_regular_t>& GetActionValue() const { return mValue; }

 private:
  std::int32_t mID;
  qelcore::UTF16String mName;
  qelcore::UTF16String mToolTip;
  Images mImages;
  qelcore::UTF16String mShortcut;
  std::optional<tamrel::any_regular_t> mAction;
  std::optional<tamrel::any_regular_t> mValue;
};

using SubToolP = boost::intrusive_ptr<SubTool>;
using ToolIndex = std::int32_t;

// A button of a tool palette that stands for a stack of tools, of which one is selected and shown.
// The host turns it on while the selected tool is the application's (Update), and hears through
// NotifyWhenChanged whenever the user selects: by a press, by a tool's letter anywhere in the
// application, by Option-click (the next tool), or from the flyout of all tools, which holding the
// button down for a quarter of a second or the secondary button opens. A double click runs the
// selected tool's action through the host's handler.
//
// Images are looked up by name in the resource manager of the toolkit, through the cache that the
// host gives, which must outlive the control. Letters stay registered as long as the control lives.
// UI thread only; a listener or the handler may release the control.
class QELVESKLUMO_API UI_ToolStack : public qelui::controls::UI_ControlView {
 public:
  using ActionHandler = std::function<void(tamrel::name_t action, const tamrel::any_regular_t&)>;

  // How long the button must be held before the flyout opens.
  static constexpr float kFlyoutDelay = 0.25F;

  UI_ToolStack();
  ~UI_ToolStack() override;

  void SetImageResourceCache(const qelui::utility::PainterImageResourceCache* inIRC);
  void SetActionHandler(ActionHandler handler) { mActionHandler = std::move(handler); }

  // Each item is a dictionary: a string "name", "alt" (the tooltip) and "shortcut_key", an "image"
  // dictionary of the strings "normal" (required), "rollover", "dark_normal" and "dark_rollover",
  // and the "action" name and "value" of a double click. An item without "image" gives no tool.
  // Tools and letters add to those of earlier calls. Answers false, changing nothing, for no
  // items; throws tamrel::bad_cast for an item that is not a dictionary or has no string "normal",
  // keeping the tools of the items before it.
  bool SetMenuItems(const tamrel::array_t& items);
  const tamrel::array_t& GetMenuItems() const { return mMenuItems; }
  void AddSubTool(SubToolP tool);
  // Registers the first character of `inString`, upper-cased, as the tool's shortcut.
  void AddShortcutKey(const qelcore::UTF16String& inString, const SubToolP& subTool);

  // The tool that the application has active. The button is on while it is the selected one.
  void Update(const std::string& toolName);
  void UpdateToolTip();

  std::int32_t GetSubToolSize() const { return static_cast<std::int32_t>(mSubTools.size()); }
  SubToolP GetSelectedTool() const { return GetTool(GetSelectedToolIndex()); }
  // Null outside the tools.
  SubToolP GetTool(ToolIndex index) const;
  ToolIndex GetSelectedToolIndex() const;
  // The next tool, the last wrapping to the first. Sends nothing.
  void SetNextToolSelected();
  // From the selected tool on, the first whose shortcut begins with `letter`. Sends nothing.
  void SetNextToolSelected(char16_t letter);
  bool IsOn() const { return mOn; }

  // Opens the flyout beside the button, if it is showing and enabled, and runs it. The flyout
  // lists the tools that there were when it first opened, if there were two or more.
  void DoFlyoutMenu();

  // The picture that the button shows in `state`, or null.
  const qelui::paint::ImageInterface* GetButtonImage(qelui::controls::ControlState state) const;

  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                          const qelui::ui::KeyboardEvent& event) override;
  bool UI_DoPreKeyboardEvent(qelui::ui::UI_Node* target,
                             const qelui::ui::KeyboardEvent& event) override;
  // Selects the tool that is shown, as a press does.
  void Trigger(qelui::utility::ModKeys modKeys) override;

 private:
  bool ExtractSubtoolsFromItems(const tamrel::array_t& items);
  // Tells the listeners, and with a press under way starts the delay. Only a press or the keyboard
  // turns the button on; a letter or the flyout leaves that to the host's Update.
  void SendButtonChangedMessage(qelui::utility::ModKeys modKeys);
  void TurnOn();
  // Takes the tools of the flyout, once: tools added later are not in it. False without a
  // resource manager, an image cache or two tools.
  bool BuildFlyoutMenu();
  void FlyoutMenuChanged(int index);
  void RunSelectedAction();
  void SelectionChanged();
  // An image of the resource manager, through the host's cache; null without either.
  const qelui::paint::ImageInterface* FindImage(const std::string& name) const;
  bool HasStack() const { return mSubTools.size() >= 2; }

  tamrel::array_t mMenuItems;
  std::string mCurrentToolName;
  std::vector<SubToolP> mSubTools;
  // The tools that the flyout lists, once it has opened.
  std::vector<SubToolP> mFlyoutTools;
  ToolIndex mSubToolIndex = 0;
  std::set<char16_t> mShortcutKeys;
  const qelui::utility::ResourceManager* mResourceManager;
  const qelui::utility::PainterImageResourceCache* mImageCache = nullptr;
  ActionHandler mActionHandler;
  bool mOn = false;
  // The primary press being handled, while it is.
  const qelui::ui::MouseEvent* mCurrentPress = nullptr;
  bool mFlyoutOpen = false;
  std::unique_ptr<qelui::ui::UI_SuspendToolTips> mSuspendedToolTips;
  qelui::ui::AddAndRemoveKeyboardEventFilterNode mKeyboardFilter{*this};
};

using UI_ToolStackSharedPtr = boost::intrusive_ptr<UI_ToolStack>;

}  // namespace qelvesklumo::controls
