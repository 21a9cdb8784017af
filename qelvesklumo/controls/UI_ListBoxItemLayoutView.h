#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_ListBox.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/sequence_model.hpp>
#include <qelvesklumo/library/property_model/connection.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace qelcore::filesupport {
class Dir;
}

namespace tamrel {
class sheet_t;
class virtual_machine_t;
}  // namespace tamrel

namespace qelvesklumo {
class UI_LumoSubView;
}

namespace qelvesklumo::controls {

// A row of a list that shows one element of a sequence, a dictionary, as a whole view with a
// property model of its own. The element's entries feed the model's input cells of the same names,
// and the model's output "result" is the element's new value, which goes to the value-change
// callback. The row is as high as its view, and follows it as it grows and shrinks.
//
// An element may hold a nested sequence, an array of dictionaries under the key that the model's
// "defaults" names as "meta"."list_attribute". The row keeps it in a model of its own, which a
// sequence list in the row's layout reaches through the layout cells "_sequence_view_line" and
// "_sequence_controller_line", and writes every edit of it back into the element.
class QELVESKLUMO_API UI_ListBoxItemLayoutView : public qelui::controls::UI_ListBoxItem {
 public:
  using key_type = tamrel::sequence_key;
  using ValueChangeCallback = std::function<void(const any_regular_t&)>;
  // The layout's script, then the property model's.
  using Scripts = std::pair<std::string, std::string>;

  // Throws what the scripts' parsers and the first update throw; no row exists then. A layout that
  // makes no sub-view is reported, and leaves an empty row that does nothing.
  UI_ListBoxItemLayoutView(const qelui::paint::SupplierInterface* supplier, key_type key,
                           name_t context, const Scripts& scripts, const dictionary_t& element,
                           const ResourceProvider& provider,
                           const qelcore::filesupport::Dir* resourceDir,
                           const tamrel::virtual_machine_t& machine);
  // An empty row for the element, as for one whose scripts failed: it shows and sends nothing.
  UI_ListBoxItemLayoutView(key_type key, name_t context);
  ~UI_ListBoxItemLayoutView() override;

  const key_type& GetKey() const { return mKey; }
  name_t GetSubviewName() const { return mSubviewName; }
  // Null for an empty row.
  UI_QELLumoRoot* GetLumoRoot() const { return mLumoRoot; }
  // The row's property model, which its widgets edit; null for an empty row.
  tamrel::sheet_t* GetPropertyModel() const { return mLumoRoot ? mSheet.get() : nullptr; }
  void SetValueChangeCallback(ValueChangeCallback callback) {
    mValueChangeCallback = std::move(callback);
  }

  // Shows a new value of the element. Throws std::runtime_error for a value of another item type,
  // and bad_cast for a "_subview_name" that is no name; one without counts as the default type.
  void display(const dictionary_t& value);

  // Sends a changed element to the list; the echo does not come back.
  void ItemValueChange(const any_regular_t& value);

  // Lays the view out again at the row's width; `resizeItem` lets it widen the row too.
  void Relayout(bool resizeItem);

  // The nested sequence, as its view.
  void refresh(key_type key, tamrel::sequence_value_t value);
  void extend(key_type before, key_type key, tamrel::sequence_value_t value);
  void extend_set(key_type before, const tamrel::sequence_keys_t& keys);
  void erase(const tamrel::sequence_keys_t& keys);
  void clear();

  // A host's way to set up the machine of each row's model, in place of the row's own lookup of
  // cells.
  static void (*sVMSetupCallback)(tamrel::sheet_t& sheet);

 protected:
  void WidthChanged(float width) override;

 private:
  void Build(const Scripts& scripts, const dictionary_t& element);
  void SetInputs(const dictionary_t& element);
  void SetUpSubsequence(const dictionary_t& element);
  void repopulate_subsequence(const dictionary_t& value);
  void rebuild_subsequence_array();
  void Release();

  key_type mKey;
  UI_Lumo mLumo;
  UI_QELLumoRoot* mLumoRoot = nullptr;
  boost::intrusive_ptr<UI_LumoSubView> mLumoSubView;
  std::shared_ptr<tamrel::sheet_t> mSheet;
  name_t mContext;
  name_t mSubviewName;
  tamrel::connection_t mResultConnection;
  ValueChangeCallback mValueChangeCallback;
  bool mUpdating = false;
  float mWidth = 0;
  tamrel::sequence_model mSubsequence;
  name_t mSubsequenceKey;
  tamrel::sequence_keys_t mSubsequenceKeys;
  std::optional<tamrel::assemblage_t> mAssemblage{std::in_place};
};

using UI_ListBoxItemLayoutViewSharedPtr = boost::intrusive_ptr<UI_ListBoxItemLayoutView>;

}  // namespace qelvesklumo::controls
