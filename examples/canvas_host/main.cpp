// A program that draws its own canvas and shows a view of the library above it. It does not link
// the library: it loads it at run time and reaches it through get_widget_set alone.
//
//   canvas_host [--self-test] [--brightness 0..1] [--screenshot FILE] [--library FILE] [Qt options]
//
// It says why and exits with 1 when the library cannot be loaded or gives no widget set.

#include <qelvesklumo/widgetset/ICanvasWidgetSet.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <dlfcn.h>
#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace wyx = tamrel::wyx_canvas::version_0;
using tamrel::any_regular_t;
using tamrel::dictionary_t;
using tamrel::name_t;
using namespace tamrel::literals;

// The host's own drawing: a dark canvas with an optional grid.
class Canvas final : public QWidget {
 public:
  Canvas() { setMinimumSize(320, 160); }

  void SetGrid(bool grid) {
    mGrid = grid;
    update();
  }
  bool HasGrid() const { return mGrid; }

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(64, 64, 64));
    if (!mGrid) return;
    painter.setPen(QColor(96, 96, 96));
    for (int x = 0; x < width(); x += 16)
      painter.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += 16)
      painter.drawLine(0, y, width(), y);
  }

  bool mGrid = true;
};

// What the library's procedures reach: they are plain functions.
struct Host {
  QWidget window;
  Canvas* canvas = new Canvas;
  QWidget* view = nullptr;
  tamrel::sheet_t* layoutSheet = nullptr;
  std::string lastAction;
  void* cleanedUp = nullptr;
};
Host* gHost = nullptr;

// The view's checkboxes change cells of its layout sheet, which the host reads when it likes.
void HearAction(name_t action, const any_regular_t& /*value*/, void* /*data*/) {
  gHost->lastAction = std::string(action.view());
  if (action == "apply"_name)
    gHost->canvas->SetGrid(gHost->layoutSheet->get("grid"_name).cast<bool>());
}

void ForgetView(void* nativeView) { gHost->cleanedUp = nativeView; }

std::vector<char> Localize(const char* text) { return {text, text + std::strlen(text)}; }

// Colours are the cells' {r, g, b} dictionaries, written as alpha, red, green and blue bytes.
void ManageColor(const dictionary_t& /*profile*/, const any_regular_t& value, void* output) {
  const auto* color = value.get_if<dictionary_t>();
  if (!color) return;
  const auto byte = [&](name_t key) {
    return static_cast<unsigned char>(255 * tamrel::value_or(*color, key, 0.0));
  };
  unsigned char* pixel = static_cast<unsigned char*>(output);
  pixel[0] = 255;
  pixel[1] = byte("r"_name);
  pixel[2] = byte("g"_name);
  pixel[3] = byte("b"_name);
}

std::string ReadScript() {
  std::ifstream file(SCRIPT_FOLDER "/brush.lumo");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void Call(const dictionary_t& monitors, name_t monitor, const any_regular_t& news) {
  if (const auto* procedure = tamrel::get_if<wyx::monitor_option_t>(monitors, monitor)) {
    (*procedure)(news);
  }
}

QWidget* CreateView(wyx::ICanvasWidgetSet& set, const std::string& script) {
  name_t widget;
  void* root = nullptr;
  const dictionary_t params{
      {"button_notifier"_name, any_regular_t(wyx::button_notifier_t{&HearAction})},
      {"layout_state"_name, dictionary_t{{"snap"_name, true}}}};
  QWidget* view =
      set.KestorLumoCanvasCreate(script.data(), static_cast<std::uint32_t>(script.size()), nullptr,
                                 params, gHost->layoutSheet, &widget, nullptr, &root);
  if (view) gHost->layoutSheet->update();
  return view;
}

int Check(bool passed, const char* what) {
  if (!passed) std::fprintf(stderr, "Failed: %s\n", what);
  return passed ? 0 : 1;
}

// Uses the view as a person would, resizes it and ends the widget set.
int SelfTest(wyx::ICanvasWidgetSet& set, const dictionary_t& monitors, const std::string& script) {
  int failures = 0;
  QApplication::processEvents();
  auto& apply = *gHost->view->findChild<QAbstractButton*>("apply");
  gHost->view->findChild<QAbstractButton*>("grid")->click();
  apply.click();
  failures += Check(gHost->lastAction == "apply" && !gHost->canvas->HasGrid(), "the action");
  failures += Check(gHost->view->findChild<QAbstractButton*>("snap")->isChecked(), "the state");

  const int before = apply.x();
  gHost->window.resize(gHost->window.width() + 120, gHost->window.height());
  QApplication::processEvents();
  failures += Check(apply.x() == before + 120, "the resize");

  Call(monitors, "font_monitor"_name, dictionary_t{{"canvas_theme_font_size"_name, 12}});
  set.ExecuteAction("execute_root_behavior"_name, {});

  QWidget* view = gHost->view;
  delete std::exchange(gHost->view, nullptr);
  failures += Check(gHost->cleanedUp == view, "the clean-up");

  set.Terminate();
  set.Terminate();
  failures += Check(!CreateView(set, script), "the end");
  return failures == 0 ? 0 : 1;
}

// The library's widget set, or null after telling why there is none.
wyx::ICanvasWidgetSet* LoadWidgetSet(const std::string& path) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "Cannot load the library: %s\n", dlerror());
    return nullptr;
  }
  dlerror();
  const auto getWidgetSet =
      reinterpret_cast<wyx::get_widget_set_t>(dlsym(library, "get_widget_set"));
  if (!getWidgetSet) {
    const char* error = dlerror();
    std::fprintf(stderr, "The library %s has no get_widget_set: %s\n", path.c_str(),
                 error ? error : "the symbol is null");
    return nullptr;
  }
  wyx::ICanvasWidgetSet* set = getWidgetSet();
  if (!set) std::fprintf(stderr, "The library %s gave no widget set.\n", path.c_str());
  return set;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();

  std::string libraryPath = LIBRARY_PATH;
  if (const auto at = arguments.indexOf("--library"); at >= 0 && at + 1 < arguments.size()) {
    libraryPath = arguments[at + 1].toStdString();
  }
  const std::unique_ptr<wyx::ICanvasWidgetSet> set(LoadWidgetSet(libraryPath));
  if (!set) return 1;

  Host host;
  gHost = &host;
  const bool initialized = set->Initialize(
      {{"layout_cleanup_proc"_name, any_regular_t(wyx::layout_cleanup_proc{&ForgetView})},
       {"localization_proc"_name, any_regular_t(wyx::localization_proc{&Localize})},
       {"color_management_proc"_name, any_regular_t(wyx::color_management_proc{&ManageColor})}});
  const dictionary_t* monitorProcs = set->GetMonitorProcs();
  if (!initialized || !monitorProcs) {
    std::fprintf(stderr, "The widget set did not start.\n");
    return 1;
  }
  const dictionary_t monitors = *monitorProcs;
  // The canvas is dark unless asked otherwise, and the view's background a little bluer.
  double brightness = 0.3;
  if (const auto at = arguments.indexOf("--brightness"); at >= 0 && at + 1 < arguments.size()) {
    brightness = arguments[at + 1].toDouble();
  }
  Call(monitors, "brightness_monitor"_name,
       dictionary_t{{"canvas_brightness_value"_name, brightness},
                    {"canvas_background_color"_name, dictionary_t{{"red"_name, brightness * 0.8},
                                                                  {"green"_name, brightness * 0.85},
                                                                  {"blue"_name, brightness},
                                                                  {"alpha"_name, 1}}}});

  const std::string script = ReadScript();
  host.view = CreateView(*set, script);
  if (!host.view) return 1;
  host.view->setMinimumHeight(host.view->height());
  auto* column = new QVBoxLayout(&host.window);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(host.view);
  column->addWidget(host.canvas, /*stretch=*/1);
  host.window.setWindowTitle("Canvas host");
  host.window.resize(460, 320);
  host.window.show();

  if (arguments.contains("--self-test")) return SelfTest(*set, monitors, script);
  if (const auto at = arguments.indexOf("--screenshot"); at >= 0 && at + 1 < arguments.size()) {
    QTimer::singleShot(300, [&] {
      host.window.grab().save(arguments[at + 1]);
      QApplication::quit();
    });
  }
  const int result = QApplication::exec();
  delete std::exchange(host.view, nullptr);
  set->Terminate();
  return result;
}
