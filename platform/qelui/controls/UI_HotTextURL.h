#pragma once

#include <qelui/controls/UI_HotText.h>

#include <functional>
#include <string_view>

namespace qelui::controls {

// A hot text that opens its address with the desktop's handler for it, on a click or on Space or
// Return while it has the focus. Nothing else is run.
class UI_HotTextURL : public UI_HotText {
 public:
  // Answers whether the address was opened.
  using URLOpener = std::function<bool(std::u16string_view url)>;

  UI_HotTextURL();

  void SetURL(qelcore::UTF16String url) { mURL = std::move(url); }
  const qelcore::UTF16String& GetURL() const { return mURL; }

  // Opens the address now, unless it is empty or the control is disabled.
  void OpenURL();

  // In place of the desktop's handler, for a test; an empty opener brings that back. Answers the
  // opener from before.
  static URLOpener ReplaceURLOpener(URLOpener opener);

  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_ClaimsKey(const ui::KeyboardEvent& event) const override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 private:
  qelcore::UTF16String mURL;
};

}  // namespace qelui::controls
