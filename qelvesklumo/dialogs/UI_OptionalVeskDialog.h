#pragma once

// A ready-made dialog read from named resources. Reference counted; the view goes with the object.
// UI thread only; errors in its scripts are thrown as std::runtime_error with their place.

#include <qelcore/config/Export.h>
#include <qelcore/utility/RefCountedObject.h>
#include <qelvesklumo/UI_Lumo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelvesklumo {

// A dialog whose layout, and property model if it has one, are named resources. The actions "ok"
// and "cancel" close it. One sheet holds the cells of both scripts.
class QELVESKLUMO_API UI_OptionalVeskDialog : public virtual qelcore::utility::RefCountedObject,
                                              public UI_Lumo {
 public:
  enum Response : std::int32_t { kNoResponse = -1, kCancel = 0, kOk = 1 };

  // Builds the view, so a derived class's overrides serve only later requests. `veskName` may be
  // null. `values` are set into the property model, and the layout can read them by name.
  // `resources` must outlive the dialog. Throws what parsing or updating throws.
  UI_OptionalVeskDialog(const qelui::paint::SupplierInterface* supplier,
                        const qelui::utility::ResourceManager* resources, const char* layoutName,
                        const char* veskName, QWidget* window, const dictionary_t& values,
                        bool useVantorPolicy);
  ~UI_OptionalVeskDialog() override;

  // Returns when the dialog has closed, and at once if the layout makes none.
  virtual void RunModal();

  Response GetResponse() const { return mResponse; }
  boost::intrusive_ptr<qelui::ui::UI_Dialog> GetDialog() const;
  const SheetSharedPtr& GetSheet() const { return mSheet; }

  // Both report a name that is no input or interface cell, and do no more.
  any_regular_t LookupVariable(name_t name) const;
  void ChangeVariable(name_t name, const any_regular_t& value);

 protected:
  // Whether "ok" may close the dialog.
  virtual bool CanClose() { return true; }
  virtual void DialogActionCallback(name_t action, const any_regular_t& value);
  virtual void Close();

  // The resource whose name and type are the parts of `name` before and after its last dot.
  virtual std::vector<std::uint8_t> ProvideResource(name_t name);

  // Empty if there is no such resource.
  std::string LoadStringResource(std::string_view name, std::string_view type) const;

 private:
  std::vector<std::uint8_t> ReadResource(std::string_view name, std::string_view type) const;
  bool CheckVariable(name_t name) const;

  const qelui::utility::ResourceManager* mResourceManager;
  SheetSharedPtr mSheet;
  Response mResponse = kNoResponse;
  ScopedView mView;
};

}  // namespace qelvesklumo
