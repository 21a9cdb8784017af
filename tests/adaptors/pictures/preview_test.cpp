/*
 * Checks what the preview widget measures, what it reports to its cell and how it trades pictures
 * with a host. The layout places a preview 'w', and most views start from the same two cells, a
 * picture to show and a state to report into. The widget writes a dictionary into the state cell
 * on layout, drag and zoom. That dictionary carries the address of the function through which a
 * host sends pixels back, so the tests can play the host by reading the cell and calling it.
 */
#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/controls/UI_Preview.h>
#include <qelvesklumo/controls/UI_PreviewPreview.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <QImage>

#include <cstdint>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelui::PointF32;
using tamrel::dictionary_t;

// The state starts as an empty dictionary, so a preview that is not bound to it can be seen to
// leave it empty.
constexpr std::string_view kModel = R"(interface:
    picture: {r: 0.2, g: 0.5, b: 0.8};
    state: {};)";

// The comma is written only when there are parameters. The checkbox underneath gives the size test
// a neighbour that would move if the preview changed its height.
std::string Preview(std::string_view parameters) {
  const std::string more = parameters.empty() ? "" : ", " + std::string(parameters);
  return "preview(identifier: 'w'" + more + ");\n" +
         "checkbox(identifier: 'below', name: 'Below');";
}

// Returns a dictionary of its own, so a state taken earlier can be compared with one taken after a
// change.
dictionary_t State(const TestView& view) { return view.Cell("state").cast<dictionary_t>(); }

double Number(const dictionary_t& state, std::string_view key) {
  return tamrel::dictionary_get(state, tamrel::name_t(key)).cast<double>();
}

bool Flag(const dictionary_t& state, std::string_view key) {
  return tamrel::dictionary_get(state, tamrel::name_t(key)).cast<bool>();
}

// What a host does with a state: it calls the entry point that came with it.
void DeliverAsHost(const dictionary_t& state, const qelui::RectI32& tile, std::uint32_t argb) {
  using Blit = void (*)(const tamrel::string_t*, const dictionary_t*);
  // The state holds the function as a plain void pointer. Nothing checks the cast, so Blit must
  // match the signature of the function behind it.
  const auto blit = reinterpret_cast<Blit>(
      tamrel::dictionary_get(state, "blit_callback_void"_name).cast<void*>());
  const auto identifier = tamrel::dictionary_get(state, "identifier"_name).cast<tamrel::string_t>();
  std::vector<std::uint8_t> pixels;
  for (int i = 0; i < tile.width * tile.height; ++i) {
    // Four bytes a pixel in the order alpha, red, green, blue, with no padding between rows:
    // 0xff20a040 becomes ff, 20, a0, 40.
    pixels.insert(pixels.end(), {std::uint8_t(argb >> 24), std::uint8_t(argb >> 16),
                                 std::uint8_t(argb >> 8), std::uint8_t(argb)});
  }
  // All four numbers travel as double. The buffer entry points into pixels, which is freed when
  // this function returns, so the pointer is good only during the call.
  const dictionary_t parameters{
      {"buffer"_name, tamrel::any_regular_t(static_cast<void*>(pixels.data()))},
      {"left"_name, tamrel::any_regular_t(double(tile.x))},
      {"top"_name, tamrel::any_regular_t(double(tile.y))},
      {"width"_name, tamrel::any_regular_t(double(tile.width))},
      {"height"_name, tamrel::any_regular_t(double(tile.height))}};
  blit(&identifier, &parameters);
}

// Each side has its own minimum, 250 wide and 275 high, and fractions are cut off. So 400 by 100
// becomes 400 by 275, 300.9 becomes 300, and negative sizes end at the minimum.
TEST(PreviewWidget, MeasuresItsSizeButAtLeastRoomForTheZoomRow) {
  const struct {
    std::string_view parameters;
    qelui::PointI32 size;
  } cases[] = {
      {"", {250, 275}},
      {"width: 400, height: 100", {400, 275}},
      {"width: 300.9, height: 300", {300, 300}},
      {"width: 249.9", {250, 275}},
      {"width: -40, height: -100000000", {250, 275}},
  };
  for (const auto& [parameters, size] : cases) {
    SCOPED_TRACE(parameters);
    TestView view(kModel, Preview(parameters));
    const qelui::RectI32 frame = view.Frame("w");
    EXPECT_EQ(frame.width, size.x);
    EXPECT_EQ(frame.height, size.y);
    const qelui::RectI32 below = view.Frame("below");
    // A second layout must neither grow the preview nor push the checkbox below it.
    view.Holder().Evaluate();
    EXPECT_EQ(view.Frame("w"), frame);
    EXPECT_EQ(view.Frame("below"), below);
  }
}

// Its page says which type each parameter takes; another fails the view in words.
// A parameter of another type counts as absent.
TEST(PreviewWidget, AParameterOfAnotherTypeCountsAsAbsent) {
  const TestView plain(kModel, Preview(""));
  // A string for a number, a NaN, a string for a boolean, and a string where the name of a cell
  // belongs.
  for (const char* parameters :
       {"width: 'wide'", "height: 0 / 0", "color_managed: 'no'", "bind_controller: 'state'"}) {
    const TestView view(kModel, Preview(parameters));
    EXPECT_EQ(view.Frame("w"), plain.Frame("w")) << parameters;
  }
}

TEST(PreviewWidget, TellsItsCellHowTheUserLooksAtThePicture) {
  TestView view(kModel, Preview("bind_view: @picture, bind_controller: @state, alt: 'Proof'"));
  auto& preview = view.Control<UI_Preview>("w");
  dictionary_t state = State(view);
  EXPECT_EQ(state.size(), 10u);
  EXPECT_EQ(Number(state, "width"), 250);
  EXPECT_EQ(Number(state, "height"), 275);
  EXPECT_EQ(Number(state, "zoom"), 1);
  EXPECT_FALSE(Flag(state, "dragging"));
  EXPECT_EQ(tamrel::dictionary_get(state, "identifier"_name).cast<tamrel::string_t>().str(),
            preview.GetPreviewState().identifier);
  // This is the address that DeliverAsHost calls.
  EXPECT_EQ(tamrel::dictionary_get(state, "blit_callback_void"_name).cast<void*>(),
            reinterpret_cast<void*>(&async_blit));

  // Laid out again, it says so, and only the toggle differs.
  const bool toggle = Flag(state, "__toggle__");
  view.Holder().Evaluate();
  dictionary_t again = State(view);
  // Apart from the toggle the two reports are equal, as the comparison below shows. The flipped
  // toggle is what makes the new dictionary differ from the one before.
  EXPECT_NE(Flag(again, "__toggle__"), toggle);
  again.erase("__toggle__"_name);
  state.erase("__toggle__"_name);
  EXPECT_EQ(again, state);

  std::vector<dictionary_t> seen;
  const auto watching = view.Sheet().monitor_value(
      "state"_name,
      [&](const tamrel::any_regular_t& value) { seen.push_back(value.cast<dictionary_t>()); });
  // Drops whatever was recorded before the drag, so that the count below covers the drag alone.
  seen.clear();
  UI_PreviewPreview& area = preview.GetDrawingArea();
  Press(area, {.at = PointF32{100, 100}});
  MoveTo(area, {.at = PointF32{90, 104}});
  EXPECT_TRUE(Flag(State(view), "dragging"));
  // The deltas are measured from the press: 90 - 100 = -10 and 104 - 100 = 4.
  EXPECT_EQ(Number(State(view), "delta_x"), -10);
  EXPECT_EQ(Number(State(view), "delta_y"), 4);
  Release(area, {.at = PointF32{90, 104}});
  for (const auto& step : {State(view)}) {
    // The release ends the drag and takes the deltas back to 0, although the pointer is still away
    // from where it was pressed.
    EXPECT_FALSE(Flag(step, "dragging"));
    EXPECT_EQ(Number(step, "delta_x"), 0);
    EXPECT_EQ(Number(step, "modifier_set"), 0);
  }
  // As many as the press, the move and the release; further reports are allowed.
  EXPECT_GE(seen.size(), 3u);

  // One step in doubles the zoom, from 1 to 2; one step out halves it, as a later test shows.
  Click(preview.GetZoomInButton());
  EXPECT_EQ(Number(State(view), "zoom"), 2);
  PressKey(Qt::Key_Left, qelui::utility::kShiftKey);
  EXPECT_EQ(Number(State(view), "zoom"), 2);
}

// An optional shown by the state cell queues a change at every report, which the view lays out.
// The report of that placing would queue the next, without end.
TEST(PreviewWidget, ReportsNoPlacingOfALayoutThatItsOwnReportSetOff) {
  TestView view(R"(interface:
      state: {};
      more: false;)",
                "preview(identifier: 'w', bind_controller: @state);\n"
                "optional(bind: @state, value: true) { static_text(name: 'One state'); }\n"
                "optional(bind: @more, value: true) { static_text(name: 'More'); }");
  int reports = 0;
  const auto counting =
      view.Sheet().monitor_value("state"_name, [&](const tamrel::any_regular_t&) { ++reports; });
  // Reports from opening the view or from setting up the monitor do not count.
  reports = 0;
  view.Set("more", tamrel::any_regular_t(true));
  EXPECT_GE(reports, 1);
  // The upper bound is the point of the test: the report sets off another layout, and reporting
  // that one too would never settle.
  EXPECT_LE(reports, 3);
  EXPECT_TRUE(view.IsVisible("w"));

  // A layout of the host's own is reported, and so is a new size in any layout.
  reports = 0;
  view.Holder().Evaluate();
  EXPECT_GE(reports, 1);
  reports = 0;
  view.Holder().Evaluate(600);
  EXPECT_GE(reports, 1);
}

TEST(PreviewWidget, HandsItsValueToTheHostAndShowsWhatTheHostDelivers) {
  std::vector<tamrel::any_regular_t> requests;
  // Installed before the view opens, because the first request is expected as soon as it is open.
  // It is declared after requests and so destroyed before it, which keeps the captured reference
  // valid.
  const ScopedColorManagement host([&](const auto&, const qelui::paint::OpaqueApplicationData& data,
                                       void*) { requests.push_back(*FindRegularValue(data)); });
  TestView view(kModel, Preview("bind_view: @picture, bind_controller: @state"));
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back(), view.Cell("picture"));

  // A string is no colour, yet it reaches the host as it is: the preview passes its value on
  // without reading it.
  view.Set("picture", tamrel::any_regular_t(tamrel::string_t("another")));
  EXPECT_EQ(requests.back(), tamrel::any_regular_t(tamrel::string_t("another")));

  DeliverAsHost(State(view), {0, 0, 250, 250}, 0xff20a040);
  const QImage shown = Screenshot(view.Control("w"));
  // The middle of the 250 by 250 tile. The four bytes of the colour all differ, so a wrong byte
  // order would show up here.
  EXPECT_EQ(shown.pixel(125, 125), 0xff20a040u);
}

TEST(PreviewWidget, ShowsNothingUnlessColourManaged) {
  int requests = 0;
  const ScopedColorManagement host([&](const auto&, const auto&, void*) { ++requests; });
  const ExpectedReports expected{"Color management must be on."};
  TestView view(kModel,
                Preview("color_managed: false, bind_view: @picture, bind_controller: @state"));
  view.Set("picture", tamrel::any_regular_t(2.0));
  // One report for the view as it opens and one for the new value.
  EXPECT_EQ(expected.Count(), 2);
  // The state is still reported although no picture is shown.
  EXPECT_EQ(Number(State(view), "width"), 250);

  // The same host does get requests from a preview that leaves out color_managed, so the parameter
  // is on by default.
  TestView managed(kModel, Preview("bind_view: @picture"));
  EXPECT_GT(requests, 0);
}

TEST(PreviewWidget, PansAndZoomsWithoutACell) {
  TestView view(kModel, Preview("touch: 'picture'"));
  auto& preview = view.Control<UI_Preview>("w");
  Click(preview.GetZoomOutButton());
  Drag(preview.GetDrawingArea(), {20, 20}, {60, 60});
  // Zooming out halves 1 to 0.5 with no cell bound, so the zoom lives in the control itself.
  EXPECT_EQ(preview.GetPreviewState().zoom, 0.5);
  // Nothing was bound to the state cell, so it keeps its empty dictionary.
  EXPECT_EQ(view.Cell("state"), tamrel::any_regular_t(dictionary_t()));
}

TEST(PreviewWidget, DropsAChangeThatComesWhileTheCellIsSet) {
  TestView view(kModel, Preview("bind_controller: @state"));
  auto& preview = view.Control<UI_Preview>("w");
  bool zoomAgain = false;
  int dictionaries = 0;
  const auto watching = view.Sheet().monitor_value("state"_name, [&](const auto&) {
    ++dictionaries;
    // The flag is cleared before the call, so the zoom is asked for once, from inside the first
    // report of the click.
    if (std::exchange(zoomAgain, false)) preview.ZoomBy(1, {});
  });
  dictionaries = 0;
  zoomAgain = true;
  Click(preview.GetZoomInButton());
  // One for each of the begin, the step and the finish of the click; none for the zoom within.
  EXPECT_EQ(dictionaries, 3);
  // The click and the zoom inside it double once each: 1 * 2 * 2 = 4. The inner change makes no
  // report of its own, but a later report of the same click carries it into the cell.
  EXPECT_EQ(preview.GetPreviewState().zoom, 4);
  EXPECT_EQ(Number(State(view), "zoom"), 4);
}

}  // namespace
}  // namespace qelvesklumo::controls
