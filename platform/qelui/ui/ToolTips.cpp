#include <qelui/ui/ToolTips.h>

#include <qelui/ui/Application.h>

#include <QToolTip>

namespace qelui::ui {
namespace {

int gSuspensions = 0;

}  // namespace

void DisposeTip() {
  if (IsApplicationStarted()) QToolTip::hideText();
}

UI_SuspendToolTips::UI_SuspendToolTips() {
  ++gSuspensions;
  DisposeTip();
}

UI_SuspendToolTips::~UI_SuspendToolTips() { --gSuspensions; }

bool UI_SuspendToolTips::IsActive() { return gSuspensions > 0; }

}  // namespace qelui::ui
