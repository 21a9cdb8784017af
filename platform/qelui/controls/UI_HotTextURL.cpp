/*
 * Opens an address when its hot text is clicked or chosen by key. Mouse and keyboard both end in
 * OpenURL, which hands the address to one opener shared by all controls of this class. That opener
 * is the desktop's handler unless ReplaceURLOpener has put another in its place.
 */
#include <qelui/controls/UI_HotTextURL.h>

#include <qelui/qt/Conversions.h>

#include <QDesktopServices>
#include <QUrl>

namespace qelui::controls {
namespace {

bool OpenWithDesktop(std::u16string_view url) {
  // In strict mode a malformed address makes an invalid QUrl instead of being repaired.
  return QDesktopServices::openUrl(QUrl(qt::ToQt(url), QUrl::StrictMode));
}

UI_HotTextURL::URLOpener& Opener() {
  static UI_HotTextURL::URLOpener opener = OpenWithDesktop;
  return opener;
}

}  // namespace

UI_HotTextURL::UI_HotTextURL() {
  SetWantsKeyboardFocus(true);
  UI_SetAccessibleRole(ui::AccessibleRole::kLink);
}

UI_HotTextURL::URLOpener UI_HotTextURL::ReplaceURLOpener(URLOpener opener) {
  URLOpener before = std::move(Opener());
  // Never leaves the shared opener empty, which is why OpenURL can call it without a check.
  Opener() = opener ? std::move(opener) : URLOpener(OpenWithDesktop);
  return before;
}

void UI_HotTextURL::OpenURL() {
  if (mURL.empty() || IsDisabled()) return;
  // The opener may do anything, so it works on copies.
  const URLOpener opener = Opener();
  const qelcore::UTF16String url = mURL;
  opener(url);
}

bool UI_HotTextURL::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target != this) return false;
  if (event.IsPrimaryPress()) {
    SetDownState(true);
    return true;
  }
  if (event.IsAction(ui::PointerAction::kRelease) && GetControlState().Test(kStateDown)) {
    // The down state is cleared before OpenURL, whose opener may run foreign code. A press that is
    // dragged off the text and released there opens nothing.
    SetDownState(false);
    if (UI_GetLocalRectF(/*inParent=*/false).Contains(event.position)) OpenURL();
    return true;
  }
  return UI_HotText::UI_DoMouseEvent(target, event);
}

bool UI_HotTextURL::UI_ClaimsKey(const ui::KeyboardEvent& event) const {
  return event.IsReturnOrEnter() || UI_HotText::UI_ClaimsKey(event);
}

bool UI_HotTextURL::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  const bool opens = event.IsReturnOrEnter() || event.GetKeyCode() == ui::KeyboardCode::kSpace;
  if (target != this || !event.IsKeyDown() || !opens) {
    return UI_HotText::UI_DoKeyboardEvent(target, event);
  }
  OpenURL();
  return true;
}

}  // namespace qelui::controls
