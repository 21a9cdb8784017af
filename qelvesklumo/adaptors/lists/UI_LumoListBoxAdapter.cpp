#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/lists/UI_LumoListBoxAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/string/Strings.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/ItemReader.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::PointF32;

constexpr int kDefaultWidth = 50;
constexpr int kDefaultHeight = 20;
constexpr float kTextRoom = 8;

using namespace list_parameters;

// The common "width" and "height", read as they stand: a fraction of a pixel goes up.
constexpr PixelParameter<double> kListWidth{"width"_name, kNoDefault, "The width."};
constexpr PixelParameter<double> kListHeight{"height"_name, kNoDefault, "The height."};

// A row's text is its "name", which must be a string; an item without a "value" has no row.
constexpr ItemRules kListItemRules{.missingValue = "Every item must have a value",
                                   .keepElement = false};

constexpr ParameterInfo kParameters[] = {
    kItems,     kCharacters, kLines,      kOrientation, kUseCheckboxes,
    kWrapItems, kRowHeight,  kShowBorder, kShowDivider,
};

constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kListSteps,
    .mMeasure = MeasureRule::kOwn,
    .mItems = ItemSource::kItems,
    .mControlMember = "mListBox",
};

int Truncated(double number) {
  return std::clamp(tamrel::to_integer(number), -kMaxPixelLength, kMaxPixelLength);
}

// Nearest whole pixel, halves going up.
float Nearest(float length) { return std::floor(length + 0.5F); }

}  // namespace

UI_LumoListBoxAdapter::UI_LumoListBoxAdapter(const DeclaredRequest& request)
    : UI_LumoListBoxAdapter(request, RowSource::kItems) {}

UI_LumoListBoxAdapter::UI_LumoListBoxAdapter(const DeclaredRequest& request, RowSource source)
    : UI_LumoValueAdapter(request),
      mListBox(AdoptOrCreate<UI_ListBox>(request, kOrientation(request.arguments) == "horizontal",
                                         kUseCheckboxes(request.arguments), false,
                                         kWrapItems(request.arguments))),
      mListWidth(mWidth > 0 ? mWidth : kDefaultWidth),
      mListHeight(mHeight > 0 ? mHeight : kDefaultHeight) {
  const ParsedParameters& params = request.arguments;
  if (const auto height = kRowHeight.Find(params)) mListBox->SetRowHeight(*height);
  if (const auto border = kShowBorder.Find(params)) mListBox->SetDisplayBorder(*border);
  mListBox->SetShowDivider(kShowDivider(params));

  if (mWidth > 0) mGivenWidth = kListWidth.Find(params);
  if (mHeight > 0) mGivenHeight = kListHeight.Find(params);
  mCharacters = Truncated(kCharacters(params, 0));
  mLines = Truncated(kLines(params, 0));
  if (kItems.IsIn(params)) {
    if (source == RowSource::kItems) {
      mListBox->SetItemSelectedCallback(
          GetTies().Guard([this](qelui::utility::ModKeys) { ChangeNotifier(); }));
    }
    FollowItems(GetTies(), request, [this](const array_t& now) { SetItemList(now); });
  }
  if (source == RowSource::kItems) InstallList(request);
}

UI_LumoListBoxAdapter::~UI_LumoListBoxAdapter() { mListBox->SetItemSelectedCallback({}); }

void UI_LumoListBoxAdapter::InstallList(const DeclaredRequest& request) {
  Install(request, *mListBox);
  mListBox->UI_SetLocalRectF(
      {0, 0, static_cast<float>(mListWidth), static_cast<float>(mListHeight)});
}

void UI_LumoListBoxAdapter::SetItemList(const array_t& items) {
  {
    // The rows go, and the selection with them, which the cell need not hear of.
    const bool wasRebuilding = std::exchange(mRebuilding, true);
    mListBox->RemoveAllItems();
    mRebuilding = wasRebuilding;
  }

  // The rows' texts are measured only where the width comes from them: a list of many rows at a
  // given size measures none but those that it draws.
  const bool measured = !mGivenWidth;
  // Each row is read once: its text, moved to the list, and its value, which stays here, compared
  // with the value to select while it is at hand. A value of another type than the first is
  // reported as it is read, before the item's name.
  mValues.clear();
  mValues.reserve(items.size());
  std::vector<ItemData> rows;
  rows.reserve(items.size());
  std::size_t longest = 0;
  std::optional<tamrel::type_info_t> firstType;
  const auto check = [&](const any_regular_t* value) {
    if (!value) return;  // The rules leave no item without one.
    if (!firstType) {
      firstType = value->type_info();
    } else {
      QEL_ASSERT_MESSAGE(*firstType == value->type_info(), "Types of all item values must be same");
    }
  };
  const std::optional<any_regular_t>& last = GetLastValue();
  std::vector<std::size_t> selected;
  const auto keep = [&](ItemEntry&& entry) {
    longest = std::max(longest, entry.row.text.size());
    if (last && entry.value == *last) selected.push_back(mValues.size());
    mValues.push_back(std::move(entry.value));
    rows.push_back(std::move(entry.row));
  };
  // An item that throws keeps the rows before it.
  try {
    ReadItems(items, kListItemRules, keep, check);
  } catch (...) {
    mListBox->AppendItems(std::move(rows));
    throw;
  }
  // Measured where the rows lie together, before the list takes them.
  const float widest = measured ? mListBox->GetWidestTextWidth(rows) : 0;
  mListBox->AppendItems(std::move(rows));

  // Beside the text, a row has its insets, and the list its frame.
  const float frame = mListBox->GetFrameRoom();
  float width = widest + kTextRoom + frame;
  if (mGivenWidth) {
    width = static_cast<float>(*mGivenWidth);
  } else if (mCharacters != 0) {
    width =
        (longest == 0 ? 0
                      : widest / static_cast<float>(longest) * static_cast<float>(mCharacters)) +
        kTextRoom + frame;
  }

  float height = 0;
  if (mGivenHeight) {
    height = static_cast<float>(*mGivenHeight);
  } else {
    height = mListBox->GetRowsLength();
    if (mLines != 0 && !mValues.empty()) {
      height = height / static_cast<float>(mValues.size()) * static_cast<float>(mLines);
    }
  }

  mListWidth = std::max(0, Truncated(std::ceil(width)));
  mListHeight = std::max(0, Truncated(std::ceil(height)));
  if (mListBox->IsHorizontal()) std::swap(mListWidth, mListHeight);

  for (const std::size_t row : selected) {
    mListBox->SelectItem(row, true, true);
  }
}

bool UI_LumoListBoxAdapter::Select(const any_regular_t& value) {
  bool found = false;
  for (std::size_t index = 0; index < mValues.size(); ++index) {
    if (mValues[index] != value) continue;
    found = true;
    mListBox->SelectItem(index, true, true);
  }
  return found;
}

// A value that no row has is reported, and leaves the selection as it is.
void UI_LumoListBoxAdapter::Show(const any_regular_t& value) {
  const bool found = Select(value);
  QEL_ASSERT_MESSAGE(found, "Invalid Value, not a valid item value in the list");
}

void UI_LumoListBoxAdapter::ChangeNotifier() {
  if (mRebuilding) return;
  const UI_ListBox::Selection& itemSet = mListBox->GetSelectedItems();
  QEL_ASSERT(itemSet.size() == 1);
  if (itemSet.empty()) return;
  const std::size_t row = *itemSet.begin();
  if (row >= mValues.size()) {
    qelcore::debug::DoSimpleAssert("*(itemSet.begin()) < mItemsList.size()");
    return;
  }
  // A copy: the update may replace the items.
  SendIfChanged(any_regular_t(mValues[row]));
}

void UI_LumoListBoxAdapter::measure(tamrel::extents_t& extents) {
  const qelui::RectF32 frame = mListBox->UI_GetLocalRectF(/*inParent=*/true);
  const PointF32 size{Nearest(frame.x + frame.width) - Nearest(frame.x),
                      Nearest(frame.y + frame.height) - Nearest(frame.y)};
  MeasureControl(extents, size, mListBox->GetFontSize());
  // The list lines up at its left edge, wherever it was placed.
  extents.horizontal().guide_set_m.push_back(0);
}

const WidgetDeclaration& UI_LumoListBoxAdapter::Declaration() { return kDeclaration; }

template struct DeclaredWidget<UI_LumoListBoxAdapter>;

}  // namespace qelvesklumo
