/*
 * Starts and ends the toolkit for a canvas host and keeps the process-wide state for it.
 * InitializeFrameworkOnce starts the services only if no application is running yet, then prepares
 * the canvas background. TerminateFramework undoes only what was started here, and its effect is
 * final. Both work on the one State object, which also holds the host's procedures. There is no
 * locking, so calls have to stay on the UI thread.
 */
#include <qelvesklumo/widgetset/CanvasStartUp.h>

#include <qelcore/config/Client.h>
#include <qelcore/config/ErrorManager.h>
#include <qelcore/config/Localizer.h>
#include <qelcore/utility/ActionRecorder.h>
#include <qelcore/xml/ParserFactory.h>
#include <qelui/ui/Application.h>
#include <qelui/ui/KeyframeThemeEditor.h>
#include <qelui/ui/MenuHandlerManager.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/widgetset/CanvasHostServices.h>
#include <qelvesklumo/widgetset/CanvasThemeTable.h>

#include <memory>
#include <typeinfo>

namespace qelvesklumo::canvas {
namespace {

using qelui::ui::ColorID;
using qelui::ui::KeyframeThemeEditor;
using qelui::ui::Theme;

// The theme's colour identifiers below this can follow the brightness.
constexpr std::size_t kKeyframedColors = 385;

// The toolkit, started on the host's QApplication for a host that did not start it, and stopped
// again with this.
class QELOSNodeManager {
 public:
  QELOSNodeManager() { qelui::ui::StartApplication(); }
  // A copy would stop the toolkit a second time in its destructor.
  QELOSNodeManager(const QELOSNodeManager&) = delete;
  QELOSNodeManager& operator=(const QELOSNodeManager&) = delete;
  ~QELOSNodeManager() { qelui::ui::StopApplication(); }
};

// A canvas host has no menu bar of the toolkit's, and so nothing to hear of one.
class KestorWidgetSetMacPopupMenuHandler final : public qelui::ui::MenuHandler {
 public:
  void HandleMenuCommand(int /*command*/) override {}
  void MenuNeedsUpdate() override {}
  void MenuWillOpen() override {}
  void MenuDidClose() override {}
};

// What the start made, and so what the end undoes.
struct Services {
  // Also the mark that the toolkit was started here: EndServices and TerminateFramework test it,
  // and it stays null when the host had an application running.
  std::unique_ptr<QELOSNodeManager> mNodeManager;
  std::unique_ptr<KeyframeThemeEditor> mThemeEditor;
  qelui::paint::ColorManagementCallback mFormerColorManagement;
};

struct State {
  bool mStarted = false;
  bool mTerminated = false;
  Services mServices;
  wyx::color_management_proc mColorManagement;
  wyx::layout_cleanup_proc mLayoutCleanup;
};

State& GetState() {
  static State state;
  return state;
}

void StartServices(Services& services) {
  // Comes first because the later steps need a running toolkit, and because EndServices does
  // nothing without it. If a later step throws, the caller can thus undo the part already done.
  services.mNodeManager = std::make_unique<QELOSNodeManager>();
  qelui::ui::MenuHandlerManager::Get().InitWithAppHandler(
      std::make_shared<KestorWidgetSetMacPopupMenuHandler>());
  qelcore::config::SetClientIdentity(
      {.companyName = "Tamrel", .clientName = "Wyx-Canvas", .version = "1.0", .buildNumber = "0"});
  services.mFormerColorManagement = qelui::paint::SetColorManagementCallback(&QELColorManager);
  qelcore::config::SetErrorManager(std::make_shared<QELErrorManager>());
  // The built-in English texts: a canvas host localizes only what scripts localize.
  qelcore::config::Localizer::Set(std::make_shared<qelcore::config::Localizer>());

  services.mThemeEditor = std::make_unique<KeyframeThemeEditor>(kKeyframedColors);
  // The theme gets a plain pointer; Services keeps the ownership, so the editor has to outlive the
  // theme's use of it.
  Theme::Initialize(services.mThemeEditor.get());
  ApplyKeyframeThemeTable(*services.mThemeEditor);
}

// The canvas background starts as the content background, and keeps what the host gives it.
void PrepareCanvasBackground() {
  KeyframeThemeEditor& editor = GetThemeEditor();
  editor.SetColor(ColorID::kCanvasBackground, editor.GetColor(ColorID::kContentBackground));
  editor.SetIndependent(ColorID::kCanvasBackground, true);
}

void EndServices(Services& services) {
  if (!services.mNodeManager) return;
  // The theme is ended before its editor is destroyed, since it was given only a pointer to it.
  Theme::Terminate();
  services.mThemeEditor.reset();
  qelcore::config::SetErrorManager(nullptr);
  qelcore::config::Localizer::Set(nullptr);
  qelui::paint::SetColorManagementCallback(std::move(services.mFormerColorManagement));
  qelcore::xml::ResetParserFactory();
  qelcore::utility::ActionRecorder::GetInstance()->ShutDown();
  UI_LumoManager::TerminateInstance();
  // Last, so that the toolkit is still running while the services and views above are taken down.
  // It also makes a second call do nothing.
  services.mNodeManager.reset();
}

}  // namespace

void InitializeFrameworkOnce() {
  State& state = GetState();
  if (state.mStarted || state.mTerminated) return;
  // Set before the work, so that a call made from within the start returns at once. The handler
  // below clears it again to allow another attempt.
  state.mStarted = true;
  try {
    if (!qelui::ui::IsApplicationStarted()) StartServices(state.mServices);
    PrepareCanvasBackground();
  } catch (...) {
    EndServices(state.mServices);
    state.mStarted = false;
    throw;
  }
}

void TerminateFramework() {
  State& state = GetState();
  if (state.mTerminated) return;
  // Set before anything is taken down, so that monitors called meanwhile return early and no new
  // start can begin. This holds even if nothing was ever started.
  state.mTerminated = true;
  state.mColorManagement = {};
  state.mLayoutCleanup = {};
  if (state.mServices.mNodeManager) {
    EndServices(state.mServices);
  } else {
    // The host runs the toolkit itself here, so only the views and their manager end.
    UI_LumoManager::TerminateInstance();
  }
}

bool IsTerminated() { return GetState().mTerminated; }

KeyframeThemeEditor& GetThemeEditor() {
  auto* editor = dynamic_cast<KeyframeThemeEditor*>(Theme::Get());
  // The cast also gives null when there is no theme at all, which therefore throws as well.
  if (!editor) throw std::bad_cast();
  return *editor;
}

void SetHostColorManagement(wyx::color_management_proc manage) {
  GetState().mColorManagement = manage;
}
wyx::color_management_proc GetHostColorManagement() { return GetState().mColorManagement; }

void SetLayoutCleanup(wyx::layout_cleanup_proc cleanup) { GetState().mLayoutCleanup = cleanup; }
wyx::layout_cleanup_proc GetLayoutCleanup() { return GetState().mLayoutCleanup; }

}  // namespace qelvesklumo::canvas
