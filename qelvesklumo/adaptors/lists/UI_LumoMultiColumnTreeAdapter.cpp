#include <qelcore/debug/Assert.h>
#include <qelcore/string/Numbers.h>
#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/paint/Font.h>
#include <qelui/skins/SkinUtilities.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetDeclaration.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace qelvesklumo {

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
  ~UI_LumoMultiColumnTreeAdapter() override;

  void measure(tamrel::extents_t& extents);

  // The tree shows no value of its own: the bound cell is only checked to hold a number.
  void display(const double& value);
  void monitor(tamrel::setter_t<double> setter) { mSetter = std::move(setter); }

  const qelui::controls::UI_MultiColumnTree& GetTree() const { return *mMultiColumnTree; }

 private:
  struct RowData {
    RowIndex id = 0;
    RowIndex parent = -1;  // -1 for a top row.
    std::int32_t precision = 2;
    bool visible = true;
    std::size_t place = 0;  // Among the rows of its parent.
    std::vector<RowIndex> children;
    // Where the label lies in the labels of all rows.
    std::size_t labelStart = 0;
    std::size_t labelSize = 0;
    // The value text and the unit text, apart from the label as most rows show neither: a tree
    // keeps a great many rows.
    std::unique_ptr<std::array<qelcore::UTF16String, 2>> cellTexts;
    // While the control shows the row; its tag is then `id`.
    qelui::controls::UI_MultiColumnTreeRowSharedPtr treeRow;

    qelcore::UTF16String& CellText(std::size_t which) {
      if (!cellTexts) cellTexts = std::make_unique<std::array<qelcore::UTF16String, 2>>();
      return (*cellTexts)[which];
    }
  };
  using TreeRow = qelui::controls::UI_MultiColumnTreeRowSharedPtr;

  // Takes the row's label from `entry` and follows the cells that it names.
  void CreateRowData(ItemEntry&& entry, const WidgetRequest& request);
  // The label, the value text and the unit text, in this order.
  template <typename Take>
  void ForEachText(const RowData& data, Take take) const;
  // Gives the row and its visible descendants their toolkit rows; all rows for -1.
  void CreateAndAddRows(RowIndex index);
  void UpdateNameColumnWidth();
  bool WidenNameColumnForRow(RowIndex index);
  void ForgetRowTree(RowIndex index);
  void JoinRowTexts(const RowData& data, qelcore::UTF16String& out) const;
  // Of a row that the control shows, once the control has its text; `indent` is the row's.
  float GetNeededWidth(const TreeRow& row, float indent);
  float GetNeededWidth(const TreeRow& row);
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
  boost::intrusive_ptr<qelui::controls::UI_MultiColumnTree> mMultiColumnTree;
  std::vector<RowData> mRows;
  // The labels of all rows, one after another: a tree keeps a great many, which are never changed.
  qelcore::UTF16String mLabels;
  std::vector<RowIndex> mTopRows;
  bool mRowsCreated = false;
  qelcore::UTF16String mOnText;
  qelcore::UTF16String mOffText;
};

namespace {

using qelui::controls::UI_ControlView;
using qelui::controls::UI_MultiColumnTree;

constexpr PixelParameter<int> kWidth{"width"_name, 420, "The width at first."};
constexpr PixelParameter<int> kHeight{"height"_name, 640, "The height at first."};
constexpr auto kShowBorder = shared::kShowBorder.WithMeaning("An outline around the rows.");
constexpr Parameter<qelcore::UTF16String> kTrueString{
    "true_string"_name, "$$$/qelvesklumo/adapters/MCT/OnText=On", "Shown for a value of true."};
constexpr Parameter<qelcore::UTF16String> kFalseString{
    "false_string"_name, "$$$/qelvesklumo/adapters/MCT/OffText=Off", "Shown for a value of false."};
constexpr Parameter<array_t> kItems{
    "items"_name, kNoDefault,
    "The top rows: dictionaries of a `name`, the cells `value`, `unit`, `precision` and `hide`, "
    "and `children`."};

constexpr ParameterInfo kParameters[] = {kWidth,      kHeight,      kShowBorder,
                                         kTrueString, kFalseString, kItems};

// No tooltip, hover, scale or look of the control: it takes "theme_font_size" for its rows, and
// "set_default_focus" but not "wants_focus".
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kDefaultFocus, CommonStep::kLayoutRules},
    .mLabel = LabelKind::kPlainLabelOrName,
    .mMeasure = MeasureRule::kLocalRect,
    .mEnable = EnableRule::kNone,
    .mItems = ItemSource::kItems,
    .mControlMember = "mMultiColumnTree",
};

// A row's "name" is a string, localized, or absent; the rows below it are its "children".
constexpr ItemRules kRowRules{
    .nameRequired = false, .nameTyped = true, .children = "children"_name};

constexpr std::size_t kValueText = 0;
constexpr std::size_t kUnitText = 1;
constexpr std::int32_t kMostDecimals = 8;

// Rounded up: a column cut short by a fraction of a pixel would end its widest text in an ellipsis.
std::int32_t WholePixels(float width) { return static_cast<std::int32_t>(std::ceil(width)); }

qelcore::UTF16String LocalizedString(const any_regular_t& value) {
  return Localized(value.cast<string_t>().view());
}

}  // namespace

UI_LumoMultiColumnTreeAdapter::UI_LumoMultiColumnTreeAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mCellFont(qelui::paint::FontP::New(GetDrawSupplier(), qelui::ui::GetFontName(), {},
                                         UI_MultiColumnTree::GetCellTextFontSize())),
      mCellTextSize(UI_MultiColumnTree::GetCellTextFontSize()),
      mCellTextWidths(mCellFont),
      mMultiColumnTree(AdoptOrCreate<UI_MultiColumnTree>(request)),
      mOnText(Localized(kTrueString(request.arguments))),
      mOffText(Localized(kFalseString(request.arguments))) {
  mMultiColumnTree->UI_SetLocalRectF({0, 0, static_cast<float>(kWidth(request.arguments)),
                                      static_cast<float>(kHeight(request.arguments))});
  // The rows are drawn and measured in the size that "theme_font_size" names.
  if (const auto textSize = mLook.mThemeFontSize) {
    mCellTextSize = mMultiColumnTree->UI_GetCurrentTheme().GetFontSize(*textSize);
    mCellFont =
        qelui::paint::FontP::New(GetDrawSupplier(), qelui::ui::GetFontName(), {}, mCellTextSize);
    mCellTextWidths = UI_MultiColumnTree::CellTextWidths(mCellFont);
  }
  mMultiColumnTree->SetShowBorder(kShowBorder(request.arguments));

  // Read where the script's arguments hold them, not copied: a tree may have a great many rows.
  if (const array_t* items = kItems.FindHeld(request.arguments)) {
    mRows.reserve(items->size());
    ReadItems(*items, kRowRules, [&](ItemEntry&& row) { CreateRowData(std::move(row), request); });
    mMultiColumnTree->SetRequestDataForCellOfRowCallback(
        std::make_shared<UI_MultiColumnTree::CellDataCallback>(
            [this](const TreeRow& row, std::uint32_t column) {
              return OnRequestDataForCellOfRow(row, column);
            }));
    mMultiColumnTree->SetDrawCellOfRowCallback(
        std::make_shared<UI_MultiColumnTree::DrawCellCallback>(
            [this](qelui::paint::Painter* painter, const TreeRow& row, std::uint32_t column,
                   qelui::RectF32 cellRect) { OnDrawCellOfRow(painter, row, column, cellRect); }));
    CreateAndAddRows(-1);
    mMultiColumnTree->LayoutAfterInsertRow();
    UpdateNameColumnWidth();
    mRowsCreated = true;
  }
  CreateDeclaredLabel(request, *mMultiColumnTree);
  Install(request, *mMultiColumnTree);
  if (mSetDefaultFocus) GetViewHolder().SetFocusedNode(mMultiColumnTree.get());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoMultiColumnTreeAdapter>() {
  return kDeclaration;
}

UI_LumoMultiColumnTreeAdapter::~UI_LumoMultiColumnTreeAdapter() {
  // The control may outlive the adapter in the view's map: it must not call back.
  mMultiColumnTree->SetDrawCellOfRowCallback(nullptr);
  mMultiColumnTree->SetRequestDataForCellOfRowCallback(nullptr);
}

void UI_LumoMultiColumnTreeAdapter::CreateRowData(ItemEntry&& entry, const WidgetRequest& request) {
  const auto id = static_cast<RowIndex>(mRows.size());
  const RowIndex parent = entry.parent;
  std::vector<RowIndex>& siblings =
      parent < 0 ? mTopRows : mRows[static_cast<std::size_t>(parent)].children;
  const std::size_t place = siblings.size();
  siblings.push_back(id);
  // May move the rows, the parent's among them.
  RowData& data = mRows.emplace_back();
  data.id = id;
  data.parent = parent;
  data.place = place;
  data.labelStart = mLabels.size();
  data.labelSize = entry.row.text.size();
  mLabels += entry.row.text;

  // The cells that the row names, found in one pass over its keys and followed in this order.
  const any_regular_t* valueCell = nullptr;
  const any_regular_t* unitCell = nullptr;
  const any_regular_t* precisionCell = nullptr;
  const any_regular_t* hideCell = nullptr;
  for (const auto& [key, value] : entry.GetItem()) {
    if (key == "value"_name) {
      valueCell = &value;
    } else if (key == "unit"_name) {
      unitCell = &value;
    } else if (key == "precision"_name) {
      precisionCell = &value;
    } else if (key == "hide"_name) {
      hideCell = &value;
    }
  }
  const auto follow = [&](const any_regular_t* cell, auto monitor) {
    if (!cell) return;
    FollowCell(GetTies(), request, CellSheet::kPropertyModel, cell->cast<name_t>(),
               [this, id, monitor](const any_regular_t& value) { (this->*monitor)(id, value); });
  };
  follow(valueCell, &UI_LumoMultiColumnTreeAdapter::MonitorValue);
  follow(unitCell, &UI_LumoMultiColumnTreeAdapter::MonitorUnit);
  if (precisionCell) {
    FollowCell<double>(GetTies(), request, CellSheet::kPropertyModel, precisionCell->cast<name_t>(),
                       [this, id](double digits) {
                         MonitorPrecision(id, tamrel::to_integer<std::int32_t>(digits));
                       });
  }
  if (hideCell) {
    FollowCell<bool>(GetTies(), request, CellSheet::kPropertyModel, hideCell->cast<name_t>(),
                     [this, id](bool hide) { MonitorVisibility(id, hide); });
  }
}

const std::vector<UI_LumoMultiColumnTreeAdapter::RowIndex>&
UI_LumoMultiColumnTreeAdapter::ChildrenOf(RowIndex index) const {
  return index < 0 ? mTopRows : mRows[static_cast<std::size_t>(index)].children;
}

const UI_LumoMultiColumnTreeAdapter::TreeRow& UI_LumoMultiColumnTreeAdapter::FindTreeRow(
    RowIndex index) const {
  return mRows[static_cast<std::size_t>(index)].treeRow;
}

void UI_LumoMultiColumnTreeAdapter::CreateAndAddRows(RowIndex index) {
  if (index >= 0) {
    const RowData& data = mRows[static_cast<std::size_t>(index)];
    if (!data.visible) return;
    if (!FindTreeRow(index)) {
      // The rows are passed as they are kept here, as a copy of each would count a use of it.
      static const TreeRow kNoRow;
      const RowIndex parent = data.parent;
      const TreeRow& parentRow = parent >= 0 ? FindTreeRow(parent) : kNoRow;
      if (parent >= 0 && !parentRow) return;

      // After the nearest earlier sibling that is shown.
      const std::vector<RowIndex>& siblings = ChildrenOf(parent);
      const TreeRow* after = &kNoRow;
      for (std::size_t place = data.place; place != 0 && !*after; --place) {
        after = &FindTreeRow(siblings[place - 1]);
      }
      TreeRow row = mMultiColumnTree->CreateAndInsertRow(parentRow, *after);
      QEL_ASSERT(row.get());
      if (!row) return;
      row->SetTag(index);
      mRows[static_cast<std::size_t>(index)].treeRow = std::move(row);
    }
  }
  for (const RowIndex child : ChildrenOf(index)) {
    CreateAndAddRows(child);
  }
}

template <typename Take>
void UI_LumoMultiColumnTreeAdapter::ForEachText(const RowData& data, Take take) const {
  take(std::u16string_view(mLabels).substr(data.labelStart, data.labelSize));
  if (!data.cellTexts) return;
  for (const qelcore::UTF16String& text : *data.cellTexts) {
    take(std::u16string_view(text));
  }
}

void UI_LumoMultiColumnTreeAdapter::JoinRowTexts(const RowData& data,
                                                 qelcore::UTF16String& out) const {
  std::size_t length = 0;
  ForEachText(data, [&](std::u16string_view text) {
    if (!text.empty()) length += text.size() + 1;
  });
  // Sized once and appended to: a tree joins the texts of every row it shows.
  out.clear();
  out.reserve(length);
  ForEachText(data, [&](std::u16string_view text) {
    if (text.empty()) return;
    out += text;
    out += u' ';
  });
}

float UI_LumoMultiColumnTreeAdapter::GetNeededWidth(const TreeRow& row, float indent) {
  // The row's texts as the tree has them joined: the tree takes them before they are measured.
  return mCellTextWidths(row->GetText()) + UI_MultiColumnTree::GetCellTextLeftInset() + indent;
}

float UI_LumoMultiColumnTreeAdapter::GetNeededWidth(const TreeRow& row) {
  return GetNeededWidth(row, mMultiColumnTree->GetRowHierarchyIndent(row));
}

void UI_LumoMultiColumnTreeAdapter::UpdateNameColumnWidth() {
  // Through the tree's own rows, which are those shown; the widest decides, whatever the order.
  // Rows of one parent have one indent.
  const auto widen = [this](const std::vector<TreeRow>& rows, const auto& below) -> void {
    if (rows.empty()) return;
    const float indent = mMultiColumnTree->GetRowHierarchyIndent(rows.front());
    for (const TreeRow& row : rows) {
      const float needed = GetNeededWidth(row, indent);
      if (needed > static_cast<float>(mNameColumnWidth)) mNameColumnWidth = WholePixels(needed);
      below(row->GetChildren(), below);
    }
  };
  widen(mMultiColumnTree->GetTopRows(), widen);
  mMultiColumnTree->SetColumnWidth(0, static_cast<float>(mNameColumnWidth));
}

bool UI_LumoMultiColumnTreeAdapter::WidenNameColumnForRow(RowIndex index) {
  const RowData& data = mRows[static_cast<std::size_t>(index)];
  if (!data.treeRow) return false;
  const float needed = GetNeededWidth(data.treeRow);
  if (needed <= static_cast<float>(mNameColumnWidth)) return false;
  mNameColumnWidth = WholePixels(needed);
  mMultiColumnTree->SetColumnWidth(0, static_cast<float>(mNameColumnWidth));
  return true;
}

void UI_LumoMultiColumnTreeAdapter::ForgetRowTree(RowIndex index) {
  for (const RowIndex child : ChildrenOf(index)) {
    ForgetRowTree(child);
  }
  if (TreeRow& row = mRows[static_cast<std::size_t>(index)].treeRow) {
    row->SetTag(-1);
    row = nullptr;
  }
}

void UI_LumoMultiColumnTreeAdapter::RowTextChanged(RowIndex index) {
  if (!mRowsCreated) return;
  mMultiColumnTree->RefreshRowText(FindTreeRow(index));
  WidenNameColumnForRow(index);
}

void UI_LumoMultiColumnTreeAdapter::MonitorValue(RowIndex index, const any_regular_t& value) {
  RowData& data = mRows[static_cast<std::size_t>(index)];
  qelcore::UTF16String& text = data.CellText(kValueText);
  if (const bool* on = value.get_if<bool>()) {
    text = *on ? mOnText : mOffText;
  } else if (const double* number = value.get_if<double>()) {
    text = qelcore::string::NumberToString(*number, data.precision);
  } else if (value.get_if<string_t>()) {
    text = LocalizedString(value);
  }
  RowTextChanged(index);
}

void UI_LumoMultiColumnTreeAdapter::MonitorUnit(RowIndex index, const any_regular_t& value) {
  if (!value.get_if<string_t>()) return;
  mRows[static_cast<std::size_t>(index)].CellText(kUnitText) = LocalizedString(value);
  RowTextChanged(index);
}

void UI_LumoMultiColumnTreeAdapter::MonitorPrecision(RowIndex rowId, const std::int32_t& digits) {
  RowData& data = mRows[static_cast<std::size_t>(rowId)];
  QEL_ASSERT(data.id == rowId);
  const std::int32_t inDigit = digits;
  QEL_ASSERT(inDigit >= 0 && inDigit <= 8);
  data.precision = std::clamp(inDigit, 0, kMostDecimals);
}

void UI_LumoMultiColumnTreeAdapter::MonitorVisibility(RowIndex rowId, const bool& hide) {
  const RowIndex index = rowId;
  RowData& data = mRows[static_cast<std::size_t>(index)];
  QEL_ASSERT(data.id == rowId);
  if (data.visible == !hide) return;
  data.visible = !hide;
  if (!mRowsCreated) return;

  if (data.visible) {
    CreateAndAddRows(index);
    mMultiColumnTree->LayoutAfterInsertRow();
  } else if (const TreeRow row = FindTreeRow(index)) {
    // A row under a hidden ancestor has no toolkit row: only its flag changes.
    ForgetRowTree(index);
    mMultiColumnTree->RemoveChildRows(row);
    mMultiColumnTree->RemoveRow(row);
  }
  mNameColumnWidth = 0;
  UpdateNameColumnWidth();
  mMultiColumnTree->UI_Invalidate();
}

qelcore::UTF16String UI_LumoMultiColumnTreeAdapter::OnRequestDataForCellOfRow(
    const TreeRow& row, std::uint32_t /*column*/) const {
  // The row's tag is the index of the row that it shows, or -1 for a row that no longer does.
  const std::int64_t tag = row ? row->GetTag() : -1;
  if (tag < 0 || static_cast<std::size_t>(tag) >= mRows.size()) return {};
  const auto Id = static_cast<RowIndex>(tag);
  const RowData& data = mRows[static_cast<std::size_t>(Id)];
  QEL_ASSERT(data.id == Id);
  qelcore::UTF16String text;
  JoinRowTexts(data, text);
  return text;
}

void UI_LumoMultiColumnTreeAdapter::OnDrawCellOfRow(qelui::paint::Painter* painter,
                                                    const TreeRow& row, std::uint32_t column,
                                                    qelui::RectF32 cellRect) const {
  const qelcore::UTF16String text = OnRequestDataForCellOfRow(row, column);
  if (text.empty()) return;
  const qelui::ui::Theme& theme = mMultiColumnTree->UI_GetCurrentTheme();
  mMultiColumnTree->DrawCellString(
      painter, cellRect, text, theme.GetColor(qelui::skins::utilities::GetDefaultTextColorID()),
      mCellTextSize, UI_MultiColumnTree::GetCellTextLeftInset(),
      theme.GetFontName(UI_ControlView::DefaultTextSizeId()), {},
      qelui::paint::TextAlignment::kLeft, qelui::paint::TextTruncation::kEndEllipsis);
}

void UI_LumoMultiColumnTreeAdapter::measure(tamrel::extents_t& extents) {
  const qelui::RectF32 frame = mMultiColumnTree->UI_GetLocalRectF(/*inParent=*/false);
  MeasureControl(
      extents, {std::ceil(frame.width), std::ceil(frame.height)},
      mMultiColumnTree->UI_GetCurrentTheme().GetFontSize(UI_ControlView::DefaultTextSizeId()));
}

void UI_LumoMultiColumnTreeAdapter::display(const double& /*value*/) {
  QEL_ASSERT_MESSAGE(false,
                     "UI_LumoMultiColumnTreeAdapter: display functionality has not been "
                     "implmented");
}

template struct DeclaredWidget<UI_LumoMultiColumnTreeAdapter>;

}  // namespace qelvesklumo
