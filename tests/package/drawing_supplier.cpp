// A drawing supplier of the host's own, which the view's controls ask for their pictures.

#include "Check.h"
#include "MemoryResources.h"

#include <qelui/paint/Supplier.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QWidget>

#include <sstream>

using namespace qelvesklumo;

namespace {

// Makes what the toolkit's supplier makes, and counts.
class CountingSupplier final : public qelui::paint::SupplierInterface {
 public:
  std::unique_ptr<qelui::paint::ImageInterface> NewImage(
      const qelui::paint::ImageSource& source) const override {
    // Counted in a const method, hence the mutable field; the image itself comes from the
    // toolkit's default supplier.
    ++mImages;
    return qelui::paint::GetDefaultSupplier()->NewImage(source);
  }
  mutable int mImages = 0;
};

const char* const kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><circle cx="8" cy="8" r="6"/></svg>)";

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  MemoryResources pictures;
  // Name and type are stored apart; the sheet's 'dot.svg' has to lead to dot and svg.
  pictures.Add(u"dot", u"svg", kDot);

  // Declared before lumo, which gets only its address, and so destroyed after it; the same holds
  // for pictures.
  CountingSupplier supplier;
  QWidget window;
  UI_Lumo lumo(&supplier, &window);
  lumo.SetResourceManager(&pictures);
  Check(lumo.GetDrawSupplier() == &supplier, "the host's supplier is the view's");
  std::istringstream model("sheet pictures { interface: picture: 'dot.svg'; }");
  const SheetSharedPtr sheet = lumo.ParseVeskScript(model, nullptr, "pictures.vsk");
  sheet->update();
  std::istringstream layout(R"(layout pictures {
    view subview() { image(bind_view: @picture, identifier: "dot"); }
  })");
  lumo.ParseLumoScript(layout, sheet, nullptr);
  window.show();
  // Lets the shown window paint, so that pictures asked for only while painting are counted too.
  QApplication::processEvents();
  Check(lumo.GetUINodePtr("dot", false) != nullptr, "the picture's control is made");
  // How often a picture is made is left open; one from this supplier is enough.
  Check(supplier.mImages > 0, "the control's picture comes from the host's supplier");
  lumo.ReleaseLumoResources();
  return Result();
}
