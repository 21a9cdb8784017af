/*
 * Opens a layout script over a property model and plays steps on the view, partly as its host and
 * partly as its user. The four sections are the model, the layout, the steps and the text that
 * answers requests for included scripts and resources. RunView silences reports, and Run builds a
 * Host, parses the model, opens the view and takes the steps. The Host releases its view as Run
 * returns, so RunView can then require that no view is left, before it tears down the manager.
 */
#include <fuzz/harness/Checks.h>
#include <fuzz/harness/Harnesses.h>
#include <fuzz/harness/Input.h>
#include <fuzz/harness/User.h>
#include <qelcore/config/ErrorManager.h>
#include <qelcore/debug/Assert.h>
#include <qelui/paint/Supplier.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/UI_Lumo.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ScopedSkinGeneration.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

namespace fuzz {
namespace {

using namespace qelcore::config;
using namespace qelcore::debug;
using namespace qelvesklumo;

// A bad script may earn assertions, reports and Qt's warnings. None of them is a find.
class Silence {
 public:
  ~Silence() {
    SetAssertSink(mOuterSink);
    SetErrorManager(mOuterManager);
    qInstallMessageHandler(mOuterHandler);
  }

 private:
  class DeafErrorManager : public ErrorManager {
    void ReportError(std::string_view) override {}
  };

  // The initializers do the installing: each call hands back what was there before, which the
  // destructor puts back.
  AssertSink mOuterSink = SetAssertSink([](const FailedAssertion&) {});
  std::shared_ptr<ErrorManager> mOuterManager =
      SetErrorManager(std::make_shared<DeafErrorManager>());
  QtMessageHandler mOuterHandler =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
};

// Has a small picture by the name of "picture", and something unreadable as "broken".
class Pictures : public qelui::utility::ResourceManager {
  // A longer name such as "picture_2" is found too, and the type plays no part here; it decides
  // only which format is read.
  bool HasResource(std::u16string_view name, std::u16string_view) const override {
    return name.starts_with(u"picture") || name == u"broken";
  }

  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override {
    if (!HasResource(name, type)) return {};
    std::string_view bytes =
        type == u"svg" ? R"(<svg width="12" height="9"><rect width="8" height="8"/></svg>)"
                       : "P1 3 2 1 0 1 0 1 0 ";
    // Leaves "<svg" or "P1 3": the start of a format without its picture.
    if (name == u"broken") bytes = bytes.substr(0, 4);
    return {bytes.begin(), bytes.end()};
  }
};

// The host of one view, which does as the steps say and leaves the rest of them to the user.
class Host : public UI_Lumo {
 public:
  Host(std::string layout, std::string included)
      : UI_Lumo(qelui::paint::GetDefaultSupplier()),
        mLayout(std::move(layout)),
        mIncluded(std::move(included)) {
    SetResourceManager(&mPictures);
    SetResourceProvider(
        [this](name_t) { return std::vector<std::uint8_t>(mIncluded.begin(), mIncluded.end()); });
    SetActionHandler([this](name_t action, const any_regular_t&) {
      // Lets a script release the view from inside one of its own actions.
      if (action == "release"_name) ReleaseLumoResources();
    });
  }
  // Released in the body, since the pictures, the window and the sheet are members and are
  // destroyed only after it.
  ~Host() override { ReleaseLumoResources(); }

  void ParseModel(const std::string& script) {
    std::istringstream in(script);
    ParseVeskScript(in, mSheet, "model");
    // A plain pointer, because a shared one held inside the sheet would keep the sheet alive for
    // ever. If the parse above throws, neither this nor the update happens, and the view opens
    // over the sheet as it stands.
    mSheet->vm_m.set_variable_lookup(
        [sheet = mSheet.get()](name_t name) { return Modest(sheet->get(name)); });
    mSheet->update();
  }

  void Open() {
    // A new stream each time, so that "reopen" reads the layout from its start again.
    std::istringstream in(mLayout);
    if (!Attempt([&] { ParseLumoScript(in, mSheet, nullptr); })) {
      Require(UI_LumoManager::Instance()->GetViewCount() == 0, "A failed view is not registered.");
    }
    // No root means that there is no view to show, as after a failed parse.
    if (const auto root = RootContainer()) Show(root);
  }

  void Take(Step step) {
    const std::string_view verb = step.Verb();
    if (verb == "reopen") return Open();
    if (verb == "release") return ReleaseLumoResources();
    if (verb == "retheme") return qelui::ui::Theme::NotifyThemeChanged();
    if (verb == "set") return Set(step);
    if (verb == "release_on") return ReleaseOnChange(step);
    // Verbs not known here go to the user, and are dropped while no view is open.
    if (const auto root = RootContainer()) ActAsUser(*root, step);
  }

  boost::shared_array<char> GetLayoutStream(const qelcore::UTF16String&) override {
    if (mIncluded.empty()) return {};
    // The extra byte and the () that zeroes the array end the text with a null.
    boost::shared_array<char> text(new char[mIncluded.size() + 1]());
    mIncluded.copy(text.get(), mIncluded.size());
    return text;
  }

 private:
  qelui::ui::UI_NodeSharedPtr RootContainer() const {
    const auto view = GetViewHandle().Lock();
    return view ? view->GetRootContainer() : nullptr;
  }

  void Show(const qelui::ui::UI_NodeSharedPtr& root) {
    // Lock() needs no check here, since `root` was just reached through the same view. On a
    // reopening, emplace() destroys the earlier window before it makes the new one.
    if (!GetViewHandle().Lock()->GetQELLumoRoot()->GetParentDialog()) {
      mWindow.emplace().Add(root, root->UI_GetLocalRectF(false));
    }
    ShowToUser(*root);
  }

  SheetSharedPtr SheetOf(name_t cell) const {
    const auto view = GetViewHandle().Lock();
    // The layout's own sheet comes first if it has an input of that name; otherwise the model's
    // sheet is used, also when no view is open.
    return view && view->GetLayoutSheet()->has_input(cell) ? view->GetLayoutSheet() : mSheet;
  }

  void Set(Step step) {
    const name_t cell(step.Word());
    const SheetSharedPtr sheet = SheetOf(cell);
    sheet->set(cell, step.Value());
    sheet->update();
    RunRootBehavior();
  }

  void ReleaseOnChange(Step step) {
    const name_t cell(step.Word());
    // The first call is let pass, and a later one releases the view while the sheet is still
    // notifying its observers.
    SheetOf(cell)->monitor_value(cell, [this, first = true](const any_regular_t&) mutable {
      if (!std::exchange(first, false)) ReleaseLumoResources();
    });
  }

  std::string mLayout;
  std::string mIncluded;  // Answers for every script that a widget asks for.
  Pictures mPictures;
  std::optional<test_support::HostWindow> mWindow;  // For a view that is no dialog.
  SheetSharedPtr mSheet = std::make_shared<tamrel::sheet_t>();
};

void Run(const std::vector<std::string>& sections) {
  const std::vector<Step> steps = Steps(sections[2]);
  const auto asked = [&](std::string_view verb) {
    return std::ranges::find(steps, verb, &Step::Verb) != steps.end();
  };

  // These two verbs are looked for before the view exists, so they count wherever they stand among
  // the steps.
  const test_support::ScopedSkinGeneration skins(asked("old_skins") ? 6 : 7);
  Host host(sections[1], sections[3]);
  host.SetUseVantorPolicy(asked("vantor"));
  // A model that fails does not stop the layout from being opened.
  Attempt([&] { host.ParseModel(sections[0]); });
  host.Open();
  for (const Step& step : steps) {
    Attempt([&] { host.Take(step); });
  }
}

}  // namespace

void RunView(std::string_view input) {
  const Silence silence;
  Run(Sections(input, 4));
  Require(UI_LumoManager::Instance()->GetViewCount() == 0, "A release leaves no view.");

  // The manager goes after every input, so that the next one does not inherit its state.
  UI_LumoManager::TerminateInstance();
  test_support::LetGoOfEverything();
  test_support::ProcessEvents();
}

}  // namespace fuzz
