#include <qelui/ui/OS_Window.h>

#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <vector>

namespace qelui::ui {
namespace {

// Whether `other` lies in a window that `window` owns, however indirectly.
bool Owns(const QWidget& window, const QWidget* other) {
  const QWindow* owner = window.windowHandle();
  const QWindow* owned = other ? other->window()->windowHandle() : nullptr;
  return owner && owned && owner->isAncestorOf(owned, QWindow::IncludeTransients);
}

bool MayBeActivatedByClick() {
  const QWidget* active = QApplication::activeWindow();
  return active && active->geometry().contains(QCursor::pos());
}

}  // namespace

// The window has no Qt parent, which would take it along when it dies. The owner's window is only
// its transient parent.
class OS_Window::Widget : public QWidget {
 public:
  // The application is the host's, and so is the decision to quit.
  Widget() { setAttribute(Qt::WA_QuitOnClose, false); }

  static boost::intrusive_ptr<OS_Window> WindowOf(const QWidget* widget) {
    return boost::dynamic_pointer_cast<OS_Window>(qt::NodeOf(widget));
  }

  QPointer<QWidget> owner;

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
      case QEvent::Hide:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate: break;
      default: return QWidget::event(event);
    }
    const bool handled = QWidget::event(event);
    if (const auto window = WindowOf(this); window && window->UI_IsShown()) Tell(*window, *event);
    return handled;
  }

 private:
  static void Tell(OS_Window& window, QEvent& event) {
    if (event.type() == QEvent::Close) {
      event.ignore();
      window.OnCloseBox();
      event.setAccepted(!window.UI_IsShown());
    } else if (event.type() == QEvent::Hide) {
      // A spontaneous one only means that the window is minimized.
      if (!event.spontaneous()) window.UI_Show(false);
    } else if (event.type() == QEvent::WindowActivate) {
      window.UI_ActivationChanged(Activation::kActivated);
    } else if (window.mKind == Kind::kPopup && MayBeActivatedByClick()) {
      DeactivateLater(window);
    } else {
      Deactivate(window);
    }
  }

  // A window manager activates a window before it delivers the press that caused that. A popup has
  // to see the press while it is open, or a click on its button would close it and open it again.
  static void DeactivateLater(OS_Window& window) {
    constexpr std::chrono::milliseconds kWaitForPress(100);
    QTimer::singleShot(kWaitForPress, &window.GetWidget(), [widget = &window.GetWidget()] {
      if (const auto popup = WindowOf(widget); popup && popup->UI_IsShown()) {
        qelcore::config::ExecuteTopLevelFunction([&] { Deactivate(*popup); });
      }
    });
  }

  // A popup that gave way to one of its own was not told then, and is told along with it.
  static void Deactivate(OS_Window& window) {
    const QWidget& widget = window.GetWidget();
    const QWidget* active = QApplication::activeWindow();
    if (active == &widget || Owns(widget, active)) return;
    const auto owner = WindowOf(window.GetOwnerWindow());
    window.UI_ActivationChanged(Activation::kDeactivated);
    if (owner && owner->mKind == Kind::kPopup && owner->UI_IsShown()) Deactivate(*owner);
  }
};

OS_Window::OS_Window(Kind kind, const paint::SupplierInterface* supplier)
    : UI_Container(qt::MakePeer<Widget>), mKind(kind), mSupplier(supplier) {
  Widget& widget = GetWidget();
  if (kind == Kind::kPopup) {
    widget.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    widget.setAttribute(Qt::WA_ShowWithoutActivating);
  } else {
    widget.setWindowFlags(Qt::Dialog);
    UI_SetAccessibleRole(AccessibleRole::kDialog);
  }
}

OS_Window::Widget& OS_Window::GetWidget() const { return qt::PeerOf<Widget>(*this); }

void OS_Window::UI_SetOpacity(float opacity) {
  Widget& widget = GetWidget();
  widget.setWindowOpacity(opacity);
  widget.setAttribute(Qt::WA_TransparentForMouseEvents, opacity < 1);
}

void OS_Window::SetOwner(const UI_Node* owner) {
  SetOwner(owner ? owner->UI_GetPlatformView() : nullptr);
}

void OS_Window::SetOwner(PlatformWindow owner) { GetWidget().owner = owner; }

PlatformWindow OS_Window::GetOwnerWindow() const {
  const Widget& widget = GetWidget();
  return widget.owner && widget.owner->window() != &widget ? widget.owner->window() : nullptr;
}

bool OS_Window::UI_ContainsOrOwns(const UI_Node* node) const {
  return node && (UI_Contains(node) || Owns(GetWidget(), node->UI_GetPlatformView()));
}

void OS_Window::UI_SetTitle(std::u16string_view title) {
  // To Qt a single "[*]" is the place of the mark of unsaved changes.
  GetWidget().setWindowTitle(qt::ToQt(title).replace("[*]", "[*][*]"));
}

void OS_Window::UI_Move(PointI32 origin) {
  const auto [x, y] = ToFloat(origin);
  const auto [width, height] = UI_GetLocalRectF(/*inParent=*/false).Size();
  UI_SetLocalRectF({x, y, width, height});
}

void OS_Window::UI_Activate() {
  // Without a screen there is no stacking order, and Qt would complain of that.
  if (QApplication::platformName() != u"offscreen") GetWidget().raise();
  GetWidget().activateWindow();
}

void OS_Window::UI_Show(bool show) {
  if (show == UI_IsShown()) return;
  const auto self = UI_Retain();
  if (show) {
    Open();
  } else {
    Withdraw();
  }
}

void OS_Window::Open() {
  Widget& widget = GetWidget();
  const QWidget* owner = GetOwnerWindow();
  widget.createWinId();
  widget.windowHandle()->setTransientParent(owner && !Owns(widget, owner) ? owner->windowHandle()
                                                                          : nullptr);
  UI_Container::UI_Show(true);
}

void OS_Window::Withdraw() {
  const bool wasActive = QApplication::activeWindow() == &GetWidget();
  // The owner may be gone by now, as a listener may release it; the window that it was in is not.
  const QWindow* handle = GetWidget().windowHandle();
  const QPointer<QWindow> openedOver = handle ? handle->transientParent() : nullptr;
  // Left to Qt, a field would lose the focus later, and take that for the end of an edit.
  UI_LoseKeyboardFocus();
  UI_Container::UI_Show(false);
  DeactivateOwnedPopups();
  if (!wasActive) return;
  if (QWidget* owner = GetOwnerWindow(); owner && owner->isVisible()) {
    owner->activateWindow();
  } else if (openedOver && openedOver->isVisible()) {
    openedOver->requestActivate();
  }
}

void OS_Window::DeactivateOwnedPopups() {
  std::vector<boost::intrusive_ptr<OS_Window>> popups;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible() || !Owns(GetWidget(), widget)) continue;
    if (auto window = Widget::WindowOf(widget); window && window->mKind == Kind::kPopup) {
      popups.push_back(std::move(window));
    }
  }
  for (const auto& popup : popups) {
    if (popup->UI_IsShown()) popup->UI_ActivationChanged(Activation::kDeactivated);
  }
}

RectI32 OS_Window::LimitSize(RectI32 geometry) {
  // The longest side that the library lets a script ask for; the library also keeps the area down.
  constexpr std::int32_t kLongestSide = 10'000;
  geometry.width = std::clamp(geometry.width, 1, kLongestSide);
  geometry.height = std::clamp(geometry.height, 1, kLongestSide);
  return geometry;
}

void OS_Window::PlacePeer(const RectI32& geometry) { UI_Container::PlacePeer(LimitSize(geometry)); }

const paint::SupplierInterface* OS_Window::UI_GetDrawSupplier() const {
  return mSupplier ? mSupplier : UI_Container::UI_GetDrawSupplier();
}

}  // namespace qelui::ui
