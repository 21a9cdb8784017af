#pragma once

#include <qelui/controls/UI_ProgressBar.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

#include <cstdint>

namespace qelvesklumo {

// "progress_bar": shows the number in a cell as whole units of progress between the bounds of its
// "min_max_filter" cell. It sets no cell, and the sheet never disables it.
class UI_LumoProgressBarAdapter final : public UI_LumoNodeAdapterBase {
 public:
  using model_type = double;

  explicit UI_LumoProgressBarAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void display(const double& value);
  void measure(tamrel::extents_t& extents);

  // The whole units from `minimum` to `maximum`: 0 for an inverted range or NaN.
  static std::uint64_t GetTotal(double minimum, double maximum);
  // The whole units that `value` lies above `minimum`, within 0 to `total`; NaN gives 0.
  static std::uint64_t GetProgress(double value, double minimum, std::uint64_t total);

 private:
  // Reports an inverted range, and keeps it; a filter that lacks a bound is ignored. A new range
  // starts the bar at 0.
  void SetMinMax(const dictionary_t& filter);

  double mMinimum = 0;
  double mMaximum = 0;
  qelui::controls::UI_ProgressBarSharedPtr mProgressBar;
};

}  // namespace qelvesklumo
