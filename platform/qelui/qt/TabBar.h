#pragma once

#include <QTabBar>

class QPainter;

namespace qelui::qt {

// Qt's tab bar with two further looks. It never scrolls, so it needs all of its size hint.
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

  // An ampersand in `name` is no mnemonic.
  void AddPlainTab(const QString& name);

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DrawFlatTab(QPainter& painter, int index, const QStyleOptionTab& tab) const;
  void DrawListTab(QPainter& painter, int index, const QStyleOptionTab& tab) const;

  Look mLook = Look::kStock;
};

}  // namespace qelui::qt
