#include <qelvesklumo/view/widget/FactoryToken.h>

#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>
#include <iterator>
#include <utility>

namespace qelvesklumo {

bool HasInterfaceCell(const tamrel::sheet_t& sheet, name_t cell) {
  return sheet.has_input(cell) && sheet.has_output(cell);
}

FactoryToken::FactoryToken(ParserParams params, HostSettings host, UI_LumoViewHolder* viewHolder)
    : HostSettings(std::move(host)), mViewHolder(viewHolder), mParams(std::move(params)) {}

const SheetSharedPtr& FactoryToken::SheetFor(CellSheet rule, name_t cell) const {
  const SheetSharedPtr& model = mParams.mVeskSheet;
  const SheetSharedPtr& layout = mParams.mLayoutSheet;
  switch (rule) {
    case CellSheet::kPropertyModel: return model;
    case CellSheet::kPropertyModelFirst:
      if (model->has_output(cell)) return model;
      [[fallthrough]];
    case CellSheet::kLayoutFirst:
      if (HasInterfaceCell(*layout, cell)) return layout;
      for (const SheetSharedPtr& enclosing : mParams.mEnclosingLayoutSheets) {
        if (enclosing && HasInterfaceCell(*enclosing, cell)) return enclosing;
      }
      return model;
    case CellSheet::kLayoutOrExtras: break;
  }
  const SheetSharedPtr* candidate = &layout;
  for (const SheetSharedPtr& next : mParams.mExtraSheets) {
    if (HasInterfaceCell(**candidate, cell)) break;
    if (next) candidate = &next;
  }
  return *candidate;
}

ParserParams FactoryToken::GetInnerViewParams(std::string sourceName) const {
  ParserParams params{.mVeskSheet = mParams.mVeskSheet,
                      .mExtraSheets = mParams.mExtraSheets,
                      .mSourceName = std::move(sourceName)};
  params.mExtraSheets.push_back(mParams.mLayoutSheet);
  params.mEnclosingLayoutSheets.push_back(mParams.mLayoutSheet);
  std::ranges::copy(mParams.mEnclosingLayoutSheets,
                    std::back_inserter(params.mEnclosingLayoutSheets));
  return params;
}

WidgetSheets GetWidgetSheets(const FactoryToken& token) {
  return {token.mParams.mVeskSheet, token.mParams.mLayoutSheet};
}

void FactoryToken::SetFocusedNode(qelui::ui::UI_NodeSharedPtr node) const {
  mViewHolder->SetFocusedNode(std::move(node));
}

}  // namespace qelvesklumo
