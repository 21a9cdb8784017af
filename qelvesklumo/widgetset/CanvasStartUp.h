#pragma once

#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>

namespace qelui::ui {
class KeyframeThemeEditor;
}

// The process's one start of the toolkit for canvas hosts, and what the hosts gave it. UI thread
// only.
namespace qelvesklumo::canvas {

namespace wyx = tamrel::wyx_canvas::version_0;

// Starts, once in the process, what a toolkit application would have started: when the host is no
// such application, the toolkit on the host's QApplication, a menu handler, the client identity,
// the colour management, the localizer, the error manager and a theme whose colours follow the
// canvas brightness; in any case the canvas background colour. A start that throws is tried again
// by the next call; after TerminateFramework nothing is started again. Throws std::bad_cast if the
// theme in place does not follow the brightness.
void InitializeFrameworkOnce();

// Ends what InitializeFrameworkOnce started and every view. From then on IsTerminated is true and
// a further call does nothing.
void TerminateFramework();
bool IsTerminated();

// The theme, as InitializeFrameworkOnce left it. Throws std::bad_cast for another theme.
qelui::ui::KeyframeThemeEditor& GetThemeEditor();

// The host's procedures; null until it gives them, and again after TerminateFramework.
void SetHostColorManagement(wyx::color_management_proc manage);
wyx::color_management_proc GetHostColorManagement();
void SetLayoutCleanup(wyx::layout_cleanup_proc cleanup);
wyx::layout_cleanup_proc GetLayoutCleanup();

}  // namespace qelvesklumo::canvas
