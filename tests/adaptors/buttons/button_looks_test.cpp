/*
 * Checks how buttons look: their size, chrome, pictures, and the class of control each kind gets.
 * Most tests open a view on an empty model, fetch a button by its identifier and compare its frame
 * or properties, often with those of a second button that differs in one parameter. Host factories
 * record the kinds requested or hand back nodes of their own. The picture tests draw their images
 * into a temporary folder, point the host's resource directory there, and read pixels from
 * screenshots.
 */
#include <qelui/controls/UI_HotTextButton.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_PictureTextButton.h>
#include <qelui/ui/UI_SubView.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <QPainter>
#include <QTemporaryDir>

namespace test_support {
namespace {

using namespace qelui::controls;
using qelui::PointI32;
using qelui::utility::kShiftKey;
using Chrome = ButtonComponents::ButtonChromeTypes;

// The view lives until the end of this statement, so the size must be returned by value.
PointI32 SizeOfButton(const std::string& parameters) {
  return TestView("", "button(identifier: 'b', " + parameters + ");").Frame("b").Size();
}

TEST(ButtonSize, LeavesRoomForDigitsForEveryStateAndForWhatIsAskedFor) {
  const PointI32 plain = SizeOfButton("name: 'OK'");
  const std::string longName = "name: 'Discard all the changes'";

  // The default width leaves room for eight zeros: with the minimum turned off, that text needs
  // the same size as OK does by default.
  EXPECT_EQ(plain, SizeOfButton("name: '00000000', min_characters: 0"));
  // A negative minimum goes below that room, so the short name gets a narrower button.
  EXPECT_LT(SizeOfButton("name: 'OK', min_characters: -1").x, plain.x);
  // The second state is not showing, yet its long name sets the size, so that holding shift does
  // not make the button grow.
  EXPECT_EQ(SizeOfButton("name: 'OK', items: [{}, {modifiers: @shift, " + longName + "}]"),
            SizeOfButton(longName));
  // Without its border the button is 4 lower.
  EXPECT_EQ(SizeOfButton("name: 'OK', show_border: false").y, plain.y - 4);
  // The requested width is taken, but a height of 3 is less than the button needs and the usual
  // height stays.
  EXPECT_EQ(SizeOfButton("name: 'OK', width: 200, height: 3"), (PointI32{200, plain.y}));

  const std::string commit = "name: 'OK', commit_button: true, min_characters: 0";
  // A commit button has a least width of 92, which OK does not fill; auto_fit drops that floor.
  EXPECT_EQ(SizeOfButton(commit), (PointI32{92, 26}));
  EXPECT_LT(SizeOfButton(commit + ", auto_fit: true").x, 92);
}

TEST(ButtonSize, FollowsANameCell) {
  TestView view("interface: verb: 'Go';", "button(identifier: 'b', name: @verb);");
  const PointI32 before = view.Frame("b").Size();
  view.Set("verb", "Go a good deal further");
  EXPECT_EQ(view.Control<UI_TextButton>("b").GetText(), u"Go a good deal further");
  EXPECT_GT(view.Frame("b").width, before.x);
  view.Set("verb", "Go");
  // The frame shrinks again with the text, so the longer name leaves nothing behind.
  EXPECT_EQ(view.Frame("b").Size(), before);
}

TEST(ButtonChrome, ComesFromItsWordOrFromTheButtonsRole) {
  // The chrome_type words are case-sensitive: 'Negative' is no word and gives the plain action
  // chrome. Quiet has a variant for primary but none for call to action, which keeps its chrome
  // and is marked quiet. The same default commit button gets call to action in skin generation 7
  // and primary in 6. A picture button is quiet even when told not to be.
  const struct {
    std::string parameters;
    Chrome chrome;
    bool isQuiet = false;
    int skinGeneration = 7;
  } cases[] = {
      {"name: ''", Chrome::kAction},
      {"commit_appearance: true", Chrome::kSecondaryQuiet},
      {"commit_button: true, default: true", Chrome::kCallToAction},
      {"commit_button: true, default: true", Chrome::kPrimary, false, 6},
      {"chrome_type: 'negative'", Chrome::kNegative},
      {"chrome_type: 'Negative'", Chrome::kAction},
      {"chrome_type: 'primary', is_quiet: true", Chrome::kPrimaryQuiet, true},
      {"chrome_type: 'call to action', is_quiet: true", Chrome::kCallToAction, true},
      {"image: '', is_quiet: false", Chrome::kAction, true},
      // A name, or another type, counts as no word.
      {"chrome_type: @primary", Chrome::kAction},
      {"chrome_type: 3", Chrome::kAction},
  };
  for (const auto& expected : cases) {
    // Opens a new view for each case, because the skin generation is an option of the view.
    const TestView view("", "button(identifier: 'b', " + expected.parameters + ");",
                        {.skinGeneration = expected.skinGeneration});
    const ButtonComponents made = view.Control<UI_Button>("b").GetButtonComponents();
    EXPECT_EQ(made.chromeType, expected.chrome) << expected.parameters;
    EXPECT_EQ(made.isQuiet, expected.isQuiet) << expected.parameters;
  }
}

// A link keeps the small size and the theme's size of text, whatever the script asks of the other
// buttons; only "font_size" changes its text.
TEST(ButtonChrome, ALinkButtonTakesNone) {
  TestView view("",
                "link_button(identifier: 'l', name: 'More', component_size: 'medium', "
                "font_size: 15);"
                "link_button(identifier: 'themed', name: 'More', theme_font_size: @small);"
                "link_button(identifier: 'plain', name: 'More');");
  const auto& link = view.Control<UI_HotTextButton>("l");
  EXPECT_EQ(link.GetDesiredSizeVariation(), SizeVariation::kSmall);
  EXPECT_EQ(link.GetFontSize(), 15);
  // Compared with a plain link rather than a fixed number, since the size comes from the theme.
  EXPECT_EQ(view.Control<UI_HotTextButton>("themed").GetFontSize(),
            view.Control<UI_HotTextButton>("plain").GetFontSize());
}

TEST(ButtonKinds, AreNamedToTheHostsNodeFactory) {
  std::vector<std::string> kinds;
  const boost::intrusive_ptr own = new UI_HotTextButton;
  const auto factory = [&](tamrel::name_t kind, const auto&...) -> qelui::ui::UI_Node* {
    // The factory may be asked for other nodes as well, so only kinds that end in "button" are
    // kept.
    if (kind.view().ends_with("button")) kinds.emplace_back(kind.view());
    // Null leaves the making of the control to the adapter; the link alone is supplied by the
    // host.
    return kind.view() == "link_button" ? own.get() : nullptr;
  };
  TestView view("", R"(button(items: [{}, {image: ""}]);
                       button(items: [{image: ""}, {}]);
                       button(picture_text_both: true, image: "");
                       link_button(identifier: "link", name: "More", image: "", action: @more);)",
                {.configure = [&](auto& host) { host.SetClientWidgetNodeFactory(factory); }});

  // The first item decides the kind: a list that starts with an empty state gives a text button,
  // even if a later state has a picture.
  EXPECT_EQ(kinds, (std::vector<std::string>{"text_button", "picture_button", "picture_text_button",
                                             "link_button"}));
  // Clicks the host's own control, which shows that the adapter connected the script's action to
  // it.
  Click(own);
  EXPECT_EQ(view.ActionNames(), std::vector<std::string>{"more"});
}

// A button draws with its view's theme, whatever "theme_name" says.
TEST(ButtonKinds, TakeNoThemeOfTheirOwn) {
  const TestView view("", R"(button(identifier: "t", name: "Go", theme_name: "dark");
                           button(identifier: "p", image: "", theme_name: "dark");
                           button(identifier: "pt", picture_text_both: true, theme_name: "dark");
                           link_button(identifier: "l", name: "Go", theme_name: "dark");)");
  for (const char* button : {"t", "p", "pt", "l"}) {
    EXPECT_TRUE(view.Control<UI_Button>(button).GetThemeName().empty()) << button;
  }
}

// A host's node of another class is reported by the member that keeps the kind's control.
TEST(ButtonKinds, NameTheirControlWhenTheHostsNodeIsOfAnotherClass) {
  for (const auto& [layout, member] : {
           std::pair{"button(name: 'Go');", "mTextButton"},
           std::pair{"button(image: '');", "mPictButton"},
           std::pair{"button(picture_text_both: true);", "mPictureTextButtonP"},
           std::pair{"link_button(name: 'Go');", "mHotTextButton"},
       }) {
    // Set up before the view, because the assertion fires while the layout is being opened.
    const ExpectedReports expected{std::string("assertion failed: ") + member};
    const TestView view("", layout, {.configure = [](auto& host) {
                          host.SetClientWidgetNodeFactory(
                              [](tamrel::name_t kind, auto&&...) -> qelui::ui::UI_Node* {
                                // Other nodes are left to the adapter, so the button is the one
                                // node of the wrong class.
                                if (!kind.view().ends_with("button")) return nullptr;
                                return new qelui::ui::UI_SubView;
                              });
                        }});
  }
}

TEST(ButtonKinds, AnUnknownTextAlignmentIsReported) {
  // The wrong word is reported as the view opens; the test does not expect an exception.
  const ExpectedReports expected{"Unknown alignment specified"};
  const TestView view("", "button(picture_text_both: true, text_alignment: @justified);");
}

// Serves three discs of 16 pixels: S_red.png, S_green.png and S_blue.png.
class ButtonPictures : public testing::Test {
 protected:
  // The folder is a member, so it exists before this body runs and the pictures are ready when a
  // test opens its view.
  ButtonPictures() {
    for (const char* color : {"red", "green", "blue"}) {
      QImage disc(16, 16, QImage::Format_ARGB32);
      // A new QImage has undefined pixels; this also keeps the corners round the disc transparent.
      disc.fill(Qt::transparent);
      {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&disc);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(color));
        painter.drawEllipse(disc.rect());
      }
      disc.save(mFolder.filePath(QString("S_%1.png").arg(color)));
    }
  }

  // The lambda keeps a pointer to the fixture and reads the folder when the host is configured, so
  // the options must not outlive the fixture.
  ViewOptions Options() const {
    return {.configure = [this](qelvesklumo::UI_Lumo& host) {
      host.SetResourceDirectory(mFolder.path().toStdU16String());
    }};
  }

  // The centre lies well inside the disc, away from its smoothed edge, so the pixel has the plain
  // colour and can be compared exactly.
  static QColor CentreOf(Target target) {
    const QImage image = Screenshot(target);
    return image.pixelColor(image.rect().center());
  }

  // Deletes the folder and its pictures when the fixture goes, after the test body and its views.
  QTemporaryDir mFolder;
};

TEST_F(ButtonPictures, FollowThePointerAndTheModifierKeys) {
  TestView view("", R"(button(identifier: "b", items: [
      {image: {normal: "S_red.png", rollover: "S_green.png"}},
      {image: "S_blue.png", modifiers: @shift, alt: "Blue"}]);)",
                Options());
  const auto& button = view.Control("b");
  // The button is 8 larger than the 16-pixel picture in both directions.
  EXPECT_EQ(view.Frame("b").Size(), (PointI32{24, 24}));

  // Starts from the window's corner, so that the next move brings the pointer onto the button.
  MoveTo(view.Window(), {.at = qelui::PointF32{1, 1}});
  MoveTo(button);
  EXPECT_EQ(CentreOf(button), QColor("green"));
  MoveAway(button);
  EXPECT_EQ(CentreOf(button), QColor("red"));

  KeyDown(Qt::Key_Shift);
  // While shift is held the second state supplies both the picture and the tool tip.
  EXPECT_EQ(CentreOf(button), QColor("blue"));
  EXPECT_EQ(button.UI_GetToolTip(), u"Blue");
  KeyUp(Qt::Key_Shift, kShiftKey);
  EXPECT_EQ(CentreOf(button), QColor("red"));
}

TEST_F(ButtonPictures, EveryKindStaysPutWhenLaidOutAgain) {
  TestView view("", R"(
      row() {
        button(identifier: "a", name: "&Plain", label: "Text:");
        button(name: "Bold", bold: true);
        button(name: "Quiet", is_quiet: true);
        button(name: "Delete", chrome_type: "negative");
        button(name: "Outline", variant: "accent", style: "outline");
        button(name: "Medium", component_size: "medium");
      }
      row() {
        button(identifier: "b", image: "S_red.png", label: "Pictures:");
        button(image: "S_green.png", show_border: true, show_hold_icon: true);
        button(image: "S_blue.png", is_selected: true);
        button(identifier: "c", picture_text_both: true, image: "S_red.png", name: "Record");
        button(picture_text_both: true, image: "S_blue.png", name: "Left", width: 120,
               text_alignment: @left);
      }
      link_button(identifier: "d", name: "Learn more", label: "Link:");
      row(horizontal: @align_fill) { ok_cancel_row(); })",
                Options());
  SaveScreenshot(view.Window(), "buttons");

  // Returns copies of the frames, so the first set is not changed by the layout that follows.
  const auto frames = [&] {
    return std::array{view.Frame("a"), view.Frame("b"), view.Frame("c"), view.Frame("d")};
  };
  const auto before = frames();
  view.Holder().Evaluate();
  EXPECT_EQ(frames(), before);
  // The labels "Text:" and "Pictures:" differ in length, yet the buttons beside them start at the
  // same x.
  EXPECT_EQ(view.Frame("b").x, view.Frame("a").x);
  // The frame is that of the button without its label, the same 24 by 24 as for the picture button
  // above.
  EXPECT_EQ(view.Frame("b").Size(), (PointI32{24, 24}));
}

}  // namespace
}  // namespace test_support
