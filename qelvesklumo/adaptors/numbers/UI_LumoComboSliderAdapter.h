#pragma once

#include <qelui/controls/UI_ComboSlider.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/adaptors/numbers/UI_LumoSliderAdapter.h>

#include <string>

namespace qelvesklumo {

// "combo_slider": a field for a number cell, with an arrow that pops up a slider, or a ramp, and a
// text after it. The cell follows the typing and the dragging or, with "bind_final", gets the value
// once each edit has finished. The slider keeps to its range and the field to its own.
class UI_LumoComboSliderAdapter final : public UI_LumoSliderAdapter {
 public:
  // Throws std::logic_error for a "slider_type" other than 0 and 1, or for a "value_range" or
  // "unit" that names no cell; bad_cast for a "unit" that is neither a string nor a name.
  explicit UI_LumoComboSliderAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 protected:
  // The suffix dims with the field.
  void EnableParts(bool enabled) override;

 private:
  UI_LumoComboSliderAdapter(const DeclaredRequest& request,
                            qelui::controls::UI_ComboSliderSharedPtr combo);
  static qelui::controls::UI_ComboSliderSharedPtr MakeCombo(const DeclaredRequest& request);

  void BindEditBoxRange(const DeclaredRequest& request);
  void CoupleRanges(const ParsedParameters& params);
  // Ignores a range that lacks a bound.
  void SetEditBoxMinMax(const dictionary_t& range);
  void BindUnit(const DeclaredRequest& request);
  // By the unit's name in scripts or its symbol; another text is no unit.
  void SetUnit(const std::string& unit);
  void CreateSuffix(const DeclaredRequest& request);
  int GetSuffixWidth() const;

  void Show(const double& value) override;
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  qelui::controls::UI_ComboSliderSharedPtr mCombo;
  bool mNotifyInteractive = true;
  bool mHasMinMaxFilter = false;
  bool mHasValueRange = false;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mSuffix;
  int mSuffixWidth = 0;  // Fixed by "suffix_width"; 0 follows the suffix.
};

}  // namespace qelvesklumo
