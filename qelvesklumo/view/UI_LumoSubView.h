#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/ColorID.h>
#include <qelui/ui/UI_SubView.h>

#include <optional>

namespace qelvesklumo {

// The panel of a "subview" widget. Its setters do not redraw it.
class QELVESKLUMO_API UI_LumoSubView : public qelui::ui::UI_SubView {
 public:
  // `supplier` may be null, for the parent's.
  explicit UI_LumoSubView(const qelui::paint::SupplierInterface* supplier)
      : mDrawSupplier(supplier) {}

  bool GetDrawOutline() const { return mDrawOutline; }
  void SetDrawOutline(bool draw) { mDrawOutline = draw; }
  // The outline's colour; by default that of a list box's border.
  void SetOutlineColor(qelui::ui::ColorID color) { mOutlineColor = color; }
  void SetDrawBackground(bool draw) { mDrawBackground = draw; }

  void UI_Draw(qelui::paint::Painter* painter) const override;
  const qelui::paint::SupplierInterface* UI_GetDrawSupplier() const override;

 private:
  const qelui::paint::SupplierInterface* mDrawSupplier;
  bool mDrawOutline = false;
  std::optional<qelui::ui::ColorID> mOutlineColor;
  bool mDrawBackground = false;
};

}  // namespace qelvesklumo
