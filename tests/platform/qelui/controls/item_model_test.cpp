/*
 * Puts an ItemModel through insertions, removals, edits and resets, and checks what comes out on
 * both sides: the ItemChange notices its listeners get, and the indexes, data, flags and signals
 * Qt sees. The fixture writes its model's notices into one string and counts Qt's signals beside
 * it, so the changes that set a scene are part of the expected log too. Rows are addressed by a
 * path of row numbers, the empty path standing for the top level. Later tests use models of their
 * own for lifetime and for listeners that act on the model.
 */
#include <qelui/controls/ItemModel.h>

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QColor>
#include <QPersistentModelIndex>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qelui::controls {
namespace {

using Kind = ItemChange::Kind;

std::vector<ItemData> Named(std::initializer_list<const char16_t*> texts) {
  std::vector<ItemData> items;
  for (const char16_t* text : texts) {
    items.push_back({.text = text});
  }
  return items;
}

// Records each change as the listeners and Qt's views see it.
class ItemModelTest : public testing::Test {
 protected:
  ItemModelTest() {
    mConnection = mModel.NotifyWhenChanged([this](const ItemChange& change) {
      // The kind's number picks the sign: inserted, removed, changed, reset. The string must
      // follow the order of the enumerators, and a fifth kind would pick its closing zero.
      mLog += "+-=*"[static_cast<int>(change.kind)];
      // The parent is not logged, so two rows inserted at the top and two inserted under row 0
      // both read "+0:2 ".
      mLog += std::to_string(change.first) + ":" + std::to_string(change.count) + " ";
    });
    QAbstractItemModel& qt = mModel.GetQtModel();
    QObject::connect(&qt, &QAbstractItemModel::rowsInserted, [this] { ++mQtSignals; });
    QObject::connect(&qt, &QAbstractItemModel::rowsRemoved, [this] { ++mQtSignals; });
    QObject::connect(&qt, &QAbstractItemModel::dataChanged, [this] { ++mQtSignals; });
    QObject::connect(&qt, &QAbstractItemModel::modelReset, [this] { ++mQtSignals; });
  }

  ItemModel mModel;
  ui::Connection mConnection;
  std::string mLog;
  int mQtSignals = 0;
};

TEST_F(ItemModelTest, EachChangeIsOneNotificationAndNoChangeIsNone) {
  std::vector<ItemData> many(1000, {.text = u"Row"});
  // With kNoItem as the row, the items go to the end; the result is the row of the first one, here
  // 0 in an empty model.
  EXPECT_EQ(mModel.Insert({}, kNoItem, std::move(many)), 0);
  EXPECT_EQ(mModel.Insert({}, 1, Named({u"Oak", u"Elm"})), 1);
  EXPECT_EQ(mModel.Append({.text = u"Yew"}), 1002);
  // Row 1 has been "Oak" since the insertion above, and row 2 is not disabled, so neither this
  // line nor the next one is reported.
  mModel.SetText(1, u"Oak");
  mModel.SetDisabled(2, false);
  mModel.SetDisabled(2, true);
  // There are 1000 + 2 + 1 = 1003 rows, so of the 50 asked for, the last 3 go and the log says
  // "-1000:3".
  mModel.Remove({}, 1000, 50);
  mModel.Remove({}, 5000, 1);
  mModel.Insert({}, 0, {});
  mModel.Reset();
  // The model is already empty, so a second reset reports nothing. That leaves six log entries and
  // as many Qt signals.
  mModel.Reset();
  EXPECT_EQ(mLog, "+0:1000 +1:2 +1002:1 =2:1 -1000:3 *0:0 ");
  EXPECT_EQ(mQtSignals, 6);
  EXPECT_EQ(mModel.GetRowCount(), 0);
}

TEST_F(ItemModelTest, RowsHaveChildrenAndBadPathsAreIgnoredOrThrow) {
  mModel.Reset(Named({u"Trees", u"Shrubs"}));
  mModel.Insert({0}, 0, Named({u"Oak", u"Elm"}));
  mModel.Insert({0, 1}, 0, Named({u"Wych elm"}));
  // Changes at a path that leads nowhere are dropped without a log entry, and a count there is 0,
  // but reading an item there throws.
  mModel.Insert({7}, 0, Named({u"Lost"}));
  mModel.Set({0, 1, 3}, {.text = u"Lost"});
  EXPECT_EQ(mModel.GetRowCount({0}), 2);
  EXPECT_EQ(mModel.GetItem({0, 1, 0}).text, u"Wych elm");
  EXPECT_EQ(mModel.GetRowCount({9, 9}), 0);
  EXPECT_THROW(mModel.GetItem({0, 2}), std::out_of_range);
  EXPECT_THROW(mModel.GetItem(-1), std::out_of_range);
  EXPECT_THROW(mModel.GetItem(ItemPath{}), std::out_of_range);

  // Qt's view of the same tree.
  const QAbstractItemModel& qt = mModel.GetQtModel();
  const QModelIndex trees = qt.index(0, 0);
  const QModelIndex elm = qt.index(1, 0, trees);
  EXPECT_EQ(qt.rowCount(elm), 1);
  EXPECT_EQ(qt.parent(qt.index(0, 0, elm)), elm);
  EXPECT_EQ(qt.parent(elm), trees);
  EXPECT_FALSE(qt.parent(trees).isValid());
  EXPECT_EQ(ItemModel::ItemAt(qt.index(0, 0, elm)).text, u"Wych elm");

  mModel.Remove({0}, 0, 1);
  // Elm has moved from row 1 to row 0, so its index is asked for anew; `trees` still fits, as no
  // top row has moved.
  EXPECT_EQ(qt.index(0, 0, trees).data().toString(), "Elm");
  EXPECT_EQ(mLog, "*0:0 +0:2 +0:1 -0:1 ");
}

TEST_F(ItemModelTest, QtSeesTextSwatchIconAndWhatCanBeChosen) {
  mModel.Reset({{.text = u"Red", .color = paint::ColorRGBA{1, 0, 0, 1}},
                {.text = u"Paste", .iconName = u"paste"},
                {.text = u"Cut", .disabled = true},
                {}});
  const QAbstractItemModel& qt = mModel.GetQtModel();
  EXPECT_EQ(qt.index(0, 0).data(Qt::DecorationRole).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(qt.index(1, 0).data(ItemModel::kIconNameRole).toString(), "paste");
  EXPECT_FALSE(qt.index(1, 0).data(Qt::DecorationRole).isValid());
  EXPECT_EQ(qt.index(1, 0).flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  EXPECT_EQ(qt.index(2, 0).flags(), Qt::NoItemFlags);
  // A row without text cannot be chosen either, though it is not marked as disabled.
  EXPECT_EQ(qt.index(3, 0).flags(), Qt::NoItemFlags);
  EXPECT_EQ(ItemModel::ItemAt(QModelIndex()), ItemData());
}

// Rows inserted together are kept together: taking some of them away must still let go of what
// they hold at once, and leave the others, their references and Qt's indexes of them, as they were.
TEST_F(ItemModelTest, RowsInsertedTogetherComeAndGoOneByOne) {
  // The counter is held by reference and must outlive the rows, so `gone` is declared before the
  // rows and models that hold such content.
  struct Counted : ItemContent {
    explicit Counted(int& gone) : gone(gone) {}
    ~Counted() override { ++gone; }
    int& gone;
  };
  int gone = 0;
  std::vector<ItemData> rows = Named({u"Ash", u"Beech", u"Cedar", u"Fir"});
  for (ItemData& row : rows) {
    row.content = new Counted(gone);
  }
  mModel.Insert({}, kNoItem, std::move(rows));
  mModel.Insert({1}, 0, Named({u"Copper beech"}));
  // This reference is used after rows before and behind it have gone and others have come in; it
  // holds until the reset below.
  const ItemData& cedar = mModel.GetItem(2);
  QAbstractItemModel& qt = mModel.GetQtModel();
  const QPersistentModelIndex copper(qt.index(0, 0, qt.index(1, 0)));

  mModel.Remove({}, 0, 1);
  EXPECT_EQ(gone, 1);
  mModel.Insert({}, 1, Named({u"Elm", u"Hazel"}));
  // The rows are now Beech, Elm, Hazel, Cedar, Fir, so row 4 is Fir.
  mModel.Remove({}, 4, 1);
  EXPECT_EQ(gone, 2);
  EXPECT_EQ(&mModel.GetItem(3), &cedar);
  EXPECT_EQ(cedar.text, u"Cedar");
  EXPECT_EQ(copper.data().toString(), "Copper beech");
  EXPECT_EQ(copper.parent().data().toString(), "Beech");

  std::vector<std::u16string> texts;
  for (int row = 0; row < mModel.GetRowCount(); ++row) {
    texts.push_back(mModel.GetItem(row).text);
  }
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"Beech", u"Elm", u"Hazel", u"Cedar"}));
  mModel.Reset();
  EXPECT_EQ(gone, 4);
  EXPECT_FALSE(copper.isValid());

  // A model that goes lets go of what all its rows hold, below the top ones too, also once some
  // of them have gone.
  {
    ItemModel model;
    std::vector<ItemData> top = Named({u"Oak", u"Yew", u"Larch"});
    for (ItemData& row : top) {
      row.content = new Counted(gone);
    }
    model.Insert({}, kNoItem, std::move(top));
    std::vector<ItemData> below = Named({u"Acorn"});
    below[0].content = new Counted(gone);
    model.Insert({0}, 0, std::move(below));
    model.Remove({}, 1, 1);
    EXPECT_EQ(gone, 5);
  }
  // Five had gone before the model did; Oak, Larch and Acorn make eight.
  EXPECT_EQ(gone, 8);
}

// A listener's own change is reported inside the delivery, and later listeners see both.
TEST_F(ItemModelTest, AListenerMayChangeTheModelOrDestroyIt) {
  std::string seenLater;
  auto model = std::make_unique<ItemModel>();
  const auto grow = model->NotifyWhenChanged([&](const ItemChange& change) {
    // The limit ends the recursion: the listener's own Append calls it again, until there are
    // three rows.
    if (change.kind == Kind::kInserted && model->GetRowCount() < 3)
      model->Append({.text = u"More"});
  });
  const auto count = model->NotifyWhenChanged(
      [&](const ItemChange&) { seenLater += std::to_string(model->GetRowCount()); });
  model->Append({.text = u"First"});
  // The two inner appends run to their end before `count` hears of the first one, so it sees three
  // rows in each of its three calls.
  EXPECT_EQ(seenLater, "333");

  const auto destroy = model->NotifyWhenChanged([&](const ItemChange&) { model.reset(); });
  // The last listener destroys the model while Reset is still delivering, so nothing after that
  // call may touch the model. The connections here outlive it too.
  model->Reset();
  EXPECT_FALSE(model);
}

TEST(ItemChange, TouchesTheTopRowsThatItReaches) {
  // Rows 2, 3 and 4 are removed: the end, 2 + 3 = 5, is not among them.
  const ItemChange removed{Kind::kRemoved, {}, 2, 3};
  EXPECT_FALSE(removed.Touches(1));
  EXPECT_TRUE(removed.Touches(4));
  EXPECT_FALSE(removed.Touches(5));
  // The change lies among the children of row 0, so its row number 2 says nothing about top row 2.
  EXPECT_FALSE((ItemChange{Kind::kChanged, {0}, 2, 1}.Touches(2)));
  EXPECT_TRUE((ItemChange{Kind::kReset, {}}.Touches(kNoItem)));
}

}  // namespace
}  // namespace qelui::controls
