#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string_view>

namespace qelui::qt {

struct DropDownContents;

// The widget of a UI_Popup. It is a combo box to screen readers, and keeps the menu open no longer
// than it is itself showing and enabled.
class PopupPeer : public QWidget {
 public:
  PopupPeer();

  // `choose` is called with the index of the user's choice, once the menu has closed. The node is
  // kept alive for the call, and what the call throws is reported.
  void ShowMenu(DropDownContents contents, std::function<void(int)> choose);
  void CloseMenu();
  bool IsMenuOpen() const { return mMenu && mMenu->isVisible(); }

  // Tells screen readers that the popup shows another text.
  void AnnounceValue(std::u16string_view text);

 protected:
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPointer<QWidget> mMenu;
};

}  // namespace qelui::qt
