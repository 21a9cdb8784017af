#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/filesupport/Dir.h>
#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/view/HostSettings.h>
#include <qelvesklumo/view/InitialFocus.h>
#include <qelvesklumo/view/ViewHandle.h>
#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/view.hpp>
#include <qelvesklumo/library/binding/visible_change_queue.hpp>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>

#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace qelui::utility {
class PainterImageResourceCache;
}

namespace qelvesklumo {

class UI_LumoNodeAdapterBase;

// Owns all that one view consists of: its adapters, root, layout engine and bindings, and a share
// of its sheets and controls. The manager makes it and keeps it until the view is released. An
// adapter may keep a plain reference to its own holder; everybody else keeps a ViewHandle.
class QELVESKLUMO_API UI_LumoViewHolder : public std::enable_shared_from_this<UI_LumoViewHolder> {
 public:
  // `params` has both of its sheets. A parent node is registered as a control, under `identifier`.
  UI_LumoViewHolder(qelcore::UTF16String identifier, ParserParams params, const HostSettings& host,
                    std::shared_ptr<tamrel::behavior_t> rootBehavior);
  UI_LumoViewHolder(const UI_LumoViewHolder&) = delete;
  UI_LumoViewHolder& operator=(const UI_LumoViewHolder&) = delete;
  ~UI_LumoViewHolder();

  const qelcore::UTF16String& GetIdentifier() const { return mIdentifier; }
  ViewHandle GetHandle() { return ViewHandle(weak_from_this()); }
  bool IsReleased() const { return mReleased; }

  const SheetSharedPtr& GetLayoutSheet() const { return mParams.mLayoutSheet; }
  bool GetUseVantorPolicy() const { return mParams.mUseVantorPolicy; }
  void SetUseVantorPolicy(bool use) { mParams.mUseVantorPolicy = use; }

  const qelui::paint::SupplierInterface* GetDrawSupplier() const { return mDrawSupplier; }
  void SetDrawSupplier(const qelui::paint::SupplierInterface* supplier) {
    mDrawSupplier = supplier;
  }
  qelui::ui::UI_Node* GetTopLevelParent() const { return mTopLevelParent; }
  QWidget* GetPlatformWindow() const { return mPlatformWindow; }
  const qelcore::utility::ImmutableString& GetRootThemeName() const { return mRootThemeName; }
  const qelcore::filesupport::Dir& GetResourceDir() const { return mResourceDir; }
  qelui::utility::PainterImageResourceCache& GetImageResourceCache() {
    return *mImageResourceCache;
  }

  // Keeps `adapter` until the view is destroyed. Adapters are destroyed in the order of insertion,
  // after the assemblage has cut their bindings.
  template <typename Adapter>
  Adapter& InsertAdapter(std::unique_ptr<Adapter> adapter) {
    Adapter& inserted = *adapter;
    AdoptAdapter(AdapterPointer(adapter.release()));
    return inserted;
  }
  // The same for an adapter that the view makes itself, in blocks of its own that go with it.
  template <typename Adapter, typename... Arguments>
  Adapter& MakeAdapter(Arguments&&... arguments) {
    void* place = mAdapterMemory.allocate(sizeof(Adapter), alignof(Adapter));
    Adapter& made = *::new (place) Adapter(std::forward<Arguments>(arguments)...);
    AdoptAdapter(AdapterPointer(&made, AdapterDeleter{.mInBlocks = true}));
    return made;
  }

  // An identifier that is taken already is reported and keeps its node.
  void InsertControl(std::u16string_view identifier, qelui::ui::UI_NodeSharedPtr node);
  qelui::ui::UI_NodeSharedPtr GetControl(std::u16string_view identifier) const;
  // Where an adapter keeps its identifier, which lasts as long as the view.
  std::pmr::memory_resource& GetIdentifierMemory() { return mControlMemory; }

  // The nearest container at or above `parent`, or null.
  boost::intrusive_ptr<qelui::ui::UI_Container> GetParentContainer(const WidgetNode& parent) const;
  // Makes `node` the last child of that container, if there is one.
  void AddToParent(const WidgetNode& parent, const qelui::ui::UI_NodeSharedPtr& node) const;

  // The claims to the keyboard focus; see InitialFocus.
  void SetFocusedNode(qelui::ui::UI_NodeSharedPtr node) { mFocus.Claim(std::move(node)); }
  void SetFocusedNodeDefault(qelui::ui::UI_NodeSharedPtr node, bool isDefault) {
    mFocus.Offer(std::move(node), isDefault);
  }
  const qelui::ui::UI_NodeSharedPtr& GetFocusedNode() const { return mFocus.GetNode(); }

  // The prefix of the identifiers of an included layout: the names of all includes under way,
  // joined by "_". Restoring undoes the latest append.
  void AppendToChildrenLayoutIdentifier(const qelcore::UTF16String& name);
  void RestorePreviousChildrenLayoutIdentifier();
  const qelcore::UTF16String& GetChildrenLayoutIdentifier() const {
    return mChildrenLayoutIdentifiers.back();
  }

  // Where the widget that is being made stands in its script.
  const tamrel::line_position_t& GetWidgetPosition() const { return mWidgetPosition; }
  void SetWidgetPosition(const tamrel::line_position_t& position) {
    mWidgetPosition = position;
    if (!mViewPosition) mViewPosition = position;
  }

  // Where the view's top widget stands, for an error that is the whole layout's; the default
  // position before any widget has been made.
  tamrel::line_position_t GetViewPosition() const {
    return mViewPosition.value_or(tamrel::line_position_t());
  }

  // Sets the root, and from it the layout theme if the view has none yet. A second root is reported
  // and used. The second form is for a root that one of this view's adapters owns.
  void SetQELLumoRoot(std::unique_ptr<UI_QELLumoRoot> root);
  void SetQELLumoRoot(UI_QELLumoRoot& root);
  UI_QELLumoRoot* GetQELLumoRoot() const { return mQELLumoRoot; }

  // Keeps a host's window alive for as long as the view, in place of any earlier one.
  void SetRootNode(qelui::ui::UI_NodeSharedPtr node) { mRootNode = std::move(node); }

  // Reports a view without a root, and returns null for it.
  qelui::ui::UI_NodeSharedPtr GetRootContainer() const;

  // The name under which UI_LayoutTheme has this view's metrics; empty for none.
  name_t GetLayoutTheme() const { return mLayoutTheme; }
  void SetLayoutTheme(name_t theme) { mLayoutTheme = theme; }

  // Measures and places every widget, at the natural width and, for 0, the natural height. Holds a
  // lock on the view, and does nothing once it has been released. The first time, it shows the
  // values that wait, and throws what showing one throws as a stream_error_t at its widget.
  void Evaluate(int height = 0);

  // Until the view is first measured, the values that its ties are to show wait, and are then shown
  // in the order in which they came. So each widget gets its first value once all of them have been
  // made, rather than while the next are: making a control and laying out a text are both large
  // pieces of code, and each stays in the cache when it runs for every widget in turn. `tie` is the
  // adapter's, which the value skips once it has gone. Answers false once the view has been
  // measured, and then the caller shows the value itself.
  bool HoldDisplay(std::weak_ptr<const void> tie, tamrel::poly_view_t view,
                   const any_regular_t& value);
  // The same for a text that the adapter shows itself, such as a label's.
  bool HoldDisplay(std::weak_ptr<const void> tie, std::function<void()> show);

  // Whoever lays the view out through the engine itself must hold a lock on the view.
  tamrel::lumo_t& GetLumoEngine() { return mLumoEngine; }
  tamrel::assemblage_t& GetAssemblage() { return *mAssemblage; }
  tamrel::visible_change_queue_t& GetVisibleChangeQueue() { return mVisibleChangeQueue; }

  // Shared by all views. Running it carries out their queued visibility changes.
  tamrel::behavior_t& GetRootBehavior() const { return *mRootBehavior; }

  // Lays the view out again, at its present height, if the toolkit's font has changed.
  void HandleThemeChange();

  // Sets a cell as a user's edit does, and updates its sheet. While the model cannot be calculated,
  // each edit fails the update in the same way: such a failure is thrown by the first edit only,
  // and the edits that repeat it answer false. Answers whether the update went through.
  bool SetAndUpdate(tamrel::sheet_t& sheet, name_t cell, const any_regular_t& value);

 private:
  friend class UI_LumoManager;

  struct QELVESKLUMO_API Font {
    static Font Current();
    bool operator==(const Font&) const = default;

    qelcore::UTF16String mName;
    float mSize = 0;
  };

  struct HeldDisplay {
    std::weak_ptr<const void> mTie;
    // A cell's view and its value, or what shows the adapter's own text.
    std::variant<tamrel::poly_view_t, std::function<void()>> mShow;
    any_regular_t mValue;
    tamrel::line_position_t mWidgetPosition;
  };

  void ShowHeldDisplays();

  // The first step of a view's end: from here on nothing outside calls into it.
  void MarkReleased();
  void ReleaseNodeAdapters();
  // Destroys an adapter, and frees it unless it lives in the view's blocks.
  struct QELVESKLUMO_API AdapterDeleter {
    void operator()(UI_LumoNodeAdapterBase* adapter) const;
    bool mInBlocks = false;
  };
  using AdapterPointer = std::unique_ptr<UI_LumoNodeAdapterBase, AdapterDeleter>;
  void AdoptAdapter(AdapterPointer adapter);

  qelcore::UTF16String mIdentifier;
  ParserParams mParams;
  const qelui::paint::SupplierInterface* mDrawSupplier;
  qelui::ui::UI_Node* mTopLevelParent;
  QWidget* mPlatformWindow;
  qelcore::utility::ImmutableString mRootThemeName;
  qelcore::filesupport::Dir mResourceDir;
  std::unique_ptr<qelui::utility::PainterImageResourceCache> mImageResourceCache;

  // Declared first, to go after the other references to the controls: that is much faster.
  std::vector<std::unique_ptr<UI_QELLumoRoot>> mOwnedRoots;
  UI_QELLumoRoot* mQELLumoRoot = nullptr;
  // Looked up by the identifiers that nodes refer to, without copying them.
  struct IdentifierHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view identifier) const {
      return std::hash<std::u16string_view>{}(identifier);
    }
  };
  struct IdentifierEqual {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const { return a == b; }
  };
  // The table only grows, as the view's controls are made, and goes with the view: its entries,
  // their identifiers and the adapters' own are taken from blocks of its own rather than one by one
  // from the heap.
  std::pmr::monotonic_buffer_resource mControlMemory;
  std::pmr::unordered_map<std::pmr::u16string, qelui::ui::UI_NodeSharedPtr, IdentifierHash,
                          IdentifierEqual>
      mControlMap{&mControlMemory};
  std::vector<qelcore::UTF16String> mChildrenLayoutIdentifiers{1};
  tamrel::line_position_t mWidgetPosition;
  std::optional<tamrel::line_position_t> mViewPosition;
  InitialFocus mFocus;
  qelui::ui::UI_NodeSharedPtr mRootNode;
  // A view makes a few hundred adapters, of some hundred bytes each.
  std::pmr::monotonic_buffer_resource mAdapterMemory{4096};
  std::vector<AdapterPointer> mNodeAdapters;
  std::unique_ptr<tamrel::assemblage_t> mAssemblage;

  name_t mLayoutTheme;
  tamrel::lumo_t mLumoEngine;
  tamrel::visible_change_queue_t mVisibleChangeQueue;
  std::shared_ptr<tamrel::behavior_t> mRootBehavior;
  tamrel::behavior_t::verb_token_t mUpdateVerbPosition;

  Font mFont = Font::Current();
  std::shared_ptr<std::function<void()>> mThemeChangeCallback;
  bool mReleased = false;
  std::string mLastUpdateFailure;
  bool mHoldsDisplays = true;
  std::vector<HeldDisplay> mHeldDisplays;
};

}  // namespace qelvesklumo
