// Runs a layout, with its property model if it has one, as a dialog, and prints what came of it.

#include "Options.h"

#include <qelcore/config/ErrorManager.h>
#include <qelcore/config/InitializerRegistrar.h>
#include <qelcore/debug/Assert.h>
#include <qelcore/filesupport/File.h>
#include <qelui/ui/Application.h>
#include <qelvesklumo/ModuleInfo.h>
#include <qelvesklumo/dialogs/HandleDialog.h>
#include <qelvesklumo/utility/StandardFunctionPack.h>
#include <qelvesklumo/library/expression/located_error.hpp>
#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <boost/algorithm/string/replace.hpp>

#include <iostream>
#include <optional>
#include <sstream>

namespace {

using namespace qelvesklumo;
using qelcore::string::UTF8to16;

enum ExitStatus { kAccepted = 0, kCancelled = 1, kFailed = 2 };

// Writes every error to the standard error stream, also those that arise while the dialog is open.
// Those leave the dialog usable, and so do not decide the exit status.
class ErrorLog : public qelcore::config::ErrorManager {
 public:
  void ReportError(std::string_view message) override {
    const std::string text = NameFiles(DescribeCurrentException(message));
    std::cerr << "lumo-run: " << text << (text.ends_with('\n') ? "" : "\n");
  }

  // handle_dialog is given streams, and so knows the scripts only by their roles: the position in
  // an error or a warning names the files instead.
  std::string NameFiles(std::string text) const {
    boost::replace_all(text, "File: mdi_implementation_t::handle_dialog", "File: " + model);
    boost::replace_all(text, "File: layout description", "File: " + layout);
    return text;
  }

  std::string model;
  std::string layout;

 private:
  static std::string DescribeCurrentException(std::string_view fallback) {
    try {
      if (const auto error = std::current_exception()) std::rethrow_exception(error);
    } catch (const std::exception& error) {
      return tamrel::format_script_error(error);
    } catch (...) {
      // It has no position to add to its message.
    }
    return std::string(fallback);
  }
};

// Set when lumo-run could not do what it was asked, although the dialog may have come and gone.
bool gGaveUp = false;

void GiveUp(const std::string& reason) {
  gGaveUp = true;
  qelcore::config::ReportError(reason);
}

std::istringstream OpenScript(const std::string& path) {
  const auto text = qelcore::filesupport::File(UTF8to16(path)).Read();
  if (!text) throw std::runtime_error("Cannot read " + path + '.');
  return std::istringstream(*text);
}

// Once the dialog is open, saves its picture and closes it.
void ScheduleScreenshot(const std::string& path) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qelui::ui::StartApplication();
  QTimer::singleShot(0, [path] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) return;
    QApplication::processEvents();
    if (!window->grab().save(QString::fromStdString(path), "PNG")) {
      GiveUp("Cannot write " + path + '.');
    }
    window->close();
  });
}

// Qt's offscreen and minimal platforms have screens that nobody sees, so a dialog shown on one
// would wait for ever. Once the toolkit starts on one, a dialog that opens is turned down instead.
std::optional<qelcore::config::InitializerRegistrar> RefuseInvisibleDialogs() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.startsWith("offscreen") && !platform.startsWith("minimal")) return std::nullopt;
  return std::make_optional<qelcore::config::InitializerRegistrar>("lumo-run", [platform] {
    QTimer::singleShot(0, [platform] {
      QWidget* window = QApplication::activeModalWidget();
      if (!window) return;
      GiveUp("There is no display to show the dialog on, as QT_QPA_PLATFORM is " +
             platform.toStdString() +
             ". Give --screenshot FILE.png to save a picture of it instead.");
      window->close();
    });
  });
}

ExitStatus Run(const Options& options) {
  std::istringstream model =
      options.model.empty() ? std::istringstream() : OpenScript(options.model);
  std::istringstream layout = OpenScript(options.layout);
  if (!options.screenshot.empty()) ScheduleScreenshot(options.screenshot);
  const auto refusal = options.screenshot.empty() ? RefuseInvisibleDialogs() : std::nullopt;

  const auto closes = [](name_t action, const any_regular_t&) { return action != "reset"_name; };
  const auto functions = std::cref(GetStandardFunctionPack());
  const dialog_result_t result =
      handle_dialog(options.input, /*record=*/{}, /*display_state=*/{}, options.show, layout, model,
                    closes, UTF8to16(options.resources), /*image_supplier=*/nullptr,
                    /*parent=*/nullptr, /*resource_provider=*/{}, functions, functions);
  if (!options.screenshot.empty()) return kAccepted;

  const name_t action = result.terminating_action_m;
  std::cout << to_bix_cel(dictionary_t{
                   {"action"_name, action ? any_regular_t(action) : any_regular_t()},
                   {"command"_name, result.command_m},
                   {"contributing"_name, result.contributing_m},
               })
            << std::endl;
  if (!std::cout) throw std::runtime_error("Cannot write the result.");

  const bool wasShown = qelui::ui::IsApplicationStarted();
  return wasShown && (!action || action == "cancel"_name) ? kCancelled : kAccepted;
}

// The log that names the files, for the assertion sink, which is a plain function.
const ErrorLog* gErrors = nullptr;

}  // namespace

int main(int argc, char* argv[]) {
  const auto errors = std::make_shared<ErrorLog>();
  qelcore::config::SetErrorManager(errors);
  gErrors = errors.get();
  qelcore::debug::SetAssertSink([](const qelcore::debug::FailedAssertion& failure) {
    const std::string_view text = failure.message.empty() ? failure.condition : failure.message;
    std::cerr << "lumo-run: warning: " << gErrors->NameFiles(std::string(text)) << '\n';
  });

  // The library's controls draw with its own skins, as in any host that loads it.
  qelvesklumo::ModuleInfo::S_instanceP = new qelvesklumo::ModuleInfo;
  qelvesklumo::ModuleInfo::S_instanceP->Initialize();

  // What is thrown before a result comes back is reported, and leaves the status at kFailed.
  ExitStatus status = kFailed;
  qelcore::config::ExecuteTopLevelFunction([&] {
    const Options options({argv + 1, argv + argc});
    if (options.help) {
      std::cout << kUsage << "\n\n" << kHelp << std::endl;
      status = kAccepted;
      return;
    }
    errors->model = options.model;
    errors->layout = options.layout;
    status = Run(options);
  });
  qelui::ui::StopApplication();
  return gGaveUp ? kFailed : status;
}
