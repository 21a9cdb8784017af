#include <qelui/ui/Cursor.h>

#include <QCursor>
#include <QGuiApplication>

namespace qelui::ui {
namespace {

Cursor gCursor = Cursor::kDefault;

Qt::CursorShape ShapeOf(Cursor cursor) {
  switch (cursor) {
    case Cursor::kDefault: break;
    case Cursor::kPointingHand: return Qt::PointingHandCursor;
    case Cursor::kScrub: return Qt::SizeHorCursor;
    case Cursor::kMove: return Qt::SizeAllCursor;
    case Cursor::kCrosshair: return Qt::CrossCursor;
    case Cursor::kPaint: return Qt::UpArrowCursor;
  }
  return Qt::ArrowCursor;
}

}  // namespace

// An override leaves alone the cursors that stock widgets set, and follows a drag out of the
// window.
void SetCursor(Cursor cursor) {
  if (cursor == gCursor) return;
  if (cursor == Cursor::kDefault) {
    QGuiApplication::restoreOverrideCursor();
  } else if (gCursor == Cursor::kDefault) {
    QGuiApplication::setOverrideCursor(ShapeOf(cursor));
  } else {
    QGuiApplication::changeOverrideCursor(ShapeOf(cursor));
  }
  gCursor = cursor;
}

}  // namespace qelui::ui
