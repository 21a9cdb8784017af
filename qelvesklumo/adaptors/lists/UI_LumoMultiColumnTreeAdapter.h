#pragma once

#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/paint/Font.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qelvesklumo {

struct ItemEntry;

// "multicolumn_tree", "list_box", "list_control" and "sft_tree": a read-only tree of rows, each a
// label and, if it names them, the live value and unit of property-model cells, with a cell for
// the decimals and one that hides the row and all below it.
class UI_LumoMultiColumnTreeAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = double;
  using RowIndex = std::int32_t;

  // Throws bad_cast for an item that is no dictionary, a "name" that is no string, or a cell key
  // that holds no name, a precision cell that holds no number or a hide cell that holds no bool.
  explicit UI_LumoMultiColumnTreeAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();
  ~UI_LumoMultiColumnTreeAdapter() override;

  void measure(tamrel::extents_t& extents);

  // The tree shows no value of its own: the bound cell is only checked to hold a number.
  void display(const double& value);
  void monitor(tamrel::setter_t<double> setter) { mSetter = std::move(setter); }
  void enable(bool /*enabled*/) {}

  const qelui::controls::UI_MultiColumnTree& GetTree() const { return *mMultiColumnTree; }

 private:
  struct RowData {
    bool visible = true;
    RowIndex id;
    RowIndex parent = -1;   // -1 for a top row.
    std::size_t place = 0;  // Among the rows of its parent.
    std::vector<RowIndex> children;
    // The label, the value text and the unit text.
    std::array<qelcore::UTF16String, 3> texts;
    std::int32_t precision = 2;
    // While the control shows the row; its tag is then `id`.
    qelui::controls::UI_MultiColumnTreeRowSharedPtr treeRow;
  };
  using TreeRow = qelui::controls::UI_MultiColumnTreeRowSharedPtr;

  // Takes the row's label from `entry` and follows the cells that it names.
  void CreateRowData(ItemEntry&& entry, const WidgetRequest& request);
  // Gives the row and its visible descendants their toolkit rows; all rows for -1.
  void CreateAndAddRows(RowIndex index);
  void UpdateNameColumnWidth();
  bool WidenNameColumnForRow(RowIndex index);
  void ForgetRowTree(RowIndex index);
  static void JoinRowTexts(const RowData& data, qelcore::UTF16String& out);
  // Of a row that the control shows.
  float GetNeededWidth(const RowData& data);
  const TreeRow& FindTreeRow(RowIndex index) const;
  // The top rows for -1.
  const std::vector<RowIndex>& ChildrenOf(RowIndex index) const;
  void RowTextChanged(RowIndex index);

  void MonitorValue(RowIndex index, const any_regular_t& value);
  void MonitorUnit(RowIndex index, const any_regular_t& value);
  void MonitorPrecision(RowIndex rowId, const std::int32_t& digits);
  void MonitorVisibility(RowIndex rowId, const bool& hide);

  qelcore::UTF16String OnRequestDataForCellOfRow(const TreeRow& row, std::uint32_t column) const;
  void OnDrawCellOfRow(qelui::paint::Painter* painter, const TreeRow& row, std::uint32_t column,
                       qelui::RectF32 cellRect) const;

  tamrel::setter_t<double> mSetter;
  std::int32_t mNameColumnWidth = 0;
  qelui::paint::FontP mCellFont;
  float mCellTextSize;
  qelui::controls::UI_MultiColumnTree::CellTextWidths mCellTextWidths;
  qelcore::UTF16String mMeasuredText;
  boost::intrusive_ptr<qelui::controls::UI_MultiColumnTree> mMultiColumnTree;
  std::vector<RowData> mRows;
  std::vector<RowIndex> mTopRows;
  bool mRowsCreated = false;
  qelcore::UTF16String mOnText;
  qelcore::UTF16String mOffText;
};

}  // namespace qelvesklumo
