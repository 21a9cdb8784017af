/*
 * Turns the toolkit's drawing calls into QPainter calls on one device. Each operation gets its
 * painter from GetQPainter, which makes the state on first use, opens the device if it is closed,
 * and applies the clip and transformation if they have changed since. Changes to the state are
 * therefore only recorded, and cost nothing on the painter until something is drawn. Settings
 * outside that state, such as opacity and antialiasing, have to be put back by the operation that
 * alters them.
 */
#include <qelui/paint/Surface.h>

#include <qelui/paint/Font.h>
#include <qelui/paint/Image.h>
#include <qelui/paint/Path.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/TextShaping.h>

#include <boost/container/small_vector.hpp>

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace qelui::paint {
namespace {

using qt::ToQt;

struct PathBuilder {
  void operator()(const PathP::Move& move) { path.moveTo(ToQt(move.to)); }
  void operator()(const PathP::Line& line) { path.lineTo(ToQt(line.to)); }
  void operator()(const PathP::Closure&) { path.closeSubpath(); }
  void operator()(const RectF32& rect) { path.addRect(ToQt(rect)); }
  void operator()(const PathP::Ellipse& ellipse) { path.addEllipse(ToQt(ellipse.bounds)); }

  QPainterPath path;
};

QPainterPath ToQtPath(const PathP& path) {
  PathBuilder builder;
  // With the winding rule, overlapping shapes that run the same way fill as one; QPainterPath's
  // default, odd-even, would leave a hole where two of them overlap.
  builder.path.setFillRule(Qt::WindingFill);
  for (const auto& element : path.GetElements()) {
    std::visit(builder, element);
  }
  return builder.path;
}

QBrush ToQtBrush(const BrushP& brush) {
  if (!brush.gradient) return ToQt(brush.color);
  QLinearGradient gradient(ToQt(brush.gradient->start), ToQt(brush.gradient->end));
  gradient.setColorAt(0, ToQt(brush.color));
  gradient.setColorAt(1, ToQt(brush.gradient->endColor));
  return gradient;
}

QPen ToQtPen(const PenP& pen) {
  return {ToQt(pen.color), pen.width, Qt::SolidLine, Qt::FlatCap,
          pen.join == LineJoin::kRound ? Qt::RoundJoin : Qt::MiterJoin};
}

// kEnd shares ElideNone with kNone, but DrawString gets here only for a text that is to be
// shortened.
Qt::TextElideMode ToElideMode(TextTruncation truncation) {
  switch (truncation) {
    case TextTruncation::kEndEllipsis: return Qt::ElideRight;
    case TextTruncation::kPathEllipsis: return Qt::ElideMiddle;
    default: return Qt::ElideNone;
  }
}

// Most texts of a window share a colour, and the painter of each drawing would otherwise make a pen
// for them, which takes two blocks of the heap; with this one it holds another reference.
// UI thread only.
const QPen& TextPen(const QColor& color) {
  static std::optional<QPen> pen;
  if (!pen || pen->color() != color) pen.emplace(color);
  return *pen;
}

PointF32 SnapToDevicePixel(const QPainter& painter, PointF32 point) {
  const QTransform& toDevice = painter.deviceTransform();
  const QPointF pixel = toDevice.map(ToQt(point));
  // At scale 1.5, x = 1 falls on pixel 1.5, moves to 2 and maps back to 1.333. Adding a half and
  // flooring sends halves the same way on both sides of zero, where std::round would move -0.5 to
  // -1.
  const QPointF snapped =
      toDevice.inverted().map(QPointF(std::floor(pixel.x() + 0.5), std::floor(pixel.y() + 0.5)));
  return {static_cast<float>(snapped.x()), static_cast<float>(snapped.y())};
}

}  // namespace

// The states are kept here and not in the QPainter, so that they outlast Suspend.
struct SurfaceInterface::Impl {
  struct State {
    QTransform transform;
    std::optional<QPainterPath> clip;  // In the coordinates of the device.
  };

  // All changes to the state go through here, or Open would go on drawing with the old one.
  State& Change() {
    applied = false;
    return state;
  }

  QPainter& Open() {
    if (!painter) {
      painter.emplace(&device);
      painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      // A new painter knows nothing of the recorded state, even if that was applied to the one
      // before it.
      applied = false;
    }
    if (!applied) Apply();
    return *painter;
  }

  void Apply() {
    if (state.clip) {
      // setClipPath reads its path in the painter's current coordinates, and the clip is already
      // in those of the device, so the transformation must be reset first and set again below.
      painter->setWorldTransform({});
      painter->setClipPath(*state.clip);
    } else if (painter->hasClipping()) {
      painter->setClipping(false);
    }
    // A painter starts untransformed, and most surfaces stay so.
    if (painter->worldTransform() != state.transform) painter->setWorldTransform(state.transform);
    applied = true;
  }

  QPaintDevice& device;
  std::optional<QPainter> painter;
  State state;
  // Drawings seldom save more than a state or two.
  boost::container::small_vector<State, 2> saved;
  bool applied = false;
};

SurfaceInterface::SurfaceInterface(QPaintDevice& device) : mDevice(device) {}

SurfaceInterface::~SurfaceInterface() {
  // The state was made by placement new, so its destructor must be called by hand; that also ends
  // an open painter, for which the device must still exist.
  if (mImpl) std::destroy_at(mImpl);
}

SurfaceInterface::Impl& SurfaceInterface::Get() {
  static_assert(sizeof(Impl) <= sizeof(mImplSpace) && alignof(Impl) <= alignof(SurfaceInterface));
  if (!mImpl) mImpl = ::new (static_cast<void*>(mImplSpace)) Impl{mDevice};
  return *mImpl;
}

void SurfaceInterface::SaveState() {
  Impl& impl = Get();
  impl.saved.push_back(impl.state);
}

void SurfaceInterface::RestoreState() {
  // A restore without a matching save does nothing.
  if (!mImpl || mImpl->saved.empty()) return;
  mImpl->Change() = mImpl->saved.back();
  mImpl->saved.pop_back();
}

// Qt applies the last added step to a point first, so points are scaled and then moved: with scale
// 2 and offset 10, x = 3 becomes 16.
void SurfaceInterface::Transform(const ScaleMatrixT<float>& matrix) {
  Get()
      .Change()
      .transform.translate(matrix.offset.x, matrix.offset.y)
      .scale(matrix.scale.x, matrix.scale.y);
}

void SurfaceInterface::ClipTo(const PathP& path) {
  auto& state = Get().Change();
  // Mapped with the transformation of this moment, so later calls of Transform do not move the
  // clip. It can only shrink until RestoreState brings back an earlier one.
  const QPainterPath clip = state.transform.map(ToQtPath(path));
  state.clip = state.clip ? state.clip->intersected(clip) : clip;
}

void SurfaceInterface::ClipTo(const RectF32& rect) { ClipTo(PathP().AddRect(rect)); }

namespace {

// Whether the edges of `rect` lie on whole pixels, within what a pixel coordinate can be.
bool IsOnWholePixels(const QRectF& rect) {
  constexpr qreal kFarthest = 1 << 30;
  for (const qreal edge : {rect.left(), rect.top(), rect.right(), rect.bottom()}) {
    // Written as a negated comparison so that NaN fails as well.
    if (!(std::abs(edge) < kFarthest) || edge != std::floor(edge)) return false;
  }
  return true;
}

}  // namespace

// A rectangle that covers whole device pixels is filled without antialiasing, which gives the
// same pixels at a fraction of the cost: Qt otherwise rasterizes every row of it.
void SurfaceInterface::FillRect(const RectF32& rect, const ColorRGBA& color) {
  if (rect.IsEmpty()) return;
  QPainter& painter = GetQPainter();
  const QRectF area = ToQt(rect);
  const QTransform& toDevice = painter.deviceTransform();
  // At scale 1.5, a rect from 2 to 6 has its edges on pixels 3 and 9 and takes the fast way; one
  // from 1 to 3 has them on 1.5 and 4.5 and needs antialiasing, as does a rotated one.
  if (toDevice.type() <= QTransform::TxScale && IsOnWholePixels(toDevice.mapRect(area))) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(area, ToQt(color));
    painter.setRenderHint(QPainter::Antialiasing, true);
    return;
  }
  painter.fillRect(area, ToQt(color));
}

void SurfaceInterface::StrokeRect(const RectF32& rect, const ColorRGBA& color, float width) {
  if (rect.IsEmpty()) return;
  QPainterPath frame;
  frame.addRect(ToQt(rect));
  // The path keeps the odd-even rule, so the inner rectangle cuts a hole. If the line is too wide
  // to leave one, the whole rectangle is filled.
  if (const auto hole = rect.Inset(width); !hole.IsEmpty()) frame.addRect(ToQt(hole));
  GetQPainter().fillPath(frame, ToQt(color));
}

void SurfaceInterface::Fill(const PathP& path, const BrushP& brush) {
  GetQPainter().fillPath(ToQtPath(path), ToQtBrush(brush));
}

void SurfaceInterface::Stroke(const PathP& path, const PenP& pen) {
  // Qt draws a pen of width 0 as a line one pixel wide, not as nothing.
  if (pen.width > 0) GetQPainter().strokePath(ToQtPath(path), ToQtPen(pen));
}

void SurfaceInterface::DrawImage(const ImageInterface& image, PointF32 origin, float opacity) {
  const auto [x, y] = SnapToDevicePixel(GetQPainter(), origin);
  const auto [width, height] = ToFloat(image.GetSize());
  DrawImage(image, RectF32{x, y, width, height}, opacity);
}

void SurfaceInterface::DrawImage(const ImageInterface& image, const RectF32& rect, float opacity) {
  if (rect.IsEmpty()) return;
  QPainter& painter = GetQPainter();
  painter.setOpacity(opacity);
  image.Draw(painter, rect);
  // The painter is shared with later operations, which expect full opacity.
  painter.setOpacity(1);
}

void SurfaceInterface::DrawString(const ColorRGBA& color, const FontP& font,
                                  std::u16string_view text, PointF32 origin,
                                  TextAlignment alignment, float maximumWidth,
                                  TextTruncation truncation) {
  if (text.empty()) return;
  qt::ShapedLine line = qt::ShapeLine(text, font.GetQFont());
  if (truncation != TextTruncation::kNone && line.width > maximumWidth) {
    const QString shown =
        qt::TruncateLine(qt::ToQtLine(text), font.GetQFont(), maximumWidth > 0 ? maximumWidth : 0,
                         ToElideMode(truncation));
    // Shaped again so that the alignment below uses the width of the shortened text.
    line = qt::ShapeLine(shown, font.GetQFont());
  }
  // Whole coordinates keep the glyphs from starting at a fraction: centred on 100, a width of 31
  // starts at 85 instead of 84.5. Right alignment rounds down, so that the text does not run past
  // its origin.
  if (alignment == TextAlignment::kCenter) origin.x = std::round(origin.x - line.width / 2);
  if (alignment == TextAlignment::kRight) origin.x = std::floor(origin.x - line.width);

  QPainter& painter = GetQPainter();
  painter.setPen(TextPen(ToQt(color)));
  // The runs are shared with the cache of shaped texts, and a loop over them as they are would copy
  // them first.
  for (const QGlyphRun& run : std::as_const(line.runs)) {
    painter.drawGlyphRun(ToQt(origin) - QPointF(0, line.baseline), run);
  }
}

QPainter& SurfaceInterface::GetQPainter() { return Get().Open(); }

void SurfaceInterface::Suspend() {
  // Only the painter goes; the state and the saved ones stay for Open to apply to the next.
  if (mImpl) mImpl->painter.reset();
}

}  // namespace qelui::paint
