// Holds every widget of the widget table to the common parameters and to the rules that every
// control keeps. A widget joins by being in the table, and then needs a sample here.

#include <qelui/controls/UI_ControlView.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelvesklumo/view/widget/WidgetFactory.h>
#include <tests/adaptors/every_widget_samples.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

#include <string>
#include <utility>

namespace test_support {
namespace {

using qelui::controls::UI_ControlView;
using qelui::controls::UI_InteractiveControlView;

using enum qelvesklumo::WidgetCheck;

// Whether the keyboard is in the control or in one of its parts.
bool HasFocusWithin(const TestView& view, std::string_view identifier) {
  // focusWidget() is null while no widget of the application has the keyboard, and isAncestorOf()
  // is false for the widget itself, so both need a test of their own.
  const QWidget* focused = QApplication::focusWidget();
  const QWidget& peer = view.Peer(identifier);
  return focused && (focused == &peer || peer.isAncestorOf(focused));
}

// Each test runs once for every name in the widget table. That name is the key to both the sample
// and the declaration.
class EveryWidget : public testing::TestWithParam<std::string> {
 protected:
  // at() throws for a widget without a sample, which fails that widget's test instead of running
  // it on an empty layout.
  const Sample& GetSample() const { return Samples().at(GetParam()); }
  // Whether the widget's declaration holds it to `check`.
  bool Holds(qelvesklumo::WidgetCheck check) const {
    return FindDeclaration(GetParam()).Holds(check);
  }

  // `before` and `after` are layout text for the widget's neighbours. The pieces are joined
  // without a separator, so each neighbour brings its own semicolon.
  std::unique_ptr<TestView> Open(const std::string& parameters, const std::string& before = "",
                                 const std::string& after = "") const {
    const Sample& sample = GetSample();
    return std::make_unique<TestView>(Model(sample), before + Layout(sample, parameters) + after,
                                      sample.options);
  }
};

TEST_P(EveryWidget, OpensWithTheCommonParameters) {
  // For a widget held to neither check below, opening this layout is the whole test.
  const auto view = Open(
      "alt: 'Tip', value_hover: 7, wants_focus: true, font_size: 12, "
      "component_size: 'medium', theme_font_size: @small");
  if (Holds(kTooltip)) {
    EXPECT_EQ(ToolTipOf(view->Control("w")), "Tip");
  }
  if (Holds(kHover)) {
    MoveTo(view->Window(), {.at = qelui::PointF32{1, 1}});
    MoveTo(view->Control("w"));
    EXPECT_EQ(view->Cell("hover"), 7);
    MoveAway(view->Window());
    EXPECT_EQ(view->Cell("hover"), "");
  }
}

// A widget's checks follow from its declaration, and a waiver says why one does not apply.
TEST_P(EveryWidget, ItsDeclarationSaysWhyACheckDoesNotApply) {
  for (const qelvesklumo::CheckWaiver& waiver : FindDeclaration(GetParam()).mWaivers) {
    EXPECT_FALSE(waiver.mReason.empty()) << "A waiver without a reason.";
  }
  if (Holds(kReleasable)) {
    // ItsOwnChangeMessageMayReleaseTheView calls `edit` without looking, and an empty
    // std::function throws when called. Here the missing edit is named instead.
    EXPECT_TRUE(GetSample().edit) << "It needs an edit to release the view.";
  }
}

// A plain label keeps its look when the control is disabled and gives no focus on a click; a
// control's own label dims with it and hands the click on.
TEST_P(EveryWidget, TheLabelIsOfItsDeclaredKind) {
  const qelvesklumo::WidgetDeclaration* declaration = &FindDeclaration(GetParam());
  using qelvesklumo::LabelKind;
  // These three kinds get their text as `name`. The rest, kNone and kOwn among them, get it as
  // `label`.
  const bool named = declaration->mLabel == LabelKind::kPlainName ||
                     declaration->mLabel == LabelKind::kPlainLabelOrName ||
                     declaration->mLabel == LabelKind::kControlName;
  // This has to come before Open, which would put the text field in front of the "view " that
  // starts the layout.
  if (GetSample().layout.starts_with("view ")) GTEST_SKIP() << "It is the view itself.";
  const auto view = Open(named ? "name: 'Label'" : "label: 'Label'",
                         "edit_text(identifier: 'before', bind: @t);");
  if (declaration->mLabel == LabelKind::kNone) {
    EXPECT_FALSE(view->HasControl("w_label"));
    return;
  }
  if (declaration->mLabel == LabelKind::kOwn) {
    ASSERT_TRUE(view->HasControl("w_label"));
    // A label of this kind lies inside the control, so the click and dimming checks below are left
    // out for it.
    EXPECT_TRUE(view->Peer("w").isAncestorOf(&view->Peer("w_label")));
    return;
  }
  ASSERT_TRUE(view->HasControl("w_label"));
  // With the keyboard in another field first, focus found in `w` afterwards comes from the click
  // on the label.
  Focus(view->Control("before"));
  view->Click("w_label");
  // For kPlainName this is false: the click must not bring the keyboard into `w`, and the label
  // must stay enabled once `on` is false. For kControlName both turn round.
  const bool controlLabel = declaration->mLabel == LabelKind::kControl ||
                            declaration->mLabel == LabelKind::kName ||
                            declaration->mLabel == LabelKind::kControlName;
  EXPECT_EQ(HasFocusWithin(*view, "w"), controlLabel);
  if (Holds(kDisables)) {
    view->Set("on", false);
    EXPECT_EQ(view->IsEnabled("w_label"), !controlLabel);
  }
}

TEST_P(EveryWidget, TabPassesOverAControlThatWantsNoFocus) {
  if (!Holds(kFocus)) GTEST_SKIP() << "It takes no keyboard.";
  const auto view = Open("wants_focus: false", "edit_text(identifier: 'before', bind: @t);",
                         "edit_text(identifier: 'after', bind: @t);");
  Focus(view->Control("before"));
  view->Press(Qt::Key_Tab);
  EXPECT_FALSE(HasFocusWithin(*view, "w"));
  // Focus that stayed in `before` or went nowhere would pass the line above, so the field behind
  // the widget must have it.
  EXPECT_TRUE(view->HasFocus("after"));
}

TEST_P(EveryWidget, TheDefaultFocusGoesWhereItIsClaimed) {
  if (!Holds(kDefaultFocus)) GTEST_SKIP() << "It takes no keyboard.";
  // Neither a default button nor a field that offers itself before it takes the claim away.
  const auto view = Open("set_default_focus: true",
                         "button(name: 'OK', action: @go, bind: @result, default: true);"
                         "edit_text(identifier: 'before', bind: @t);");
  // Waiting, rather than looking once, allows for a claim that takes effect only after the view
  // has opened.
  EXPECT_TRUE(WaitUntil([&] { return HasFocusWithin(*view, "w"); }));
}

// A widget whose declaration leaves its control alone stays enabled.
TEST_P(EveryWidget, IsDisabledWhileItsCellDoesNotMatter) {
  const bool disables = Holds(kDisables);
  // A widget that is not held to kDisables goes on only if its rule is kNone, and must then stay
  // enabled throughout. With another rule there is nothing to expect either way.
  if (!disables && FindDeclaration(GetParam()).mEnable != qelvesklumo::EnableRule::kNone) {
    GTEST_SKIP() << "It sets no cell.";
  }
  const auto view = Open("");
  const auto isEnabled = [&] {
    return GetSample().isEnabled ? GetSample().isEnabled(*view) : view->IsEnabled("w");
  };
  // The state is read before, during and after, so a control that starts disabled or never comes
  // back fails too.
  EXPECT_TRUE(isEnabled());
  view->Set("on", false);
  EXPECT_EQ(isEnabled(), !disables);
  view->Set("on", true);
  EXPECT_TRUE(isEnabled());
}

TEST_P(EveryWidget, ShowsWhatTheProgramSetsWithoutAChangeMessage) {
  if (!Holds(kSilent)) GTEST_SKIP() << "It shows no cell.";
  const auto view = Open("");
  auto& control = view->Control<UI_ControlView>("w");
  int messages = 0;
  const auto changed = control.NotifyWhenChanged([&](const auto&) { ++messages; });
  // Declared outside the `if` so that the connection lasts to the end of the test. Both handlers
  // add to one counter, and a control that is not interactive has just the first.
  qelui::ui::Connection interactive;
  if (auto* edited = dynamic_cast<UI_InteractiveControlView*>(&control)) {
    interactive = edited->NotifyWhenChangedInteractively([&](const auto&) { ++messages; });
  }
  view->Set("v", Value(GetSample().other));
  // Pending events run before the count is read, so a message that was only queued is counted as
  // well.
  ProcessEvents();
  EXPECT_EQ(messages, 0);
  EXPECT_EQ(view->Cell("v"), Value(GetSample().other));
}

TEST_P(EveryWidget, ItsOwnChangeMessageMayReleaseTheView) {
  if (!Holds(kReleasable)) GTEST_SKIP() << "It sends no change message.";
  const auto view = Open("");
  auto& control = view->Control<UI_ControlView>("w");
  const auto release = [&](const auto&) {
    // One edit may send both kinds of message, and the second must not release the view again.
    if (!view->IsReleased()) view->Release();
  };
  const auto changed = control.NotifyWhenChanged(release);
  qelui::ui::Connection interactive;
  if (auto* edited = dynamic_cast<UI_InteractiveControlView*>(&control)) {
    interactive = edited->NotifyWhenChangedInteractively(release);
  }
  // The view may be released inside this call, so `control` must not be used after it.
  GetSample().edit(*view);
  ProcessEvents();
  EXPECT_TRUE(view->IsReleased());
}

// The widget's name becomes the test's suffix, so googletest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EveryWidget, testing::ValuesIn(WidgetNames()),
                         [](const auto& info) { return info.param; });

TEST(EveryWidgetTable, HasASampleOfEachWidgetAndNoOther) {
  const std::vector<std::string> names = WidgetNames();
  for (const std::string& name : names) {
    EXPECT_TRUE(Samples().contains(name)) << name << " has no sample here.";
  }
  // The loop finds names without a sample, and the sizes find samples without a name: 3 names and
  // 4 samples pass the loop but fail here.
  EXPECT_EQ(Samples().size(), names.size());
}

}  // namespace
}  // namespace test_support
