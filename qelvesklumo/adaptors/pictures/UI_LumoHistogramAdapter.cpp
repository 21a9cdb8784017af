#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/controls/UI_Histogram.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "histogram": shows the bound cell's dictionary of level counts. The cell of "selected_range"
// holds {range_start, range_end}, which the widget shows and which a selection by the user sets;
// those of "preview_active" and "reverse_display" switch the preview's copy and the reversed order.
// The bound cell is only shown, whichever binding key names it, and its state changes nothing. The
// three further cells are those of the property model, whatever the sheet of the counts.
class UI_LumoHistogramAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = dictionary_t;

  explicit UI_LumoHistogramAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);
  void display(const dictionary_t& histogram) { mHistogram->SetHistogram(histogram); }
  void monitor(tamrel::setter_t<dictionary_t> /*setter*/) {}

  controls::UI_Histogram& GetHistogram() const { return *mHistogram; }

 private:
  void BindSelectedRange(const WidgetRequest& request, name_t cell);
  // Both entries are read before anything changes, so a bad dictionary leaves all as it was.
  void DisplaySelectedRange(const dictionary_t& range);
  void ChangeNotifier();

  controls::UI_HistogramSharedPtr mHistogram;
  qelui::PointF32 mSize;
  tamrel::setter_t<dictionary_t> mSelectedRangeSetter;
  dictionary_t mSelectedRange;
};

namespace {

using controls::UI_Histogram;

constexpr auto kWidth = shared::kWidth.WithDefault(256, "The width, in whole pixels.");
constexpr auto kHeight = shared::kHeight.WithDefault(84, "The height, in whole pixels.");
constexpr name_t kRangeStart = "range_start"_name;
constexpr name_t kRangeEnd = "range_end"_name;

constexpr Parameter<name_t> kPreviewActive{
    "preview_active"_name, kNoDefault,
    "A cell of a flag: while it is true, the counts from when it became true are drawn too."};
constexpr Parameter<name_t> kReverseDisplay{"reverse_display"_name, kNoDefault,
                                            "A cell of a flag: the levels run from right to left."};
constexpr Parameter<name_t> kSelectedRange{
    "selected_range"_name, kNoDefault,
    "A cell of {range_start, range_end}, which the user's selection sets."};

constexpr ParameterInfo kParameters[] = {kWidth, kHeight, kPreviewActive, kReverseDisplay,
                                         kSelectedRange};

constexpr CheckWaiver kWaivers[] = {
    {WidgetCheck::kReleasable, "It never sets the bound cell, only that of the selected range."},
};

// Its "alt" gives no tooltip, and it takes no "scale", focus parameter, font, size or theme: of the
// common steps only the hover value and the layout's rules.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kHover, CommonStep::kLayoutRules},
    .mMeasure = MeasureRule::kOwn,
    .mEnable = EnableRule::kNone,
    .mWaivers = kWaivers,
    .mControlMember = "mHistogram",
};

std::pair<std::int32_t, std::int32_t> ReadRange(const dictionary_t& range) {
  return {tamrel::dictionary_get(range, kRangeStart).cast<std::int32_t>(),
          tamrel::dictionary_get(range, kRangeEnd).cast<std::int32_t>()};
}

dictionary_t MakeRange(std::pair<std::int32_t, std::int32_t> range) {
  return {{kRangeStart, any_regular_t(double(range.first))},
          {kRangeEnd, any_regular_t(double(range.second))}};
}

}  // namespace

UI_LumoHistogramAdapter::UI_LumoHistogramAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mHistogram(AdoptOrCreate<UI_Histogram>(request)),
      mSize(static_cast<float>(kWidth(request.arguments)),
            static_cast<float>(kHeight(request.arguments))) {
  mHistogram->UI_SetLocalRectF({0, 0, mSize.x, mSize.y});
  // Registered under the widget's identifier, though the node keeps no identifier of its own.
  TakeControl(*mHistogram);
  mHistogram->UI_Show(true);
  GetViewHolder().AddToParent(request.parent, mHistogram);
  GetViewHolder().InsertControl(GetIdentifierView(), mHistogram);
  NameControl(*mHistogram, mName);

  FollowNamedCell<bool>(GetTies(), request, CellSheet::kPropertyModel, kPreviewActive,
                        [this](bool active) { mHistogram->SetPreviewActive(active); });
  FollowNamedCell<bool>(GetTies(), request, CellSheet::kPropertyModel, kReverseDisplay,
                        [this](bool reverse) { mHistogram->SetReverseDisplay(reverse); });
  mSelectedRange = MakeRange(mHistogram->GetSelectedRange());
  if (const name_t cell = kSelectedRange(request.arguments)) BindSelectedRange(request, cell);
  ListenInteractively(*mHistogram, &UI_LumoHistogramAdapter::ChangeNotifier);
}

// The range's cell is one of the property model, whatever the sheet of the counts.
void UI_LumoHistogramAdapter::BindSelectedRange(const WidgetRequest& request, name_t cell) {
  FollowCell<dictionary_t>(GetTies(), request, CellSheet::kPropertyModel, cell,
                           [this](const dictionary_t& range) { DisplaySelectedRange(range); });
  MonitorCell(GetTies(), request, CellSheet::kPropertyModel, cell, mSelectedRangeSetter);
}

void UI_LumoHistogramAdapter::DisplaySelectedRange(const dictionary_t& range) {
  const auto [start, end] = ReadRange(range);
  mSelectedRange = range;
  mHistogram->SetSelectedRange(start, end);
}

// Each step of a selection sets the cell when the range differs from the one shown last.
void UI_LumoHistogramAdapter::ChangeNotifier() {
  if (!mSelectedRangeSetter) return;
  const auto selected = mHistogram->GetSelectedRange();
  if (ReadRange(mSelectedRange) == selected) return;
  mSelectedRangeSetter(MakeRange(selected));
}

void UI_LumoHistogramAdapter::measure(tamrel::extents_t& extents) { SetLengths(extents, mSize); }

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoHistogramAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoHistogramAdapter>;

}  // namespace qelvesklumo
