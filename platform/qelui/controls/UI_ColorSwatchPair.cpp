/*
 * Shows two overlapping swatches and two small buttons as one control, and turns a click on any of
 * the four into a message to that part's listeners. Each part is a child with a callback that
 * leads to Clicked, which picks the listener list by the part's enum value. The swatches hold the
 * current colours, while the pair holds the defaults, which the defaults button reads back as it
 * paints. Clicks change no colour here, so swapping or resetting is up to the listeners. Sizes
 * come from one of two constant tables, which ArrangeParts applies.
 */
#include <qelui/controls/UI_ColorSwatchPair.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/UI_Swatch.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/ButtonWidget.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <functional>

namespace qelui::controls {
namespace {

// Where the parts lie, in either mode.
struct PairGeometry {
  float swatch;  // The side of a swatch.
  float offset;  // How far the second lies below and to the right of the first.
  float button;  // The side of the swap and defaults buttons.
  float side;    // The side of the whole pair.
};

// The offset equals the button's side, so the buttons fit the two free corners without covering a
// swatch. In normal mode the swap button spans 20 to 30 across and 0 to 10 down, the first swatch
// ends at 18 and the second starts at 10 down.
constexpr PairGeometry kNormal{18, 10, 10, 30};
constexpr PairGeometry kSmall{12, 7, 7, 20};

class PlainButton : public qt::ButtonWidget<QPushButton> {
 public:
  // Qt makes push buttons in a dialog auto-default, which would let Return press this one while it
  // has the focus.
  explicit PlainButton(QWidget* parent = nullptr) : ButtonWidget(parent) { setAutoDefault(false); }
};

}  // namespace

// A swatch whose click is told to the pair, instead of opening the colour dialog.
class UI_ColorSwatchPair::PairSwatch final : public UI_Swatch {
 public:
  // The callback is empty once the pair is gone, and a late click then does nothing.
  void Trigger(utility::ModKeys) override {
    if (mOnClick) mOnClick();
  }

  std::function<void()> mOnClick;
};

// The swap button's arrows, or the defaults button's two small swatches.
class UI_ColorSwatchPair::PairButton final : public UI_ControlView {
 public:
  // Only the address of the pair is kept here, because this runs while the pair's own members are
  // still being constructed.
  PairButton(const UI_ColorSwatchPair& pair, Part part)
      : UI_ControlView(qt::MakePeer<PlainButton>), mPair(&pair), mPart(part) {
    // The peer is a real push button, so Qt turns both the mouse and the Space key into this one
    // signal.
    qt::Connect(*this, qt::PeerOf<QAbstractButton>(*this), &QAbstractButton::clicked,
                [this] { Trigger(utility::GetCurrentModKeys()); });
    UI_SetAccessibleRole(ui::AccessibleRole::kButton);
  }

  void Trigger(utility::ModKeys) override {
    if (mOnClick) mOnClick();
  }

  void UI_Draw(paint::Painter* painter) const override {
    QPainter& qtPainter = painter->GetSurface().GetQPainter();
    const QPalette& palette = qt::PeerOf(*this).palette();
    const QRectF rect = qt::ToQt(UI_GetLocalRectF(/*inParent=*/false));
    const ControlState state = GetControlState();
    QColor ink =
        palette.color(IsDisabled() ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
    if (state.Test(kStateRollover) || state.Test(kStateDown)) {
      ink = palette.color(QPalette::Highlight);
    }
    // The painter is shared with the rest of the drawing, so the hint, pen and brush set below
    // must not leak out.
    qtPainter.save();
    qtPainter.setRenderHint(QPainter::Antialiasing);
    if (mPart == Part::kSwap) {
      // The inset leaves room for the arrowheads, which reach slightly past the rectangle they are
      // given.
      DrawSwapArrows(qtPainter, rect.adjusted(1, 1, -1, -1), ink);
    } else if (mPair) {
      // Without a pair there are no defaults to ask for, and the squares are left out.
      DrawDefaults(qtPainter, rect, ink);
    }
    qtPainter.restore();
    if (ShouldDrawFocus()) {
      DrawFocusRing(painter->GetSurface(), UI_GetLocalRectF(false),
                    qt::FromQt(palette.color(QPalette::Highlight)));
    }
  }

  std::function<void()> mOnClick;
  const UI_ColorSwatchPair* mPair;

 private:
  // A bent line from the bottom left to the top right, with a head at each end.
  static void DrawSwapArrows(QPainter& painter, const QRectF& rect, const QColor& ink) {
    // For a button of 10 the rectangle is 8 wide, so a head is about 2.7 long. The line runs 1.3
    // from the left edge, but a head spreads 1.8 to either side of it.
    const qreal head = rect.width() / 3;
    const QPointF left(rect.left() + head / 2, rect.bottom());
    const QPointF corner(rect.left() + head / 2, rect.top() + head / 2);
    const QPointF right(rect.right(), rect.top() + head / 2);
    painter.setPen(QPen(ink, 1));
    QPainterPath bend(left);
    bend.lineTo(corner);
    bend.lineTo(right);
    painter.strokePath(bend, painter.pen());
    painter.setBrush(ink);
    painter.drawPolygon(
        QPolygonF{right, right + QPointF(-head, -head / 1.5), right + QPointF(-head, head / 1.5)});
    painter.drawPolygon(
        QPolygonF{left, left + QPointF(-head / 1.5, -head), left + QPointF(head / 1.5, -head)});
  }

  void DrawDefaults(QPainter& painter, const QRectF& rect, const QColor& ink) const {
    // Rounding down keeps the squares on whole units: a button of 10 gives squares of 6 that
    // overlap by 2, and one of 7 gives squares of 4 that overlap by 1.
    const qreal side = std::floor(rect.width() * 0.6);
    const QRectF back(rect.right() - side, rect.bottom() - side, side, side);
    const QRectF front(rect.left(), rect.top(), side, side);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The back square is painted first so that the front one covers its corner. The getters
    // already apply the inversion, so the button shows the defaults as a caller would read them.
    for (const auto& [square, color] : {std::pair{back, mPair->GetDefaultSecondValue()},
                                        std::pair{front, mPair->GetDefaultFirstValue()}}) {
      // Half the width of the pen, so that the outline stays within the square. A default that is
      // null is filled with the palette's base colour.
      const QRectF inside = square.adjusted(0.5, 0.5, -0.5, -0.5);
      painter.fillRect(inside, color ? qt::ToQt(paint::ToDisplayColor(color.get()))
                                     : qt::PeerOf(*this).palette().color(QPalette::Base));
      painter.setPen(QPen(ink, 1));
      painter.drawRect(inside);
    }
  }

  Part mPart;
};

UI_ColorSwatchPair::UI_ColorSwatchPair()
    : mFirst(new PairSwatch),
      mSecond(new PairSwatch),
      mSwap(new PairButton(*this, Part::kSwap)),
      mDefaults(new PairButton(*this, Part::kDefaults)) {
  UI_SetAccessibleRole(ui::AccessibleRole::kGrouping);
  mFirst->mOnClick = [this] { Clicked(Part::kFirst); };
  mSecond->mOnClick = [this] { Clicked(Part::kSecond); };
  mSwap->mOnClick = [this] { Clicked(Part::kSwap); };
  mDefaults->mOnClick = [this] { Clicked(Part::kDefaults); };
  // The order of this list is the order of the children; raising the first swatch afterwards
  // changes only the stacking of the widgets.
  for (const ui::UI_NodeSharedPtr& part : ChildList{mFirst, mSecond, mSwap, mDefaults}) {
    ChildPushBack(part);
    part->UI_Show(true);
  }
  // The first comes first for the keyboard, and is drawn over the second.
  qt::PeerOf(*mFirst).raise();
  // The casts give the list a single element type, as the parts are of two different classes.
  for (UI_ControlView* part :
       {static_cast<UI_ControlView*>(mFirst.get()), static_cast<UI_ControlView*>(mSecond.get()),
        static_cast<UI_ControlView*>(mSwap.get()), static_cast<UI_ControlView*>(mDefaults.get())}) {
    part->SetWantsKeyboardFocus(true);
  }
  UI_SetLocalRectF({0, 0, kNormal.side, kNormal.side});
  ArrangeParts();
}

// The parts may outlive the pair, until their peers are deleted.
UI_ColorSwatchPair::~UI_ColorSwatchPair() {
  // The callbacks captured a bare pointer to the pair, so each must go before the pair does.
  mFirst->mOnClick = nullptr;
  mSecond->mOnClick = nullptr;
  mSwap->mOnClick = nullptr;
  mDefaults->mOnClick = nullptr;
  // Only the defaults button ever follows its pointer to the pair; the swap button draws without
  // it.
  mDefaults->mPair = nullptr;
}

void UI_ColorSwatchPair::SetFirstValue(paint::AbstractColorPtr color) {
  mFirst->SetValue(std::move(color));
}

void UI_ColorSwatchPair::SetSecondValue(paint::AbstractColorPtr color) {
  mSecond->SetValue(std::move(color));
}

paint::AbstractColorPtr UI_ColorSwatchPair::GetFirstValue() const { return mFirst->GetValue(); }

paint::AbstractColorPtr UI_ColorSwatchPair::GetSecondValue() const { return mSecond->GetValue(); }

// The button keeps no copy of the colour, so it has to be repainted to show the new one.
void UI_ColorSwatchPair::SetDefaultFirstValue(paint::AbstractColorPtr color) {
  mDefaultFirst = std::move(color);
  mDefaults->UI_Invalidate();
}

void UI_ColorSwatchPair::SetDefaultSecondValue(paint::AbstractColorPtr color) {
  mDefaultSecond = std::move(color);
  mDefaults->UI_Invalidate();
}

// Inversion happens on reading only. With A and B stored as first and second, this returns B while
// inverted, and A again once that is turned off.
paint::AbstractColorPtr UI_ColorSwatchPair::GetDefaultFirstValue() const {
  return mInvertDefaults ? mDefaultSecond : mDefaultFirst;
}

paint::AbstractColorPtr UI_ColorSwatchPair::GetDefaultSecondValue() const {
  return mInvertDefaults ? mDefaultFirst : mDefaultSecond;
}

void UI_ColorSwatchPair::SetInvertDefaults(bool invert) {
  mInvertDefaults = invert;
  mDefaults->UI_Invalidate();
}

void UI_ColorSwatchPair::SetSmallMode(bool small) {
  if (small == mSmallMode) return;
  // Set before the resize, so that any arranging which that causes already uses the new table.
  mSmallMode = small;
  const PairGeometry& geometry = small ? kSmall : kNormal;
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/true);
  UI_SetLocalRectF({frame.x, frame.y, geometry.side, geometry.side});
  ArrangeParts();
}

void UI_ColorSwatchPair::SetFirstTooltip(const qelcore::UTF16String& text) {
  mFirst->UI_SetToolTip(text);
}

void UI_ColorSwatchPair::SetSecondTooltip(const qelcore::UTF16String& text) {
  mSecond->UI_SetToolTip(text);
}

// The button shows only a picture, so its tooltip also serves as its accessible name.
void UI_ColorSwatchPair::SetSwapButtonTooltip(const qelcore::UTF16String& text) {
  mSwap->UI_SetToolTip(text);
  mSwap->UI_SetAccessibleName(text);
}

void UI_ColorSwatchPair::SetDefaultsButtonTooltip(const qelcore::UTF16String& text) {
  mDefaults->UI_SetToolTip(text);
  mDefaults->UI_SetAccessibleName(text);
}

ui::Connection UI_ColorSwatchPair::NotifyFirstSwatchClick(ChangeListener listener) {
  return mListeners[static_cast<int>(Part::kFirst)].Add(std::move(listener));
}

ui::Connection UI_ColorSwatchPair::NotifySecondSwatchClick(ChangeListener listener) {
  return mListeners[static_cast<int>(Part::kSecond)].Add(std::move(listener));
}

ui::Connection UI_ColorSwatchPair::NotifySwapButtonClick(ChangeListener listener) {
  return mListeners[static_cast<int>(Part::kSwap)].Add(std::move(listener));
}

ui::Connection UI_ColorSwatchPair::NotifyDefaultsButtonClick(ChangeListener listener) {
  return mListeners[static_cast<int>(Part::kDefaults)].Add(std::move(listener));
}

void UI_ColorSwatchPair::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  UI_ControlView::UI_SetToolTip(text, width);
  // An empty tooltip leaves the earlier accessible name in place.
  if (!text.empty()) UI_SetAccessibleName(text);
}

void UI_ColorSwatchPair::SetDisabled(bool disabled) {
  UI_ControlView::SetDisabled(disabled);
  for (UI_ControlView* part :
       {static_cast<UI_ControlView*>(mFirst.get()), static_cast<UI_ControlView*>(mSecond.get()),
        static_cast<UI_ControlView*>(mSwap.get()), static_cast<UI_ControlView*>(mDefaults.get())}) {
    part->SetDisabled(disabled);
  }
}

PointF32 UI_ColorSwatchPair::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const float side = (mSmallMode ? kSmall : kNormal).side;
  return {side, side};
}

void UI_ColorSwatchPair::UI_SizeChanged(const RectF32&) { ArrangeParts(); }

// The parts have fixed sizes and stay at the top left, whatever room the layout gives the pair.
// The buttons' far edge starts at 30 - 10 = 20 in normal mode and at 20 - 7 = 13 in small mode.
void UI_ColorSwatchPair::ArrangeParts() {
  const PairGeometry& geometry = mSmallMode ? kSmall : kNormal;
  const float far = geometry.side - geometry.button;
  mFirst->UI_SetLocalRectF({0, 0, geometry.swatch, geometry.swatch});
  mSecond->UI_SetLocalRectF({geometry.offset, geometry.offset, geometry.swatch, geometry.swatch});
  mSwap->UI_SetLocalRectF({far, 0, geometry.button, geometry.button});
  mDefaults->UI_SetLocalRectF({0, far, geometry.button, geometry.button});
}

// Part's values index the array of four lists, so a new part needs a longer array. The message
// names the pair as its sender, not the part.
void UI_ColorSwatchPair::Clicked(Part part) {
  if (IsDisabled()) return;
  SendControlMessages(mListeners[static_cast<int>(part)], UI_ControlMessage(*this));
}

}  // namespace qelui::controls
