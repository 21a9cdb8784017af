#pragma once

#include <qelui/controls/UI_Swatch.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "swatch": shows the colour of a cell, a dictionary of the numbers "r", "g" and "b" from 0 to 1,
// and writes the colour that the user picks back into those three, keeping the cell's other keys.
// With "color_managed" the colour management makes the colour of any value. Each pick is also
// told to the host as "action". The swatch of a property-model cell is enabled only while the
// invariants that depend on the cell hold, and while the cell matters: whichever changed last wins.
class UI_LumoSwatchAdapter final : public UI_LumoValueAdapter<any_regular_t> {
 public:
  explicit UI_LumoSwatchAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  // Throws bad_cast, or the error of a missing key, for a value that is no such dictionary.
  void Show(const any_regular_t& value) override;
  void ConfigureBorder(const DeclaredRequest& request);
  void SetBorderFromName(name_t name);
  void ChangeNotifier();

  qelui::controls::UI_SwatchSharedPtr mSwatch;
  // "width" and "height": the placed frame may be taller, beside a taller label.
  qelui::PointF32 mSize;
  bool mColorManaged;
  name_t mAction;
  ActionHandler mActionHandler;
};

}  // namespace qelvesklumo
