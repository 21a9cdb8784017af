#include <qelvesklumo/controls/ToolStack.h>

#include <qelcore/string/Strings.h>
#include <qelcore/utility/StrictCast.h>
#include <qelvesklumo/controls/UI_ToolStack.h>

namespace qelvesklumo {
namespace {

controls::UI_ToolStack& Stack(const qelui::ui::UI_NodeSharedPtr& node) {
  return qelcore::utility::StrictCast<controls::UI_ToolStack>(node.get());
}

}  // namespace

ToolStack::ToolStack() : mNode(new controls::UI_ToolStack) {}

ToolStack::~ToolStack() = default;

void ToolStack::SetImageResourceCache(const qelui::utility::PainterImageResourceCache* cache) {
  Stack(mNode).SetImageResourceCache(cache);
}

bool ToolStack::SetMenuItems(const tamrel::array_t& items) {
  return Stack(mNode).SetMenuItems(items);
}

void ToolStack::SetActionHandler(ActionHandler handler) {
  Stack(mNode).SetActionHandler(std::move(handler));
}

qelui::ui::Connection ToolStack::NotifyWhenChanged(std::function<void()> listener) {
  return Stack(mNode).NotifyWhenChanged(
      [listener = std::move(listener)](const qelui::controls::UI_ControlMessage&) { listener(); });
}

void ToolStack::Update(const std::string& toolName) { Stack(mNode).Update(toolName); }

bool ToolStack::IsOn() const { return Stack(mNode).IsOn(); }

std::string ToolStack::GetSelectedToolName() const {
  const controls::SubToolP tool = Stack(mNode).GetSelectedTool();
  return tool ? qelcore::string::UTF16to8(tool->GetName()) : std::string();
}

QWidget* ToolStack::GetPlatformView() const { return qelui::ui::GetPlatformView(mNode); }

}  // namespace qelvesklumo
