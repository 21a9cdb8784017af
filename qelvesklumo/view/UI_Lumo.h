#pragma once

// A host's end of one view: the host owns the object, the view lives until it is released, even
// past the object. UI thread only; script errors throw std::runtime_error with their place.

#include <qelcore/config/Export.h>
#include <qelui/ui/NodeHandle.h>
#include <qelvesklumo/view/HostSettings.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/ViewHandle.h>

#include <boost/smart_ptr/shared_array.hpp>

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tamrel {
class virtual_machine_t;
}

namespace qelui::lumocontracts {
class UI_LumoDialogBase;
struct UI_LumoSignalCallbackSuite;
}  // namespace qelui::lumocontracts

namespace qelvesklumo {

// A host's end of one view: it collects the settings, parses the two scripts and finds the
// controls.
//
//   UI_Lumo lumo(supplier, window);
//   lumo.SetActionHandler(handler);
//   const auto sheet = lumo.ParseVeskScript(model, nullptr, "print.vsk");
//   sheet->update();
//   lumo.ParseLumoScript(layout, sheet, nullptr)->Show();
//   lumo.ReleaseLumoResources();
//
// A view keeps the settings that it was parsed with, and lives until it is released, even if this
// object goes first. For the user interface's thread only.
class QELVESKLUMO_API UI_Lumo {
 public:
  using ParserParams = qelvesklumo::ParserParams;

  // For a view inside or above a toolkit node, a Qt widget, or nothing. See HostSettings.
  UI_Lumo(const qelui::paint::SupplierInterface* supplier, qelui::ui::UI_Node* parent);
  UI_Lumo(const qelui::paint::SupplierInterface* supplier, QWidget* window);
  explicit UI_Lumo(const qelui::paint::SupplierInterface* supplier, std::nullptr_t = nullptr);
  virtual ~UI_Lumo();

  // The name of the view. At first it is one that no other view has.
  const qelcore::UTF16String& GetIdentifier() const { return mIdentifier; }
  void SetIdentifier(qelcore::UTF16String identifier);

  const qelui::paint::SupplierInterface* GetDrawSupplier() const { return mHost.mDrawSupplier; }
  void SetDrawSupplier(const qelui::paint::SupplierInterface* supplier);
  void SetLUMORootThemeName(qelcore::utility::ImmutableString name);

  virtual bool GetUseVantorPolicy() const { return mUseVantorPolicy; }
  void SetUseVantorPolicy(bool use) { mUseVantorPolicy = use; }

  void SetResourceDirectory(std::string_view path);
  void SetResourceDirectory(qelcore::UTF16String path);
  void SetResourceProvider(ResourceProvider provider);
  void SetResourceManager(const qelui::utility::ResourceManager* manager);

  void SetActionHandler(ActionHandler handler);
  void SetClientWidgetAdpaterFactory(ClientWidgetAdapterFactory factory);
  void SetClientWidgetNodeFactory(ClientWidgetNodeFactory factory);
  void SetCustomVariablesCallback(CustomVariablesCallback callback);

  // A host that sets none inherits the lookup of the last host that did.
  void SetCustomArrayFunctionLookup(CustomArrayFunctionLookup lookup);

  // The one machine that evaluates the expressions of all layouts.
  tamrel::virtual_machine_t& GetLayoutEngineVM() const;

  // Adds the cells of a property model to `sheet`, or to a new sheet if that is null, and returns
  // it without updating it. Throws std::runtime_error, whose text shows `streamName` and the place,
  // for an error in the script.
  SheetSharedPtr ParseVeskScript(std::istream& stream, SheetSharedPtr sheet,
                                 const std::string& streamName);

  // Builds the view, in place of any that has this host's identifier, and returns its root. That is
  // null if the layout's top widget makes none, or if a callback has released the view already.
  // Throws as UI_LumoManager::CreateView does.
  UI_QELLumoRoot* ParseLumoScript(std::istream& stream, const ParserParams& params);
  UI_QELLumoRoot* ParseLumoScript(std::istream& stream, SheetSharedPtr veskSheet,
                                  SheetSharedPtr layoutSheet);

  // Builds a view for a widget of the view that `token` belongs to. It has that view's property
  // model, resources and client widgets, and its other sheets as extra sheets; its bindings also
  // reach the interface cells of the layouts around it. The places in its errors name
  // `sourceName` as their file, if it is given.
  UI_QELLumoRoot* ParseSubviewLumoScript(std::istream& stream, const FactoryToken& token,
                                         std::string sourceName = {});

  // The view that has this host's identifier now, with or without a root.
  ViewHandle GetViewHandle() const;

  // The view's dialog; null without a root. Throws the core error if the root is not a dialog's.
  boost::intrusive_ptr<qelui::lumocontracts::UI_LumoDialogBase> GetView();

  // A control of any view, or of this host's own; null if there is none. It may be kept beyond the
  // release of its view, but is bound to nothing from then on.
  qelui::ui::UI_NodeSharedPtr GetControl(const qelcore::UTF16String& view,
                                         const qelcore::UTF16String& identifier,
                                         bool assertIfMissing) const;
  qelui::ui::UI_NodeSharedPtr GetUINodePtr(std::string_view identifier, bool assertIfMissing) const;
  template <std::same_as<qelcore::utility::ImmutableString> Name>
  qelui::ui::UI_NodeSharedPtr GetUINodePtr(const Name& identifier, bool assertIfMissing) const {
    return GetControl(mIdentifier, identifier.ToString(), assertIfMissing);
  }

  // End a view, if it is still there. They may be called from that view's own callbacks.
  void ReleaseLumoResources();
  static void Release(const UI_QELLumoRoot* root);

  // Shows and hides the widgets, of all views, that wait for it. A host that changes a sheet itself
  // calls this after the update.
  static void RunRootBehavior();

  // The hooks below, bound to this object. Asked for once by each parse of a layout.
  virtual qelui::lumocontracts::UI_LumoSignalCallbackSuite GetSignalCallbackSuite();

  // Called in this order when a new view has been laid out.
  virtual void SetupPostCloseCallback() {}
  virtual void Initialize() {}

  // For the host's own use: the library never calls it.
  virtual void Destruction() {}

  // The NUL-terminated script that a "layout_script" widget asks for; null if there is none.
  virtual boost::shared_array<char> GetLayoutStream(const qelcore::UTF16String& name);

 private:
  qelcore::UTF16String mIdentifier;
  HostSettings mHost;
  CustomVariablesCallback mCustomVariablesCallback;
  CustomArrayFunctionLookup mCustomArrayFunctionLookup;
  bool mUseVantorPolicy = false;
};

}  // namespace qelvesklumo
