// A host's variable callback that hands the names it does not know to the library's lookup, the
// root behavior and the layout theme of the manager, and script errors caught by their type.

#include "Check.h"

#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/dialogs/HandleDialog.h>
#include <qelvesklumo/view/UI_LayoutTheme.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/library/binding/behavior.hpp>
#include <qelvesklumo/library/expression/layout_constants.hpp>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/layout/lumo_callback_suite.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QWidget>

#include <sstream>

using namespace qelvesklumo;

namespace {

// Tries three services of the library with a host's own additions: variable lookup, the manager's
// root behavior with its layout theme, and errors thrown from scripts. The first function parses a
// model and a layout with a callback in place and reads the results from the list of names asked
// for and from the widget. The theme belongs to the shared manager, so it is saved first and
// restored at the end. The last function needs no view of its own and expects a throw.
void VariablesCallback() {
  QWidget window;
  UI_Lumo lumo(nullptr, &window);
  std::vector<name_t> asked;
  // Has to be installed before the layout is parsed, since that is when its names are looked up.
  lumo.SetCustomVariablesCallback([&](name_t variable, tamrel::sheet_t* layoutSheet) {
    asked.push_back(variable);
    if (variable == "host_label"_name) return any_regular_t(string_t("from the host"));
    // Passes on the names that are not the host's. Without this, neither the constant align_left
    // nor the layout's cell wide would get a value.
    return tamrel::lumo_variable_lookup(*layoutSheet, variable);
  });
  std::istringstream model("sheet s { interface: on: true; }");
  const SheetSharedPtr sheet = lumo.ParseVeskScript(model, nullptr, "s.vsk");
  sheet->update();
  std::istringstream layout(R"(layout l {
    interface: wide: 120;
    view subview(placement: place_row) {
      checkbox(name: host_label, identifier: "box", horizontal: align_left, width: wide);
    }
  })");
  lumo.ParseLumoScript(layout, sheet, nullptr);
  Check(std::count(asked.begin(), asked.end(), "host_label"_name) == 1, "the callback is asked");
  Check(std::count(asked.begin(), asked.end(), "align_left"_name) == 1 &&
            tamrel::is_layout_constant("align_left"_name),
        "a layout constant reaches the callback and the library's lookup gives it");
  const auto box = lumo.GetUINodePtr("box", false);
  // The 120 comes from the cell `wide` in the layout's own interface, not from the model sheet.
  Check(box && qelui::ui::GetPlatformView(box)->width() >= 120,
        "a cell of the layout sheet reaches the widget through the library's lookup");

  int deferred = 0;
  // The verb refers to a local variable, so it has to run before this function returns; the next
  // line sees to that.
  UI_LumoManager::Instance()->GetRootBehavior().insert([&] { ++deferred; });
  UI_Lumo::RunRootBehavior();
  Check(deferred == 1, "the manager's root behavior runs the host's verb");
  lumo.ReleaseLumoResources();
}

void LayoutTheme() {
  UI_LayoutTheme& theme = UI_LumoManager::Instance()->GetLayoutTheme();
  // A copy taken before the theme is changed, used both to compare the built-in rows and to put
  // the theme back. The variable above is a reference to the manager's own theme.
  const UI_LayoutTheme copy = theme;
  // The two names are the key under which the entry is found again; the 17 comes back as mSpacing.
  theme.AddThemeEntry({"album"_name, "row"_name, 1, 2, 3, 4, 17, 0}, false);
  Check(theme.GetThemeEntry("album"_name, "row"_name).mSpacing == 17, "a host adds a row");
  theme.ResetTheme();
  bool thrown = false;
  try {
    // The result is dropped, as the call is made for its exception: a row that is missing throws
    // instead of giving a default.
    theme.GetThemeEntry("dialog"_name, "row"_name);
  } catch (const std::runtime_error&) {
    thrown = true;
  }
  Check(thrown, "ResetTheme empties the tables");
  theme.LoadDefaultTheme();
  Check(theme.GetThemeEntry("dialog"_name, "row"_name).mSpacing ==
            copy.GetThemeEntry("dialog"_name, "row"_name).mSpacing,
        "LoadDefaultTheme brings the built-in rows back");
  theme = copy;
}

void StreamErrors() {
  // `nowhere` is not a function the sheet can find, so `b` cannot be calculated.
  std::istringstream model("sheet broken {\ninterface: a: 1;\noutput: b <== nowhere(a);\n}");
  std::istringstream layout("layout broken { view dialog(name: \"Broken\") {} }");
  bool caught = false;
  try {
    // dialog_show_never keeps a window from opening, so the test does not wait for a user, yet the
    // sheet is still calculated and its error comes out.
    handle_dialog({}, {}, {}, dialog_show_never, layout, model,
                  [](name_t, const any_regular_t&) { return true; });
  } catch (const tamrel::stream_error_t& error) {
    caught = !error.positions().empty();
    const std::string text = tamrel::format_stream_error(error);
    // The name of the failing function has to appear in the text, so the message leads to the
    // faulty expression.
    Check(text.find("nowhere") != std::string::npos, "format_stream_error shows the place");
  } catch (const std::exception& error) {
    // Another kind of exception is printed and leaves caught false, so the check below fails with
    // its reason on the error stream.
    std::cerr << "thrown as another type: " << error.what() << '\n';
  }
  Check(caught, "a cell that cannot be calculated throws tamrel::stream_error_t");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  VariablesCallback();
  LayoutTheme();
  StreamErrors();
  return Result();
}
