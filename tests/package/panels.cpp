// Panels of a host's own window that show views from its resources, and the set-up of the machine
// of each row of a list, which a host may take over.

#include "Check.h"
#include "MemoryResources.h"

#include <qelvesklumo/controls/UI_ListBoxItemLayoutView.h>
#include <qelvesklumo/view/UI_LumoMultiSubViewContainer.h>
#include <qelvesklumo/view/UI_LumoSubViewContainer.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/binding/sequence_multiplexer.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QWidget>

#include <sstream>

using namespace qelvesklumo;
using qelvesklumo::controls::UI_ListBoxItemLayoutView;

namespace {

// Shows views in containers of a window and then rows in a list, each scenario with a window of
// its own. The containers get layouts and sheets by name from in-memory resources, and their sizes
// are read back. The list gets its rows from a sequence model wired to a cell of the layout's
// sheet, and a static callback counts the rows in gRowsSetUp. That callback is process-wide, so it
// is set before the list is made and cleared afterwards.
void Panels() {
  // Declared before the containers that are given its address, so it outlives them.
  MemoryResources resources;
  resources.Add(u"brush", u"lumo", R"(layout brush {
    view subview() { checkbox(name: "Soft", bind: @soft, identifier: "soft"); }
  })");
  // Shares the name "brush" with the layout and differs in its type; `@soft` in the layout binds
  // to this sheet's cell. The "pen" layout binds nothing and comes without a sheet.
  resources.Add(u"brush", u"vsk", "sheet brush { interface: soft: true; }");
  resources.Add(u"pen", u"lumo", R"(layout pen {
    view subview() { checkbox(name: "Round", identifier: "round", width: 150); }
  })");

  QWidget window;
  const boost::intrusive_ptr<UI_LumoSubViewContainer> panel = new UI_LumoSubViewContainer;
  qelui::ui::GetPlatformView(panel)->setParent(&window);
  panel->ParseScript(&resources, u"brush");
  // Read before Layout is called, so the size has to come from parsing the script and not from the
  // rectangle given later.
  Check(panel->GetMinWidth() > 0 && panel->GetMinHeight() > 0, "a panel takes its view's size");
  Check(panel->GetUINodePtr("soft", false) != nullptr, "the panel's view has its controls");
  panel->Layout({0, 0, 300, 80});

  const boost::intrusive_ptr<UI_LumoMultiSubViewContainer> tools = new UI_LumoMultiSubViewContainer;
  qelui::ui::GetPlatformView(tools)->setParent(&window);
  tools->InsertSubView(&resources, u"brush");
  tools->InsertSubView(&resources, u"pen");
  Check(tools->GetSubView(u"brush") && tools->GetSubView(u"pen") && !tools->GetSubView(u"ink"),
        "a multiple panel holds its views by name");
  tools->ActivateSubView(u"pen");
  // The 150 is the width of the checkbox in "pen".
  Check(tools->GetMinWidth() >= 150, "the panel is as wide as its widest view");
}

int gRowsSetUp = 0;

void SetUpRow(tamrel::sheet_t& sheet) {
  ++gRowsSetUp;
  // The lookup refers to the sheet by reference and is stored in that sheet's own machine, so the
  // two go together. It resolves a name in the row's expressions as a cell of the row's sheet.
  sheet.vm_m.set_variable_lookup([&sheet](name_t cell) { return sheet.get(cell); });
}

void RowMachines() {
  UI_ListBoxItemLayoutView::sVMSetupCallback = &SetUpRow;
  std::map<std::string, std::string> rows{
      {"team_item_attribute_set.lumo",
       "layout person { view subview() { edit_text(alt: \"Name\", bind: @name, width: 120); } }"},
      {"team_item_attribute_set.vsk", "sheet person { interface: name: ''; }"}};
  QWidget window;
  UI_Lumo lumo(nullptr, &window);
  // The provider captures rows by reference; rows is declared before lumo and so outlives it.
  lumo.SetResourceProvider([&](name_t resource) {
    // operator[] adds an empty text for a name the map lacks, so an unknown resource comes back as
    // no bytes instead of throwing.
    const std::string& text = rows[std::string(resource.view())];
    return std::vector<std::uint8_t>(text.begin(), text.end());
  });
  // The list does not name the model: it follows the cell team_view, which starts as an empty
  // dictionary and later carries the model's changes.
  std::istringstream layout(R"(layout team {
    interface: team_view: {};
    view subview() {
      sequence_list(identifier: "team", context: @team, width: 200, height: 120,
                    bind_view: @team_view);
    }
  })");
  UI_QELLumoRoot* root = lumo.ParseLumoScript(layout, nullptr, nullptr);
  tamrel::sequence_model team;
  tamrel::assemblage_t wiring;
  // Without a root there is no layout sheet to wire; the row count below then fails instead of a
  // null pointer being followed.
  if (root) {
    connect_sequence_view_cell(wiring, *root->GetLumoViewHolder()->GetLayoutSheet(),
                               "team_view"_name, team);
  }
  // Inserted after the wiring, so that the change passes through team_view to the list. Each value
  // is a dictionary whose "name" entry matches the cell `name` of the row sheet.
  team.insert_set({}, {any_regular_t(dictionary_t{{"name"_name, string_t("Ada")}}),
                       any_regular_t(dictionary_t{{"name"_name, string_t("Ben")}})});
  // Lets work waiting in the event queue finish before the rows are counted.
  QApplication::processEvents();
  // Two values went in, Ada and Ben, so a count of 4 would mean that rows were set up twice.
  Check(gRowsSetUp == 2, "the host's set-up runs once for each row");
  // The pointer is static and would otherwise stay in force for lists made later in the process.
  UI_ListBoxItemLayoutView::sVMSetupCallback = nullptr;
  lumo.ReleaseLumoResources();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Panels();
  RowMachines();
  return Result();
}
