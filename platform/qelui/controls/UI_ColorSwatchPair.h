#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Visual.h>
#include <qelui/ui/ListenerList.h>

namespace qelui::controls {

class UI_Swatch;

// Two colours, the first over the second, with a button that asks to swap them and one that asks
// for their defaults. It tells of clicks on each of the four and changes nothing by itself: the
// colours are only ever those that it is given, the very objects. Each part is a button that
// takes the keyboard focus; the swatches are named to screen readers by their tooltips.
class UI_ColorSwatchPair : public UI_ControlView {
 public:
  UI_ColorSwatchPair();
  ~UI_ColorSwatchPair() override;

  void SetFirstValue(paint::AbstractColorPtr color);
  void SetSecondValue(paint::AbstractColorPtr color);
  paint::AbstractColorPtr GetFirstValue() const;
  paint::AbstractColorPtr GetSecondValue() const;

  // The defaults button shows these; with inverted defaults, each stands for the other.
  void SetDefaultFirstValue(paint::AbstractColorPtr color);
  void SetDefaultSecondValue(paint::AbstractColorPtr color);
  paint::AbstractColorPtr GetDefaultFirstValue() const;
  paint::AbstractColorPtr GetDefaultSecondValue() const;
  void SetInvertDefaults(bool invert);
  bool GetInvertDefaults() const { return mInvertDefaults; }

  // Smaller swatches and buttons. The pair then asks the layout for less room.
  void SetSmallMode(bool small);
  bool GetSmallMode() const { return mSmallMode; }

  void SetFirstTooltip(const qelcore::UTF16String& text);
  void SetSecondTooltip(const qelcore::UTF16String& text);
  void SetSwapButtonTooltip(const qelcore::UTF16String& text);
  void SetDefaultsButtonTooltip(const qelcore::UTF16String& text);

  // Each listener is called once for each click, or press of Space, on its part.
  ui::Connection NotifyFirstSwatchClick(ChangeListener listener);
  ui::Connection NotifySecondSwatchClick(ChangeListener listener);
  ui::Connection NotifySwapButtonClick(ChangeListener listener);
  ui::Connection NotifyDefaultsButtonClick(ChangeListener listener);

  // The tooltip of the whole pair, which also names it to screen readers.
  void UI_SetToolTip(const qelcore::UTF16String& text,
                     int width = ui::kDefaultToolTipWidth) override;
  void SetDisabled(bool disabled) override;
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  void UI_SizeChanged(const RectF32& area) override;

 private:
  class PairSwatch;
  class PairButton;
  enum class Part { kFirst, kSecond, kSwap, kDefaults };

  void Clicked(Part part);
  void ArrangeParts();

  boost::intrusive_ptr<PairSwatch> mFirst;
  boost::intrusive_ptr<PairSwatch> mSecond;
  boost::intrusive_ptr<PairButton> mSwap;
  boost::intrusive_ptr<PairButton> mDefaults;
  paint::AbstractColorPtr mDefaultFirst;
  paint::AbstractColorPtr mDefaultSecond;
  bool mInvertDefaults = false;
  bool mSmallMode = false;
  ui::ListenerList<const UI_ControlMessage&> mListeners[4];
};

using UI_ColorSwatchPairSharedPtr = boost::intrusive_ptr<UI_ColorSwatchPair>;

}  // namespace qelui::controls
