#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_Button.h>
#include <qelui/controls/UI_TextControlBase.h>

namespace qelui::controls {

// The base of the buttons that show one line of text, centred vertically.
class QELVESKLUMO_API UI_TitledButton : public UI_Button, public UI_TextControlBase {
 public:
  // The text is plain; see UI_ProcessStringAndSetMnemonic.
  void SetText(const qelcore::UTF16String& text);
  const qelcore::UTF16String& GetText() const { return mText; }

  std::optional<float> UI_GetBaseline(float height) const override;

 protected:
  UI_TitledButton() = default;
  explicit UI_TitledButton(qt::PeerFactory makePeer) : UI_Button(makePeer) {}

  // Draws `title` between the sides of `rect`. If it is the text, its mnemonic is marked.
  void DrawTitle(paint::Painter& painter, std::u16string_view title, const RectF32& rect,
                 const paint::ColorRGBA& color, ControlAlignment alignment) const;

  void FontChanged() override { UI_Invalidate(); }

 private:
  qelcore::UTF16String mText;
};

}  // namespace qelui::controls
