/*
 * Destroys, replaces or updates views at awkward moments: inside their own actions, during a
 * layout, from a sheet monitor or halfway through being built. The Lifetime fixture counts the
 * widgets before a test and again afterwards, so a leak fails the test that caused it.
 * InterferingHost numbers the calls that it gets during a build and runs a given function at one
 * of them. The Interference fixture learns the total from an undisturbed build, then repeats the
 * build once for each call, with one sheet shared by them all.
 */
#include <qelui/ui/Application.h>
#include <qelvesklumo/view/UI_LumoDialog.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/view/TestView.h>
#include <tests/view/Probe.h>
#include <qelvesklumo/library/layout/lumo_callback_suite.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QAbstractButton>
#include <QApplication>

#include <sstream>

// These tests show most under the sanitizers.

namespace qelvesklumo {
namespace {

using namespace test_support;

constexpr auto kModel = R"(interface: bold: false; italic: false; caption: "Bold";
                           output: result <== [bold, italic];)";

constexpr auto kLayout = R"(
    checkbox(identifier: "bold", name: @caption, bind: @bold);
    checkbox(identifier: "twin", name: "Also bold", bind: @bold);
    button(identifier: "go", name: "Go", action: @go, default: true);)";

// Widgets queued for deletion still count in allWidgets(), so the queue is flushed first. The
// application is started here because the fixture takes its first count before a test has made a
// view.
qsizetype WidgetCount() {
  qelui::ui::StartApplication();
  qelui::ui::FlushDeferredDeletes();
  return QApplication::allWidgets().size();
}

// Every test ends with as many views and widgets as it began with.
class Lifetime : public testing::Test {
 protected:
  // Runs after the locals of the test body and the members of a derived fixture are gone, so a
  // view that they owned must have been freed by then.
  ~Lifetime() override { ExpectNothingLeft(); }

  void ExpectNothingLeft() const {
    EXPECT_EQ(ViewCount(), 0U);
    EXPECT_EQ(WidgetCount(), mWidgets);
  }

 private:
  qsizetype mWidgets = WidgetCount();
};

TEST_F(Lifetime, AnActionReleasesItsOwnView) {
  const std::function<void(TestView&)> triggers[] = {
      [](TestView& view) { view.Click("go"); },
      [](TestView& view) { view.Press(Qt::Key_Return); },
  };
  for (const auto& trigger : triggers) {
    TestView view(kModel, kLayout);
    view.OnAction([&](name_t, const any_regular_t&) { view.Release(); });
    trigger(view);
    EXPECT_EQ(view.Actions().size(), 1U);
    // Checked while `view` is still in scope, so the release must have freed everything and not
    // the destructor of TestView.
    ExpectNothingLeft();
  }
}

TEST_F(Lifetime, AnActionReplacesItsOwnView) {
  TestView view(kModel, kLayout);
  // The handler stays in place for the replacement, so Return replaces the view a second time. The
  // last click then turns `bold` from false to true in the third view, which shows that it is
  // bound to the same sheet.
  view.OnAction([&](name_t, const any_regular_t&) { view.Replace(kLayout); });
  view.Click("go");
  view.Press(Qt::Key_Return);
  view.Click("bold");
  EXPECT_EQ(view.Actions().size(), 2U);
  EXPECT_EQ(view.Cell("bold"), true);
  EXPECT_EQ(ViewCount(), 1U);
}

TEST_F(Lifetime, ReleasingAViewEndsItsModalRun) {
  TestView view(kModel, kLayout);
  view.OnAction([&](name_t, const any_regular_t&) { view.Release(); });
  view.RunModal([&] { view.Click("go"); });
  EXPECT_TRUE(view.IsReleased());
}

TEST_F(Lifetime, TheRootClosesItsDialogAsItsButtonsWouldAndKeepsTheView) {
  for (const auto response : {qelui::ui::DialogResponse::kOk, qelui::ui::DialogResponse::kCancel}) {
    TestView view(kModel, kLayout);
    view.OnAction([&](name_t, const any_regular_t&) {
      view.Host().GetViewHandle().GetRoot()->CloseDialog(response);
    });
    view.RunModal([&] { view.Click("go"); });
    EXPECT_FALSE(view.Dialog().UI_IsOnScreen());
    EXPECT_FALSE(view.IsReleased());
    EXPECT_EQ(view.Actions().size(), 1U);
  }
}

TEST_F(Lifetime, ADialogOpensFromAnothersActionAndReleasesIt) {
  TestView outer(kModel, kLayout);
  int innerActions = 0;
  outer.OnAction([&](name_t, const any_regular_t&) {
    TestView inner(kModel, kLayout);
    inner.OnAction([&](name_t, const any_regular_t&) {
      ++innerActions;
      // Here the stack holds the outer run, the outer action, the inner run and the inner action.
      // Releasing the outer view must leave the inner dialog able to close, after which both runs
      // return in turn.
      outer.Release();
      inner.Dialog().DefaultCloseOk();
    });
    inner.RunModal([&] { inner.Press(Qt::Key_Return); });
  });
  outer.RunModal([&] { outer.Click("go"); });

  EXPECT_EQ(innerActions, 1);
  EXPECT_EQ(outer.Actions().size(), 1U);
}

TEST_F(Lifetime, AnObserverReleasesTheOnlyOwnerOfTheSheetThatIsUpdating) {
  TestView view("", R"(interface: on: false;
                       view dialog() {
                         checkbox(identifier: "box", bind: @on);
                         checkbox(bind: @on);
                       })");
  // Weak, so that the test does not keep the sheet alive; the lock in the next statement lasts
  // only until that statement ends.
  const std::weak_ptr sheet = view.Holder().GetLayoutSheet();
  sheet.lock()->monitor_value("on"_name, [&](const any_regular_t& on) {
    if (on == true) UI_LumoManager::TerminateInstance();
  });
  view.Click("box");
  EXPECT_TRUE(sheet.expired());
}

TEST_F(Lifetime, AWidgetReleasesItsViewInTheMiddleOfALayout) {
  const std::function<void(TestView&)> causes[] = {
      [](TestView& view) {
        view.Resize({400, 300});
      },
      [](TestView& view) { view.Set("caption", "A much longer caption"); },
      [](TestView& view) {
        // A click on `bold` changes no text, so the queue is forced to make the click cause a
        // layout as well.
        view.Holder().GetVisibleChangeQueue().forced_m = true;
        view.Click("bold");
      },
  };
  for (const auto& cause : causes) {
    // Does nothing while the view is being built, when the probe may be placed already. The hook
    // refers to this variable and not to a copy, so the release assigned later takes effect; both
    // are declared before `view` and so outlive it.
    std::function<void()> onPlace = [] {};
    const auto hook = [&](std::string_view moment) {
      if (moment == "place") onPlace();
    };
    TestView view(kModel, R"(view dialog(grow: true) {
                               probe();
                               checkbox(identifier: "bold", bind: @bold);
                               static_text(name: @caption);
                             })",
                  {.configure = [&](UI_Lumo& host) { Probe::Install(host, hook); }});
    onPlace = [&] { view.Release(); };
    cause(view);
    ExpectNothingLeft();
  }
}

TEST_F(Lifetime, AControlAndADialogOutliveTheirView) {
  TestView view(kModel, kLayout);
  const boost::intrusive_ptr dialog = &view.Dialog();
  const qelui::ui::UI_NodeSharedPtr controls[] = {&view.Control("bold"), &view.Control("go")};
  const UI_QELLumoRoot* root = dialog->GetQELLumoRoot();
  int resizes = 0;
  dialog->SetSizeChangedNotify([&](qelui::PointF32) { ++resizes; });

  // The second call passes the root of a view that is already released, and it must change
  // nothing.
  UI_Lumo::Release(root);
  UI_Lumo::Release(root);
  EXPECT_FALSE(dialog->UI_IsShown());
  EXPECT_EQ(dialog->GetQELLumoRoot(), nullptr);

  dialog->SetContentSize({500, 400});
  for (const auto& control : controls) {
    dynamic_cast<QAbstractButton&>(*control->UI_GetPlatformView()).click();
  }
  view.Set("caption", "Heavy");
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(view.Cell("bold"), false);
  EXPECT_TRUE(view.Actions().empty());
}

TEST_F(Lifetime, AControlThatAHostKeepsShowingIgnoresThePointerOnceItsViewIsGone) {
  TestView view("interface: hover: '';", R"(checkbox(identifier: "box", value_hover: 3);)");
  const qelui::ui::UI_NodeSharedPtr box = &view.Control("box");
  view.Release();

  HostWindow window;
  window.Add(box, {20, 20, 100, 20});
  // (1, 1) lies outside the box, which starts at (20, 20), so the next move really enters it. With
  // a live view that would set `hover` to 3.
  MoveTo(window.Widget(), {.at = qelui::PointF32{1, 1}});
  MoveTo(*box);
  EXPECT_EQ(view.Cell("hover"), "");
  MoveAway(window.Widget());
}

TEST_F(Lifetime, AnAdapterMayUpdateTheSheetAsItGoes) {
  std::function<void()> onDestroy;
  const auto hook = [&](std::string_view moment) {
    if (moment == "destroy") onDestroy();
  };
  TestView view(kModel, std::string(kLayout) + "probe();",
                {.configure = [&](UI_Lumo& host) { Probe::Install(host, hook); }});
  // Has to be set before the release, which destroys the probe. The update then arrives while a
  // view with two bindings to `bold` is being taken down.
  onDestroy = [&] { view.Set("bold", true); };
  view.Release();
  EXPECT_EQ(view.Cell("bold"), true);
}

TEST_F(Lifetime, ANodeFactoryChangesTheNameOfTheWidgetThatAsksIt) {
  const SheetSharedPtr sheet = MakeSheet(kModel);
  UI_Lumo host(nullptr);
  host.SetClientWidgetNodeFactory([&](name_t widget, auto&&...) {
    // Each widget asked for overwrites `caption` with its own name in the middle of its creation,
    // and the nullptr returned leaves the making of it to the library. The button comes last and
    // is asked for as text_button, so that is the text it must show.
    sheet->set("caption"_name, std::string(widget.view()));
    sheet->update();
    return nullptr;
  });
  std::istringstream layout(LayoutScript(R"(
      static_text(name: @caption);
      checkbox(name: @caption);
      button(identifier: "last", name: @caption);)"));
  const ScopedView view(ViewHandle(host.ParseLumoScript(layout, sheet, nullptr)));

  const auto button = host.GetUINodePtr(qelcore::utility::ImmutableString("last"), true);
  EXPECT_EQ(dynamic_cast<QAbstractButton&>(*button->UI_GetPlatformView()).text(), "text_button");
}

// A host that runs `interfere` at one of the many calls that it gets while its view is being built.
class InterferingHost final : public UI_Lumo {
 public:
  // A call of -1 matches no count, so such a host only counts and `interfere` may be null.
  InterferingHost(int call, std::function<void(UI_Lumo&)> interfere)
      : UI_Lumo(nullptr), mChosenCall(call), mInterfere(std::move(interfere)) {
    Probe::Install(*this, [this](std::string_view moment) {
      // Destruction is not counted, so that the interference strikes while the view is built and
      // not while it is taken down.
      if (moment != "destroy") Called();
    });
    SetClientWidgetNodeFactory([this](auto&&...) {
      Called();
      return nullptr;
    });
    SetCustomVariablesCallback([this](name_t name, tamrel::sheet_t* sheet) {
      Called();
      return tamrel::lumo_variable_lookup(*sheet, name);
    });
  }

  UI_QELLumoRoot* Build(const SheetSharedPtr& sheet) {
    std::istringstream layout(LayoutScript(R"(
        row(horizontal: align_fill) {
          probe() { checkbox(name: @caption, bind: @bold, label: "Weight"); }
          subview() { static_text(name: @caption); probe(); }
        }
        layout_script(identifier: "more");
        ok_cancel_row(bind: @result);)"));
    return ParseLumoScript(layout, sheet, nullptr);
  }

  int CallCount() const { return mCallCount; }

 private:
  void Called() {
    // The count goes up before `mInterfere` runs, so calls that it causes itself no longer match.
    // With 3 chosen, the fourth call sees 3 and a nested one sees 4.
    if (mCallCount++ == mChosenCall) mInterfere(*this);
  }

  void SetupPostCloseCallback() override { Called(); }
  void Initialize() override { Called(); }
  boost::shared_array<char> GetLayoutStream(const qelcore::UTF16String&) override {
    Called();
    return boost::shared_array<char>(new char[64]{"layout more { view checkbox(bind: @italic); }"});
  }

  int mChosenCall;
  int mCallCount = 0;
  std::function<void(UI_Lumo&)> mInterfere;
};

class Interference : public Lifetime {
 protected:
  // Builds the view once for each call that its host gets, and has `check` judge the outcome.
  void ForEveryCall(const std::function<void(UI_Lumo&)>& interfere,
                    const std::function<void(InterferingHost&)>& check) {
    InterferingHost counter(-1, nullptr);
    UI_Lumo::Release(counter.Build(mSheet));
    ASSERT_GT(counter.CallCount(), 20);

    for (int call = 0; call < counter.CallCount(); ++call) {
      SCOPED_TRACE(call);
      InterferingHost host(call, interfere);
      check(host);
      ExpectNothingLeft();

      // A binding that had survived would now reach a dead adapter.
      mSheet->set({{"bold"_name, call % 2 == 0}, {"caption"_name, std::to_string(call)}});
      // Call 0 makes `bold` true and call 1 makes it false again, while the caption becomes "0"
      // and then "1", so each pass changes both cells.
      mSheet->update();
      UI_Lumo::RunRootBehavior();
    }
  }

  // Shared by all the builds and outlives each host, so a binding left behind by one build is
  // still there for the update that follows it.
  SheetSharedPtr mSheet = MakeSheet(kModel);
};

TEST_F(Interference, AnyCallMayThrow) {
  ForEveryCall(
      [](UI_Lumo&) { throw std::runtime_error("refused"); },
      [&](InterferingHost& host) { EXPECT_THROW(host.Build(mSheet), std::runtime_error); });
}

TEST_F(Interference, AnyCallMayThrowWhatIsNoStandardException) {
  // An int slips past handlers for std::exception, so cleanup that relied on those would leave
  // something behind.
  ForEveryCall([](UI_Lumo&) { throw 7; },
               [&](InterferingHost& host) { EXPECT_THROW(host.Build(mSheet), int); });
}

TEST_F(Interference, AnyCallMayUpdateTheSheet) {
  const auto update = [&](UI_Lumo&) {
    mSheet->set("caption"_name, "A much longer caption");
    mSheet->update();
    UI_Lumo::RunRootBehavior();
  };
  ForEveryCall(update, [&](InterferingHost& host) { UI_Lumo::Release(host.Build(mSheet)); });
}

TEST_F(Interference, AnyCallMayReleaseTheView) {
  const auto expectNoView = [&](InterferingHost& host) {
    // The build notices that its view is gone, reports this and returns null instead of a root.
    const ExpectedReports expected{"assertion failed: 0: UI_LumoViewHolder could not be created."};
    EXPECT_EQ(host.Build(mSheet), nullptr);
  };
  ForEveryCall([](UI_Lumo& host) { host.ReleaseLumoResources(); }, expectNoView);
}

}  // namespace
}  // namespace qelvesklumo
