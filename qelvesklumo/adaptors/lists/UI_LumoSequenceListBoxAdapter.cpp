#include <qelcore/config/ErrorManager.h>
#include <qelcore/debug/Assert.h>
#include <qelcore/filesupport/Dir.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/lists/UI_LumoListBoxAdapter.h>
#include <qelvesklumo/controls/UI_ListBoxItemLayoutView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Resources.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <algorithm>
#include <cmath>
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
  ~UI_LumoSequenceListBoxAdapter() override;

  // The sequence, as its view. An element that is no dictionary throws bad_cast, and a row whose
  // scripts are missing, empty or fail throws what they do; the rows that the call would have added
  // are left out, and the list stays as it was.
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

namespace {

using namespace qelui::controls;
using namespace list_parameters;
using controls::UI_ListBoxItemLayoutView;

constexpr name_t kDefaultContext = "__default__"_name;
constexpr name_t kDefaultItemType = "item_attribute_set"_name;
constexpr std::size_t kBigPushBackCount = 100;

constexpr Parameter<bool> kEmptySelection{"empty_selection"_name, true,
                                          "The user may leave no row selected."};
constexpr Parameter<bool> kMultipleSelection{"multiple_selection"_name, false,
                                             "Shift and Command select several rows."};
constexpr Parameter<bool> kApronClickDeselection{"apron_click_deselection"_name, true,
                                                 "A click below the rows selects none."};
constexpr Parameter<bool> kKeyboardSelectable{"keyboard_selectable"_name, true, "The keys select."};
constexpr Parameter<name_t> kContext{"context"_name, kDefaultContext,
                                     "The first part of the names of the rows' scripts."};
constexpr Parameter<name_t> kSingleSelection{
    "single_selection"_name, kNoDefault,
    "A cell of the property model that gets the one selected element, or `empty`."};
constexpr Parameter<name_t> kBindListView{"bind_list_view"_name, kNoDefault,
                                          "A cell whose values are commands to the list."};
constexpr Parameter<name_t> kBindListController{
    "bind_list_controller"_name, kNoDefault,
    "A cell that gets `{command: @select, value: [rows]}` at each new selection."};

constexpr auto kBindView = shared::kBindView.WithMeaning(
    "The cell from which the list hears of each change of the sequence.");
constexpr auto kBindController = shared::kBindController.WithMeaning(
    "The cell through which the list asks the sequence for each edit.");

constexpr ParameterInfo kParameters[] = {
    kBindView,
    kBindController,
    kContext,
    kSingleSelection,
    kBindListView,
    kBindListController,
    kEmptySelection,
    kMultipleSelection,
    kApronClickDeselection,
    kKeyboardSelectable,
    kItems,
    kCharacters,
    kLines,
    kOrientation,
    kUseCheckboxes,
    kWrapItems,
    kRowHeight,
    kShowBorder,
    kShowDivider,
};

// A list box's steps; it binds its own cells, and is never disabled through them.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kListSteps,
    .mMeasure = MeasureRule::kOwn,
    .mBinding = WidgetBinding::kNone,
    .mControlMember = "mListBox",
};

std::string ToText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

UI_LumoSequenceListBoxAdapter::UI_LumoSequenceListBoxAdapter(const DeclaredRequest& request)
    : UI_LumoListBoxAdapter(request, RowSource::kDerived),
      mContext(kContext(request.arguments)),
      mMachine(GetWidgetSheets(request.token).propertyModel->vm_m),
      mGetCell(MakeModelCellReader(request.token)),
      mResourceProvider(request.token.mResourceProvider),
      mResourceDir(request.View().GetResourceDir()) {
  const ParsedParameters& params = request.arguments;
  mListBox->SetSupportNoneSelected(kEmptySelection(params));
  mListBox->SetSupportMultipleSelections(kMultipleSelection(params));
  mListBox->SetSupportDeselectAllOnEmptyListClick(kApronClickDeselection(params));
  mListBox->SetSelectWithKeyboard(kKeyboardSelectable(params));
  mListBox->SetItemSelectedCallback(
      GetTies().Guard([this](qelui::utility::ModKeys keys) { selection_changed(keys); }));

  if (const name_t cell = kSingleSelection(params)) {
    MonitorCell(GetTies(), request, CellSheet::kPropertyModel, cell, mSingleSelectionSetter);
  }
  InstallList(request);
  ConnectSequence(request);
  ConnectList(request);
}

UI_LumoSequenceListBoxAdapter::~UI_LumoSequenceListBoxAdapter() {
  // The rows' callbacks end with the ties; the rows themselves go with the list box.
  mListBox->SetItemSelectedCallback({});
}

tamrel::sheet_t& UI_LumoSequenceListBoxAdapter::KeepSheet(const DeclaredRequest& request,
                                                          name_t cell) {
  return *mSheets.emplace_back(SharedSheetOf(request, CellSheet::kLayoutOrExtras, cell));
}

void UI_LumoSequenceListBoxAdapter::ConnectSequence(const DeclaredRequest& request) {
  if (const name_t cell = kBindView(request.arguments)) {
    tamrel::sheet_t& sheet = KeepSheet(request, cell);
    mViewCommands.emplace();
    tamrel::make_sequence_view_demultiplexer(*mViewCommands, mAsView);
    GetTies().AttachView(sheet, cell, tamrel::poly_view_t(&*mViewCommands));
  }
  if (const name_t cell = kBindController(request.arguments)) {
    tamrel::sheet_t& sheet = KeepSheet(request, cell);
    mModelCommands.emplace();
    monitor_sequence(mModelCommands->handle());
    GetTies().AttachController(
        sheet, cell,
        MakeController<dictionary_t>(
            [this](tamrel::command_setter_t setter) { mModelCommands->monitor(std::move(setter)); },
            [](bool) {}));
  }
}

void UI_LumoSequenceListBoxAdapter::ConnectList(const DeclaredRequest& request) {
  if (const name_t cell = kBindListView(request.arguments)) {
    GetTies().AttachView(
        KeepSheet(request, cell), cell,
        MakeView<dictionary_t>([this](const dictionary_t& list) { command(list); }));
  }
  if (const name_t cell = kBindListController(request.arguments)) {
    GetTies().AttachController(KeepSheet(request, cell), cell, MakeController(mListSetter));
  }
}

void UI_LumoSequenceListBoxAdapter::monitor_sequence(
    tamrel::poly<tamrel::sequence_model_base>& model) {
  mSequence = &model;
  for (std::size_t index = 0; index < mListBox->GetItemCount(); ++index) {
    if (UI_ListBoxItemLayoutView* row = RowAt(index)) Watch(*row);
  }
}

UI_ListBoxItemLayoutView* UI_LumoSequenceListBoxAdapter::RowAt(std::size_t index) const {
  return dynamic_cast<UI_ListBoxItemLayoutView*>(mListBox->GetItem(index));
}

UI_ListBoxItemLayoutView* UI_LumoSequenceListBoxAdapter::RowOf(const key_type& key) const {
  const auto found = mRows.find(key);
  return found == mRows.end() ? nullptr : found->second;
}

std::size_t UI_LumoSequenceListBoxAdapter::find_index(const key_type& key) const {
  const UI_ListBoxItemLayoutView* row = RowOf(key);
  return row ? mListBox->GetItemIndex(*row) : mListBox->GetItemCount();
}

void UI_LumoSequenceListBoxAdapter::RemoveRow(std::size_t index) {
  if (const UI_ListBoxItemLayoutView* row = RowAt(index)) {
    if (const auto found = mRows.find(row->GetKey());
        found != mRows.end() && found->second == row) {
      mRows.erase(found);
    }
  }
  mListBox->RemoveItem(index);
}

const UI_LumoSequenceListBoxAdapter::Scripts& UI_LumoSequenceListBoxAdapter::ItemScripts(
    const std::string& baseName) {
  if (const auto found = mItemResources.find(baseName); found != mItemResources.end()) {
    return found->second;
  }
  const ResourceProvider* provider = mResourceProvider ? &mResourceProvider : nullptr;
  const qelcore::filesupport::Dir* folder = mResourceDir ? &*mResourceDir : nullptr;
  Scripts scripts{ToText(ProvisionResource(baseName + ".lumo", provider, folder)),
                  ToText(ProvisionResource(baseName + ".vsk", provider, folder))};
  if (scripts.first.empty() || scripts.second.empty()) {
    ThrowLocalizedError(
        "$$$/qelvesklumo/UI_LumoSequenceListBoxAdapter/EmptyResource=One or more resources are "
        "empty.");
  }
  return mItemResources.emplace(baseName, std::move(scripts)).first->second;
}

UI_ListBoxItemSharedPtr UI_LumoSequenceListBoxAdapter::MakeRow(const key_type& key,
                                                               const dictionary_t& element) {
  const any_regular_t* type = find_value(element, "_subview_name"_name);
  const auto* itemType = type ? type->get_if<name_t>() : nullptr;
  const std::string baseName =
      std::string(mContext.c_str()) + "_" + (itemType ? *itemType : kDefaultItemType).c_str();

  boost::intrusive_ptr<UI_ListBoxItemLayoutView> row;
  try {
    row = new UI_ListBoxItemLayoutView(GetDrawSupplier(), key, mContext, ItemScripts(baseName),
                                       element, mResourceProvider,
                                       mResourceDir ? &*mResourceDir : nullptr, mMachine);
  } catch (...) {
    // Tried again for the next element of the type.
    mItemResources.erase(baseName);
    throw;
  }
  Watch(*row);
  return row;
}

void UI_LumoSequenceListBoxAdapter::Watch(UI_ListBoxItemLayoutView& row) {
  row.SetValueChangeCallback(GetTies().Guard(
      [this, key = row.GetKey()](const any_regular_t& value) { monitor_list_item(key, value); }));
}

void UI_LumoSequenceListBoxAdapter::refresh(key_type key, tamrel::sequence_value_t value) {
  UI_ListBoxItemLayoutView* row = RowOf(key);
  QEL_ASSERT_MESSAGE(row, "node");
  if (!row) return;
  // The cell of the selected element is the selection's and the row's edits': the host's own
  // change does not write it.
  row->display(value->cast<dictionary_t>());
}

void UI_LumoSequenceListBoxAdapter::extend(key_type before, key_type key,
                                           tamrel::sequence_value_t value) {
  QEL_ASSERT(mSequence);
  const UI_ListBoxItemSharedPtr row = MakeRow(key, value->cast<dictionary_t>());
  mListBox->InsertItem(find_index(before), row);
  mRows[key] = static_cast<UI_ListBoxItemLayoutView*>(row.get());
}

void UI_LumoSequenceListBoxAdapter::extend_set(key_type before,
                                               const tamrel::sequence_keys_t& keys) {
  QEL_ASSERT(mSequence);
  std::vector<UI_ListBoxItemSharedPtr> rows;
  rows.reserve(keys.size());
  for (const key_type& key : keys) {
    rows.push_back(MakeRow(key, key.value()->cast<dictionary_t>()));
  }
  // Known only once they are in the list, so that an element that is no dictionary leaves none.
  mListBox->InsertItemSet(find_index(before), rows);
  for (const UI_ListBoxItemSharedPtr& row : rows) {
    auto& view = static_cast<UI_ListBoxItemLayoutView&>(*row);
    mRows[view.GetKey()] = &view;
  }
}

void UI_LumoSequenceListBoxAdapter::erase(const tamrel::sequence_keys_t& keys) {
  std::vector<std::size_t> indices;
  const std::size_t count = mListBox->GetItemCount();
  for (const key_type& key : keys) {
    if (const std::size_t index = find_index(key); index < count) indices.push_back(index);
  }
  std::sort(indices.begin(), indices.end());
  for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
    RemoveRow(*index);
  }
}

void UI_LumoSequenceListBoxAdapter::clear() {
  mRows.clear();
  mListBox->RemoveAllItems();
  mListBox->DeselectAllItems();
}

void UI_LumoSequenceListBoxAdapter::monitor_list_item(const key_type& key,
                                                      const any_regular_t& value) {
  if (mSequence) mSequence->set(key, value);
  if (!mSingleSelectionSetter || mSelection.size() != 1) return;
  const UI_ListBoxItemLayoutView* row = RowAt(*mSelection.begin());
  if (row && row->GetKey() == key) mSingleSelectionSetter(*key.value());
}

void UI_LumoSequenceListBoxAdapter::selection_changed(qelui::utility::ModKeys) {
  const UI_ListBox::Selection& selection = mListBox->GetSelectedItems();
  if (selection == mSelection) return;
  mSelection = selection;

  if (mListSetter) {
    array_t indices;
    for (const std::size_t index : mSelection) {
      indices.push_back(any_regular_t(static_cast<double>(index)));
    }
    tamrel::implementation::send_command(mListSetter,
                                         {{"command"_name, any_regular_t("select"_name)},
                                          {"value"_name, any_regular_t(std::move(indices))}});
  }
  ReportSingleSelection();
}

void UI_LumoSequenceListBoxAdapter::ReportSingleSelection() {
  if (!mSingleSelectionSetter) return;
  if (mSelection.size() != 1) {
    mSingleSelectionSetter(any_regular_t());
    return;
  }
  const UI_ListBoxItemLayoutView* row = RowAt(*mSelection.begin());
  QEL_ASSERT_MESSAGE(row, "node");
  if (row && row->GetKey() != key_type()) mSingleSelectionSetter(*row->GetKey().value());
}

void UI_LumoSequenceListBoxAdapter::command(const dictionary_t& list) {
  any_regular_t argument;
  if (const any_regular_t* value = find_value(list, "value"_name)) argument = *value;
  if (const auto* cell = argument.get_if<name_t>()) argument = mGetCell(*cell);

  const any_regular_t* name = find_value(list, "command"_name);
  const name_t* command = name ? name->get_if<name_t>() : nullptr;
  if (!command) return;

  const UI_ListBox::Selection& selection = mListBox->GetSelectedItems();
  if (*command == "push_back"_name) {
    if (mSequence) mSequence->push_back(argument);
  } else if (*command == "debug_big_push_back"_name) {
    dictionary_t element = argument.cast<dictionary_t>();
    element["command"_name] = any_regular_t("push_back"_name);
    array_t copies;
    copies.reserve(kBigPushBackCount);
    for (std::size_t copy = 0; copy < kBigPushBackCount; ++copy) {
      copies.push_back(any_regular_t(element));
    }
    if (mSequence) mSequence->insert_set({}, copies);
  } else if (*command == "insert"_name) {
    const UI_ListBoxItemLayoutView* row = selection.empty() ? nullptr : RowAt(*selection.begin());
    if (row && mSequence) mSequence->insert(row->GetKey(), argument);
  } else if (*command == "erase"_name) {
    tamrel::sequence_keys_t keys;
    for (const std::size_t index : selection) {
      const UI_ListBoxItemLayoutView* row = RowAt(index);
      QEL_ASSERT_MESSAGE(row, "node");
      if (row) keys.push_back(row->GetKey());
    }
    if (mSequence) mSequence->erase(keys);
    mListBox->DeselectAllItems();
  } else if (*command == "select"_name) {
    const auto& indices = argument.cast<array_t>();
    if (indices.empty()) {
      mListBox->DeselectAllItems();
      return;
    }
    // Toward zero; the list ignores a row that it lacks, even the first, which alone is exclusive.
    // A number that has no integer is left out.
    bool first = true;
    for (const any_regular_t& number : indices) {
      const double given = number.cast<double>();
      if (!std::isfinite(given)) continue;
      const auto index = tamrel::to_integer<std::int64_t>(given);
      if (index >= 0) mListBox->SelectItem(static_cast<std::size_t>(index), first, true);
      first = false;
    }
  } else if (*command == "select_all"_name) {
    for (std::size_t index = 0; index < mListBox->GetItemCount(); ++index) {
      mListBox->SelectItem(index, false, true);
    }
  }
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoSequenceListBoxAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoSequenceListBoxAdapter>;

}  // namespace qelvesklumo
