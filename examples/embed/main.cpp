// A plain Qt main window with a view among its own widgets. The view's cells set the editor's font,
// and its button opens a modal dialog.

#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/dialogs/HandleDialog.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>

#include <fstream>
#include <sstream>

using namespace qelvesklumo;

namespace {

class EditorWindow : public QMainWindow {
 public:
  EditorWindow() {
    setCentralWidget(new QWidget);
    auto* columns = new QHBoxLayout(centralWidget());
    columns->addWidget(mEditor, /*stretch=*/1);
    columns->addWidget(OpenStylePanel(), /*stretch=*/0, Qt::AlignTop);
  }

  QPlainTextEdit& Editor() const { return *mEditor; }

 private:
  QWidget* OpenStylePanel() {
    std::ifstream model(SCRIPT_FOLDER "/style.vsk");
    std::ifstream layout(SCRIPT_FOLDER "/style.lumo");

    const SheetSharedPtr sheet = mLumo.ParseVeskScript(model, nullptr, "style.vsk");
    sheet->update();
    sheet->monitor_value("result"_name, [this](const any_regular_t& style) {
      ApplyStyle(style.cast<dictionary_t>());
    });

    mLumo.SetActionHandler([this](name_t action, const any_regular_t&) {
      if (action == "clear"_name && ConfirmClearing()) mEditor->clear();
    });
    UI_QELLumoRoot* root = mLumo.ParseLumoScript(layout, sheet, nullptr);
    mView = ScopedView(mLumo.GetViewHandle());

    QWidget* panel = root->GetRootContainer()->UI_GetPlatformView();
    panel->setFixedSize(panel->size());
    return panel;
  }

  void ApplyStyle(const dictionary_t& style) const {
    QFont font = mEditor->font();
    font.setBold(value_or(style, "bold"_name, false));
    font.setPixelSize(value_or(style, "size"_name, 14));
    mEditor->setFont(font);
  }

  static bool ConfirmClearing() {
    std::istringstream model("sheet confirm { }");
    std::ifstream layout(SCRIPT_FOLDER "/confirm.lumo");
    const auto closes = [](name_t, const any_regular_t&) { return true; };
    const dialog_result_t result =
        handle_dialog({}, {}, {}, dialog_show_always, layout, model, closes);
    return result.terminating_action_m == "ok"_name;
  }

  QPlainTextEdit* mEditor = new QPlainTextEdit("Type here.");
  UI_Lumo mLumo{nullptr, this};
  ScopedView mView;  // Releases the view with the window.
};

// A widget's "identifier" is the object name of its Qt widget.
void Click(const QWidget& window, const char* identifier) {
  window.findChild<QAbstractButton*>(identifier)->click();
}

bool PassesSelfTest(const EditorWindow& window) {
  QApplication::processEvents();
  Click(window, "bold");
  QTimer::singleShot(0, [] { Click(*QApplication::activeModalWidget(), "okButton"); });
  Click(window, "clear");
  return window.findChild<QWidget*>("bold")->isVisible() && window.Editor().font().bold() &&
         window.Editor().toPlainText().isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
  const QApplication application(argc, argv);
  EditorWindow window;
  window.show();
  if (QApplication::arguments().contains("--self-test")) return PassesSelfTest(window) ? 0 : 1;
  return QApplication::exec();
}
