/*
 * Runs text crawls in real time and watches their offset, which falls while the text moves. Most
 * dialogs put the crawl inside an optional block bound to the cell shown, so setting that cell
 * hides or shows it. Tests that expect motion poll with WaitUntil; tests that expect rest remember
 * the offset, let Idle pass and compare again. The others check the frame across layouts and what
 * becomes of the control after its view is released.
 */
#include <qelcore/utility/WeakPtr.h>
#include <qelui/controls/UI_TextCrawl.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

#include <chrono>

namespace qelvesklumo {
namespace {

using namespace test_support;
using namespace std::chrono_literals;
using qelui::controls::UI_TextCrawl;

// Long enough for several ticks.
constexpr auto kWhile = 150ms;

std::string Crawl(std::string_view parameters) {
  return "optional(bind: @shown, value: true) { qel_text_crawl(identifier: 'news', "
         "text: 'New in this version: faster export', width: 160, height: 40, " +
         std::string(parameters) + "); }";
}

// The condition is never true, so the wait lasts the whole of kWhile and gives a running timer the
// chance to show itself.
void Idle() {
  const bool never = WaitUntil([] { return false; }, kWhile);
  EXPECT_FALSE(never);
}

TEST(TextCrawlWidget, HandsItsParametersToTheCrawl) {
  TestView view("interface: shown: true;",
                Crawl("crawlRatePPS: 30, initialOffset: 12, pauseBeforeStart: 60, "
                      "font_size: 15, lineSpacing: 2"));
  auto& crawl = view.Control<UI_TextCrawl>("news");
  EXPECT_EQ(crawl.GetCrawlText(), u"New in this version: faster export");
  EXPECT_EQ(crawl.GetFontSize(), 15);
  EXPECT_EQ(crawl.GetOffset(), 12);
  EXPECT_EQ(view.Frame("news").Size(), (qelui::PointI32{160, 40}));
  // It waits a minute before it moves.
  Idle();
  EXPECT_EQ(crawl.GetOffset(), 12);

  // Without a rate or a size the crawl stands still and takes no room. Its text is shown as
  // written, with the '$$$/' key left in.
  TestView still("interface: shown: true;",
                 "qel_text_crawl(identifier: 'news', text: '$$$/Tips/Export=Export');");
  EXPECT_EQ(still.Control<UI_TextCrawl>("news").GetCrawlText(), u"$$$/Tips/Export=Export");
  EXPECT_FALSE(still.Control<UI_TextCrawl>("news").IsMoving());
  EXPECT_EQ(still.Frame("news").Size(), (qelui::PointI32{0, 0}));
}

// Placed wider than it asked, it keeps that width when the view is laid out again, also once what
// made it wider is gone.
TEST(TextCrawlWidget, KeepsTheSizeThatItWasPlacedAt) {
  TestView view("interface: t: 'A line much wider than the crawl';",
                "column(horizontal: align_fill) { static_text(name: @t); "
                "qel_text_crawl(identifier: 'news', text: 'News', width: 20, height: 30, "
                "horizontal: align_fill); }");
  const qelui::RectI32 placed = view.Frame("news");
  EXPECT_GT(placed.width, 40);
  // Shrinks the sibling that had stretched the column, so that the next layout has no other reason
  // to keep the crawl wide.
  view.Set("t", "x");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("news").Size(), placed.Size());
}

TEST(TextCrawlWidget, CrawlsOnlyWhileItIsShown) {
  TestView view("interface: shown: true;", Crawl("crawlRatePPS: 300, initialOffset: 40"));
  auto& crawl = view.Control<UI_TextCrawl>("news");
  EXPECT_TRUE(WaitUntil([&] { return crawl.GetOffset() < 40; }));

  view.Set("shown", false);
  EXPECT_FALSE(crawl.IsMoving());
  // The offset at rest is kept for two checks: it must not change while hidden, and must be passed
  // once the crawl is shown again.
  const float stopped = crawl.GetOffset();
  Idle();
  EXPECT_EQ(crawl.GetOffset(), stopped);

  view.Set("shown", true);
  EXPECT_TRUE(crawl.IsMoving());
  EXPECT_TRUE(WaitUntil([&] { return crawl.GetOffset() < stopped; }));
}

TEST(TextCrawlWidget, StartsAgainOnceTheTextHasLeft) {
  TestView view("interface: shown: true;", Crawl("crawlRatePPS: 3000, initialOffset: 5"));
  auto& crawl = view.Control<UI_TextCrawl>("news");
  EXPECT_TRUE(WaitUntil([&] { return crawl.GetOffset() < -20; }));
  // The offset falls while the text moves, so getting from below -20 back to exactly 5 takes a
  // restart at initialOffset.
  EXPECT_TRUE(WaitUntil([&] { return crawl.GetOffset() == 5; }));
}

// The crawl's timer must neither keep a released view's control going nor reach it once it is gone.
TEST(TextCrawlWidget, StopsWhenItsViewIsReleased) {
  TestView view("interface: shown: true;", Crawl("crawlRatePPS: 300"));
  // This reference keeps the control alive past its view, so that it can still be asked whether it
  // moves.
  const boost::intrusive_ptr<UI_TextCrawl> kept = &view.Control<UI_TextCrawl>("news");
  view.Release();
  ProcessEvents();
  EXPECT_FALSE(kept->IsMoving());
  const float stopped = kept->GetOffset();
  Idle();
  EXPECT_EQ(kept->GetOffset(), stopped);

  TestView other("interface: shown: true;", Crawl("crawlRatePPS: 300"));
  // A weak pointer does not hold the control, so it tests false once the release has destroyed it.
  const qelcore::utility::WeakPtr<UI_TextCrawl> gone(&other.Control<UI_TextCrawl>("news"));
  other.Release();
  Idle();
  EXPECT_FALSE(gone);
}

TEST(TextCrawlWidget, StaysPutWhenLaidOutAgain) {
  TestView view("interface: shown: true;", Crawl("name: 'News:'"));
  const auto before = view.Frame("news");
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("news"), before);
}

}  // namespace
}  // namespace qelvesklumo
