#pragma once

#include <QAbstractItemModel>
#include <QTabBar>

#include <vector>

class QPainter;

namespace qelui::controls {
class ItemModel;
}

namespace qelui::qt {

// Qt's tab bar with two further looks. It never scrolls, so it needs all of its size hint.
//
// It shows the top rows of an item model: a tab for each, with the row's text (an ampersand is no
// mnemonic), disabled with it, and it follows each change of the model in one pass. Each name is
// measured once for each font and look: Qt lays out all the tabs again whenever one is added.
class TabBar : public QTabBar {
 public:
  enum class Look {
    kStock,
    kFlat,  // A row of names, the current one underlined.
    kList,  // A column of names as wide as the bar, the current one highlighted.
  };

  explicit TabBar(QWidget* parent);

  // Choose before adding tabs.
  void SetLook(Look look);
  bool IsList() const { return mLook == Look::kList; }

  // Replaces the tabs with those of `items`, which must outlive the bar, or must be followed by
  // another call before it goes.
  void ShowItems(const controls::ItemModel& items);

 protected:
  // What tabSizeHint gives for the tab's name in the present font and look, before the bar's own
  // width is taken into account. It is called once for each name.
  virtual QSize MeasureTab(int index) const;

  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void tabInserted(int index) override;
  void tabRemoved(int index) override;

 private:
  void InsertRows(int first, int last);
  void RemoveRows(int first, int last);
  void ForgetMeasures();
  void UpdateRows(int first, int last);
  void ResetRows();

  void DrawFlatTab(QPainter& painter, int index, const QStyleOptionTab& tab) const;
  void DrawListTab(QPainter& painter, int index, const QStyleOptionTab& tab) const;

  Look mLook = Look::kStock;
  const QAbstractItemModel* mItems = nullptr;
  QMetaObject::Connection mConnections[4];
  // By tab; an empty size is yet to be measured.
  mutable std::vector<QSize> mMeasured;
};

}  // namespace qelui::qt
