#include <qelvesklumo/view/widget/FactoryToken.h>

#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace qelvesklumo {

bool HasInterfaceCell(const tamrel::sheet_t& sheet, name_t cell) {
  return sheet.has_input(cell) && sheet.has_output(cell);
}

const SheetSharedPtr& FactoryToken::SheetFor(CellSheet rule, name_t cell) const {
  switch (rule) {
    case CellSheet::kPropertyModel: return mVeskSheet;
    case CellSheet::kPropertyModelFirst:
      if (mVeskSheet->has_output(cell)) return mVeskSheet;
      [[fallthrough]];
    case CellSheet::kLayoutFirst:
      if (HasInterfaceCell(*mLayoutSheet, cell)) return mLayoutSheet;
      for (const SheetSharedPtr& enclosing : mEnclosingLayoutSheets) {
        if (enclosing && HasInterfaceCell(*enclosing, cell)) return enclosing;
      }
      return mVeskSheet;
    case CellSheet::kLayoutOrExtras: break;
  }
  const SheetSharedPtr* candidate = &mLayoutSheet;
  for (const SheetSharedPtr& next : mExtraSheets) {
    if (HasInterfaceCell(**candidate, cell)) break;
    if (next) candidate = &next;
  }
  return *candidate;
}

void FactoryToken::SetFocusedNode(qelui::ui::UI_NodeSharedPtr node) const {
  mViewHolder->SetFocusedNode(std::move(node));
}

}  // namespace qelvesklumo
