#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/DialogResponse.h>
#include <qelui/ui/OS_Window.h>

class QEventLoop;

namespace qelui::ui {

struct DialogOptions {
  // Null for the default one.
  const paint::SupplierInterface* supplier = nullptr;
  qelcore::UTF16String title;
  PointF32 size{100, 50};
  bool resizable = false;
  // The dialog belongs to the first of these that is given, or else to the top modal window.
  PlatformWindow hostWindow = nullptr;
  const UI_Node* parentNode = nullptr;
};

// A window with a title, which can be run modally. UI_Show(true) shows it without blocking, and
// gives the focus to the first control in the Tab order if no control has it.
class QELVESKLUMO_API OS_Dialog : public OS_Window {
 public:
  // Sizes the window so that its content is `size`.
  void SetContentSize(PointF32 size);
  // Limits how small the user can make a resizable dialog. The program may still go below.
  void SetMinimumSize(PointF32 size);
  // Centres the dialog over its owner's window, or else on the monitor, and keeps it on screen.
  void Position();

  // Shows the dialog, blocks the application's other windows, and returns once it is closed or
  // hidden. Dialogs nest, and one may be run again. The dialog is kept alive meanwhile.
  DialogResponse RunModal();

  // Close the dialog, if it is showing.
  void DefaultCloseOk() { Close(DialogResponse::kOk); }
  void DefaultCloseCancel() { Close(DialogResponse::kCancel); }

  void UI_Show(bool show) override;

 protected:
  explicit OS_Dialog(const DialogOptions& options);

  // Called once the dialog is off the screen. Gives the response that RunModal returns.
  virtual DialogResponse Closed(DialogResponse response) { return response; }

  void OnCloseBox() override { DefaultCloseCancel(); }
  void PlacePeer(const RectI32& geometry) override;

 private:
  void Close(DialogResponse response);

  QEventLoop* mModalLoop = nullptr;
  DialogResponse mResponse = DialogResponse::kCancel;
  PointF32 mMinimumSize;
  bool mResizable;
};

}  // namespace qelui::ui
