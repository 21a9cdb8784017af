/*
 * Checks how controls draw, measure and name their text, mostly by comparing screenshots taken
 * before and after a change. Two constants enter the static text and static image in the shared
 * control contract. InkOf finds where a text leaves its mark in a control, and the TextControls
 * fixture supplies a host window with one control of the type being tested. The typed tests run
 * for five controls, while those on the StaticText alias deal with wrapping, truncation, mnemonics
 * and themes.
 */
#include <qelcore/string/Strings.h>
#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_HotTextButton.h>
#include <qelui/controls/UI_PictureTextButton.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/qt/TextShaping.h>
#include <qelui/ui/Layout.h>
#include <qelui/ui/Theme.h>
#include <tests/platform/qelui/controls/SampleControls.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Ink.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>

#include <limits>

namespace qelui::controls {
namespace {

using namespace test_support;

// Initialising this constant makes the call that joins the contract; the value itself isn't read
// here.
const bool kStaticTextContract = JoinControlContract<UI_StaticText>({
    .name = "StaticText",
    .make = [] { return MakeSample<UI_StaticText>(u"Équiper gently"); },
    .set = [](UI_StaticText& text) { text.SetValue(u"Other"); },
    .edit = [](UI_StaticText& text) { Click(text); },
    .showsText = true,
});

const bool kStaticImageContract = JoinControlContract<UI_StaticImage>({
    .name = "StaticImage",
    .make = [] { return MakeSample<UI_StaticImage>(u"A chain"); },
    .set = [](UI_StaticImage& image) { image.SetImageSupplyFunction(SupplyIcon); },
});

// These overloads give InkOf one name for setting text, whether the control calls it a value or a
// title.
void SetText(UI_StaticText& control, const qelcore::UTF16String& text) { control.SetValue(text); }
void SetText(UI_TitledButton& control, const qelcore::UTF16String& text) { control.SetText(text); }

// Where `text` leaves ink in a control.
template <typename Control>
QRect InkOf(Control& control, const qelcore::UTF16String& text) {
  // Whatever the control draws besides its text is in both pictures and drops out of the
  // comparison. The control is left holding `text`, which some callers rely on for their next
  // checks.
  SetText(control, u" ");
  const QImage blank = Screenshot(control);
  SetText(control, text);
  const QImage shown = Screenshot(control);
  return ToLogical(ChangedBounds(blank, shown), shown);
}

template <typename Control>
class TextControls : public testing::Test {
 protected:
  // The window has to be declared first, as the initialiser of mControl adds the control to it.
  HostWindow mWindow;
  boost::intrusive_ptr<Control> mControl = mWindow.Add(qelcore::utility::MakeRef<Control>(), {});
};

using ControlsWithText = testing::Types<UI_StaticText, UI_TextButton, UI_HotTextButton,
                                        UI_PictureTextButton, UI_Checkbox>;
TYPED_TEST_SUITE(TextControls, ControlsWithText);

TYPED_TEST(TextControls, TextStandsOnTheReportedBaseline) {
  for (const float size : {10.0F, 12.0F, 13.0F}) {
    for (const float height : {15.0F, 21.0F, 24.0F}) {
      this->mControl->SetFontSize(size);
      this->mControl->UI_SetLocalRectF({0, 0, 100, height});
      // A capital H has a flat foot and nothing below the baseline. QRect::bottom() is the last
      // row inside the rectangle, so the edge below the ink is one more.
      EXPECT_EQ(InkOf(*this->mControl, u"HH").bottom() + 1, this->mControl->UI_GetBaseline(height))
          << size << " in " << height;
    }
  }
}

TYPED_TEST(TextControls, AnyFrameAndFontCanBeDrawn) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // Two lines and an unpaired surrogate, drawn with each number as both font size and frame side.
  // There is nothing to compare: the test passes if every picture can be taken.
  SetText(*this->mControl, u"one\ntwo \xD800");
  for (const float number : {0.0F, 1.0F, -5.0F, kNaN, 1e30F}) {
    this->mControl->SetFontSize(number);
    this->mControl->UI_SetLocalRectF({0, 0, number, number});
    Screenshot(this->mWindow.View());
  }
}

TEST(TextControlFont, FollowsItsStyleSizeAndTheThemeOnceMade) {
  // The font is asked for after every change, so a font that was kept from an earlier call would
  // show up as a failure.
  const auto text = MakeSample<UI_StaticText>(u"Words");
  const float size = text->GetFontSize();
  EXPECT_FALSE(text->GetFont().GetQFont().bold());

  text->SetFontStyleName(u"Bold");
  EXPECT_TRUE(text->GetFont().GetQFont().bold());
  text->SetFontSize(size + 6);
  EXPECT_EQ(text->GetFont().GetQFont().pixelSize(), qelcore::geom::RoundToPixels(size + 6));

  ui::Theme theme;
  theme.SetFontName(ui::kTextSizeDefault, u"Lettered");
  ui::Theme::Initialize(&theme);
  // The family is read while the theme is in force and compared after Terminate, so the local
  // theme is out of use before it goes out of scope.
  const QString lettered = text->GetFont().GetQFont().family();
  ui::Theme::Terminate();
  EXPECT_EQ(lettered, "Lettered");
  EXPECT_NE(text->GetFont().GetQFont().family(), "Lettered");
}

template <typename Control>
void ExpectWholeTextInALowFrame() {
  HostWindow window;
  const auto control = window.Add(MakeSample<Control>(u" "), {});
  control->SetFontSize(18);
  control->UI_SetLocalRectF({0, 0, 100, 40});
  // The accent reaches above a capital and the y below the baseline, so a cut at either edge makes
  // the ink lower. Sizes are compared and not positions, since the text may move with the frame.
  const QSize whole = InkOf(*control, u"Égy").size();
  control->UI_SetLocalRectF({0, 0, 100, 15});
  EXPECT_EQ(InkOf(*control, u"Égy").size(), whole);
  // The control must not gain its room by growing: its frame still has the height it was given.
  EXPECT_EQ(control->UI_GetLocalRectF(true).height, 15);
}

TEST(LowFrames, CutOffNeitherALabelNorACheckbox) {
  ExpectWholeTextInALowFrame<UI_StaticText>();
  ExpectWholeTextInALowFrame<UI_Checkbox>();
}

using StaticText = TextControls<UI_StaticText>;

TEST_F(StaticText, WrappedTextFillsTheHeightThatItMeasures) {
  // At a width of 60 the first paragraph is expected to wrap into three lines, and the lone H
  // makes the fourth.
  const qelcore::UTF16String text = u"HH HHH HH HHH HH\nH";
  mControl->SetIsMultiline(true);
  mControl->SetValue(text);
  ui::LayoutExtents extents;
  mControl->DoMeasureVertical(extents, {.horizontal = {.length = 60}});
  EXPECT_EQ(extents.vertical.length, 4 * mControl->GetFont().GetLineHeight());

  mControl->UI_SetLocalRect({0, 0, 60, extents.vertical.length});
  // The vertical guide is the baseline of the first line, and three line heights further down is
  // that of the last. Its H has no descender, so the ink ends exactly there.
  EXPECT_EQ(InkOf(*mControl, text).bottom() + 1,
            extents.vertical.guides.at(0) + 3 * mControl->GetFont().GetLineHeight());
}

TEST_F(StaticText, MeasuresItsTextOrItsCharactersAndGivesALabelGuide) {
  ui::LayoutExtents extents;
  mControl->UI_SetEmitLabelGuide(true);
  mControl->DoMeasure(extents);
  // An empty text has no width, and then gives no guide either, although guides are switched on.
  EXPECT_EQ(extents.horizontal.length, 0);
  EXPECT_TRUE(extents.horizontal.guides.empty());

  mControl->SetValue(u"x");
  mControl->SetMeasureCharacters(3);
  mControl->DoMeasure(extents);
  // Once a number of characters is set, the width is that of as many zeros, whatever the text:
  // three zeros here, not the one x. The label guide stands at that width.
  EXPECT_EQ(extents.horizontal.length, std::ceil(mControl->GetFont().GetWidth(u"000")));
  EXPECT_EQ(extents.horizontal.guides, std::vector{extents.horizontal.length});
}

TEST_F(StaticText, AlignsAndShowsMarkupAsItIs) {
  mControl->UI_SetLocalRectF({0, 0, 200, 20});
  mControl->SetAlignment(ControlAlignment::kRight);
  const QRect ink = InkOf(*mControl, u"<b>H</b>");
  // The last column of a frame 200 wide is 199; the few pixels allowed are for the space that a
  // glyph keeps beside its ink.
  EXPECT_NEAR(ink.right(), 199, 3);
  EXPECT_NEAR(ink.width(), mControl->GetTextWidth(), 4);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(mControl->UI_GetPlatformView())
                ->text(QAccessible::Name),
            "<b>H</b>");
}

TEST_F(StaticText, ATextTooLongForAnyFrameShowsAsItsStartAndEnd) {
  qelcore::UTF16String filler;
  // The filler has eleven characters, so this makes 1.1 million of them.
  for (int i = 0; i < 100'000; ++i)
    filler += u"Wide words ";
  const qelcore::UTF16String longText = u"Start " + filler + u"End";
  // Long enough for any ellipsis in a frame of 300 pixels, and shaped whole.
  const qelcore::UTF16String shortText = u"Start " + filler.substr(0, 330) + u"End";

  // Measured as if all of it were shaped, which only its start is.
  const std::uint64_t before = qt::GetShapedCharacterCount();
  mControl->SetValue(longText);
  const float width = mControl->UI_GetPreferredSize().x;
  // The width is an estimate from the shaped start, hence the margin of one per cent.
  EXPECT_NEAR(width, 100'000 * mControl->GetFont().GetWidth(u"Wide words "), width / 100);
  EXPECT_EQ(std::ceil(mControl->GetTextWidth()), width);
  EXPECT_LT(qt::GetShapedCharacterCount() - before, 20'000u);

  mControl->UI_SetLocalRectF({0, 0, 300, 20});
  for (const auto truncation : {paint::TextTruncation::kNone, paint::TextTruncation::kEndEllipsis,
                                paint::TextTruncation::kPathEllipsis}) {
    SCOPED_TRACE(static_cast<int>(truncation));
    mControl->SetTextTruncation(truncation);
    // The short text's 330 filler characters are thirty whole repeats, so both texts begin and end
    // alike and must give the same picture under each truncation.
    mControl->SetValue(shortText);
    const QImage shown = Screenshot(*mControl);
    mControl->SetValue(longText);
    EXPECT_EQ(Screenshot(*mControl), shown);
  }

  // As many lines as 10,000 pixels hold are wrapped, and the rest counted as lines as full.
  mControl->SetIsMultiline(true);
  ui::LayoutExtents extents;
  mControl->DoMeasureVertical(extents, {.horizontal = {.length = 300}});
  const float lines = extents.vertical.length / mControl->GetFont().GetLineHeight();
  // Lines broken between words aren't quite full, so their number may differ by a tenth from the
  // total width divided by 300.
  EXPECT_NEAR(lines, width / 300, width / 300 / 10);
  // Counted from the same start as the first limit, so this one also covers the shaping done for
  // the screenshots.
  EXPECT_LT(qt::GetShapedCharacterCount() - before, 300'000u);
}

// Given a text to keep, the control takes the marks out of that text's own characters, with the
// same result as from a view of it.
TEST_F(StaticText, TakesTheMarksOutOfItsText) {
  // The mnemonic is an index into the shown text, not the source: in "&&&x" the pair becomes one
  // character, so x is at 1. Of several marks the first counts, though the others are removed too.
  // A mark before a space or at the end stays as text.
  const struct {
    std::u16string_view source, shown;
    int mnemonic;
  } cases[] = {{u"&File", u"File", 0},
               {u"Save && Quit", u"Save & Quit", kNoMnemonic},
               {u"A & B", u"A & B", kNoMnemonic},
               {u"Trail&", u"Trail&", kNoMnemonic},
               {u"&&&x", u"&x", 1},
               {u"M&ulti &mark", u"Multi mark", 1},
               {u"", u"", kNoMnemonic},
               {u"&", u"&", kNoMnemonic}};
  for (const auto& each : cases) {
    SCOPED_TRACE(qelcore::string::UTF16to8(each.source));
    EXPECT_EQ(mControl->UI_ProcessStringAndSetMnemonic(qelcore::UTF16String(each.source)),
              each.shown);
    // One control goes through all the cases, so kNoMnemonic after "&File" also proves that the
    // earlier mnemonic was cleared.
    EXPECT_EQ(mControl->GetMnemonicLocation(), each.mnemonic);
    EXPECT_EQ(mControl->UI_ProcessStringAndSetMnemonic(each.source), each.shown);
    EXPECT_EQ(mControl->GetMnemonicLocation(), each.mnemonic);
  }
}

TEST_F(StaticText, ItsMnemonicFocusesTheNextControl) {
  // The call does two things: it stores the mnemonic in the control and returns the text without
  // its mark, which is then set as the value.
  mControl->SetValue(mControl->UI_ProcessStringAndSetMnemonic(u"&Next"));
  mControl->UI_SetLocalRectF({0, 100, 50, 20});
  const auto next = mWindow.Add(MakeSample<UI_TextButton>(u"First"));
  // Focus starts on the second button, so it can reach the first one only through the label's key.
  Focus(mWindow.Add(MakeSample<UI_TextButton>(u"Second")));
  PressKey(Qt::Key_N, utility::kOptionKey);
  EXPECT_TRUE(next->UI_HasKeyboardFocus());
  // Screen readers read the text that it shows, without the mark.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(mControl->UI_GetPlatformView())
                ->text(QAccessible::Name),
            "Next");
}

TEST_F(StaticText, TakesTheColoursOfTheThemeThatAnAncestorNames) {
  mControl->UI_SetLocalRectF({0, 0, 50, 20});
  mWindow.View().SetThemeName("dark");
  EXPECT_EQ(&mControl->UI_GetCurrentTheme(), ui::Theme::GetTheme("dark"));
  // The control has no text, so this pixel inside its frame shows the background.
  EXPECT_LT(qGray(Screenshot(mWindow.View()).pixel(40, 5)), 100);
  EXPECT_GT(mControl->UI_GetPlatformView()->palette().color(QPalette::WindowText).lightness(), 200);
}

}  // namespace
}  // namespace qelui::controls
