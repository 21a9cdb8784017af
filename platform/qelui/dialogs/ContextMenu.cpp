/*
 * Turns an item model into a QMenu, runs it, and turns the chosen action back into a path in the
 * model. AddRows walks the model recursively and stores in each selectable action the path of its
 * row; the QVariant that comes back from the menu carries that path. The actions hold copies of
 * texts, pictures and paths, so the menu does not follow a model that changes while it is open.
 */
#include <qelui/dialogs/ContextMenu.h>

#include <qelui/dialogs/DialogParent.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/RunMenu.h>

#include <qelui/paint/Image.h>

#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace qelui::dialogs {
namespace {

using controls::ItemData;
using controls::ItemPath;

constexpr int kSwatchSide = 14;

// The list type must stay the one that RunContextMenu asks for when it reads the answer, or the
// choice would come back as an empty path.
QVariant ToVariant(const ItemPath& path) {
  return QVariant::fromValue(QList<int>(path.begin(), path.end()));
}

// After a tab would come a shortcut, and an ampersand would be a mnemonic.
QString PlainText(const ItemData& item) {
  return qt::EscapeAmpersands(qt::ToQt(item.text)).replace(u'\t', u' ');
}

// The picture at the menu's resolution, so that a vector image stays sharp on a dense screen.
QIcon ToIcon(const paint::ImageInterface& image, qreal pixelRatio) {
  const QSize size(image.GetWidth(), image.GetHeight());
  QPixmap pixmap(size * pixelRatio);
  // Set before the painter starts, so that it draws in logical units: a 16 by 16 image at ratio 2
  // fills a pixmap of 32 by 32 pixels.
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  image.Draw(painter, {0, 0, static_cast<float>(size.width()), static_cast<float>(size.height())});
  return pixmap;
}

void AddRows(QMenu& menu, const controls::ItemModel& entries, const ItemPath& parent,
             std::span<const ItemPath> checked, const MenuIconSupply& icons) {
  // The last element is a slot that the loop overwrites with the row: for the parent {2} it visits
  // {2, 0}, {2, 1} and so on.
  ItemPath path = parent;
  path.push_back(0);
  for (int row = 0; row < entries.GetRowCount(parent); ++row) {
    path.back() = row;
    const ItemData& item = entries.GetItem(path);
    if (item.IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    // A row with children gets no path, check mark or picture.
    if (entries.GetRowCount(path) > 0) {
      QMenu* submenu = menu.addMenu(PlainText(item));
      submenu->setEnabled(!item.disabled);
      AddRows(*submenu, entries, path, checked, icons);
      continue;
    }
    QAction* action = menu.addAction(PlainText(item));
    action->setEnabled(!item.disabled);
    action->setData(ToVariant(path));
    if (std::ranges::find(checked, path) != checked.end()) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    // A colour wins over an icon name when a row has both.
    if (item.color) {
      QPixmap swatch(kSwatchSide, kSwatchSide);
      swatch.fill(qt::ToQt(*item.color));
      action->setIcon(swatch);
    } else if (!item.iconName.empty() && icons) {
      if (const paint::ImageInterface* image = icons(item.iconName)) {
        action->setIcon(ToIcon(*image, menu.devicePixelRatioF()));
      }
    }
  }
}

}  // namespace

ItemPath RunContextMenu(const ui::UI_Node* owner, const controls::ItemModel& entries,
                        PointF32 globalPosition, const ItemPath& checked,
                        const MenuIconSupply& icons) {
  // An empty path names no row, so it becomes an empty span.
  if (checked.empty())
    return RunContextMenu(owner, entries, globalPosition, std::span<const ItemPath>(), icons);
  return RunContextMenu(owner, entries, globalPosition, std::span(&checked, 1), icons);
}

ItemPath RunContextMenu(const ui::UI_Node* owner, const controls::ItemModel& entries,
                        PointF32 globalPosition, std::span<const ItemPath> checked,
                        const MenuIconSupply& icons) {
  auto* menu = new QMenu(GetDialogParent(owner));
  AddRows(*menu, entries, {}, checked, icons);
  const QPoint position(static_cast<int>(std::lround(globalPosition.x)),
                        static_cast<int>(std::lround(globalPosition.y)));
  // A QVariant without a list converts to an empty one, which gives the empty path for no choice.
  const QList<int> chosen = qt::RunMenu(menu, position).value<QList<int>>();
  return {chosen.begin(), chosen.end()};
}

}  // namespace qelui::dialogs
