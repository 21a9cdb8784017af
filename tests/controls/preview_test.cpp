/*
 * Tests a zoomable, pannable preview whose pixels come from a host. The preview asks through
 * colour management, handing over its drawing bounds and the host's callback value; the host
 * answers with async_blit, which finds the drawing area by its identifier and copies a tile into
 * it. Zooming, panning and resizing change the preview's state, and listeners hear of each step as
 * an interactive change. StateRecorder collects those steps, and PixelHost plays the host: it
 * keeps the requests and delivers tiles of one colour. An area can be found by its identifier once
 * it has asked for pixels and until it is destroyed, so tests that deliver tiles set the callback
 * or draw first.
 */
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/ui/Layout.h>
#include <qelui/ui/Palettes.h>
#include <qelvesklumo/controls/UI_Preview.h>
#include <qelvesklumo/controls/UI_PreviewPreview.h>
#include <qelvesklumo/view/RegularVisual.h>

#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScopeGuard>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::PointI32;
using qelui::RectF32;
using qelui::controls::InteractiveChange;
using tamrel::any_regular_t;
using tamrel::operator""_name;

UI_PreviewSharedPtr MakePreview() {
  auto preview = MakeRef<UI_Preview>();
  preview->UI_SetAccessibleName(u"Proof");
  return preview;
}

// Joins the preview to the shared control contract while the program's statics are set up; the
// bool has no other use.
const bool kPreviewContract = JoinControlContract<UI_Preview>({
    .name = "Preview",
    .make = MakePreview,
    .set = [](UI_Preview& preview) { preview.SetBlitCallback(any_regular_t(2.0)); },
    .edit =
        [](UI_Preview& preview) {
          // The drag runs inside the picture, well above the zoom row, and so pans.
          Drag(preview.GetDrawingArea(), {40, 40}, {90, 60});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
    .size = PointF32{260, 280},
    .reportsFrames = true,
});

// The states that a preview reports, one for each step of its changes.
class StateRecorder {
 public:
  // The handler keeps references to this recorder and to the preview, so the recorder must stay
  // where it is. The connection lasts as long as the recorder does.
  explicit StateRecorder(UI_Preview& preview) {
    mConnection = preview.NotifyWhenChangedInteractively([this, &preview](const auto& message) {
      if (message.GetChangeMessage() == InteractiveChange::kContinue) {
        // The state is copied at the moment of the step, because the preview clears its movement
        // again when a change ends.
        mSteps.push_back(preview.GetPreviewState());
      }
      if (message.GetChangeMessage() == InteractiveChange::kFinish) ++mFinishes;
    });
  }

  const std::vector<PreviewState>& Steps() const { return mSteps; }
  // Needs at least one recorded step; on an empty list back() is undefined.
  const PreviewState& Last() const { return mSteps.back(); }
  int Finishes() const { return mFinishes; }

 private:
  qelui::ui::ScopedConnection mConnection;
  std::vector<PreviewState> mSteps;
  int mFinishes = 0;
};

// A host: each request for pixels is kept, with the value that came with it.
class PixelHost {
 public:
  struct Request {
    qelui::RectI32 bounds;
    any_regular_t value;
  };

  const std::vector<Request>& Requests() const { return mRequests; }

  // Delivers a tile of one colour, 0xAARRGGBB, from pixels that are freed as soon as async_blit
  // returns.
  static void Deliver(const UI_Preview& preview, const qelui::RectI32& tile, std::uint32_t argb) {
    // The pixels live on the heap so that they can be freed at a known point, straight after the
    // delivery.
    auto pixels = std::make_unique<std::vector<std::uint8_t>>();
    for (int i = 0; i < tile.width * tile.height; ++i) {
      // Bytes go in the order alpha, red, green, blue, whatever the machine's byte order:
      // 0xffff0000 becomes ff, ff, 00, 00.
      pixels->insert(pixels->end(), {std::uint8_t(argb >> 24), std::uint8_t(argb >> 16),
                                     std::uint8_t(argb >> 8), std::uint8_t(argb)});
    }
    const tamrel::dictionary_t parameters = Tile(tile, pixels->data());
    const tamrel::string_t identifier(preview.GetPreviewState().identifier);
    async_blit(&identifier, &parameters);
    // From here the pointer in the parameters dangles. An area that had kept it instead of copying
    // the pixels would read freed memory when drawn.
    pixels.reset();
  }

  // The buffer travels as a bare pointer and the sides as doubles. No length goes with them, so
  // the buffer must hold width * height * 4 bytes.
  static tamrel::dictionary_t Tile(const qelui::RectI32& tile, void* buffer) {
    return {{"buffer"_name, any_regular_t(buffer)},
            {"left"_name, any_regular_t(double(tile.x))},
            {"top"_name, any_regular_t(double(tile.y))},
            {"width"_name, any_regular_t(double(tile.width))},
            {"height"_name, any_regular_t(double(tile.height))}};
  }

 private:
  ScopedColorManagement mManagement{[this](const qelui::paint::ColorDestinationProfile& profile,
                                           const qelui::paint::OpaqueApplicationData& data, void*) {
    // A cast to a reference throws if the destination isn't an image, so a wrong kind of request
    // can't go unnoticed.
    const auto& image = dynamic_cast<const qelui::paint::ImageDestinationProfile&>(profile);
    // The application data has to contain a value, as the result is dereferenced without a check.
    mRequests.push_back({image.mBounds, *FindRegularValue(data)});
  }};
  std::vector<Request> mRequests;
};

constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

TEST(Preview, PutsTheZoomRowUnderTheAreaAndReportsItsSize) {
  HostWindow window({500, 400});
  auto preview = window.Add(MakePreview(), RectF32{0, 0, 100, 100});
  // Attached after the first layout, so the steps counted below come from the second one alone.
  const StateRecorder recorder(*preview);
  preview->UI_SetLocalRectF({10, 10, 400, 300});
  // The row is 20 high with 5 above it, so 300 leaves 275 for the area and the row begins at 280.
  EXPECT_EQ(preview->GetDrawingArea().UI_GetLocalRectF(true), (RectF32{0, 0, 400, 275}));
  // The row is centred on 200: the text takes 150 to 250, and each button stands 60 away from it,
  // at 70 to 90 and 310 to 330.
  EXPECT_EQ(preview->GetZoomOutButton().UI_GetLocalRectF(true), (RectF32{70, 280, 20, 20}));
  EXPECT_EQ(preview->GetZoomInButton().UI_GetLocalRectF(true), (RectF32{310, 280, 20, 20}));
  EXPECT_EQ(preview->GetZoomText().UI_GetLocalRectF(true), (RectF32{150, 280, 100, 20}));
  ASSERT_EQ(recorder.Steps().size(), 1u);
  // The state gives the size of the whole frame, row included, not that of the drawing area.
  EXPECT_EQ(recorder.Last().width, 400);
  EXPECT_EQ(recorder.Last().height, 300);
  EXPECT_EQ(recorder.Finishes(), 1);

  // A frame too low for the row leaves the area empty, and a negative side counts as none.
  preview->UI_SetLocalRectF({0, 0, -40, 10});
  EXPECT_EQ(recorder.Last().width, 0);
  EXPECT_EQ(recorder.Last().height, 10);
  EXPECT_EQ(preview->GetDrawingArea().UI_GetLocalRectF(true), (RectF32{0, 0, 0, 0}));
}

// Each side is rounded up to a whole unit and then raised to its own least, 250 across and 275
// down. So 300.2 by 100 measures 301 by 275.
TEST(Preview, MeasuresItsFrameButAtLeastTheRowAndSomeRoom) {
  const struct {
    RectF32 frame;
    PointI32 measured;
  } cases[] = {
      {{0, 0, 0, 0}, {250, 275}},
      {{0, 0, 600, 500}, {600, 500}},
      {{0, 0, 300.2F, 100}, {301, 275}},
      {{0, 0, -9, -9}, {250, 275}},
  };
  for (const auto& [frame, measured] : cases) {
    auto preview = MakePreview();
    preview->UI_SetLocalRectF(frame);
    qelui::ui::LayoutExtents extents;
    // A guide set beforehand shows that Measure writes the lengths and leaves the guides as they
    // are.
    extents.horizontal.guides = {7};
    preview->Measure(extents);
    EXPECT_EQ(extents.horizontal.length, measured.x) << frame.width;
    EXPECT_EQ(extents.vertical.length, measured.y) << frame.height;
    EXPECT_EQ(extents.horizontal.guides, std::vector<std::int32_t>{7});
  }
}

TEST(Preview, ZoomsByPowersOfTwoWithinLimits) {
  HostWindow window({500, 400});
  auto preview = window.Add(MakePreview(), RectF32{0, 0, 400, 300});
  const StateRecorder recorder(*preview);
  const auto zoomText = [&] { return preview->GetZoomText().GetValue(); };
  EXPECT_EQ(zoomText(), u"100%");

  // Each press doubles the zoom, so eight make 2^8 = 256, the upper limit, shown as 25600%.
  for (int press = 0; press < 8; ++press)
    Click(preview->GetZoomInButton());
  EXPECT_EQ(zoomText(), u"25600%");
  Click(preview->GetZoomInButton());
  EXPECT_EQ(preview->GetPreviewState().zoom, 256);
  EXPECT_EQ(recorder.Steps().size(), 9u);  // The last one too, though it changed nothing.

  // Sixteen presses lead from 256 down to 1/256, and the other four stay at that limit. 100 / 256
  // is 0.390625.
  for (int press = 0; press < 20; ++press)
    Click(preview->GetZoomOutButton());
  EXPECT_EQ(zoomText(), u"0.390625%");
  EXPECT_EQ(preview->GetPreviewState().zoom, 1.0 / 256);

  // Eight steps up from 1/256 give 1. Half a wheel step then multiplies by 2^0.5, which is
  // 141.421%, and -1.5 more leave 2^-1, which is 50%.
  preview->ZoomBy(8, {});
  TurnWheel(preview->GetDrawingArea(), 0.5F);
  EXPECT_EQ(zoomText(), u"141.421%");
  TurnWheel(preview->GetDrawingArea(), -1.5F);
  EXPECT_EQ(zoomText(), u"50%");

  // The keys, with the focus on the picture.
  Click(preview->GetDrawingArea());
  PressKey(Qt::Key_Plus);
  EXPECT_EQ(zoomText(), u"100%");
  PressKey(Qt::Key_Minus);
  PressKey(Qt::Key_Minus);
  EXPECT_EQ(zoomText(), u"25%");
  // A zoom is reported by the same kind of step as a pan, but never marked as dragging here.
  EXPECT_FALSE(recorder.Last().dragging);

  // Extreme steps must end within the limits: after the last one, far downward, the zoom rests at
  // the lower limit.
  for (const double steps : {std::numeric_limits<double>::quiet_NaN(), 1e308, -1e308}) {
    preview->ZoomBy(steps, {});
  }
  EXPECT_EQ(preview->GetPreviewState().zoom, 1.0 / 256);

  // A turn of no wheel is none of the area's business.
  const qelui::ui::PointerEvent still{.action = qelui::ui::PointerAction::kWheel};
  // Returning false tells the caller that the event wasn't used.
  EXPECT_FALSE(preview->GetDrawingArea().UI_DoMouseEvent(&preview->GetDrawingArea(), still));
}

TEST(Preview, ReportsEachStepOfAPanAndThenItsEnd) {
  HostWindow window({500, 400});
  auto preview = window.Add(MakePreview(), RectF32{0, 0, 400, 300});
  UI_PreviewPreview& area = preview->GetDrawingArea();
  StateRecorder recorder(*preview);

  Press(area, {.at = PointF32{100, 100}});
  MoveTo(area, {.at = PointF32{103, 98}});
  EXPECT_TRUE(recorder.Last().dragging);
  // The movement is counted from the previous step, not from the press: (100, 100) to (103, 98)
  // gives (3, -2), and the next move to (93, 98) gives (-10, 0).
  EXPECT_EQ(recorder.Last().delta, (PointI32{3, -2}));
  MoveTo(area, {.at = PointF32{93, 98}});
  EXPECT_EQ(recorder.Last().delta, (PointI32{-10, 0}));
  // A modifier changing in the middle of a pan is a step of its own, with no movement, so that the
  // host learns of it at once.
  KeyDown(Qt::Key_Shift, qelui::utility::kShiftKey);
  EXPECT_EQ(recorder.Last().delta, (PointI32{0, 0}));
  EXPECT_EQ(recorder.Last().modifiers, qelui::utility::kShiftKey);
  KeyUp(Qt::Key_Shift);
  Release(area, {.at = PointF32{93, 98}});

  // Read from the preview, not from the recorder, because the end of the pan clears the state
  // without a further step.
  const PreviewState& after = preview->GetPreviewState();
  EXPECT_FALSE(after.dragging);
  EXPECT_EQ(after.delta, (PointI32{0, 0}));
  EXPECT_TRUE(after.modifiers.IsEmpty());
  EXPECT_EQ(recorder.Finishes(), 1);

  // Escape calls a pan off: it ends with no movement, and without a finish.
  int cancels = 0;
  const qelui::ui::ScopedConnection cancelled =
      preview->NotifyWhenChangedInteractively([&](const auto& message) {
        // The comparison adds 1 for a cancel and 0 for any other message.
        cancels += message.GetChangeMessage() == InteractiveChange::kCancel;
      });
  Press(area, {.at = PointF32{50, 50}});
  MoveTo(area, {.at = PointF32{60, 50}});
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(cancels, 1);
  // Unlike a finish, a cancel does send a last step, with the dragging over and no movement.
  EXPECT_FALSE(recorder.Last().dragging);
  EXPECT_EQ(recorder.Last().delta, (PointI32{0, 0}));
  EXPECT_EQ(recorder.Finishes(), 1);
  // The button is still down after Escape; letting go must not start or finish anything.
  Release(area, {.at = PointF32{60, 50}});

  // Each arrow key is a pan of its own, a step in its direction.
  const struct {
    Qt::Key key;
    qelui::utility::ModKeys keys;
    PointI32 delta;
  } keys[] = {
      {Qt::Key_Right, {}, {10, 0}},
      {Qt::Key_Up, {}, {0, -10}},
      {Qt::Key_Left, qelui::utility::kShiftKey, {-100, 0}},
      {Qt::Key_Down, qelui::utility::kShiftKey, {0, 100}},
  };
  for (const auto& [key, modKeys, delta] : keys) {
    const int finishes = recorder.Finishes();
    PressKey(key, modKeys);
    EXPECT_TRUE(recorder.Last().dragging);
    EXPECT_EQ(recorder.Last().delta, delta) << key;
    EXPECT_EQ(recorder.Finishes(), finishes + 1);
    // The recorder's last step still holds the movement, while the preview has already cleared its
    // own.
    EXPECT_EQ(preview->GetPreviewState().delta, (PointI32{0, 0}));
  }

  // Each step's movement is truncated toward zero, fractions of a pixel included.
  Press(area, {.at = PointF32{50, 50}});
  // From 50 to 50.6 and on to 51.2 are moves of 0.6, each cut to 0; the remainders aren't saved
  // up, or the second would give 1. Then 51.2 to 48 is -3.2, cut to -3, and 50 to 57.9 is 7.9, cut
  // to 7.
  const std::pair<PointF32, PointI32> steps[] = {
      {{50.6F, 50}, {0, 0}}, {{51.2F, 50}, {0, 0}}, {{48, 57.9F}, {-3, 7}}};
  for (const auto& [at, delta] : steps) {
    MoveTo(area, {.at = at});
    EXPECT_EQ(recorder.Last().delta, delta) << at.x << ", " << at.y;
  }
  Release(area, {.at = PointF32{48, 57.9F}});
}

TEST(PreviewArea, ShowsTilesWhosePixelsTheHostFreedAtOnce) {
  PixelHost host;
  HostWindow window({300, 300});
  // A frame 125 high leaves 100 for the area once the zoom row has its 25.
  auto preview = window.Add(MakePreview(), RectF32{20, 30, 100, 125});
  UI_PreviewPreview& area = preview->GetDrawingArea();
  preview->SetBlitCallback(any_regular_t(tamrel::string_t("proof")));
  // Setting the callback asks for pixels at once, without waiting for a drawing.
  ASSERT_EQ(host.Requests().size(), 1u);
  EXPECT_EQ(host.Requests().back().value, any_regular_t(tamrel::string_t("proof")));
  const qelui::RectI32 onScreen = host.Requests().back().bounds;
  EXPECT_EQ(onScreen.width, 100);
  EXPECT_EQ(onScreen.height, 100);
  // Asking is what registers the area, so the tiles below can find it.
  EXPECT_TRUE(area.IsRegistered());

  PixelHost::Deliver(*preview, {0, 0, 100, 50}, kRed);
  PixelHost::Deliver(*preview, {0, 50, 100, 50}, kBlue);
  EXPECT_EQ(area.GetPixel(50, 25), kRed);
  EXPECT_EQ(area.GetPixel(50, 75), kBlue);
  ProcessEvents();
  // Taken after the pending events have run, so that drawings caused by the tiles themselves
  // aren't counted in the next comparison.
  const std::size_t asked = host.Requests().size();

  // A drawing for any other reason asks again, and shows the tiles meanwhile.
  const QImage shown = Screenshot(area);
  EXPECT_EQ(host.Requests().size(), asked + 1);
  EXPECT_EQ(shown.pixel(50, 25), kRed);
  EXPECT_EQ(shown.pixel(50, 75), kBlue);

  preview->UI_Show(false);
  PixelHost::Deliver(*preview, {40, 40, 10, 10}, 0x80ff0000);
  // The tile replaces what was there: blended over the opaque red, it would have come out opaque
  // as well.
  EXPECT_EQ(area.GetPixel(45, 45), 0x80ff0000);  // Hidden areas keep their tiles too.
  EXPECT_EQ(area.GetPixel(39, 45), kRed);
}

TEST(PreviewArea, ShowsATileDeliveredWhileItAsksAndAsksNoMore) {
  HostWindow window({300, 300});
  auto preview = window.Add(MakePreview(), RectF32{0, 0, 100, 125});
  int requests = 0;
  const ScopedColorManagement answering([&](const auto&, const auto&, void*) {
    ++requests;
    // The host answers inside the request itself, so the tile arrives while the area is still
    // drawing.
    PixelHost::Deliver(*preview, {0, 0, 100, 100}, kBlue);
  });
  preview->GetDrawingArea().UI_Invalidate();
  const QImage shown = Screenshot(preview->GetDrawingArea());
  EXPECT_EQ(shown.pixel(50, 50), kBlue);
  const int asked = requests;
  // If a delivered tile caused a repaint that asked again, the two would feed each other without
  // end. Five rounds of events may bring one more request at most.
  for (int turn = 0; turn < 5; ++turn)
    ProcessEvents();
  EXPECT_LE(requests, asked + 1);
}

TEST(PreviewArea, PaintsNothingOfAbsurdTiles) {
  PixelHost host;
  HostWindow window({300, 300});
  auto preview = window.Add(MakePreview(), RectF32{0, 0, 100, 125});
  UI_PreviewPreview& area = preview->GetDrawingArea();
  preview->SetBlitCallback(any_regular_t(1.0));

  // Exactly one tile of 4 by 4 at 4 bytes a pixel. Most of the sizes below that claim more would
  // read far past its end.
  std::vector<std::uint8_t> pixels(64, 0xff);
  // Takes doubles, unlike PixelHost::Tile, so that NaN and values beyond an int can be passed.
  const auto tile = [&](double left, double top, double width, double height, void* buffer) {
    return tamrel::dictionary_t{{"buffer"_name, any_regular_t(buffer)},
                                {"left"_name, any_regular_t(left)},
                                {"top"_name, any_regular_t(top)},
                                {"width"_name, any_regular_t(width)},
                                {"height"_name, any_regular_t(height)}};
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double huge = 1e308;
  // A null buffer, empty and negative sides, sides too large for an int, an area of 2,500,000,000
  // pixels that overflows 32 signed bits, NaN, and places far outside. Each must be turned away
  // before a conversion or a product goes wrong.
  const tamrel::dictionary_t absurd[] = {
      tile(0, 0, 4, 4, nullptr),
      tile(0, 0, 0, 4, pixels.data()),
      tile(0, 0, 4, -4, pixels.data()),
      tile(0, 0, huge, 1, pixels.data()),
      tile(0, 0, 50000, 50000, pixels.data()),
      tile(0, 0, nan, 4, pixels.data()),
      tile(huge, 0, 4, 4, pixels.data()),
      tile(-huge, -huge, 4, 4, pixels.data()),
  };
  const tamrel::string_t identifier(preview->GetPreviewState().identifier);
  for (const tamrel::dictionary_t& parameters : absurd) {
    async_blit(&identifier, &parameters);
  }
  // Both ends of where a 4 by 4 tile at the origin would lie, and the area's far corner. Zero is
  // fully transparent, the state before a tile arrives.
  for (const auto& [x, y] : {std::pair(0, 0), std::pair(3, 3), std::pair(99, 99)}) {
    EXPECT_EQ(area.GetPixel(x, y), 0u) << x << ", " << y;
  }

  // What lies outside the area is cut off.
  const tamrel::dictionary_t corner = tile(-2, -2, 4, 4, pixels.data());
  async_blit(&identifier, &corner);
  EXPECT_EQ(area.GetPixel(0, 0), 0xffffffff);
  EXPECT_EQ(area.GetPixel(1, 1), 0xffffffff);
  EXPECT_EQ(area.GetPixel(2, 2), 0u);

  // A malformed tile throws and leaves the area as it was.
  tamrel::dictionary_t missing = tile(10, 10, 4, 4, pixels.data());
  // A missing key fails at the lookup, and a number in place of the pointer fails at the cast,
  // both before a pixel is written.
  missing.erase("top"_name);
  EXPECT_THROW(async_blit(&identifier, &missing), std::out_of_range);
  const tamrel::dictionary_t noPointer{{"buffer"_name, any_regular_t(3.0)},
                                       {"left"_name, any_regular_t(10.0)},
                                       {"top"_name, any_regular_t(10.0)},
                                       {"width"_name, any_regular_t(4.0)},
                                       {"height"_name, any_regular_t(4.0)}};
  EXPECT_THROW(async_blit(&identifier, &noPointer), tamrel::bad_cast);
  // Inside the 4 by 4 square at (10, 10) that both malformed tiles named.
  EXPECT_EQ(area.GetPixel(11, 11), 0u);

  // Null arguments are reported, not thrown, so these calls return normally.
  const ExpectedReports expected{"preview_identifier", "blit_parameters"};
  async_blit(nullptr, &corner);
  async_blit(&identifier, nullptr);
}

TEST(PreviewArea, IsFoundOnlyWhileItLives) {
  PixelHost host;
  std::vector<std::uint8_t> pixels(16, 0xff);
  const tamrel::dictionary_t parameters = PixelHost::Tile({0, 0, 2, 2}, pixels.data());
  const tamrel::string_t stranger("not-an-area");
  // An identifier that belongs to no area is ignored without a report, as a host may well answer
  // late.
  async_blit(&stranger, &parameters);

  auto preview = MakePreview();
  preview->UI_SetLocalRectF({0, 0, 10, 35});
  // A copy, because it is used again after the preview and its state are gone.
  const tamrel::string_t identifier(preview->GetPreviewState().identifier);
  EXPECT_FALSE(preview->GetDrawingArea().IsRegistered());
  async_blit(&identifier, &parameters);  // It has asked for nothing yet.
  EXPECT_EQ(preview->GetDrawingArea().GetPixel(0, 0), 0u);
  // The preview is in no window here, so setting the callback is enough to ask and to register.
  preview->SetBlitCallback(any_regular_t(1.0));
  async_blit(&identifier, &parameters);
  EXPECT_EQ(preview->GetDrawingArea().GetPixel(0, 0), 0xffffffff);

  // A new size starts transparent, and asks anew at the next drawing.
  preview->UI_SetLocalRectF({0, 0, 20, 45});
  EXPECT_EQ(preview->GetDrawingArea().GetPixel(0, 0), 0u);

  preview.reset();
  // The pixels and parameters are still valid; it is the area that has gone, and with it its
  // registration.
  async_blit(&identifier, &parameters);
}

TEST(PreviewArea, FramesThePictureInEitherPalette) {
  for (const bool dark : {false, true}) {
    // The old palette is captured before the new one is set. The guard belongs to a single pass,
    // so each starts from the original, and it runs after the window of that pass is gone.
    const auto restore =
        qScopeGuard([old = QApplication::palette()] { QApplication::setPalette(old); });
    QApplication::setPalette(dark ? qelui::ui::MakeDarkPalette() : qelui::ui::MakeLightPalette());
    PixelHost host;
    HostWindow window({300, 200});
    auto preview = window.Add(MakePreview(), RectF32{10, 10, 260, 180});
    preview->SetBlitCallback(any_regular_t(1.0));
    // The area is 260 by 155, so this tile covers its left half and leaves the right half
    // transparent.
    PixelHost::Deliver(*preview, {0, 0, 130, 155}, 0xff3080c0);
    SaveScreenshot(window.Widget(), dark ? "preview-dark" : "preview-light");
    const QImage image = Screenshot(*preview);
    EXPECT_EQ(image.pixel(60, 60), 0xff3080c0u);
    // The frame stands out from the window around it.
    const int background = qGray(QApplication::palette().color(QPalette::Window).rgb());
    // Column 200 of the top row lies right of the tile, on the frame alone. More than 20 levels of
    // grey apart counts as visible.
    EXPECT_GT(std::abs(qGray(image.pixel(200, 0)) - background), 20);
    // In the light palette, it is black.
    if (!dark) {
      EXPECT_EQ(image.pixel(200, 0), 0xff000000u);
    }
  }
}

}  // namespace
}  // namespace qelvesklumo::controls
