#pragma once

// The keyboard-shortcut editor, made from the library's layout. Reference counted, and alive while
// its modal run lasts; UI thread only. A layout that the editor cannot use throws, and leaves no
// view.

#include <qelcore/config/Export.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/dialogs/hosts/UI_LumoScriptLoader.h>
#include <qelvesklumo/dialogs/hosts/VisualShortcutsDialog.h>

#include <memory>
#include <sstream>

namespace qelvesklumo {

// The window of the toolkit's keyboard-shortcut editor, made from a layout:
//
//   auto editor = MakeRef<VisualShortcutsDialog>(u"shortcuts", supplier, parent, delegate,
//   options); const auto loader = VisualShortcutsDialog::GetLumoScriptLoader(); std::stringstream
//   layout(std::string(loader.GetBytes().begin(), loader.GetBytes().end()));
//   editor->ParseStreamAndShow(layout);  // Returns when the editor has closed.
//
// Its images and nested layouts come from the toolkit's resources, then from this library's.
// Reference counted; UI thread only. An object shows one view; the view goes with the object.
class QELVESKLUMO_API VisualShortcutsDialog : UI_Lumo, public qelui::ksv::VisualShortcutsDialog {
 public:
  // `name` is not used.
  VisualShortcutsDialog(const qelcore::UTF16String& name,
                        const qelui::paint::SupplierInterface* supplier, qelui::ui::UI_Node* parent,
                        std::shared_ptr<qelui::ksv::IDelegateInterface> delegate, Options options);
  ~VisualShortcutsDialog() override;

  // The editor's own layout, read from this library's resources once.
  static qelui::lumocontracts::UI_LumoScriptLoader GetLumoScriptLoader();

  // Builds the view and runs the dialog until the editor closes. A second call reports that it is
  // one too many, and replaces the first view. Throws std::runtime_error for an error in the
  // script, and the core error "Invalid type conversion." unless the layout is a dialog whose
  // controls have the classes that the editor expects. No view is left then.
  void ParseStreamAndShow(std::stringstream& stream) override;

  using UI_Lumo::GetUINodePtr;
  using UI_Lumo::GetViewHandle;

 protected:
  // Gives the editor the controls of the new view.
  void Initialize() override;

 private:
  template <typename Control>
  boost::intrusive_ptr<Control> Find(const char* identifier) const;
  void HideIfFound(const char* identifier) const;

  ScopedView mLumoRoot;
};

}  // namespace qelvesklumo
