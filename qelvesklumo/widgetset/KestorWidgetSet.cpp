/*
 * Implements the library's side of the canvas boundary by forwarding to functions in the canvas
 * namespace. A host obtains an object from get_widget_set, and Initialize starts the framework
 * before it hands on the host's procedures. Views are then built through CreateCanvasView, until
 * Terminate shuts the framework down. The object itself keeps the monitor dictionary and the tool
 * tip suspension, while the host's procedures go to setters outside it.
 */
#include <qelvesklumo/widgetset/KestorWidgetSet.h>

#include <qelcore/config/Export.h>
#include <qelui/ui/ToolTips.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/widgetset/CanvasMonitors.h>
#include <qelvesklumo/widgetset/CanvasStartUp.h>
#include <qelvesklumo/widgetset/CanvasView.h>
#include <qelvesklumo/library/values/localization.hpp>

#include <string>

namespace qelvesklumo {
namespace {

namespace wyx = tamrel::wyx_canvas::version_0;

// Falls back to returning the text unchanged if the procedure is absent, of another type or null,
// so a usable routine is registered in every case.
tamrel::localization_routine_t MakeLocalization(const dictionary_t& procedures) {
  const auto* localize =
      tamrel::get_if<wyx::localization_proc>(procedures, "localization_proc"_name);
  if (!localize || !*localize) return [](const std::string& text) { return text; };
  // Copies the procedure, since `localize` points into the host's dictionary, which may be gone
  // when a text is translated.
  return [localize = *localize](const std::string& text) {
    const std::vector<char> translation = localize(text.c_str());
    return std::string(translation.begin(), translation.end());
  };
}

}  // namespace

KestorWidgetSet::KestorWidgetSet() = default;
KestorWidgetSet::~KestorWidgetSet() = default;

bool KestorWidgetSet::Initialize(const dictionary_t& procedures) {
  canvas::InitializeFrameworkOnce();
  mMonitorProcs["brightness_monitor"_name] =
      any_regular_t(wyx::monitor_option_t{&canvas::BrightnessMonitor});
  mMonitorProcs["theme_monitor"_name] = any_regular_t(wyx::monitor_option_t{&canvas::ThemeMonitor});
  mMonitorProcs["font_monitor"_name] = any_regular_t(wyx::monitor_option_t{&canvas::FontMonitor});

  // Tests for presence and type alone: a null procedure of the right type is still passed on, and
  // an absent one leaves the current setting alone.
  if (const auto* manage =
          tamrel::get_if<wyx::color_management_proc>(procedures, "color_management_proc"_name)) {
    canvas::SetHostColorManagement(*manage);
  }
  tamrel::localization_register(MakeLocalization(procedures));
  if (const auto* cleanup =
          tamrel::get_if<wyx::layout_cleanup_proc>(procedures, "layout_cleanup_proc"_name)) {
    canvas::SetLayoutCleanup(*cleanup);
  }
  return true;
}

dictionary_t* KestorWidgetSet::GetMonitorProcs() {
  canvas::InitializeFrameworkOnce();
  return &mMonitorProcs;
}

tamrel::virtual_machine_t& KestorWidgetSet::GetVirtualMachine() {
  return UI_LumoManager::Instance()->mLayoutEngineVM;
}

void KestorWidgetSet::Terminate() {
  // Ends the suspension while the toolkit is still running; on a second call there is nothing left
  // to reset.
  mToolTipSuspension.reset();
  canvas::TerminateFramework();
}

void KestorWidgetSet::UseToolTips(bool use) {
  // Resetting first means that two calls with false never hold two suspensions at once.
  mToolTipSuspension.reset();
  if (!use) mToolTipSuspension = std::make_unique<qelui::ui::UI_SuspendToolTips>();
}

wyx::WYXCanvasControlRef KestorWidgetSet::KestorLumoCanvasCreate(
    const char* text, std::uint32_t length, wyx::sheet_shared_ptr_t sheet,
    const dictionary_t& params, wyx::layout_sheet_ptr_t& layoutSheet, name_t* widgetName,
    dictionary_t* widgetParams, wyx::opaque_layout_root_t* root) {
  return canvas::CreateCanvasView(text, length, std::move(sheet), params, layoutSheet, widgetName,
                                  widgetParams, root);
}

}  // namespace qelvesklumo

extern "C" QELVESKLUMO_API tamrel::wyx_canvas::version_0::ICanvasWidgetSet* get_widget_set() {
  return new qelvesklumo::KestorWidgetSet;
}
