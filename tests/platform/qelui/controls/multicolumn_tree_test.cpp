#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/paint/Font.h>
#include <qelui/ui/Theme.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QTreeView>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

// A tree whose rows show the texts given to them here.
class NamedRows {
 public:
  explicit NamedRows(UI_MultiColumnTree& tree) : mTree(tree) {
    mTree.SetRequestDataForCellOfRowCallback(std::make_shared<UI_MultiColumnTree::CellDataCallback>(
        [this](const UI_MultiColumnTreeRowSharedPtr& row, std::uint32_t /*column*/) {
          const auto found = mNames.find(row.get());
          return found == mNames.end() ? std::u16string() : found->second;
        }));
  }

  void Rename(const UI_MultiColumnTreeRowSharedPtr& row, std::u16string name) {
    mNames[row.get()] = std::move(name);
  }

  UI_MultiColumnTreeRowSharedPtr Add(std::u16string name,
                                     const UI_MultiColumnTreeRowSharedPtr& parent = {},
                                     const UI_MultiColumnTreeRowSharedPtr& after = {}) {
    auto row = mTree.CreateAndInsertRow(parent, after);
    if (row) mNames[row.get()] = std::move(name);
    mTree.RefreshRowTexts();
    return row;
  }

 private:
  UI_MultiColumnTree& mTree;
  std::map<const UI_MultiColumnTreeRow*, std::u16string> mNames;
};

boost::intrusive_ptr<UI_MultiColumnTree> MakeTree() {
  auto tree = MakeRef<UI_MultiColumnTree>();
  tree->UI_SetAccessibleName(u"Layers");
  auto rows = std::make_shared<NamedRows>(*tree);
  const auto sky = rows->Add(u"Sky");
  rows->Add(u"Ground", nullptr, sky);
  rows->Add(u"Clouds", sky);
  // The rows' texts live as long as the tree asks for them.
  tree->SetDrawCellOfRowCallback(std::make_shared<UI_MultiColumnTree::DrawCellCallback>(
      [rows, tree = tree.get()](paint::Painter* painter, const UI_MultiColumnTreeRowSharedPtr& row,
                                std::uint32_t column, RectF32 cell) {
        tree->DrawCellString(painter, cell, tree->RequestDataForCell(row, column),
                             tree->GetColor(ui::ColorID::kText), 12, 4, ui::GetFontName(), {},
                             paint::TextAlignment::kLeft, paint::TextTruncation::kEndEllipsis);
      }));
  return tree;
}

const bool kMultiColumnTreeContract = JoinControlContract<UI_MultiColumnTree>({
    .name = "MultiColumnTree",
    .make = [] { return MakeTree(); },
    .set = [](UI_MultiColumnTree& tree) { tree.RemoveRow(tree.GetTopRows().front()); },
    .size = PointF32{200, 120},
});

std::vector<std::u16string> Texts(const UI_MultiColumnTree::Items& items,
                                  const ItemPath& parent = {}) {
  std::vector<std::u16string> texts;
  for (const ItemData& item : items.GetRows(parent))
    texts.push_back(item.text);
  return texts;
}

using Texts16 = std::vector<std::u16string>;

// A row's text is measured by its advance, which is as wide as the text that the font lays out,
// also where the measure of many rows adds up the advances of letters and pairs, and where a pair
// is a ligature that the letter before it kerns against.
TEST(MultiColumnTree, MeasuresARowsTextAsTheFontDoes) {
  for (const float size : {11.0F, 13.0F, 18.0F}) {
    const paint::FontP font(ui::GetFontName(), {}, size);
    UI_MultiColumnTree::CellTextWidths widths(font);
    for (const std::u16string_view text :
         {u"Width 2.50 cm ", u"AVATAR Tow WAVE ", u"fi ffl 1234567890 ", u"", u"ÅÄÖ ßüé ",
          u"Ли́ния Tête-à-tête ", u"e\u0301 \u05e9\u05dc\u05d5\u05dd", u"LT AV Yo To Wa ",
          u"Äflßo,eKt3q&rAklY", u"b7Aflzv:)", u"lkÄfim", u"Width 2.50 cm "}) {
      EXPECT_NEAR(UI_MultiColumnTree::GetCellTextWidth(font, text), font.GetWidth(text), 0.01F)
          << size;
      EXPECT_NEAR(widths(text), font.GetWidth(text), 0.01F) << size;
    }
  }
}

// The view takes the rows together, and also without being asked, once the events are handled.
TEST(MultiColumnTree, TheViewTakesTheRowsInsertedOnceTheEventsAreHandled) {
  HostWindow host;
  auto tree = host.Add(MakeRef<UI_MultiColumnTree>(), {10, 10, 200, 150});
  NamedRows rows(*tree);
  const auto& view = static_cast<const QTreeView&>(*tree->UI_GetPlatformView());
  const auto first = tree->CreateAndInsertRow(nullptr, nullptr);
  tree->CreateAndInsertRow(first, nullptr);
  tree->CreateAndInsertRow(nullptr, first);
  EXPECT_EQ(view.model()->rowCount(), 0);
  ProcessEvents();
  EXPECT_EQ(view.model()->rowCount(), 2);
  EXPECT_EQ(view.model()->rowCount(view.model()->index(0, 0)), 1);

  // Inserted between rows that the view has, which it finds by the rows that it has.
  tree->CreateAndInsertRow(nullptr, first);
  tree->SetExpanded(first, false);
  EXPECT_EQ(Texts(tree->GetItems()).size(), 3U);
  EXPECT_FALSE(tree->IsExpanded(first));
}

TEST(MultiColumnTree, InsertsAfterTheGivenSiblingAndRemovesWholeBranches) {
  auto tree = MakeRef<UI_MultiColumnTree>();
  NamedRows rows(*tree);
  const auto a = rows.Add(u"a");
  const auto c = rows.Add(u"c", nullptr, a);
  rows.Add(u"b", nullptr, a);
  rows.Add(u"first");
  const auto a1 = rows.Add(u"a1", a);
  rows.Add(u"a2", a, a1);
  rows.Add(u"a1x", a1);

  EXPECT_EQ(Texts(tree->GetItems()), (Texts16{u"first", u"a", u"b", u"c"}));
  EXPECT_EQ(Texts(tree->GetItems(), {1}), (Texts16{u"a1", u"a2"}));
  EXPECT_EQ(Texts(tree->GetItems(), {1, 0}), (Texts16{u"a1x"}));
  EXPECT_EQ(a1->GetDepth(), 1);
  EXPECT_GT(tree->GetRowHierarchyIndent(a1), tree->GetRowHierarchyIndent(a));

  tree->RemoveRow(a);
  EXPECT_EQ(Texts(tree->GetItems()), (Texts16{u"first", u"b", u"c"}));
  EXPECT_FALSE(a->IsInTree());
  EXPECT_FALSE(a1->IsInTree());
  // A row that has gone takes no children, and goes only once.
  EXPECT_EQ(tree->CreateAndInsertRow(a1, nullptr), nullptr);
  tree->RemoveRow(a);
  EXPECT_EQ(tree->GetItems().GetRowCount(), 3);

  tree->RemoveChildRows(c);
  EXPECT_TRUE(c->IsInTree());

  // The row may be given as the tree's own element.
  tree->RemoveRow(tree->GetTopRows().front());
  EXPECT_EQ(Texts(tree->GetItems()), (Texts16{u"b", u"c"}));
  EXPECT_TRUE(tree->GetTopRows().front()->IsInTree());
}

// Rows come from blocks that many rows share: a row that outlives its tree and the other rows of
// its block keeps its text, and may go on another thread.
TEST(MultiColumnTree, ARowOutlivesItsTreeAndMayGoOnAnyThread) {
  std::vector<UI_MultiColumnTreeRowSharedPtr> kept;
  {
    auto tree = MakeRef<UI_MultiColumnTree>();
    NamedRows rows(*tree);
    UI_MultiColumnTreeRowSharedPtr last;
    for (int index = 0; index != 300; ++index) {
      last = rows.Add(u"Row " + std::u16string(1, static_cast<char16_t>(u'a' + index / 100)),
                      nullptr, last);
      if (index % 100 == 99) kept.push_back(last);
    }
    tree->RemoveRow(kept.front());
  }
  ASSERT_EQ(kept.size(), 3U);
  EXPECT_EQ(kept[0]->GetText(), u"Row a");
  EXPECT_EQ(kept[2]->GetText(), u"Row c");
  EXPECT_FALSE(kept[1]->IsInTree());
  std::thread([rows = std::move(kept)]() mutable { rows.clear(); }).join();

  auto tree = MakeRef<UI_MultiColumnTree>();
  NamedRows rows(*tree);
  rows.Add(u"Sky");
  EXPECT_EQ(Texts(tree->GetItems()), (Texts16{u"Sky"}));
}

// What the view reads of each row: its text, and whether it can be chosen, which a row without
// text cannot; a row inserted between others is found in its place, and a new text is redrawn.
TEST(MultiColumnTree, TheViewReadsEachRowsTextAndChoosesOnlyRowsWithOne) {
  auto tree = MakeRef<UI_MultiColumnTree>();
  NamedRows rows(*tree);
  const auto sky = rows.Add(u"Sky");
  const auto ground = rows.Add(u"Ground", nullptr, sky);
  rows.Add(u"", nullptr, sky);
  rows.Add(u"Clouds", sky);
  const QAbstractItemModel& model =
      *static_cast<const QTreeView&>(*tree->UI_GetPlatformView()).model();
  const auto textAt = [&](int row, const QModelIndex& parent = {}) {
    return model.data(model.index(row, 0, parent)).toString().toStdU16String();
  };
  EXPECT_EQ(textAt(0), u"Sky");
  EXPECT_EQ(textAt(1), u"");
  EXPECT_EQ(textAt(2), u"Ground");
  EXPECT_EQ(textAt(0, model.index(0, 0)), u"Clouds");
  EXPECT_EQ(model.parent(model.index(0, 0, model.index(2, 0))), QModelIndex());
  EXPECT_EQ(model.index(0, 0, model.index(0, 0)).parent(), model.index(0, 0));
  EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  EXPECT_EQ(model.flags(model.index(1, 0)), Qt::NoItemFlags);
  EXPECT_FALSE(model.index(3, 0).isValid());

  int redrawn = -1;
  const QMetaObject::Connection redraws =
      QObject::connect(&model, &QAbstractItemModel::dataChanged,
                       [&](const QModelIndex& first, const QModelIndex& last) {
                         EXPECT_EQ(first, last);
                         redrawn = first.row();
                       });
  rows.Add(u"Earth", nullptr, sky);
  EXPECT_EQ(textAt(1), u"Earth");
  EXPECT_EQ(textAt(3), u"Ground");
  EXPECT_EQ(redrawn, -1) << "no row's text changed";
  rows.Rename(ground, u"Soil");
  tree->RefreshRowText(ground);
  EXPECT_EQ(textAt(3), u"Soil");
  EXPECT_EQ(redrawn, 3);
  QObject::disconnect(redraws);
}

TEST(MultiColumnTree, ArrowsHomeEndAndTypeAheadMoveTheCurrentRow) {
  HostWindow host;
  auto tree = host.Add(MakeTree(), {10, 10, 200, 150});
  const auto& top = tree->GetTopRows();
  const auto clouds = top[0]->GetChildren()[0];
  Focus(*tree);
  EXPECT_EQ(tree->GetCurrentRow(), top[0]);
  int moves = 0;
  const ui::ScopedConnection counting =
      tree->NotifyWhenChanged([&](const UI_ControlMessage&) { ++moves; });

  PressKey(Qt::Key_Down);
  EXPECT_EQ(tree->GetCurrentRow(), clouds);
  EXPECT_EQ(moves, 1);
  // What the program does to the rows is no move of the user's.
  tree->RemoveRow(clouds);
  tree->CreateAndInsertRow(top[0], nullptr);
  EXPECT_EQ(moves, 1);
  ProcessEvents();
  PressKey(Qt::Key_End);
  EXPECT_EQ(tree->GetCurrentRow(), top[1]);
  PressKey(Qt::Key_Home);
  EXPECT_EQ(tree->GetCurrentRow(), top[0]);

  PressKey(Qt::Key_Left);
  EXPECT_FALSE(tree->IsExpanded(top[0]));
  PressKey(Qt::Key_Down);
  EXPECT_EQ(tree->GetCurrentRow(), top[1]) << "a closed branch hides its rows";
  PressKey(Qt::Key_Up);
  PressKey(Qt::Key_Right);
  EXPECT_TRUE(tree->IsExpanded(top[0]));

  Type("gr");
  EXPECT_EQ(tree->GetCurrentRow(), top[1]);
}

TEST(MultiColumnTree, AClickChoosesTheRowUnderThePointer) {
  HostWindow host;
  auto tree = host.Add(MakeTree(), {10, 10, 200, 150});
  const QTreeView& view = static_cast<QTreeView&>(*tree->UI_GetPlatformView());
  const QRect ground = view.visualRect(view.model()->index(1, 0));
  const QPoint inTree = view.viewport()->mapTo(&view, ground.center());
  Click(*tree, {.at = PointF32{static_cast<float>(inTree.x()), static_cast<float>(inTree.y())}});
  EXPECT_EQ(tree->GetCurrentRow(), tree->GetTopRows()[1]);
}

}  // namespace
}  // namespace qelui::controls
