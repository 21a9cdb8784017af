#include <qelui/ui/UI_Node.h>

#include <qelui/paint/Supplier.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/TabOrder.h>
#include <qelui/ui/Application.h>
#include <qelui/ui/UI_Container.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QPalette>
#include <QTimer>

namespace qelui::ui {
namespace {

int gSilentScopes = 0;

Qt::FocusReason ToQtReason(FocusReason reason) {
  switch (reason) {
    case FocusReason::kTabForward: return Qt::TabFocusReason;
    case FocusReason::kTabBackward: return Qt::BacktabFocusReason;
    case FocusReason::kClick: return Qt::MouseFocusReason;
    case FocusReason::kProgram: break;
  }
  return Qt::OtherFocusReason;
}

// The widget in or below `widget` that has the focus, or will have when the window is active.
QWidget* FocusWithin(const QWidget& widget) {
  QWidget* const focus = widget.window()->focusWidget();
  return widget.isAncestorOf(focus) ? focus : nullptr;
}

// As the Tab key would find it.
bool TakesTabFocus(const QWidget& widget) {
  return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && widget.isEnabled() &&
         widget.isVisible();
}

}  // namespace

UI_Node::SilentScope::SilentScope() { ++gSilentScopes; }
UI_Node::SilentScope::~SilentScope() { --gSilentScopes; }
bool UI_Node::SilentScope::IsActive() { return gSilentScopes > 0; }

UI_Node::UI_Node() : UI_Node(qt::MakePeer<QWidget>) {}

UI_Node::UI_Node(qt::PeerFactory makePeer) : mMakePeer(makePeer) { GetPeer(); }

UI_Node::~UI_Node() {
  if (mPeer) mPeer->Abandon();
}

UI_NodeSharedPtr UI_Node::UI_Retain() const {
  return {TryAddUseCount() ? const_cast<UI_Node*>(this) : nullptr, /*add_ref=*/false};
}

qt::PeerBase& UI_Node::GetPeer() const {
  if (!mPeer) {
    StartApplication();
    QWidget* const parent = UI_Container::CreationScope::Area();
    mPeer = mMakePeer(parent);
    if (parent && mPeer->Widget().parentWidget() == parent) {
      // Hidden, rather than shown with the parent, until the parent adopts the node.
      mPeer->Widget().setAttribute(Qt::WA_WState_Hidden);
      mPeer->Widget().setAttribute(Qt::WA_WState_ExplicitShowHide);
      mAwaitsParent = true;
    }
    mPeer->Attach(const_cast<UI_Node&>(*this));
  }
  return *mPeer;
}

PlatformView UI_Node::UI_GetPlatformView() const { return &GetPeer().Widget(); }

void intrusive_ptr_add_ref(const UI_Node* node) noexcept { node->AddUseCount(); }

void intrusive_ptr_release(const UI_Node* node) noexcept { node->ReleaseUseCount(); }

QWidget* GetPlatformView(const UI_NodeSharedPtr& node) {
  return node ? node->UI_GetPlatformView() : nullptr;
}

void UI_Node::UI_SetNodeID(std::string_view identifier) {
  qt::PeerOf(*this).setObjectName(QString::fromUtf8(QByteArrayView(identifier)));
}

void UI_Node::UI_SetNodeID(std::u16string_view identifier) {
  qt::PeerOf(*this).setObjectName(QString::fromUtf16(identifier.data(), identifier.size()));
}

std::string UI_Node::UI_GetNodeID() const { return qt::PeerOf(*this).objectName().toStdString(); }

UI_Node* UI_Node::UI_GetParentNode() const { return mParent; }

UI_Node* UI_Node::UI_GetRootNode() {
  UI_Node* root = this;
  while (root->mParent) {
    root = root->mParent;
  }
  return root;
}

bool UI_Node::UI_Contains(const UI_Node* node) const {
  while (node && node != this) {
    node = node->mParent;
  }
  return node != nullptr;
}

void UI_Node::UI_SetParent(UI_Container* parent) {
  mParent = parent;
  mAwaitsParent = false;
  if (!parent && !mPeer) return;
  const SilentScope silent;
  QWidget& widget = qt::PeerOf(*this);
  if (QWidget* const area = parent ? parent->GetChildArea() : nullptr;
      !area || widget.parentWidget() != area) {
    widget.setParent(area);
  }
  if (parent) {
    MatrixChanged();
    ShowPeer();
  }
}

void UI_Node::OrphanChildPeers() {
  const auto* container = AsContainer();
  if (!container) return;
  const SilentScope silent;
  for (const auto& child : UI_Container::ChildList(container->Children())) {
    if (child->mPeer) child->mPeer->Widget().setParent(nullptr);
  }
}

void UI_Node::UI_Show(bool show) {
  const bool vanishes = !show && UI_IsOnScreen();
  mShown = show;
  const SilentScope silent;
  ShowPeer();
  // With no other widget to pass the focus to, Qt would leave it, and the keys, with a hidden one.
  if (vanishes) UI_LoseKeyboardFocus();
}

void UI_Node::ShowPeer() {
  QWidget& widget = qt::PeerOf(*this);
  if (mAwaitsParent) return;
  if (mShown && !widget.parentWidget() && !IsWindow()) {
    // Showing it now would make it a window. It will appear with the parent that it is given.
    widget.setAttribute(Qt::WA_WState_ExplicitShowHide, false);
  } else {
    widget.setVisible(mShown);
  }
}

bool UI_Node::UI_IsOnScreen() const { return mPeer && mPeer->Widget().isVisible(); }

void UI_Node::UI_SetDisabled(bool disabled) {
  const auto self = UI_Retain();
  const SilentScope silent;
  qt::PeerOf(*this).setDisabled(disabled);
}

bool UI_Node::UI_IsDisabled() const { return !qt::PeerOf(*this).isEnabled(); }

Connection UI_Node::UI_InstallDisabledStateChangedNotifyFunction(std::function<void()> listener) {
  return mDisabledListeners.Add(std::move(listener));
}

void UI_Node::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  mToolTipWidth = width;
  if (text == mToolTip) return;
  mToolTip = text;
  qt::PeerOf(*this).setAccessibleDescription(qt::ToQt(text));
}

void UI_Node::UI_SetAccessibleName(std::u16string_view name) {
  qt::PeerOf(*this).setAccessibleName(qt::ToQt(name));
}

bool UI_Node::UI_GainKeyboardFocus(FocusReason reason) {
  if (!UI_WantsKeyboardFocus() || UI_IsDisabled()) return false;
  // The control that loses the focus may finish an edit, whose listener may release this one.
  const auto self = UI_Retain();
  qt::PeerOf(*this).setFocus(ToQtReason(reason));
  return true;
}

void UI_Node::UI_LoseKeyboardFocus() {
  const SilentScope silent;
  if (QWidget* focus = FocusWithin(qt::PeerOf(*this))) focus->clearFocus();
}

void UI_Node::UI_PassKeyboardFocusOn() {
  QWidget& peer = qt::PeerOf(*this);
  QWidget* const focus = FocusWithin(peer);
  if (!focus) return;
  const SilentScope silent;
  qt::ApplyTabWeights(*peer.window());
  for (QWidget* next = focus->nextInFocusChain(); next != focus; next = next->nextInFocusChain()) {
    if (!peer.isAncestorOf(next) && TakesTabFocus(*next)) return next->setFocus(Qt::TabFocusReason);
  }
  focus->clearFocus();
}

bool UI_Node::UI_HasKeyboardFocus() const { return FocusWithin(qt::PeerOf(*this)) != nullptr; }

void UI_Node::UI_InstallTimer(float seconds, TimerID id) {
  UI_RemoveTimer(id);
  auto* timer = new QTimer(&GetPeer().Context());
  timer->setObjectName(QString::number(id));
  timer->setSingleShot(true);
  qt::Connect(*this, *timer, &QTimer::timeout, [this, id] {
    UI_RemoveTimer(id);
    UI_NodeManager::Get().DeliverTimer(*this, id);
  });
  constexpr float kLongest = 24 * 60 * 60;
  timer->start(qRound(1000 * (seconds > 0 ? std::min(seconds, kLongest) : 0)));
}

void UI_Node::UI_RemoveTimer(TimerID id) {
  if (auto* timer = GetPeer().Context().findChild<QTimer*>(QString::number(id))) {
    timer->stop();
    timer->setObjectName(QString());
    timer->deleteLater();
  }
}

const paint::SupplierInterface* UI_Node::UI_GetDrawSupplier() const {
  return mParent ? mParent->UI_GetDrawSupplier() : paint::GetDefaultSupplier();
}

void UI_Node::NamedThemeChanged(const Theme* theme) {
  QWidget& widget = qt::PeerOf(*this);
  widget.setPalette(theme ? theme->GetPalette() : QPalette());
  widget.setAutoFillBackground(theme != nullptr);
}

void UI_Node::UI_Invalidate() { qt::PeerOf(*this).update(); }

void UI_Node::UI_Draw(paint::Painter* painter) const { GetPeer().LetWidgetDraw(*painter); }

bool UI_Node::UI_HitTest(PointF32 point) const {
  return ToFloat(UI_GetLocalRect(/*inParent=*/false)).Contains(point);
}

bool UI_Node::UI_DoMouseEvent(UI_Node* target, const MouseEvent&) {
  return target == this && GetPeer().LetWidgetAct();
}

bool UI_Node::UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent&) {
  return target == this && GetPeer().LetWidgetAct();
}

bool UI_Node::UI_DoCursor(UI_Node*, PointF32, utility::ModKeys) { return false; }

}  // namespace qelui::ui
