/*
 * Adds a magnifier icon to the start of a text field with a clear button and accounts for its
 * width in the preferred size. The icon is painted by an engine rather than loaded from an image,
 * so it is drawn for the size asked for. A static function works out a recommended size from the
 * font without needing a field.
 */
#include <qelui/controls/UI_SearchBox.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Font.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/TextField.h>

#include <QApplication>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qelui::controls {
namespace {

constexpr float kWidth = 180;
constexpr float kMediumWidth = 220;
// The magnifier's room at the start of the field.
constexpr float kGlyphRoom = 22;

// A magnifier in the colour of text, drawn at each size and scale, and anew for each palette.
class MagnifierEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const QPalette palette = QApplication::palette();
    const QColor ink = palette.color(
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::PlaceholderText);
    const qreal side = std::min(rect.width(), rect.height()) * 0.75;
    const QRectF box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    // For an icon of 16 the box is 12, the lens about 7.4 and the pen 1.5, which is also the
    // thinnest it gets.
    const qreal lens = side * 0.62;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ink, std::max(1.5, side / 9), Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRectF(box.topLeft(), QSizeF(lens, lens)));
    // A circle's lower right point lies at about 0.85 of its width and height, so the handle
    // starts on the rim and not inside the lens.
    const qreal reach = lens * 0.85;
    painter->drawLine(QPointF(box.left() + reach, box.top() + reach), box.bottomRight());
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap image(size);
    // A new pixmap has undefined contents, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return image;
  }

  QIconEngine* clone() const override { return new MagnifierEngine; }
};

}  // namespace

UI_SearchBox::UI_SearchBox() {
  // The cast gives null if the platform view is not a line edit, and then no icon is added. The
  // QIcon takes ownership of the engine.
  if (auto* line = qobject_cast<QLineEdit*>(UI_GetPlatformView())) {
    line->addAction(QIcon(new MagnifierEngine), QLineEdit::LeadingPosition);
  }
}

PointF32 UI_SearchBox::GetRecommendedSize(bool quiet, SizeVariation size) {
  const auto font = paint::FontP::New(nullptr, ui::GetFontName(), {}, DefaultTextSize());
  const float growth = GetSizeGrowth(size);
  // A quiet field has no box, and needs no room for one.
  const float inset = quiet ? qt::TextField::kInset - 1 : qt::TextField::kInset;
  // The height is one line of text plus the inset above and below and the growth for the size,
  // rounded up to a whole number so that no part of the line is cut.
  return {size == SizeVariation::kMedium ? kMediumWidth : kWidth,
          std::ceil(font.GetLineHeight() + 2 * inset + growth)};
}

PointF32 UI_SearchBox::UI_GetPreferredSize(const paint::SupplierInterface* supplier) const {
  PointF32 size = UI_ClearButtonTextEdit::UI_GetPreferredSize(supplier);
  // Only the width grows, so that the icon does not take room from the text.
  size.x += kGlyphRoom;
  return size;
}

}  // namespace qelui::controls
