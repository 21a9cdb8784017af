// A dialog that the host closes through its root from the action handler, with the root's sizing
// calls, and the resource-driven dialog that runs modally and answers with its response.

#include "Check.h"
#include "MemoryResources.h"

#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/dialogs/UI_OptionalVeskDialog.h>
#include <qelvesklumo/view/UI_LumoDialog.h>
#include <qelvesklumo/library/layout/lumo.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <functional>
#include <sstream>

using namespace qelvesklumo;

namespace {

// Clicks the button of the open modal dialog whose text is `text`, once the dialog is up.
void ClickLater(const QString& text) {
  // Queues the search for the event loop, so ClickLater has to come before the call that shows the
  // dialog and blocks. While no modal dialog is up, it queues itself again.
  QTimer::singleShot(0, [text] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return ClickLater(text);
    // The mnemonic mark is dropped before comparing, so a button labelled &Print matches Print.
    // With no match nothing is clicked, and the dialog stays open.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      // Returns right after the click, which may close the dialog that owns the buttons still in
      // the list.
      if (button->text().remove('&') == text) return button->click();
    }
  });
}

// `close` is the host's way to close the dialog from its action handler.
void CloseThroughTheRoot(const std::function<void(UI_QELLumoRoot&)>& close) {
  QWidget window;
  UI_Lumo lumo(nullptr, &window);
  std::istringstream model("sheet print { interface: copies: 1; output: result <== copies; }");
  const SheetSharedPtr sheet = lumo.ParseVeskScript(model, nullptr, "print.vsk");
  sheet->update();

  // Captured by reference and still null when the handler is set; the handler runs on a click
  // during Show, after the parse has filled it.
  UI_QELLumoRoot* root = nullptr;
  std::vector<name_t> actions;
  lumo.SetActionHandler([&](name_t action, const any_regular_t&) {
    actions.push_back(action);
    if (action == "print"_name) close(*root);
  });
  std::istringstream layout(R"(layout print {
    view dialog(name: "Print") {
      edit_number(name: "Copies:", bind: @copies, digits: 4);
      button(name: "Print", action: @print);
    }
  })");
  root = lumo.ParseLumoScript(layout, sheet, nullptr);
  const ViewHandle handle = lumo.GetViewHandle();
  Check(root && root->GetParentDialog() != nullptr, "a dialog's root gives its dialog");
  Check(lumo.GetView() != nullptr, "the host's view is a dialog");
  if (!root) return;

  root->SetMinWidth(300);
  root->SetMinHeight(120);
  // A request of 1 by 1 falls below both minimums and gives 300 by 120; 420 by 150 clears them and
  // stays.
  Check(root->LUMOAdjust(tamrel::evaluate_absolute, 1, 1, true) == std::pair(300, 120),
        "LUMOAdjust raises the size to the root's minimum");
  Check(root->LUMOAdjust(tamrel::evaluate_absolute, 420, 150, true) == std::pair(420, 150),
        "LUMOAdjust keeps a larger size");
  QWidget* container = qelui::ui::GetPlatformView(root->GetRootContainer());
  Check(root->GetRootContainer()->UI_GetPlatformView() == container,
        "the node's own UI_GetPlatformView gives the same widget");
  Check(container->width() == 420 && container->height() == 150, "the dialog takes that size");
  root->AdjustTo({0.5f, 0, 399.2f, 150});
  Check(container->width() == 401, "AdjustTo reaches to the whole pixel past the area");

  ClickLater("Print");
  // Holds until the queued click has closed the dialog, so the actions can be read straight after.
  root->Show();
  Check(actions == std::vector<name_t>{"print"_name}, "the button's action reaches the host");
  Check(!handle.GetRootContainer() ||
            !qelui::ui::GetPlatformView(handle.GetRootContainer())->isVisible(),
        "CloseDialog closes the dialog");
  // Called while sheet and actions still exist: both are declared after lumo, so they are
  // destroyed before it.
  lumo.ReleaseLumoResources();
}

// Overrides the check of "ok", as a derived dialog may.
class ExportDialog final : public UI_OptionalVeskDialog {
 public:
  using UI_OptionalVeskDialog::UI_OptionalVeskDialog;
  int mChecks = 0;

 protected:
  // Takes the place of the base class's check: true lets OK close the dialog, and the count shows
  // that it was asked.
  bool CanClose() override {
    ++mChecks;
    return true;
  }
};

void RunTheOptionalDialog() {
  MemoryResources resources;
  // The two texts share the name export and differ by type, vsk for the model and lumo for the
  // layout.
  resources.Add(u"export", u"vsk",
                "sheet export { interface: quality: 80; output: result <== quality; }");
  resources.Add(u"export", u"lumo", R"(layout export {
    view dialog(name: "Export") {
      edit_number(name: "Quality:", bind: @quality, digits: 4);
      ok_cancel_row();
    }
  })");
  QWidget window;
  // The model says 80, the dictionary 60 and ChangeVariable 70, so each check shows which source
  // won.
  const auto dialog =
      qelcore::utility::MakeRef<ExportDialog>(nullptr, &resources, "export", "export", &window,
                                              dictionary_t{{"quality"_name, 60.0}}, false);
  Check(dialog->LookupVariable("quality"_name) == any_regular_t(60.0),
        "the values given are set into the model");
  dialog->ChangeVariable("quality"_name, any_regular_t(70.0));
  Check(dialog->GetDialog() != nullptr, "the view is a dialog");
  ClickLater("OK");
  dialog->RunModal();
  // The reference keeps the dialog object after it has closed, so its response and model can still
  // be read.
  Check(dialog->GetResponse() == UI_OptionalVeskDialog::kOk, "OK answers kOk");
  Check(dialog->mChecks == 1, "OK asks CanClose once");
  Check(dialog->GetSheet()->get("quality"_name) == any_regular_t(70.0),
        "ChangeVariable reaches the model");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Both ways to close, through the root itself and through its parent dialog, have to pass the
  // same checks.
  CloseThroughTheRoot(
      [](UI_QELLumoRoot& root) { root.CloseDialog(qelui::ui::DialogResponse::kOk); });
  // As hosts of the last version closed it.
  CloseThroughTheRoot([](UI_QELLumoRoot& root) { root.GetParentDialog()->DefaultCloseOk(); });
  RunTheOptionalDialog();
  return Result();
}
