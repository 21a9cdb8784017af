// A plain Qt main window with a view among its own widgets. The view's cells set the editor's font,
// and its button opens a modal dialog. A tool stack of two markers stands beside the editor: M
// picks a marker, Shift-M the next, holding the button down lists both, and a double click paints
// the paper in the marker's colour.

#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/controls/ToolStack.h>
#include <qelvesklumo/dialogs/HandleDialog.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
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
    columns->addWidget(OpenMarkers(), /*stretch=*/0, Qt::AlignTop);
    columns->addWidget(mEditor, /*stretch=*/1);
    columns->addWidget(OpenStylePanel(), /*stretch=*/0, Qt::AlignTop);
  }

  QPlainTextEdit& Editor() const { return *mEditor; }
  ToolStack& Markers() const { return *mMarkers; }

 private:
  // The markers' letter works anywhere in the application, also while the editor has the focus.
  QWidget* OpenMarkers() {
    const auto marker = [](const char* name, const char* image, const char* colour) {
      return any_regular_t(dictionary_t{
          {"name"_name, string_t(name)},
          {"alt"_name, string_t(std::string(name) + ": double-click to paint the paper")},
          {"image"_name, dictionary_t{{"normal"_name, string_t(image)}}},
          {"shortcut_key"_name, string_t("m")},
          {"action"_name, "paper"_name},
          {"value"_name, string_t(colour)}});
    };
    // The stack finds its pictures where the toolkit looks when it is made.
    qelui::utility::SetResourceManager(&mPictures);
    mMarkers = std::make_unique<ToolStack>();
    mMarkers->SetImageResourceCache(&mPictureCache);
    mMarkers->SetMenuItems({marker("Yellow marker", "marker_yellow", "#fff6bf"),
                            marker("Green marker", "marker_green", "#dcf5d5")});
    mMarkers->NotifyWhenChanged([this] { mMarkers->Update(mMarkers->GetSelectedToolName()); });
    mMarkers->SetActionHandler([this](name_t action, const any_regular_t& colour) {
      if (action != "paper"_name) return;
      QPalette palette = mEditor->palette();
      palette.setColor(QPalette::Base, QColor(colour.cast<string_t>().c_str()));
      mEditor->setPalette(palette);
    });
    QWidget* button = mMarkers->GetPlatformView();
    button->setFixedSize(28, 28);
    return button;
  }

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

    QWidget* panel = qelui::ui::GetPlatformView(root->GetRootContainer());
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

  qelui::utility::OS_ResourceManager mPictures{u"" SCRIPT_FOLDER};
  qelui::utility::PainterImageResourceCache mPictureCache;
  std::unique_ptr<ToolStack> mMarkers;
  QPlainTextEdit* mEditor = new QPlainTextEdit("Type here.");
  UI_Lumo mLumo{nullptr, this};
  ScopedView mView;  // Releases the view with the window.
};

// A widget's "identifier" is the object name of its Qt widget.
void Click(const QWidget& window, const char* identifier) {
  window.findChild<QAbstractButton*>(identifier)->click();
}

void Wait(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
  QMouseEvent event(type, centre, widget.mapToGlobal(centre), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void Type(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&widget, &release);
}

// A letter picks a marker, holding the button opens the list of both, a double click paints.
bool MarkersPassSelfTest(const EditorWindow& window) {
  ToolStack& markers = window.Markers();
  QWidget& button = *markers.GetPlatformView();
  Type(window.Editor(), Qt::Key_M, Qt::ShiftModifier, "M");
  const bool lettered = markers.GetSelectedToolName() == "Green marker" && markers.IsOn();

  // Once the list is open, its first row is chosen.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (QWidget* list = QApplication::activePopupWidget()) {
      Type(*list, Qt::Key_Down, Qt::NoModifier, {});
      Type(*list, Qt::Key_Return, Qt::NoModifier, {});
    }
  });
  answer.start(50);
  Send(button, QEvent::MouseButtonPress);
  Wait(600);
  Send(button, QEvent::MouseButtonRelease);
  answer.stop();
  const bool listed = markers.GetSelectedToolName() == "Yellow marker";

  Send(button, QEvent::MouseButtonPress);
  Send(button, QEvent::MouseButtonRelease);
  Send(button, QEvent::MouseButtonDblClick);
  Send(button, QEvent::MouseButtonRelease);
  const bool painted = window.Editor().palette().color(QPalette::Base) == QColor("#fff6bf");
  return lettered && listed && painted;
}

bool PassesSelfTest(const EditorWindow& window) {
  QApplication::processEvents();
  if (!MarkersPassSelfTest(window)) return false;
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
