#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/UI_Container.h>

namespace qelui::ui {

enum class Activation { kActivated = 1, kDeactivated = 2 };

// A window of its own. Its frame is its content's rectangle in global coordinates, and follows what
// the user does to it.
class QELVESKLUMO_API OS_Window : public UI_Container {
 public:
  // From the next showing on, the window stays above the one that holds `owner`, and takes input
  // while that one is modal. The owner is not kept alive, and may go first.
  void SetOwner(const UI_Node* owner);
  void SetOwner(PlatformWindow owner);
  // The window that holds the owner, or null.
  PlatformWindow GetOwnerWindow() const;
  // Whether `node` lies in this window, or in one that it owns, however indirectly.
  bool UI_ContainsOrOwns(const UI_Node* node) const;

  void UI_SetTitle(std::u16string_view title);
  void UI_SetGlobalStructureRect(const RectI32& rect) { UI_SetLocalRect(rect); }
  void UI_Move(PointI32 origin);
  // 1 is opaque. A window that is less passes the pointer through to what lies below.
  void UI_SetOpacity(float opacity);
  // Raises the window and makes it the one that gets the keys.
  void UI_Activate();

  void UI_Show(bool show) override;
  void UI_HandlePlatformViewDisposedEvent() override { UI_Show(false); }
  const paint::SupplierInterface* UI_GetDrawSupplier() const override;

 protected:
  enum class Kind { kDialog, kPopup };

  // `supplier` may be null, for the default one; otherwise it must outlive the window.
  OS_Window(Kind kind, const paint::SupplierInterface* supplier);

  // A window that gives way to one that it owns, or that has been hidden, is not told. A popup is
  // also deactivated when its owner's window is hidden.
  virtual void UI_ActivationChanged(Activation) {}
  // The user has asked the window system to close the window. This version hides it.
  virtual void OnCloseBox() { UI_Show(false); }

  // Limits a geometry to what the window system can find memory for.
  static RectI32 LimitSize(RectI32 geometry);

  void PlacePeer(const RectI32& geometry) override;
  bool IsWindow() const final { return true; }

 private:
  class Widget;

  Widget& GetWidget() const;
  void Open();
  void Withdraw();
  void DeactivateOwnedPopups();

  Kind mKind;
  const paint::SupplierInterface* mSupplier;
};

}  // namespace qelui::ui
