/*
 * Paints the button glyphs as vector shapes. Draw maps a square of 16 units onto the target
 * rectangle, sets a pen in the glyph's colour and calls one helper. The helpers take their colour
 * from that pen, so it must be set first.
 */
#include <qelui/controls/ButtonGlyph.h>

#include <qelui/qt/Conversions.h>

#include <QPainter>
#include <QPainterPath>

namespace qelui::controls {
namespace {

// Each glyph is drawn on a square of 16 units.
void DrawTriangle(QPainter& painter, bool open) {
  QPainterPath path;
  if (open) {
    path.moveTo(3.5, 5.5);
    path.lineTo(12.5, 5.5);
    path.lineTo(8, 11);
  } else {
    path.moveTo(5.5, 3.5);
    path.lineTo(11, 8);
    path.lineTo(5.5, 12.5);
  }
  path.closeSubpath();
  painter.fillPath(path, painter.pen().color());
}

// Two rounded links along the diagonal, which overlap when linked and stand apart otherwise.
void DrawChain(QPainter& painter, bool linked) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.translate(8, 8);
  painter.rotate(-45);
  // Linked, the links span -7 to 1 and -1 to 7 and share 2 units; broken, they span -8.5 to -0.5
  // and 0.5 to 8.5, with a gap of 1.
  const double apart = linked ? 0 : 1.5;
  painter.drawRoundedRect(QRectF(-7 - apart, -2.5, 8, 5), 2.5, 2.5);
  painter.drawRoundedRect(QRectF(-1 + apart, -2.5, 8, 5), 2.5, 2.5);
  painter.restore();
}

// A body with a shackle, which stands open to the right when unlocked.
void DrawLock(QPainter& painter, bool locked) {
  painter.setBrush(Qt::NoBrush);
  QPainterPath shackle;
  // Closed, the shackle spans 5 to 11, centred over the body; open, it spans 9 to 15, and its
  // right leg ends 2 units above the body.
  const double left = locked ? 5 : 9;
  shackle.moveTo(left, 7.5);
  shackle.lineTo(left, 5);
  shackle.arcTo(QRectF(left, 1.5, 6, 6), 180, -180);
  shackle.lineTo(left + 6, locked ? 7.5 : 5.5);
  painter.drawPath(shackle);
  painter.fillRect(QRectF(3.5, 7.5, 9, 7), painter.pen().color());
}

}  // namespace

void GlyphImage::Draw(QPainter& painter, const RectF32& rect) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(rect.x, rect.y);
  // The pen is scaled too: at 32 by 32 its width of 1.5 becomes 3.
  painter.scale(rect.width / kSide, rect.height / kSide);
  QPen pen(qt::ToQt(mColor), 1.5);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  switch (mGlyph) {
    case ButtonGlyph::kTriangleClosed:
    case ButtonGlyph::kTriangleOpen:
      DrawTriangle(painter, mGlyph == ButtonGlyph::kTriangleOpen);
      break;
    case ButtonGlyph::kChainLinked:
    case ButtonGlyph::kChainBroken: DrawChain(painter, mGlyph == ButtonGlyph::kChainLinked); break;
    case ButtonGlyph::kLockClosed:
    case ButtonGlyph::kLockOpen: DrawLock(painter, mGlyph == ButtonGlyph::kLockClosed); break;
  }
  painter.restore();
}

}  // namespace qelui::controls
