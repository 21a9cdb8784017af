/*
 * Moves a wrapped text upwards through its frame, one timer tick at a time. Restart puts the text
 * at its initial offset; the phases then run from a first wait to the crawl, and from there to a
 * second wait that leads back into the crawl. UI_DoTimer takes one step and has Resume set the
 * next timer, with mTicking telling whether one is pending. Showing and hiding the widget also
 * lead to Resume and Pause, so the crawl rests while it is off the screen. Measuring and drawing
 * share ForEachLine, so they agree on where the lines are.
 */
#include <qelui/controls/UI_TextCrawl.h>

#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

constexpr ui::TimerID kCrawlTimer = 1;

// Within what can be drawn: from a pixel to a tall poster.
constexpr float kLargestFont = 1000;

QFont CrawlFont(const QWidget& widget, float size) {
  QFont font = widget.font();
  // A size that is not positive keeps the widget's own font. Others become whole pixels: 0.3 gives
  // 1 and 12.6 gives 13.
  if (size > 0)
    font.setPixelSize(static_cast<int>(std::lround(std::clamp(size, 1.0F, kLargestFont))));
  return font;
}

// Calls `visit` with each line of `text` wrapped at `width`, and its top.
template <typename Visit>
float ForEachLine(const QString& text, const QFont& font, float width, float spacing, Visit visit) {
  const QFontMetricsF metrics(font);
  const qreal lineHeight = metrics.height() + spacing;
  qreal top = 0;
  // QTextLayout does not break lines at a newline character, so each paragraph gets a layout of
  // its own.
  for (const QString& paragraph : text.split(u'\n')) {
    QTextLayout layout(paragraph, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(std::max<qreal>(width, 1));
      visit(layout, line, top);
      top += lineHeight;
    }
    layout.endLayout();
  }
  return static_cast<float>(top);
}

}  // namespace

// Qt tells a widget, and each shown child of a widget, when it is shown or hidden; the node is
// told only of its own UI_Show. The watch lives as long as the peer, and outlives no node's use.
class UI_TextCrawl::VisibilityWatch final : public QObject {
 public:
  explicit VisibilityWatch(qt::PeerBase& peer) : QObject(&peer.Widget()), mPeer(peer) {
    peer.Widget().installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
      // Holds the node for the length of the call, and skips the call when there is no node to
      // hold.
      if (const auto node = mPeer.RetainNode())
        static_cast<UI_TextCrawl&>(*node).VisibilityChanged();
    }
    // The event is only watched, so the widget still gets it.
    return false;
  }

 private:
  qt::PeerBase& mPeer;
};

UI_TextCrawl::UI_TextCrawl() : mFontSize(DefaultTextSize()) {
  UI_SetAccessibleRole(ui::AccessibleRole::kStaticText);
  // The watch makes itself a child of the peer's widget, and Qt deletes it along with that widget.
  new VisibilityWatch(qt::PeerBase::Of(*this));
}

void UI_TextCrawl::SetCrawlText(const qelcore::UTF16String& text) {
  mText = text;
  UI_SetAccessibleName(text);
  Restart();
}

void UI_TextCrawl::SetFontSize(float size) {
  mFontSize = size;
  Restart();
}

void UI_TextCrawl::SetLineSpacing(float spacing) {
  mLineSpacing = spacing;
  Restart();
}

void UI_TextCrawl::SetCrawlRate(float pixelsPerSecond) {
  // Infinite, NaN and negative rates become 0, at which Resume sets no timer and the text stands
  // still at its initial offset.
  mRate = std::isfinite(pixelsPerSecond) ? std::max(pixelsPerSecond, 0.0F) : 0;
  Restart();
}

void UI_TextCrawl::SetFadeInOutDistance(float distance) {
  mFade = distance;
  // The fade only matters in drawing, so the crawl goes on from where it is.
  UI_Invalidate();
}

void UI_TextCrawl::SetInitialOffset(float offset) {
  mInitialOffset = offset;
  Restart();
}

void UI_TextCrawl::SetPauseBeforeStart(float seconds) {
  mPauseBeforeStart = seconds;
  Restart();
}

// Read when the next such wait begins, so there is no need to restart.
void UI_TextCrawl::SetPauseBeforeRestart(float seconds) { mPauseBeforeRestart = seconds; }

void UI_TextCrawl::Restart() {
  mOffset = std::isfinite(mInitialOffset) ? mInitialOffset : 0;
  mPhase = Phase::kBeforeStart;
  // Resume does nothing while a timer is pending, so the old one has to go first for the new wait
  // to begin in full.
  Pause();
  Resume();
  UI_Invalidate();
}

void UI_TextCrawl::Resume() {
  if (mTicking || mRate <= 0 || mText.empty() || !UI_IsOnScreen()) return;
  mTicking = true;
  const float wait = mPhase == Phase::kBeforeStart     ? mPauseBeforeStart
                     : mPhase == Phase::kBeforeRestart ? mPauseBeforeRestart
                                                       : kTickSeconds;
  // A pause of zero or less still waits one tick.
  UI_InstallTimer(std::max(wait, kTickSeconds), kCrawlTimer);
}

void UI_TextCrawl::Pause() {
  if (!std::exchange(mTicking, false)) return;
  UI_RemoveTimer(kCrawlTimer);
}

void UI_TextCrawl::VisibilityChanged() {
  if (UI_IsOnScreen()) {
    Resume();
  } else {
    Pause();
  }
}

void UI_TextCrawl::UI_DoTimer(ui::TimerID id) {
  if (id != kCrawlTimer) return;
  // Cleared first, or the Resume at the end would return without setting the next timer.
  mTicking = false;
  if (!UI_IsOnScreen()) return;

  switch (mPhase) {
    case Phase::kBeforeStart: mPhase = Phase::kCrawling; break;
    case Phase::kBeforeRestart:
      mOffset = mInitialOffset;
      mPhase = Phase::kCrawling;
      break;
    case Phase::kCrawling:
      // Moves by a fixed tick and not by the time that has passed, so a late timer slows the crawl
      // but does not make it jump.
      mOffset -= mRate * kTickSeconds;
      // The text has gone once its bottom reaches the top of the frame: one 60 high is done at an
      // offset of -60. The height is worked out at each tick, so a new width counts at once.
      if (mOffset + GetTextHeight() <= 0) mPhase = Phase::kBeforeRestart;
      break;
  }
  UI_Invalidate();
  Resume();
}

void UI_TextCrawl::UI_SizeChanged(const RectF32&) { UI_Invalidate(); }

float UI_TextCrawl::GetTextHeight() const {
  const QWidget& widget = qt::PeerOf(*this);
  return ForEachLine(qt::ToQt(mText), CrawlFont(widget, mFontSize),
                     UI_GetLocalRectF(/*inParent=*/false).width, mLineSpacing,
                     [](const QTextLayout&, const QTextLine&, qreal) {});
}

void UI_TextCrawl::UI_Draw(paint::Painter* painter) const {
  const QWidget& widget = qt::PeerOf(*this);
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  QPainter& qtPainter = painter->GetSurface().GetQPainter();
  // The painter is the surface's own, so the clip and the pen set here are undone at the end.
  qtPainter.save();
  qtPainter.setClipRect(qt::ToQt(frame));
  const QColor ink = widget.palette().color(UI_IsDisabled() ? QPalette::Disabled : QPalette::Active,
                                            QPalette::WindowText);
  const float lineHeight = static_cast<float>(QFontMetricsF(CrawlFont(widget, mFontSize)).height());

  ForEachLine(qt::ToQt(mText), CrawlFont(widget, mFontSize), frame.width, mLineSpacing,
              [&](const QTextLayout&, const QTextLine& line, qreal lineTop) {
                const float top = mOffset + static_cast<float>(lineTop);
                // Lines wholly above or below the frame are skipped.
                if (top + lineHeight < 0 || top > frame.height) return;
                float opacity = 1;
                if (mFade > 0) {
                  const float middle = top + lineHeight / 2;
                  // Opacity follows the distance from the line's middle to the nearer edge. With a
                  // fade of 40, a middle 10 below the top gives 0.25, and from 40 inwards the line
                  // is at full strength.
                  opacity = std::clamp(std::min(middle, frame.height - middle) / mFade, 0.0F, 1.0F);
                }
                QColor color = ink;
                color.setAlphaF(color.alphaF() * opacity);
                qtPainter.setPen(color);
                // QTextLine adds its own position in the layout to the point it is given, so its y
                // is taken off and `top` alone decides the height.
                line.draw(&qtPainter, QPointF(frame.x, frame.y + top - line.y()));
              });
  qtPainter.restore();
}

}  // namespace qelui::controls
