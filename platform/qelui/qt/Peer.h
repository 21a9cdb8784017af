#pragma once

// For the toolkit's own sources. A control that a stock widget backs is built like this:
//
//   UI_Switch::UI_Switch() : UI_ControlView(qt::MakePeer<QCheckBox>) {
//     qt::Connect(*this, Box(), &QCheckBox::clicked, [this] { SendValueChangedMessage(); });
//   }
//   QCheckBox& UI_Switch::Box() const { return qt::PeerOf<QCheckBox>(*this); }
//   void UI_Switch::SetOn(bool on) {
//     const SilentScope silent;
//     Box().setChecked(on);
//   }
//
// The widget may be a subclass. One whose constructor takes its parent widget is made inside the
// container that is to adopt the node (see UI_Container::CreationScope). A node keeps no pointer to
// its peer or to a part of it, but asks each time: if Qt has destroyed the peer, a blank one stands
// in.

#include <qelcore/config/ErrorManager.h>
#include <qelcore/utility/BlockAllocator.h>
#include <qelui/ui/UI_Node.h>

#include <QWidget>

#include <concepts>
#include <memory>
#include <utility>

class QSinglePointEvent;

namespace qelui::qt {

// The link between a widget and its node, and the one place where Qt's events become calls of the
// node's hooks.
class PeerBase {
 public:
  PeerBase(const PeerBase&) = delete;
  PeerBase& operator=(const PeerBase&) = delete;

  static PeerBase& Of(const ui::UI_Node& node) { return node.GetPeer(); }
  // The peer that `object` is, or null, as also while the widget is being built or destroyed. It
  // is looked up, not cast: a cast across a widget's classes walks all of them.
  static PeerBase* Find(const QObject* object);

  // While Qt has one of our widgets or its signals in hand, a node that goes leaves its widget to
  // the event loop to destroy. Otherwise the widget goes with it.
  class HandlingScope {
   public:
    HandlingScope() noexcept;
    ~HandlingScope();
    HandlingScope(const HandlingScope&) = delete;
    HandlingScope& operator=(const HandlingScope&) = delete;

    static bool IsActive() noexcept;
  };

  QWidget& Widget() const { return mWidget; }
  // Null once the node has gone.
  const ui::UI_Node* Node() const { return mNode; }
  // Null unless the node is alive and may be given events.
  ui::UI_NodeSharedPtr RetainNode() const { return mNode ? mNode->UI_Retain() : nullptr; }
  // Goes when the node and the widget part, and takes along its children, such as timers.
  QObject& Context();

 protected:
  explicit PeerBase(QWidget& widget);
  virtual ~PeerBase();

  bool Dispatch(QEvent& event) noexcept;
  // For the destructor of the widget's most derived class.
  void WidgetDying() noexcept;
  QSize NodeSize() const;

 private:
  friend class ui::UI_Node;

  // Gives `event` to the stock widget.
  virtual bool WidgetEvent(QEvent& event) = 0;
  virtual QSize WidgetSizeHint() const = 0;

  // For the node.
  void Attach(ui::UI_Node& node) { mNode = &node; }
  void Abandon();
  bool LetWidgetAct();
  void LetWidgetDraw(paint::Painter& painter);

  bool Route(ui::UI_Node& node, QEvent& event);
  bool DeliverPointer(ui::UI_Node& node, QSinglePointEvent& event);
  bool DeliverKey(ui::UI_Node& node, QKeyEvent& event);
  template <typename Hook>
  bool Deliver(QEvent& event, Hook hook);
  bool Draw(const ui::UI_Node& node, QEvent& event);

  QWidget& mWidget;
  ui::UI_Node* mNode = nullptr;
  std::unique_ptr<QObject> mContext;
  // The events that the node has in hand, until it lets the widget have them.
  QEvent* mInputEvent = nullptr;
  QEvent* mPaintEvent = nullptr;
};

template <std::derived_from<QWidget> Stock>
class Peer final : public Stock, public PeerBase {
 public:
  // Mouse tracking sends an event, so it must wait until the bases are complete.
  Peer() : PeerBase(static_cast<QWidget&>(*this)) { this->setMouseTracking(true); }
  explicit Peer(QWidget* parent)
    requires std::constructible_from<Stock, QWidget*>
      : Stock(parent), PeerBase(static_cast<QWidget&>(*this)) {
    this->setMouseTracking(true);
  }
  ~Peer() override { WidgetDying(); }

  // Qt deletes a child widget through its virtual destructor, and so through these.
  static void* operator new(std::size_t size) {
    return qelcore::utility::BlockAllocator::Allocate(size);
  }
  static void operator delete(void* peer) noexcept { qelcore::utility::BlockAllocator::Free(peer); }

  // So that a host's QLayout leaves room for the node.
  QSize sizeHint() const override {
    const QSize hint = Stock::sizeHint();
    return hint.isValid() ? hint : NodeSize();
  }

 private:
  bool event(QEvent* event) override { return Dispatch(*event); }
  bool WidgetEvent(QEvent& event) override { return Stock::event(&event); }
  QSize WidgetSizeHint() const override { return Stock::sizeHint(); }
};

// A widget that cannot be made inside a parent, such as a window, is made without one.
template <typename Stock>
PeerBase* MakePeer([[maybe_unused]] QWidget* parent) {
  if constexpr (std::constructible_from<Stock, QWidget*>) {
    return new Peer<Stock>(parent);
  } else {
    return new Peer<Stock>;
  }
}

// `Stock` is the class that the node's peer was made of, or a base of it.
template <typename Stock = QWidget>
Stock& PeerOf(const ui::UI_Node& node) {
  return static_cast<Stock&>(*node.UI_GetPlatformView());
}

// The node whose peer `widget` is or lies in, within one window. Null for a widget of the host.
ui::UI_NodeSharedPtr NodeOf(const QWidget* widget);

namespace detail {

template <typename Handler>
struct GuardedSlot {
  // The constraint lets Qt drop the arguments that the handler does not take.
  template <typename... Args>
    requires std::invocable<Handler&, Args...>
  void operator()(Args&&... args) {
    if (ui::UI_Node::SilentScope::IsActive()) return;
    if (const auto node = peer->RetainNode()) {
      const PeerBase::HandlingScope handling;
      qelcore::config::ExecuteTopLevelFunction([&] { handler(std::forward<Args>(args)...); });
    }
  }

  PeerBase* peer;
  Handler handler;
};

}  // namespace detail

// Calls `handler` for a signal that the user caused: not within a SilentScope, and not once `node`
// is going. The node is kept alive for the call, and what the handler throws is reported.
// The connection lasts as long as the widget, which is all that the guard needs.
template <typename Sender, typename Signal, typename Handler>
void Connect(const ui::UI_Node& node, const Sender& sender, Signal signal, Handler handler) {
  PeerBase& peer = PeerBase::Of(node);
  QObject::connect(&sender, signal, &peer.Widget(),
                   detail::GuardedSlot<Handler>{&peer, std::move(handler)});
}

}  // namespace qelui::qt
