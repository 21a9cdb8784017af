/*
 * Declares the concrete widget set, whose own state is a dictionary lent to the host and a
 * suspension that lasts as long as its object exists.
 */
#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>

#include <memory>

namespace qelui::ui {
class UI_SuspendToolTips;
}

namespace qelvesklumo {

// The widget set that get_widget_set makes. See ICanvasWidgetSet.
class KestorWidgetSet final : public tamrel::wyx_canvas::version_0::ICanvasWidgetSet {
 public:
  KestorWidgetSet();
  // Defined in the source file, because destroying the unique_ptr needs the complete
  // UI_SuspendToolTips, which is just declared above.
  ~KestorWidgetSet() override;

  bool Initialize(const dictionary_t& procedures) override;
  dictionary_t* GetMonitorProcs() override;
  tamrel::virtual_machine_t& GetVirtualMachine() override;

  // "execute_root_behavior", "test_throw_exception", "test_catch_exception", "allow_debug_ui" and
  // "action_change_use_tooltips"; docs/canvas-host.md says what each does.
  any_regular_t ExecuteAction(const name_t& action, const any_regular_t& argument) override;

  void Terminate() override;

  tamrel::wyx_canvas::version_0::WYXCanvasControlRef KestorLumoCanvasCreate(
      const char* text, std::uint32_t length,
      tamrel::wyx_canvas::version_0::sheet_shared_ptr_t sheet, const dictionary_t& params,
      tamrel::wyx_canvas::version_0::layout_sheet_ptr_t& layoutSheet, name_t* widgetName,
      dictionary_t* widgetParams,
      tamrel::wyx_canvas::version_0::opaque_layout_root_t* root) override;

 private:
  // False holds a suspension, true drops it.
  void UseToolTips(bool use);

  // GetMonitorProcs returns its address, so the host's pointer is good for as long as this object
  // lives.
  dictionary_t mMonitorProcs;
  std::unique_ptr<qelui::ui::UI_SuspendToolTips> mToolTipSuspension;
};

}  // namespace qelvesklumo
