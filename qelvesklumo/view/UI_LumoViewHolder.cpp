/*
 * Owns what one view is made of and decides when it is laid out. During construction, adapters are
 * adopted, controls are registered by identifier, and the showing of values may be put off;
 * Evaluate shows those held values first and then runs the layout engine. Later layouts also come
 * from the visible change queue, which an action in the root behavior drives, and from changes of
 * font. Evaluate and that action lock the view's handle first and do nothing if they get no lock.
 * MarkReleased ends the action and the theme callback.
 */
#include <qelvesklumo/view/UI_LumoViewHolder.h>

#include <qelcore/debug/Assert.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_Container.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetNode.h>
#include <qelvesklumo/library/binding/cell_attachment.hpp>
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <exception>
#include <utility>

namespace qelvesklumo {

using qelui::ui::UI_NodeSharedPtr;

UI_LumoViewHolder::UI_LumoViewHolder(qelcore::UTF16String identifier, ParserParams params,
                                     const HostSettings& host,
                                     std::shared_ptr<tamrel::behavior_t> rootBehavior)
    : mIdentifier(std::move(identifier)),
      mParams(std::move(params)),
      mDrawSupplier(host.mDrawSupplier),
      mTopLevelParent(host.mParentNode),
      mPlatformWindow(host.mPlatformWindow),
      mRootThemeName(host.mRootThemeName),
      mResourceDir(host.mResourceDirectory),
      mImageResourceCache(std::make_unique<qelui::utility::PainterImageResourceCache>()),
      mAssemblage(std::make_unique<tamrel::assemblage_t>()),
      mVisibleChangeQueue([this] { Evaluate(); }),
      mRootBehavior(std::move(rootBehavior)),
      mThemeChangeCallback(
          std::make_shared<std::function<void()>>([this] { HandleThemeChange(); })) {
  if (!mParams.mVeskSheet) qelcore::debug::DoSimpleAssert("mVeskSheet.get()");
  if (!mParams.mLayoutSheet) qelcore::debug::DoSimpleAssert("mLayoutSheet.get()");

  // The host's parent is registered under the view's own identifier, so GetParentContainer can
  // find it as it finds a widget's container.
  if (mTopLevelParent) InsertControl(mIdentifier, mTopLevelParent);
  qelui::ui::InstallThemeChangedFunction(mThemeChangeCallback);
  // The position is kept so that MarkReleased can take the action out again, which it must, as the
  // action captures a raw pointer to this view.
  mUpdateVerbPosition = mRootBehavior->insert([this] {
    if (!mVisibleChangeQueue.idle()) {
      if (const auto lock = GetHandle().Lock()) mVisibleChangeQueue.update();
    }
  });
}

// All ways into the adapters are closed first, whatever their destructors do. The roots and the
// controls outlast the adapters.
UI_LumoViewHolder::~UI_LumoViewHolder() {
  MarkReleased();
  mAssemblage.reset();
  ReleaseNodeAdapters();
}

void UI_LumoViewHolder::ReleaseNodeAdapters() {
  // Slots are emptied one at a time and the list keeps its length, so an adapter's destructor does
  // not run in the middle of clearing the list itself.
  for (auto& adapter : mNodeAdapters) {
    adapter.reset();
  }
}

void UI_LumoViewHolder::MarkReleased() {
  if (std::exchange(mReleased, true)) return;
  mRootBehavior->erase(mUpdateVerbPosition);
  mThemeChangeCallback.reset();
  if (mQELLumoRoot) mQELLumoRoot->ViewReleased();
}

void UI_LumoViewHolder::AdapterDeleter::operator()(UI_LumoNodeAdapterBase* adapter) const {
  // An adapter inside a block has only its destructor run, since its memory belongs to the block;
  // one made on its own is deleted.
  if (mInBlocks) {
    adapter->~UI_LumoNodeAdapterBase();
  } else {
    delete adapter;
  }
}

void UI_LumoViewHolder::AdoptAdapter(AdapterPointer adapter) {
  // The view owns the adapter before FinishConstruction runs, so one that throws there is still
  // destroyed with the view.
  mNodeAdapters.emplace_back(std::move(adapter))->FinishConstruction();
}

void UI_LumoViewHolder::InsertControl(std::u16string_view inIdentifier, UI_NodeSharedPtr node) {
  // The table keeps its own copy of the identifier, which may be a temporary.
  QEL_ASSERT_MESSAGE(
      mControlMap.find(inIdentifier) == mControlMap.end(),
      "The identifier \"" + qelcore::string::UTF16to8(inIdentifier) + "\" is taken.");
  mControlMap.try_emplace(std::pmr::u16string(inIdentifier, &mControlMemory), std::move(node));
}

UI_NodeSharedPtr UI_LumoViewHolder::GetControl(std::u16string_view identifier) const {
  const auto entry = mControlMap.find(identifier);
  return entry == mControlMap.end() ? nullptr : entry->second;
}

boost::intrusive_ptr<qelui::ui::UI_Container> UI_LumoViewHolder::GetParentContainer(
    const WidgetNode& parent) const {
  if (parent.mFoundContainer) return parent.mFoundContainer;
  const WidgetNode* owner = &parent;
  // Walks up to the nearest widget that makes a container, starting with the parent itself. The
  // result is stored in the node asked about, so later calls for it skip the walk; a null result
  // is not remembered and is looked up again.
  while (owner && !owner->mCreatesContainer) {
    owner = owner->mParent.get();
  }
  if (!owner) return nullptr;
  const auto entry = mControlMap.find(owner->mIdentifier);
  if (entry == mControlMap.end()) return nullptr;
  parent.mFoundContainer = dynamic_cast<qelui::ui::UI_Container*>(entry->second.get());
  return parent.mFoundContainer;
}

void UI_LumoViewHolder::AddToParent(const WidgetNode& parent, const UI_NodeSharedPtr& node) const {
  if (const auto container = GetParentContainer(parent)) container->ChildPushBack(node);
}

void UI_LumoViewHolder::AppendToChildrenLayoutIdentifier(const qelcore::UTF16String& name) {
  // With just the first entry on the list, "panel" is stored as it stands; "row" inside it is then
  // stored as "panel_row".
  const bool isOutermost = mChildrenLayoutIdentifiers.size() == 1;
  mChildrenLayoutIdentifiers.push_back(isOutermost ? name
                                                   : GetChildrenLayoutIdentifier() + u'_' + name);
}

void UI_LumoViewHolder::RestorePreviousChildrenLayoutIdentifier() {
  if (mChildrenLayoutIdentifiers.size() > 1) mChildrenLayoutIdentifiers.pop_back();
}

void UI_LumoViewHolder::SetQELLumoRoot(std::unique_ptr<UI_QELLumoRoot> root) {
  SetQELLumoRoot(*mOwnedRoots.emplace_back(std::move(root)));
}

void UI_LumoViewHolder::SetQELLumoRoot(UI_QELLumoRoot& root) {
  if (mQELLumoRoot) {
    qelcore::debug::DoSimpleAssert("mQELLumoRoot == NULL",
                                   "Root should not be set more than once.");
  }
  mQELLumoRoot = &root;
  // A theme name that is already set wins over the root's default.
  if (mLayoutTheme.empty()) mLayoutTheme = root.GetDefaultLayoutTheme();
}

UI_NodeSharedPtr UI_LumoViewHolder::GetRootContainer() const {
  if (!mQELLumoRoot) {
    qelcore::debug::DoSimpleAssert("FATAL : mQELLumoRoot not set.");
  }
  return mQELLumoRoot ? mQELLumoRoot->GetRootContainer() : nullptr;
}

void UI_LumoViewHolder::Evaluate(int height) {
  if (const auto lock = GetHandle().Lock()) {
    if (mHoldsDisplays) ShowHeldDisplays();
    // Showing the held values can release the view, hence this second look.
    if (!mReleased) mLumoEngine.evaluate(tamrel::lumo_t::evaluate_relative, 0, height);
  }
}

bool UI_LumoViewHolder::HoldDisplay(std::weak_ptr<const void> tie, tamrel::poly_view_t view,
                                    const any_regular_t& value) {
  if (!mHoldsDisplays) return false;
  mHeldDisplays.push_back({std::move(tie), std::move(view), value, mWidgetPosition});
  return true;
}

bool UI_LumoViewHolder::HoldDisplay(std::weak_ptr<const void> tie, std::function<void()> show) {
  if (!mHoldsDisplays) return false;
  mHeldDisplays.push_back({std::move(tie), std::move(show), {}, mWidgetPosition});
  return true;
}

// A value is shown as its widget's factory would have shown it, and so an error in showing it is
// placed where the parser places the factory's.
void UI_LumoViewHolder::ShowHeldDisplays() {
  // Cleared first, so a display that arrives while these are shown is refused by HoldDisplay and
  // left to its caller.
  mHoldsDisplays = false;
  for (HeldDisplay& held : std::exchange(mHeldDisplays, {})) {
    if (mReleased) return;
    // An expired tie means that what it pointed to is gone, and the display is dropped.
    if (held.mTie.expired()) continue;
    try {
      if (auto* view = std::get_if<tamrel::poly_view_t>(&held.mShow)) {
        view->display(held.mValue);
      } else {
        std::get<std::function<void()>>(held.mShow)();
      }
    } catch (const std::exception& error) {
      throw tamrel::stream_error_t(error, held.mWidgetPosition);
    }
  }
}

UI_LumoViewHolder::Font UI_LumoViewHolder::Font::Current() {
  return {qelui::ui::GetFontName(), qelui::ui::GetFontSize()};
}

void UI_LumoViewHolder::HandleThemeChange() {
  if (!mQELLumoRoot) return;
  const Font font = Font::Current();
  // Only a change of font name or size leads to a layout; a theme change that keeps both stops
  // here.
  if (std::exchange(mFont, font) == font) return;

  const UI_NodeSharedPtr container = GetRootContainer();
  Evaluate(container ? qelcore::geom::ToPixels(container->UI_GetLocalRectF(false).height) : 0);
}

bool UI_LumoViewHolder::SetAndUpdate(tamrel::sheet_t& sheet, name_t cell,
                                     const any_regular_t& value) {
  try {
    tamrel::sheet_set_and_update(sheet, cell, value);
  } catch (const std::exception& error) {
    // A failure is thrown once, and its repeats return false until a success or a different
    // message comes between. The same failure twice, a success and that failure again give a
    // throw, false, true and a throw.
    if (error.what() == mLastUpdateFailure) return false;
    mLastUpdateFailure = error.what();
    throw;
  }
  mLastUpdateFailure.clear();
  return true;
}

}  // namespace qelvesklumo
