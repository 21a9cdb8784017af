#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/utility/WeakPtr.h>
#include <qelvesklumo/view/UI_LumoDialog.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>

#include <string>

namespace qelvesklumo {

// The root of a view that lies in a dialog. It does not keep the dialog alive.
class QELVESKLUMO_API DialogQELLumoRoot : public UI_QELLumoRoot {
 public:
  DialogQELLumoRoot(UI_LumoDialog& dialog, std::string name, const FactoryToken& token);

  // Runs the dialog modally.
  void Show() override;
  // Also when the view has neither a parent node nor a host window.
  void SetInitialFocus() override;
  void ViewReleased() override;

  qelui::ui::UI_NodeSharedPtr GetRootContainer() override { return GetDialog(); }
  boost::intrusive_ptr<UI_LumoDialog> GetDialog() const { return mDialog.Lock(); }

 private:
  qelcore::utility::WeakPtr<UI_LumoDialog> mDialog;
};

}  // namespace qelvesklumo
