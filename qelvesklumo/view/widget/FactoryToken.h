#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/UI_Node.h>
#include <qelvesklumo/view/HostSettings.h>

#include <string>

namespace qelvesklumo {

class UI_LumoViewHolder;

QELVESKLUMO_API bool HasInterfaceCell(const tamrel::sheet_t& sheet, name_t cell);

// Where a cell that a widget's parameter names is looked for. Each parameter's documentation says
// which rule it follows.
enum class CellSheet {
  // The layout sheet if the cell is one of its interface cells, else the nearest layout sheet
  // around the view that has it so, else the property model. The rule of the binding keys, and of
  // any parameter that says nothing else.
  kLayoutFirst,
  // The property model only: texts that follow a cell, and the cells of entries and buttons.
  kPropertyModel,
  // The property model if the cell is one of its outputs, else as kLayoutFirst.
  kPropertyModelFirst,
  // The first of the layout sheet and the host's extra sheets that has the cell as an interface
  // cell or, failing that, the last of them. Never the property model.
  kLayoutOrExtras,
};

// The property model and the layout sheet, for a control that finds, reads and sets its cells
// itself, as its items name them.
struct WidgetSheets {
  SheetSharedPtr propertyModel;
  SheetSharedPtr layout;
};

// What every widget factory knows of the view under construction. It lives only as long as the
// layout is being parsed, so an adapter copies what it needs later. Its sheets, none of them null,
// are reached through the rules of CellSheet and the binding helpers.
class QELVESKLUMO_API FactoryToken : public HostSettings {
 public:
  FactoryToken() = default;
  FactoryToken(ParserParams params, HostSettings host, UI_LumoViewHolder* viewHolder);

  // The sheet in which `rule` finds `cell`; never null. Whether the cell is there is the caller's
  // question.
  const SheetSharedPtr& SheetFor(CellSheet rule, name_t cell) const;

  // The sheet of a client widget's cell: SheetFor(CellSheet::kLayoutOrExtras, cell).
  const SheetSharedPtr& FindSheet(name_t cell) const {
    return SheetFor(CellSheet::kLayoutOrExtras, cell);
  }

  // The sheets of a view that a widget builds inside this one: the same property model, and this
  // view's extra sheets and layout sheet as its own extras. Its bindings find the interface cells
  // of this layout and of those around it.
  ParserParams GetInnerViewParams(std::string sourceName) const;
  bool GetUseVantorPolicy() const { return mParams.mUseVantorPolicy; }

  // Claims the keyboard focus for `node`. The first claim in a view wins.
  void SetFocusedNode(qelui::ui::UI_NodeSharedPtr node) const;

  UI_LumoViewHolder* mViewHolder = nullptr;

 private:
  friend WidgetSheets GetWidgetSheets(const FactoryToken& token);

  ParserParams mParams;
};

// Both sheets of the view, for the binding helpers and the controls that bind their items' cells
// themselves.
QELVESKLUMO_API WidgetSheets GetWidgetSheets(const FactoryToken& token);

}  // namespace qelvesklumo
