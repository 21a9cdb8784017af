#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelcore/utility/BlockAllocator.h>
#include <qelcore/utility/DeleteOnMainThread.h>
#include <qelui/paint/Geometry.h>
#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/ListenerList.h>
#include <qelui/ui/NodeHandle.h>
#include <qelui/ui/PointerEvent.h>
#include <qelui/ui/ThemeClient.h>
#include <qelui/ui/ToolTips.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace qelui::paint {
class Painter;
class SupplierInterface;
}  // namespace qelui::paint

namespace qelui::qt {
class PeerBase;
// Makes a widget inside `parent`, or without a parent if that is null or the widget cannot have
// one.
using PeerFactory = PeerBase* (*)(QWidget* parent);
}  // namespace qelui::qt

namespace qelui::ui {

class UI_Container;
class UI_Node;
struct LayoutExtents;
struct LayoutPlaceData;

using PlatformView = QWidget*;
using PlatformWindow = QWidget*;
using TimerID = std::int32_t;

// Why a node is given the focus. A text field selects its text for the first two.
enum class FocusReason { kTabForward = 0, kTabBackward = 1, kClick = 2, kProgram = 3 };

// The node, or one of its ancestors, has entered or left a container.
enum class NodeChange { kAttached = 0, kDetached = 1 };

// What a screen reader calls a node that no stock widget backs.
enum class AccessibleRole : std::uint8_t {
  kOfWidget,
  kButton,
  kButtonMenu,
  kChart,
  kCheckBox,
  kColorChooser,
  kDial,
  kDialog,
  kGraphic,
  kGrouping,
  kLink,
  kList,
  kListItem,
  kPageTabList,
  kRadioButton,
  kSeparator,
  kSlider,
  kSpinBox,
  kStaticText,
};

// A rectangle of the user interface, backed by a QWidget, its peer. References own a node, and it
// gets events only while one does. It starts hidden, enabled and with an empty frame.
//
// The toolkit holds a reference around each call of a hook, so a hook may release the node and all
// that surrounds it; what a hook throws goes to the error manager. UI thread only.
class QELVESKLUMO_API UI_Node : public qelcore::utility::DeleteOnMainThreadRefCountedObject,
                                public ThemeClient {
 public:
  // While one exists, no control sends a message. It surrounds whatever the program does to a peer,
  // and covers all controls because Qt also changes siblings and moves the focus.
  class SilentScope {
   public:
    SilentScope();
    SilentScope(const SilentScope&) = delete;
    SilentScope& operator=(const SilentScope&) = delete;
    ~SilentScope();

    static bool IsActive();
  };

  // A reference that keeps the node through a call out. Null, and harmless, while the node is being
  // constructed or destroyed.
  [[nodiscard]] UI_NodeSharedPtr UI_Retain() const;

  // A dialog makes and frees its nodes by the hundred, so that they come from blocks.
  static void* operator new(std::size_t size) {
    return qelcore::utility::BlockAllocator::Allocate(size);
  }
  static void operator delete(void* node) noexcept { qelcore::utility::BlockAllocator::Free(node); }
  // A host's control that needs a stricter alignment than the blocks give comes from the heap.
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* node, std::align_val_t alignment) noexcept {
    ::operator delete(node, alignment);
  }

  // The identifier is also the peer's object name.
  void UI_SetNodeID(std::string_view identifier);
  void UI_SetNodeID(std::u16string_view identifier);
  std::string UI_GetNodeID() const;

  // The peer, never null. A host may put that of a node without a parent into its own widgets, and
  // the frame then follows it. If Qt destroys the peer, a blank one that is never seen stands in.
  PlatformView UI_GetPlatformView() const;
  // The peer is about to be destroyed by Qt. Those of the children survive it.
  virtual void UI_HandlePlatformViewDisposedEvent() {}

  UI_Container* UI_GetParentContainer() const { return mParent; }
  UI_Node* UI_GetParentNode() const;
  UI_Node* UI_GetRootNode();
  // Whether `node` is this one or lies below it.
  bool UI_Contains(const UI_Node* node) const;

  // With `inParent`, the frame exactly as it was set; without, the node's own area at (0, 0).
  RectF32 UI_GetLocalRectF(bool inParent) const;
  // Calls UI_SizeChanged at once if the size is new.
  virtual void UI_SetLocalRectF(const RectF32& frame);
  RectI32 UI_GetLocalRect(bool inParent) const { return RoundOutward(UI_GetLocalRectF(inParent)); }
  void UI_SetLocalRect(const RectI32& frame) { UI_SetLocalRectF(ToFloat(frame)); }

  // Magnifies the node and its children about its origin, and shifts it. Frames stay as they are.
  void UI_SetMatrix(const ScaleMatrixT<float>& matrix);
  // From the coordinates that the node's matrix magnifies back to those of its frame.
  ScaleMatrixT<float> UI_GetInverseScaleMatrix() const { return mMatrix.Inverse(); }
  // From this node's coordinates to those of `ancestor`, or else to those of the root's parent.
  ScaleMatrixT<float> UI_GetSelfToSpecificParentMatrix(const UI_Node* ancestor) const;
  PointF32 UI_LocalToGlobalF(PointF32 point) const;
  RectF32 UI_LocalToGlobalF(const RectF32& rect) const;
  PointF32 UI_GlobalToLocalF(PointF32 point) const;

  // The size that shows all of the node: by default the peer's hint, or else the present size.
  virtual PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const;
  // How far below the top the text stands when the node is `height` high, if it has text.
  virtual std::optional<float> UI_GetBaseline(float height) const;
  // By default the preferred size, with the baseline as the vertical guide.
  virtual void DoMeasure(LayoutExtents& extents);
  // The second pass, for a node whose height depends on the width that it was given.
  virtual void DoMeasureVertical(LayoutExtents& extents, const LayoutPlaceData& placed);
  virtual void DoPlace(const LayoutPlaceData& place);

  // Only a window appears by itself; any other node needs a parent that is showing.
  virtual void UI_Show(bool show);
  bool UI_IsShown() const { return mShown; }
  bool UI_IsOnScreen() const;

  // Disables the children too. A disabled node gets no input.
  virtual void UI_SetDisabled(bool disabled);
  bool UI_IsDisabled() const;
  // Calls `listener` whenever UI_IsDisabled changes its answer.
  Connection UI_InstallDisabledStateChangedNotifyFunction(std::function<void()> listener);

  // Plain text. Where a node has none, its parent's shows.
  virtual void UI_SetToolTip(const qelcore::UTF16String& text, int width = kDefaultToolTipWidth);
  virtual qelcore::UTF16String UI_GetToolTip() const { return mToolTip; }

  void UI_SetAccessibleName(std::u16string_view name);
  // To overrule the role of a stock widget, call this before all else.
  void UI_SetAccessibleRole(AccessibleRole role) { mAccessibleRole = role; }
  AccessibleRole UI_GetAccessibleRole() const { return mAccessibleRole; }

  // Whether the node, or for a container one of its children, may be given the focus.
  virtual bool UI_WantsKeyboardFocus() const { return true; }
  // Answers whether the focus was taken. In a window that is not active, it arrives on activation.
  virtual bool UI_GainKeyboardFocus(FocusReason reason);
  // Takes the focus from the node or from a child. This is not a user's edit, and sends nothing.
  void UI_LoseKeyboardFocus();
  // The same, but the focus goes on to the next control after the node in the order of the Tab key
  // that can take it, as when the node is about to be hidden; only without one is it taken away.
  void UI_PassKeyboardFocusOn();
  // Whether the node or one of its children has the focus.
  bool UI_HasKeyboardFocus() const;

  // Calls UI_DoTimer once, after `seconds`. Replaces a waiting timer with the same `id`. While the
  // node has a capture, that is asked first.
  void UI_InstallTimer(float seconds, TimerID id);
  void UI_RemoveTimer(TimerID id);
  virtual void UI_DoTimer(TimerID) {}

  // The parent's, or the default one.
  virtual const paint::SupplierInterface* UI_GetDrawSupplier() const;
  // Has the node drawn again soon.
  void UI_Invalidate();
  // Draws in the node's own coordinates, clipped to its area; the children are drawn afterwards.
  // This version lets the peer draw.
  virtual void UI_Draw(paint::Painter* painter) const;

  // Whether a press at `point` is this node's. Otherwise it falls to the parent.
  virtual bool UI_HitTest(PointF32 point) const;

  // Input reaches the ancestors of its `target` first, outermost first, and then the target; the
  // first to answer true consumes it. A pointer event that the target does not consume falls to the
  // parent, which is then the target. These versions let the peer act if the node is the target.
  virtual bool UI_DoMouseEvent(UI_Node* target, const MouseEvent& event);
  virtual bool UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event);
  // Asked in the same order as the pointer moves. To choose, call SetCursor and answer true.
  virtual bool UI_DoCursor(UI_Node* target, PointF32 point, utility::ModKeys modKeys);
  // The pointer has come over the node (a move) or has left it.
  virtual void UI_DoHoverEvent(const PointerEvent&) {}

  // Whether the focused node needs a key that its ancestors would otherwise see first, as a field
  // of several lines needs Return.
  virtual bool UI_ClaimsKey(const KeyboardEvent&) const { return false; }
  // Return is about to go to the ancestors of the focused node: finish what the user has typed.
  virtual void UI_CommitEdit() {}

  // For a node that is a mouse filter: all pointer input of the application, before any other node
  // sees it. The target is null for a widget of the host.
  virtual bool UI_DoPreMouseEvent(UI_Node*, const MouseEvent&) { return false; }
  // For a node that is a keyboard filter: every key of the application, before the focused node
  // and its ancestors see it. The target is null for a widget of the host.
  virtual bool UI_DoPreKeyboardEvent(UI_Node*, const KeyboardEvent&) { return false; }

 protected:
  // With a plain QWidget as the peer, or with the one that `makePeer` makes (see qt/Peer.h). Both
  // throw std::runtime_error if there is no display.
  UI_Node();
  explicit UI_Node(qt::PeerFactory makePeer);
  ~UI_Node() override;

  // `area` is the node's own, at (0, 0).
  virtual void UI_SizeChanged(const RectF32& /*area*/) {}
  virtual void UI_NodeChanged(NodeChange) {}
  // Called by a container that adopts the node, and with null by one that lets it go.
  virtual void UI_SetParent(UI_Container* parent);

  // Whether Qt places the peer, so that the frame has to follow it. True without a parent node.
  virtual bool FollowsPeer() const { return mParent == nullptr; }
  // Gives the peer its geometry, in pixels.
  virtual void PlacePeer(const RectI32& geometry);
  void SyncPeerGeometry();
  virtual bool IsWindow() const { return false; }

  // For containers: the frame has gone from `oldSize` to its present size; the matrix has changed.
  virtual void FrameResized(PointF32 /*oldSize*/) {}
  virtual void MatrixChanged();

 private:
  friend class UI_Container;
  friend class qt::PeerBase;

  // This node as a container, or null. Walks over the tree ask each node, which a cast makes slow.
  virtual const UI_Container* AsContainer() const { return nullptr; }

  const ThemeClient* GetThemeParent() const override { return UI_GetParentNode(); }
  void NamedThemeChanged(const Theme* theme) override;

  qt::PeerBase& GetPeer() const;
  PointF32 GetPixelScale() const;
  RectI32 GetPixelFrame() const;
  void StoreFrame(const RectF32& frame, bool placePeer);
  void AdoptPeerGeometry();
  void ShowPeer();
  void OrphanChildPeers();

  qt::PeerFactory mMakePeer;
  // Cleared by the peer when Qt destroys it.
  mutable qt::PeerBase* mPeer = nullptr;
  UI_Container* mParent = nullptr;
  RectF32 mFrame;
  ScaleMatrixT<float> mMatrix;
  qelcore::UTF16String mToolTip;
  int mToolTipWidth = kDefaultToolTipWidth;
  AccessibleRole mAccessibleRole = AccessibleRole::kOfWidget;
  bool mShown = false;
  // The peer was made inside the container that is to adopt the node, and waits there, hidden.
  mutable bool mAwaitsParent = false;
  bool mPlacingPeer = false;
  ListenerList<> mDisabledListeners;
};

}  // namespace qelui::ui
