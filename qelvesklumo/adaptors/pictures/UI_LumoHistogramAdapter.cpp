#include <qelvesklumo/adaptors/pictures/UI_LumoHistogramAdapter.h>

#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/Measuring.h>

namespace qelvesklumo {
namespace {

using controls::UI_Histogram;

constexpr qelui::PointF32 kDefaultSize{256, 84};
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

constexpr ParameterInfo kParameters[] = {kPreviewActive, kReverseDisplay, kSelectedRange};

std::pair<std::int32_t, std::int32_t> ReadRange(const dictionary_t& range) {
  return {tamrel::dictionary_get(range, kRangeStart).cast<std::int32_t>(),
          tamrel::dictionary_get(range, kRangeEnd).cast<std::int32_t>()};
}

dictionary_t MakeRange(std::pair<std::int32_t, std::int32_t> range) {
  return {{kRangeStart, any_regular_t(double(range.first))},
          {kRangeEnd, any_regular_t(double(range.second))}};
}

}  // namespace

UI_LumoHistogramAdapter::UI_LumoHistogramAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request), mHistogram(AdoptOrCreate<UI_Histogram>(request)) {
  const qelui::PointF32 size = GetSizeOr(kDefaultSize);
  mHistogram->UI_SetLocalRectF({0, 0, size.x, size.y});
  Install(request, *mHistogram);
  NameControl(*mHistogram, mName);

  AdapterTies& ties = GetTies();
  tamrel::sheet_t& sheet = SheetOfTheCounts(request);
  if (const name_t cell = kPreviewActive(request.params)) {
    ties.AttachView(sheet, cell,
                    MakeView<bool>([this](bool active) { mHistogram->SetPreviewActive(active); }));
  }
  if (const name_t cell = kReverseDisplay(request.params)) {
    ties.AttachView(sheet, cell, MakeView<bool>([this](bool reverse) {
                      mHistogram->SetReverseDisplay(reverse);
                    }));
  }
  mSelectedRange = MakeRange(mHistogram->GetSelectedRange());
  if (const name_t cell = kSelectedRange(request.params)) BindSelectedRange(sheet, cell);
  ListenInteractively(*mHistogram, &UI_LumoHistogramAdapter::ChangeNotifier);
}

// The cells that go with the counts are in the counts' sheet; without a bound cell, in the
// property model.
tamrel::sheet_t& UI_LumoHistogramAdapter::SheetOfTheCounts(const WidgetRequest& request) {
  for (const name_t key : {"bind"_name, "bind_view"_name}) {
    if (const auto cell = value_or<name_t>(request.params, key)) {
      return *request.token.SheetFor(CellSheet::kLayoutFirst, cell);
    }
  }
  return *request.token.mVeskSheet;
}

void UI_LumoHistogramAdapter::BindSelectedRange(tamrel::sheet_t& sheet, name_t cell) {
  GetTies().AttachView(sheet, cell, MakeView<dictionary_t>([this](const dictionary_t& range) {
                         DisplaySelectedRange(range);
                       }));
  GetTies().AttachController(sheet, cell,
                             MakeController<dictionary_t>(
                                 [this](tamrel::setter_t<dictionary_t> setter) {
                                   mSelectedRangeSetter = std::move(setter);
                                 },
                                 [](bool) {}));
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

void UI_LumoHistogramAdapter::measure(tamrel::extents_t& extents) {
  SetLengths(extents, GetSizeOr(kDefaultSize));
}

ParameterList QEL_HistogramParameters() { return kParameters; }

WidgetNode QEL_HistogramAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoHistogramAdapter>(request);
}

}  // namespace qelvesklumo
