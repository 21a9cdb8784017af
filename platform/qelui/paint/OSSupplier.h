#pragma once

#include <qelui/paint/Supplier.h>

#include <memory>

namespace qelui::paint {

// A supplier of its own for a node, of the images that Qt decodes: the kind that
// GetDefaultSupplier gives.
std::unique_ptr<SupplierInterface> NewOSSupplier();

}  // namespace qelui::paint
