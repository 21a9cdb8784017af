#pragma once

#include <qelvesklumo/controls/UI_DisplayText.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>
#include <qelvesklumo/library/binding/number_unit.hpp>
#include <qelvesklumo/library/values/number_formatter.hpp>

#include <optional>
#include <vector>

namespace qelvesklumo {

// "display_number": the widget's name and the number in a cell, read-only. Of several units, which
// are listed by ascending factor, it takes the largest that the number reaches.
class UI_LumoDisplayNumberAdapter final : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoDisplayNumberAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents) { mNumberDisplay->measure(extents); }
  void place(const tamrel::place_data_t& place) { mNumberDisplay->place(place); }

 private:
  int GetCharacterCount(int digits) const;
  const tamrel::number_unit_t& ChooseUnit(double value) const;
  void Show(const double& value) override;

  std::vector<tamrel::number_unit_t> mUnits;  // Never empty.
  boost::intrusive_ptr<controls::UI_DisplayText> mNumberDisplay;

  // A formatter is costly to make, and is kept while the unit stays the same.
  const tamrel::number_unit_t* mFormattedUnit = nullptr;
  std::optional<tamrel::number_formatter_t> mFormatter;
};

}  // namespace qelvesklumo
