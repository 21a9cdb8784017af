/*
 * Builds a live view for one dictionary element from a model script and a layout script, and
 * carries changes both ways. Values enter through the constructor or display, feed the model's
 * inputs, and leave by the monitored "result" cell, which ItemValueChange compares with the
 * element and passes to the callback. Edits of the nested sequence arrive through the view
 * methods, which track its keys, and rebuild_subsequence_array turns them into a new element. The
 * shared flag mUpdating stops one direction from setting off the other. After Release a null
 * mLumoRoot makes display, ItemValueChange and Relayout return early.
 */
#include <qelvesklumo/controls/UI_ListBoxItemLayoutView.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/filesupport/Dir.h>
#include <qelvesklumo/utility/StandardFunctionPack.h>
#include <qelvesklumo/view/UI_LumoSubView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/library/binding/sequence_connections.hpp>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace qelvesklumo::controls {
namespace {

constexpr name_t kDefaultItemType = "item_attribute_set"_name;
constexpr name_t kSubviewName = "_subview_name"_name;
constexpr name_t kResult = "result"_name;
constexpr name_t kDefaults = "defaults"_name;
constexpr name_t kViewLine = "_sequence_view_line"_name;
constexpr name_t kControllerLine = "_sequence_controller_line"_name;

// Sets a flag for as long as it lives, and puts back what it was.
class UpdatingScope {
 public:
  // Keeps the old value instead of assuming false, since scopes nest: display opens one and
  // repopulate_subsequence a second inside it, whose end must leave the flag true until display is
  // done.
  explicit UpdatingScope(bool& flag) : mFlag(flag), mWas(std::exchange(flag, true)) {}
  ~UpdatingScope() { mFlag = mWas; }
  UpdatingScope(const UpdatingScope&) = delete;
  UpdatingScope& operator=(const UpdatingScope&) = delete;

 private:
  bool& mFlag;
  bool mWas;
};

// A name of the layout's placements stands for itself; any other is a cell of the row's model.
any_regular_t ListBoxItemVariableLookup(name_t name, tamrel::sheet_t* sheet) {
  const auto& reflected = GetStandardReflectedVariableSet();
  if (std::find(reflected.begin(), reflected.end(), name) != reflected.end()) {
    return any_regular_t(name);
  }
  if (!sheet) throw std::runtime_error("Variable lookup failed");
  return sheet->get(name);
}

// The key of the nested sequence: "defaults"."meta"."list_attribute", or the empty name.
name_t LookupDefaultsAttribute(tamrel::sheet_t& sheet) {
  // The tokens are in postfix order: the variable "defaults" is fetched, then indexed by "meta",
  // then by "list_attribute".
  static const array_t expression{any_regular_t(kDefaults),
                                  any_regular_t(name_t(tamrel::variable_k)),
                                  any_regular_t("meta"_name),
                                  any_regular_t(name_t(tamrel::index_k)),
                                  any_regular_t("list_attribute"_name),
                                  any_regular_t(name_t(tamrel::index_k))};
  // A missing entry that makes the evaluation throw and a result that is no name both end in the
  // empty name.
  try {
    const any_regular_t result = sheet.inspect(expression);
    if (const auto* name = result.get_if<name_t>()) return *name;
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): then there is no sequence.
  }
  return {};
}

// A missing type, or one that is no name, gives the default type here, whereas display throws for
// the latter.
name_t ItemTypeOf(const dictionary_t& element) {
  const any_regular_t* type = find_value(element, kSubviewName);
  const auto* name = type ? type->get_if<name_t>() : nullptr;
  return name ? *name : kDefaultItemType;
}

}  // namespace

// Read once in each row's constructor, so a later change leaves existing rows as they are.
void (*UI_ListBoxItemLayoutView::sVMSetupCallback)(tamrel::sheet_t& sheet) = nullptr;

UI_ListBoxItemLayoutView::UI_ListBoxItemLayoutView(
    const qelui::paint::SupplierInterface* supplier, key_type key, name_t context,
    const Scripts& scripts, const dictionary_t& element, const ResourceProvider& provider,
    const qelcore::filesupport::Dir* resourceDir, const tamrel::virtual_machine_t& machine)
    : mKey(std::move(key)),
      mLumo(supplier),
      mSheet(std::make_shared<tamrel::sheet_t>()),
      mContext(context),
      mSubviewName(ItemTypeOf(element)) {
  if (provider) mLumo.SetResourceProvider(provider);
  if (resourceDir) mLumo.SetResourceDirectory(resourceDir->FullPath());

  // The machine is assigned before a lookup is installed, as the assignment would replace it, and
  // both come before Build, whose parsing and updates may evaluate expressions that name cells.
  mSheet->vm_m = machine;
  if (sVMSetupCallback) {
    sVMSetupCallback(*mSheet);
  } else {
    // The lookup is stored inside the sheet's own machine, so it holds a plain pointer; a shared
    // one would make the sheet own itself and never be freed.
    mSheet->vm_m.set_variable_lookup(
        [sheet = mSheet.get()](name_t name) { return ListBoxItemVariableLookup(name, sheet); });
  }
  Build(scripts, element);
}

// Leaves mSheet and mLumoRoot null, which the other methods test before they use either.
UI_ListBoxItemLayoutView::UI_ListBoxItemLayoutView(key_type key, name_t context)
    : mKey(std::move(key)), mLumo(nullptr), mContext(context), mSubviewName(kDefaultItemType) {}

UI_ListBoxItemLayoutView::~UI_ListBoxItemLayoutView() { Release(); }

// The model is parsed and updated first, because the layout is parsed against its sheet. No value
// is sent while this runs: it is called from the constructor, when the value-change callback is
// still empty.
void UI_ListBoxItemLayoutView::Build(const Scripts& scripts, const dictionary_t& element) {
  std::istringstream model(scripts.second);
  mLumo.ParseVeskScript(model, mSheet, "UI_ListBoxItemLayoutView");
  mSheet->update();

  std::istringstream layout(scripts.first);
  mLumoRoot = mLumo.ParseLumoScript(layout, {.mVeskSheet = mSheet,
                                             .mUseVantorPolicy = mLumo.GetUseVantorPolicy(),
                                             .mSettlesOnlyItself = true});
  QEL_ASSERT(mLumoRoot);
  if (mLumoRoot) {
    mLumoSubView = boost::dynamic_pointer_cast<UI_LumoSubView>(mLumoRoot->GetRootContainer());
    QEL_ASSERT(mLumoSubView);
  }
  if (!mLumoSubView) {
    // Nothing to show: an empty row, which registers nothing.
    Release();
    return;
  }

  // A constructor that throws does not run its own destructor, so the view and the connections
  // have to be released here before the exception goes on.
  try {
    mLumoSubView->SetDrawOutline(false);
    mLumoSubView->UI_Show(true);
    const auto [width, height] = mLumoRoot->GetLumoViewHolder()->GetLumoEngine().evaluate();
    mWidth = static_cast<float>(width);
    mLumoSubView->UI_SetLocalRectF({0, 0, mWidth, static_cast<float>(height)});
    SetContent(mLumoSubView);

    SetInputs(element);
    mSheet->update();
    // A model without a "result" cell reports none of its own changes; edits of the nested
    // sequence still go out, as they call ItemValueChange directly.
    if (mSheet->has_output(kResult)) {
      mResultConnection = mSheet->monitor_value(
          kResult, [this](const any_regular_t& value) { ItemValueChange(value); });
    }
    tamrel::visible_change_queue_t& changes =
        mLumoRoot->GetLumoViewHolder()->GetVisibleChangeQueue();
    // A layout request from inside the view may widen the row, unlike a width set from outside,
    // which goes through WidthChanged and keeps to what it was given.
    changes.root_m.reset(changes.layout_verb_m, [this] { Relayout(true); });
    SetUpSubsequence(element);
  } catch (...) {
    Release();
    throw;
  }
}

// The connections go first, so that nothing calls into the row while its view is taken down.
// Running it twice is harmless: after a failed layout the destructor comes here again, finds both
// view pointers null and skips the resources.
void UI_ListBoxItemLayoutView::Release() {
  mResultConnection.disconnect();
  mAssemblage.reset();
  if (mLumoRoot || mLumoSubView) mLumo.ReleaseLumoResources();
  mLumoRoot = nullptr;
  SetContent(nullptr);
  mLumoSubView = nullptr;
}

// Entries without an input cell of their name are passed over, and an input that the element has
// no entry for keeps its earlier value.
void UI_ListBoxItemLayoutView::SetInputs(const dictionary_t& element) {
  for (const auto& [key, value] : element) {
    if (mSheet->has_input(key)) mSheet->set(key, value);
  }
}

void UI_ListBoxItemLayoutView::display(const dictionary_t& value) {
  // While ItemValueChange runs the callback, the list may hand the same value back; the flag drops
  // it here.
  if (mUpdating || !mLumoRoot) return;
  const any_regular_t* type = find_value(value, kSubviewName);
  const name_t itemType = type ? type->cast<name_t>() : kDefaultItemType;
  if (itemType != mSubviewName) {
    throw std::runtime_error(
        "Changing the list item type is not supported. Use erase/insert instead");
  }
  // The update below can fire the "result" monitor, and with the flag set ItemValueChange ignores
  // it, so showing a value does not send it out again.
  const UpdatingScope updating(mUpdating);
  SetInputs(value);
  mSheet->update();
  repopulate_subsequence(value);
}

void UI_ListBoxItemLayoutView::ItemValueChange(const any_regular_t& value) {
  if (mUpdating || mKey == key_type() || !mValueChangeCallback || !mLumoRoot) return;
  const auto& current = mKey.value()->cast<dictionary_t>();
  dictionary_t element = value.cast<dictionary_t>();
  // The model's result need not carry the item type. With an element {a: 1, _subview_name: t} and
  // a result {a: 2}, the value sent is {a: 2, _subview_name: t}; without this step the type would
  // be lost and an unchanged result would never compare equal.
  if (current.contains(kSubviewName)) element[kSubviewName] = any_regular_t(mSubviewName);
  if (element == current) return;

  const UpdatingScope updating(mUpdating);
  mValueChangeCallback(any_regular_t(std::move(element)));
}

void UI_ListBoxItemLayoutView::WidthChanged(float width) {
  if (width == mWidth) return;
  mWidth = width;
  Relayout(false);
}

// The engine's own size is evaluated first, and a second pass is made just when the target
// differs. With mWidth 200 and an evaluated width of 150, the view is laid out again at 200. With
// 260, `resizeItem` takes 260 as it is and widens the row, while without it the view is laid out
// at 200 and mWidth stays.
void UI_ListBoxItemLayoutView::Relayout(bool resizeItem) {
  if (!mLumoRoot) return;
  tamrel::lumo_t& engine = mLumoRoot->GetLumoViewHolder()->GetLumoEngine();
  auto [width, height] = engine.evaluate();
  const int current = static_cast<int>(mWidth);
  const int target = resizeItem ? std::max(current, width) : current;
  if (target != width && target > 0) {
    std::tie(width, height) = engine.relayout(tamrel::lumo_t::evaluate_relative, target, 0);
  }
  // The second pass can return more than the target, so the larger of the two becomes the row's
  // width.
  if (resizeItem) mWidth = static_cast<float>(std::max(target, width));
  mLumoSubView->UI_SetLocalRectF({mLumoSubView->UI_GetLocalRectF(true).x,
                                  mLumoSubView->UI_GetLocalRectF(true).y, mWidth,
                                  static_cast<float>(height)});
  SetHeight(static_cast<float>(height));
}

// The sequence is filled before the row attaches as its view; later changes then arrive through
// refresh, extend, extend_set, erase and clear.
void UI_ListBoxItemLayoutView::SetUpSubsequence(const dictionary_t& element) {
  if (mSheet->has_input(kDefaults)) mSubsequenceKey = LookupDefaultsAttribute(*mSheet);
  if (!mSubsequenceKey) return;

  repopulate_subsequence(element);
  tamrel::attach_sequence_view(*mAssemblage, mSubsequence, *this);

  tamrel::sheet_t& layout = *mLumoRoot->GetLumoViewHolder()->GetLayoutSheet();
  const auto isLine = [&layout](name_t cell) {
    return layout.has_input(cell) && layout.has_output(cell);
  };
  // The line cells belong to the layout's sheet, not to the row's property model. Both must exist,
  // each as input and output, or neither is connected.
  if (isLine(kViewLine) && isLine(kControllerLine)) {
    tamrel::connect_sequence_controller_cell(*mAssemblage, layout, kControllerLine, mSubsequence);
    tamrel::connect_sequence_view_cell(*mAssemblage, layout, kViewLine, mSubsequence);
  }
}

void UI_ListBoxItemLayoutView::repopulate_subsequence(const dictionary_t& value) {
  if (!mSubsequenceKey) return;
  const any_regular_t* entry = find_value(value, mSubsequenceKey);
  const auto* elements = entry ? entry->get_if<array_t>() : nullptr;
  // An element with no array under the key leaves the nested sequence as it was.
  if (!elements) return;
  const UpdatingScope updating(mUpdating);
  mSubsequence.clear();
  mSubsequence.insert_set({}, *elements);
}

// The keys and their order stay the same, and the rebuild reads the new value through its key.
void UI_ListBoxItemLayoutView::refresh(key_type, tamrel::sequence_value_t) {
  rebuild_subsequence_array();
}

// When `before` is not among the keys, as with an empty one, the search ends at end() and the key
// is appended. The key list is kept up even while mUpdating holds back the rebuild.
void UI_ListBoxItemLayoutView::extend(key_type before, key_type key, tamrel::sequence_value_t) {
  mSubsequenceKeys.insert(std::find(mSubsequenceKeys.begin(), mSubsequenceKeys.end(), before),
                          std::move(key));
  rebuild_subsequence_array();
}

void UI_ListBoxItemLayoutView::extend_set(key_type before, const tamrel::sequence_keys_t& keys) {
  mSubsequenceKeys.insert(std::find(mSubsequenceKeys.begin(), mSubsequenceKeys.end(), before),
                          keys.begin(), keys.end());
  rebuild_subsequence_array();
}

void UI_ListBoxItemLayoutView::erase(const tamrel::sequence_keys_t& keys) {
  for (const key_type& key : keys) {
    const auto found = std::find(mSubsequenceKeys.begin(), mSubsequenceKeys.end(), key);
    if (found != mSubsequenceKeys.end()) mSubsequenceKeys.erase(found);
  }
  rebuild_subsequence_array();
}

void UI_ListBoxItemLayoutView::clear() {
  mSubsequenceKeys.clear();
  rebuild_subsequence_array();
}

void UI_ListBoxItemLayoutView::rebuild_subsequence_array() {
  if (mUpdating || !mSheet) return;
  QEL_ASSERT(mSubsequenceKey != tamrel::name_t());
  if (mKey == key_type()) return;
  // The rebuild starts from the element as the sequence now holds it, so its other entries are
  // kept.
  dictionary_t element = mKey.value()->cast<dictionary_t>();

  array_t nested;
  nested.reserve(mSubsequenceKeys.size());
  for (const key_type& key : mSubsequenceKeys) {
    dictionary_t value = key.value()->cast<dictionary_t>();
    // The item type of a nested element is left out of the array written back.
    value.erase(kSubviewName);
    nested.push_back(any_regular_t(std::move(value)));
  }
  // Copied here, because the array is moved into the model below.
  element[mSubsequenceKey] = any_regular_t(nested);

  // The row's own model keeps the array too, so that its next "result" does not undo the edit.
  if (mSheet->has_input(mSubsequenceKey)) {
    // This scope has to close before the last line: it silences the "result" that the update may
    // fire, but ItemValueChange would also return at once if the flag were still set there.
    const UpdatingScope updating(mUpdating);
    mSheet->set(mSubsequenceKey, any_regular_t(std::move(nested)));
    mSheet->update();
  }
  ItemValueChange(any_regular_t(std::move(element)));
}

}  // namespace qelvesklumo::controls
