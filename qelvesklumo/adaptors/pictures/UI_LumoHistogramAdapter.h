#pragma once

#include <qelvesklumo/controls/UI_Histogram.h>
#include <qelvesklumo/view/widget/Parameter.h>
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
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void display(const dictionary_t& histogram) { mHistogram->SetHistogram(histogram); }
  void monitor(tamrel::setter_t<dictionary_t> /*setter*/) {}
  void enable(bool /*enabled*/) {}

  controls::UI_Histogram& GetHistogram() const { return *mHistogram; }

 private:
  void BindSelectedRange(const WidgetRequest& request, name_t cell);
  // Both entries are read before anything changes, so a bad dictionary leaves all as it was.
  void DisplaySelectedRange(const dictionary_t& range);
  void ChangeNotifier();

  controls::UI_HistogramSharedPtr mHistogram;
  tamrel::setter_t<dictionary_t> mSelectedRangeSetter;
  dictionary_t mSelectedRange;
};

}  // namespace qelvesklumo
