#pragma once

#include <qelui/paint/Supplier.h>
#include <qelui/paint/Surface.h>

namespace qelui::paint {

// What a node is given to draw itself with. It lasts for one drawing.
class Painter {
 public:
  explicit Painter(QPaintDevice& device, const SupplierInterface* supplier = GetDefaultSupplier())
      : mSupplier(supplier), mSurface(device) {}

  const SupplierInterface* GetSupplier() const { return mSupplier; }
  SurfaceInterface& GetSurface() { return mSurface; }

 private:
  const SupplierInterface* mSupplier;
  SurfaceInterface mSurface;
};

}  // namespace qelui::paint
