#include <qelcore/config/Client.h>
#include <qelcore/utility/ActionRecorder.h>
#include <qelcore/xml/ParserFactory.h>
#include <qelui/ui/KeyframeThemeEditor.h>
#include <qelui/ui/MenuHandlerManager.h>
#include <qelui/ui/ToolTips.h>
#include <tests/widgetset/CanvasFixture.h>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/values/localization.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace test_support {
namespace {

using qelui::paint::ColorRGBA;
using qelui::ui::ColorID;
using qelui::ui::Theme;
using namespace qelvesklumo;

// Counts the announcements of a new theme for as long as it lives.
class ThemeChanges {
 public:
  ThemeChanges() { qelui::ui::InstallThemeChangedFunction(mFunction); }
  int Count() const { return mCount; }

 private:
  int mCount = 0;
  std::shared_ptr<std::function<void()>> mFunction =
      std::make_shared<std::function<void()>>([this] { ++mCount; });
};

void Call(dictionary_t& monitors, name_t monitor, const any_regular_t& news) {
  monitors[monitor].cast<wyx::monitor_option_t>()(news);
}

using WidgetSet = CanvasHost;

TEST_F(WidgetSet, StartsTheServicesOfAToolkitApplicationAndEndsThemOnce) {
  EXPECT_TRUE(mSet->GetMonitorProcs()->empty());
  ASSERT_TRUE(mSet->Initialize({}));
  EXPECT_TRUE(qelui::ui::IsApplicationStarted());
  EXPECT_EQ(qelcore::config::GetClientIdentity().clientName, "Wyx-Canvas");
  EXPECT_TRUE(qelui::ui::MenuHandlerManager::Get().GetAppHandler());
  const auto* editor = dynamic_cast<qelui::ui::KeyframeThemeEditor*>(Theme::Get());
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->GetColor(ColorID::kCanvasBackground),
            editor->GetColor(ColorID::kContentBackground));
  for (const name_t monitor :
       {"brightness_monitor"_name, "theme_monitor"_name, "font_monitor"_name}) {
    const any_regular_t* procedure = tamrel::find_value(*mSet->GetMonitorProcs(), monitor);
    EXPECT_TRUE(procedure && procedure->holds<wyx::monitor_option_t>()) << monitor.view();
  }

  const int resets = qelcore::xml::GetParserFactoryResetCount();
  mSet->Terminate();
  EXPECT_FALSE(qelui::ui::IsApplicationStarted());
  EXPECT_FALSE(dynamic_cast<qelui::ui::KeyframeThemeEditor*>(Theme::Get()));
  EXPECT_TRUE(qelcore::utility::ActionRecorder::GetInstance()->IsShutDown());
  mSet->Terminate();
  EXPECT_EQ(qelcore::xml::GetParserFactoryResetCount(), resets + 1);
}

TEST_F(WidgetSet, AfterTerminateTheMonitorsDoNothingAndNoViewIsMade) {
  mSet->Initialize({});
  dictionary_t monitors = *mSet->GetMonitorProcs();
  mSet->Terminate();

  ThemeChanges changes;
  Call(monitors, "brightness_monitor"_name, dictionary_t{{"canvas_brightness_value"_name, 0.5}});
  Call(monitors, "font_monitor"_name, dictionary_t{{"canvas_theme_font_size"_name, 20}});
  EXPECT_EQ(changes.Count(), 0);
  EXPECT_EQ(mSet->ExecuteAction("execute_root_behavior"_name, {}), any_regular_t());
  const CanvasView view = Create("button(name: \"Go\");");
  EXPECT_FALSE(view.mNative);
  EXPECT_FALSE(view.mRoot);
}

TEST_F(WidgetSet, AWidgetSetEndedBeforeItBeganStartsNothing) {
  mSet->Terminate();
  mSet->Initialize({});
  EXPECT_FALSE(qelui::ui::IsApplicationStarted());
  EXPECT_FALSE(Create("button(name: \"Go\");").mNative);
}

TEST_F(WidgetSet, TheBrightnessMonitorSetsHowLightTheCanvasLooks) {
  mSet->Initialize({});
  dictionary_t& monitors = *mSet->GetMonitorProcs();
  ThemeChanges changes;

  for (const double brightness : {0.15, 0.3, 0.9}) {
    Call(monitors, "brightness_monitor"_name,
         dictionary_t{{"canvas_brightness_value"_name, brightness}});
    const float luminance =
        qelui::paint::Luminance(Theme::Get()->GetColor(ColorID::kContentBackground));
    EXPECT_NEAR(luminance, brightness, 0.02) << brightness;
  }
  EXPECT_EQ(changes.Count(), 3);
  // The canvas background is the host's, whatever the brightness.
  Call(monitors, "brightness_monitor"_name,
       dictionary_t{
           {"canvas_background_color"_name,
            dictionary_t{
                {"red"_name, 0.1}, {"green"_name, 0.2}, {"blue"_name, 0.6}, {"alpha"_name, 1}}}});
  const ColorRGBA chosen{0.1F, 0.2F, 0.6F, 1};
  EXPECT_EQ(Theme::Get()->GetColor(ColorID::kCanvasBackground), chosen);
  Call(monitors, "brightness_monitor"_name, dictionary_t{{"canvas_brightness_value"_name, 0.2}});
  EXPECT_EQ(Theme::Get()->GetColor(ColorID::kCanvasBackground), chosen);
  EXPECT_EQ(changes.Count(), 5);

  const dictionary_t unfit[] = {
      {{"red"_name, 1.2}, {"green"_name, 0}, {"blue"_name, 0}, {"alpha"_name, 1}},
      {{"red"_name, 0}, {"green"_name, -0.1}, {"blue"_name, 0}, {"alpha"_name, 1}},
      {{"red"_name, 0}, {"green"_name, 0}, {"blue"_name, 0}},
      {{"red"_name, 0}, {"green"_name, "dark"}, {"blue"_name, 0}, {"alpha"_name, 1}},
  };
  for (const dictionary_t& color : unfit) {
    Call(monitors, "brightness_monitor"_name,
         dictionary_t{{"canvas_background_color"_name, color}});
    EXPECT_EQ(Theme::Get()->GetColor(ColorID::kCanvasBackground), chosen);
  }
  Call(monitors, "brightness_monitor"_name, "not a dictionary");
  Call(monitors, "theme_monitor"_name, "dark");
  EXPECT_EQ(changes.Count(), 5);
}

TEST_F(WidgetSet, TheFontMonitorSetsTheDefaultFont) {
  mSet->Initialize({});
  dictionary_t& monitors = *mSet->GetMonitorProcs();
  const float size = Theme::Get()->GetFontSize(qelui::ui::kTextSizeDefault);
  ThemeChanges changes;

  Call(monitors, "font_monitor"_name,
       dictionary_t{{"canvas_theme_font_size"_name, 0}, {"canvas_theme_font"_name, "Serif"}});
  EXPECT_EQ(changes.Count(), 1);
  EXPECT_EQ(Theme::Get()->GetFontName(qelui::ui::kTextSizeDefault), u"Serif");
  EXPECT_EQ(Theme::Get()->GetFontSize(qelui::ui::kTextSizeDefault), size);

  Call(monitors, "font_monitor"_name,
       dictionary_t{{"canvas_theme_font_size"_name, 11}, {"canvas_theme_font"_name, ""}});
  EXPECT_EQ(Theme::Get()->GetFontSize(qelui::ui::kTextSizeDefault), 11);
  EXPECT_EQ(Theme::Get()->GetFontName(qelui::ui::kTextSizeDefault), u"Serif");
  Call(monitors, "font_monitor"_name, dictionary_t{{"canvas_theme_font_size"_name, -3}});
  EXPECT_EQ(changes.Count(), 2);
}

TEST_F(WidgetSet, InitializeAgainReplacesTheMonitorsAndTheProcedures) {
  mSet->Initialize(
      {{"localization_proc"_name, any_regular_t(wyx::localization_proc{[](const char*) {
          return std::vector<char>{'o', 'n', 'e'};
        }})}});
  EXPECT_EQ(tamrel::localization_invoke("text"), "one");
  mSet->Initialize({{"localization_proc"_name, "not a procedure"}});
  EXPECT_EQ(tamrel::localization_invoke("text"), "text");
  EXPECT_EQ(mSet->GetMonitorProcs()->size(), 3U);
}

TEST_F(WidgetSet, TheTestActionsThrowAndCatchEachKindOfError) {
  EXPECT_THROW(mSet->ExecuteAction("test_throw_exception"_name, 0), std::exception);
  EXPECT_THROW(mSet->ExecuteAction("test_throw_exception"_name, 1), std::runtime_error);
  EXPECT_THROW(mSet->ExecuteAction("test_throw_exception"_name, 2), std::logic_error);
  try {
    mSet->ExecuteAction("test_throw_exception"_name, 3);
    ADD_FAILURE();
  } catch (const tamrel::stream_error_t& error) {
    EXPECT_STREQ(error.what(), "testing tamrel::stream_error_t");
    EXPECT_EQ(error.positions().size(), 1U);
  }
  EXPECT_EQ(mSet->ExecuteAction("test_throw_exception"_name, 7), any_regular_t());
  EXPECT_EQ(mSet->ExecuteAction("test_throw_exception"_name, "3"), any_regular_t());
  EXPECT_EQ(mSet->ExecuteAction("no_such_action"_name, 1), any_regular_t());

  static std::vector<int> kinds;
  kinds.clear();
  const wyx::exception_tester fair{[](std::int16_t kind) {
    kinds.push_back(kind);
    const auto host = get_widget_set();
    const std::unique_ptr<wyx::ICanvasWidgetSet> owned(host);
    host->ExecuteAction("test_throw_exception"_name, static_cast<double>(kind));
  }};
  EXPECT_EQ(mSet->ExecuteAction("test_catch_exception"_name, any_regular_t(fair)),
            any_regular_t(true));
  EXPECT_EQ(kinds, (std::vector<int>{0, 2, 1, 3}));

  // A runtime error where a logic error was due is none of the widget set's.
  const wyx::exception_tester unfair{[](std::int16_t) { throw std::runtime_error("unfair"); }};
  EXPECT_THROW(mSet->ExecuteAction("test_catch_exception"_name, any_regular_t(unfair)),
               std::runtime_error);
  try {
    mSet->ExecuteAction("test_catch_exception"_name, 1);
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Invalid Argument");
  }
}

TEST_F(WidgetSet, ToolTipsCanBeSwitchedOffUntilTheyAreSwitchedOnOrTheSetEnds) {
  mSet->ExecuteAction("action_change_use_tooltips"_name, false);
  EXPECT_TRUE(qelui::ui::UI_SuspendToolTips::IsActive());
  mSet->ExecuteAction("action_change_use_tooltips"_name, 1);
  EXPECT_TRUE(qelui::ui::UI_SuspendToolTips::IsActive());
  mSet->ExecuteAction("action_change_use_tooltips"_name, true);
  EXPECT_FALSE(qelui::ui::UI_SuspendToolTips::IsActive());
  mSet->ExecuteAction("action_change_use_tooltips"_name, false);
  mSet->Terminate();
  EXPECT_FALSE(qelui::ui::UI_SuspendToolTips::IsActive());
}

}  // namespace
}  // namespace test_support
