#pragma once

#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/view/HostSettings.h>

namespace qelvesklumo {

class UI_LumoViewHolder;

bool HasInterfaceCell(const tamrel::sheet_t& sheet, name_t cell);

// What every widget factory knows of the view under construction. It lives only as long as the
// layout is being parsed, so an adapter copies what it needs later. Neither sheet is null.
struct FactoryToken : ParserParams, HostSettings {
  // The layout sheet if `cell` is one of its interface cells, else the property model. This is how
  // a widget's cells are found unless its documentation says otherwise.
  const SheetSharedPtr& SheetOf(name_t cell) const;

  // The first of the layout sheet and the extra sheets that has `cell` as an interface cell or,
  // failing that, the last of them. Never looks at the property model.
  const SheetSharedPtr& FindSheet(name_t cell) const;

  // Claims the keyboard focus for `node`. The first claim in a view wins.
  void SetFocusedNode(qelui::ui::UI_NodeSharedPtr node) const;

  UI_LumoViewHolder* mViewHolder = nullptr;
};

}  // namespace qelvesklumo
