#pragma once

#include <qelcore/filesupport/Dir.h>
#include <qelvesklumo/adaptors/lists/UI_LumoListBoxAdapter.h>
#include <qelvesklumo/controls/UI_ListBoxItemLayoutView.h>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qelvesklumo {

// "sequence_list": a list box whose rows are whole views, one for each element of a sequence that
// lives elsewhere, each made from the layout and the property model that the element's type names
// among the view's resources. It follows the sequence through the view commands of "bind_view",
// and edits it only through the model commands that it writes into "bind_controller": the rows
// change when the sequence says so. List commands ("push_back", "insert", "erase", "select", ...)
// come through "bind_list_view", and the selection goes out through "bind_list_controller" and
// "single_selection". Those four cells are interface cells of the layout, or of a sheet that the
// host adds to the view; the last is a cell of the property model.
class UI_LumoSequenceListBoxAdapter final : public UI_LumoListBoxAdapter {
 public:
  using key_type = tamrel::sequence_key;

  explicit UI_LumoSequenceListBoxAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();
  ~UI_LumoSequenceListBoxAdapter() override;

  // The sequence, as its view. An element that is no dictionary throws bad_cast; a row whose
  // scripts fail is reported and left empty.
  void refresh(key_type key, tamrel::sequence_value_t value);
  void extend(key_type before, key_type key, tamrel::sequence_value_t value);
  void extend_set(key_type before, const tamrel::sequence_keys_t& keys);
  void erase(const tamrel::sequence_keys_t& keys);
  void clear();

  // The sequence that edits of rows and list commands go to; it must outlive this.
  void monitor_sequence(tamrel::poly<tamrel::sequence_model_base>& model);

  // One list command: {"command": name, "value": argument or the name of a cell that holds it}.
  void command(const dictionary_t& command);

  // The row of the element, or GetItemCount() of the list box.
  std::size_t find_index(const key_type& key) const;

 private:
  using Scripts = controls::UI_ListBoxItemLayoutView::Scripts;

  void ConnectSequence(const DeclaredRequest& request);
  void ConnectList(const DeclaredRequest& request);
  tamrel::sheet_t& KeepSheet(const DeclaredRequest& request, name_t cell);

  const Scripts& ItemScripts(const std::string& baseName);
  qelui::controls::UI_ListBoxItemSharedPtr MakeRow(const key_type& key,
                                                   const dictionary_t& element);
  controls::UI_ListBoxItemLayoutView* RowAt(std::size_t index) const;
  controls::UI_ListBoxItemLayoutView* RowOf(const key_type& key) const;
  void RemoveRow(std::size_t index);
  void Watch(controls::UI_ListBoxItemLayoutView& row);

  void selection_changed(qelui::utility::ModKeys modKeys);
  void monitor_list_item(const key_type& key, const any_regular_t& value);
  void ReportSingleSelection();

  name_t mContext;
  tamrel::poly<tamrel::sequence_model_base>* mSequence = nullptr;
  std::map<std::string, Scripts> mItemResources;
  tamrel::virtual_machine_t mMachine;
  // The row of each element, for finding it among many.
  std::map<key_type, controls::UI_ListBoxItemLayoutView*, key_type::less> mRows;
  qelui::controls::UI_ListBox::Selection mSelection;
  tamrel::command_setter_t mListSetter;
  tamrel::setter_t<> mSingleSelectionSetter;
  // The current value of a cell of the property model.
  std::function<any_regular_t(name_t)> mGetCell;
  // Every sheet that a cell of the widget is in, which its bindings need for as long as they last.
  std::vector<std::shared_ptr<tamrel::sheet_t>> mSheets;

  ResourceProvider mResourceProvider;
  std::optional<qelcore::filesupport::Dir> mResourceDir;

  tamrel::poly<tamrel::sequence_view> mAsView{this};
  std::optional<tamrel::sequence_view_demultiplexer_t> mViewCommands;
  std::optional<tamrel::sequence_model_multiplexer> mModelCommands;
};

}  // namespace qelvesklumo
