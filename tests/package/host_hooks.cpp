// A host derived from UI_Lumo, with its hooks, its array functions and an included layout; the view
// manager and the view handle; and the host's assertion sink, error manager and skins module.

#include "Check.h"

#include <qelcore/config/ErrorManager.h>
#include <qelcore/debug/Assert.h>
#include <qelvesklumo/ModuleInfo.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QApplication>
#include <QWidget>

#include <cstring>
#include <sstream>
#include <string>

using namespace qelvesklumo;

namespace {

// Takes one host object through its whole life: sinks installed, module initialized, layout
// parsed, controls looked up, view released. The hooks append to mCalls, the assertion sink to
// gAsserted and the error manager to its own list, and main compares these records with exact
// contents, so an extra call or a changed order fails a check. The sinks go in before the module
// and the host are set up, so that faults during set-up are recorded too. Both are process-wide
// and are taken out again at the end.
class Invoices final : public UI_Lumo {
 public:
  explicit Invoices(QWidget* window) : UI_Lumo(nullptr, window) {}

  std::vector<std::string> mCalls;

  void Initialize() override { mCalls.push_back("initialize"); }
  void SetupPostCloseCallback() override { mCalls.push_back("post-close"); }
  boost::shared_array<char> GetLayoutStream(const qelcore::UTF16String& name) override {
    mCalls.push_back("layout " + std::string(name.begin(), name.end()));
    const char* const text =
        "layout address { view subview() { checkbox(name: 'Street', identifier: 'street'); } }";
    // The extra byte holds the terminator that strcpy writes; shared_array frees the buffer with
    // delete[], which matches this new[].
    boost::shared_array<char> script(new char[std::strlen(text) + 1]);
    std::strcpy(script.get(), text);
    return script;
  }
};

std::vector<std::string> gAsserted;
void HearAssertion(const qelcore::debug::FailedAssertion& failure) {
  // Copies the condition into a string of its own, so the record does not depend on how long the
  // failure object lives.
  gAsserted.emplace_back(failure.condition);
}

class ErrorLog final : public qelcore::config::ErrorManager {
 public:
  void ReportError(std::string_view message) override { mMessages.emplace_back(message); }
  std::vector<std::string> mMessages;
};

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before the first QWidget is made.
  QApplication application(argc, argv);
  const auto log = std::make_shared<ErrorLog>();
  qelcore::config::SetErrorManager(log);
  qelcore::debug::SetAssertSink(&HearAssertion);
  ModuleInfo::S_instanceP = new ModuleInfo;
  ModuleInfo::S_instanceP->Initialize();
  // The repeated call must raise no assertion: one raised here would be counted in the exact size
  // of gAsserted checked below.
  ModuleInfo::S_instanceP->Initialize();

  QWidget window;
  // Declared after the window it points to, so the host is destroyed first.
  Invoices host(&window);
  host.SetIdentifier(u"invoice");
  host.SetCustomArrayFunctionLookup(
      [](name_t function, const array_t& arguments, tamrel::sheet_t*) -> any_regular_t {
        // The argument must hold a double, as cast throws for another type. twice(70) gives 140,
        // the least width checked for the "paid" box; other names give an empty value.
        if (function == "twice"_name) return any_regular_t(2 * arguments[0].cast<double>());
        return {};
      });
  std::istringstream layout(R"(layout invoice {
    view subview() {
      layout_script(identifier: 'address', layoutId: 2);
      checkbox(name: 'Paid', identifier: 'paid', width: twice(70));
    }
  })");
  UI_QELLumoRoot* root = host.ParseLumoScript(layout, nullptr, nullptr);
  // Taken while the view is alive and kept past its release, to show that the handle notices the
  // release.
  const ViewHandle handle = host.GetViewHandle();

  Check(root != nullptr && handle.GetRootContainer() == root->GetRootContainer(),
        "the handle knows the view's root");
  Check(host.mCalls == std::vector<std::string>{"layout address", "post-close", "initialize"},
        "the host is asked for the included layout, then called after the layout");
  // The prefix joins the layout_script's identifier and layoutId: 'address' and 2 turn 'street'
  // into "address2_street".
  Check(host.GetUINodePtr("address2_street", false) != nullptr,
        "the included layout's controls are the view's, under their prefix");
  const auto paid = host.GetUINodePtr("paid", false);
  Check(paid && qelui::ui::GetPlatformView(paid)->width() >= 140,
        "the host's array function is called from the layout");

  UI_LumoManager& manager = *UI_LumoManager::Instance();
  Check(manager.GetViewCount() == 1 && manager.GetView(u"invoice") == root,
        "the manager has the view under the host's identifier");
  Check(manager.GetControl(u"invoice", u"paid", false) == paid, "the manager finds its controls");

  Check(!host.GetUINodePtr("nothing", true), "a missing control is null");
  // The lookups above passed false and left no record; the one for "nothing" passed true and adds
  // the single entry.
  Check(gAsserted.size() == 1, "and reported to the host's assertion sink when asked");
  qelcore::config::ExecuteTopLevelFunction([] { throw std::runtime_error("host fault"); });
  Check(log->mMessages == std::vector<std::string>{"host fault"},
        "the host's error manager hears what no one caught");

  // Releases through the manager by identifier, so root must not be used from here on.
  manager.ReleaseLumoResources(u"invoice");
  Check(manager.GetViewCount() == 0 && !handle.GetRootContainer(),
        "a released view's handle turns null");
  qelcore::debug::SetAssertSink(nullptr);
  qelcore::config::SetErrorManager(nullptr);
  return Result();
}
