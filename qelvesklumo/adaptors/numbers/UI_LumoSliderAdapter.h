#pragma once

#include <qelui/controls/UI_Slider.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "slider": shows a number cell, and sets it to a multiple of "interval" as the thumb moves.
class UI_LumoSliderAdapter : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoSliderAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 protected:
  // For a widget with another kind of slider, which it then initializes, listens to and installs.
  UI_LumoSliderAdapter(const DeclaredRequest& request, qelui::controls::UI_SliderSharedPtr slider);

  static qelui::controls::SliderDirection GetSliderDirection(const ParsedParameters& params);
  // Throws std::logic_error or bad_cast for malformed "ticks_pos" or "segments".
  void InitializeSlider(const DeclaredRequest& request, float defaultLength);
  // Labels the slider with "label", or else with "name", and installs it.
  void InstallSlider(const DeclaredRequest& request);

  void Show(const double& value) override { mSlider->SetValue(value); }

  qelui::controls::UI_SliderSharedPtr mSlider;

 private:
  void BindRange(const DeclaredRequest& request);
  // Ignores a filter that lacks a bound. The bounds may come in either order, and the slider then
  // runs from the minimum.
  void SetMinMax(const dictionary_t& filter);
  void ConfigureTicks(const ParsedParameters& params);
  void AddSegments(const ParsedParameters& params);
  void ChangeNotifier();

  double mInterval;
};

}  // namespace qelvesklumo
