/*
 * Times the drawing of a 2048 × 2048 picture that arrives in 64 tiles, once through the preview
 * control and once with QPainter alone. Both benchmarks take their pixels from PixelAt and number
 * the tiles row by row, so tile 9 lies at left 256, top 256. Tiles and target image are made
 * before the timed loop, which leaves only delivery and drawing in the measurement.
 */
#include <qelui/paint/Painter.h>
#include <qelvesklumo/controls/UI_Preview.h>
#include <qelvesklumo/controls/UI_PreviewPreview.h>

#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <vector>

namespace {

using namespace tamrel;

constexpr int kSide = 2048;
constexpr int kTileSide = 256;
constexpr int kTilesAcross = kSide / kTileSide;

// An opaque gradient that differs from tile to tile, as a rendering would.
std::uint32_t PixelAt(int x, int y) {
  // Red and green repeat every 256 pixels, so within the picture only blue tells tiles apart: it
  // grows by one for every 16 of x + y. At (300, 20) red is 300 & 255 = 44, green 20 and blue 320
  // >> 4 = 20. The largest sum, 4094, gives 255, so blue never wraps.
  return 0xff000000u | std::uint32_t(x & 0xff) << 16 | std::uint32_t(y & 0xff) << 8 |
         std::uint32_t((x + y) >> 4 & 0xff);
}

// The 64 tiles of the picture, each as its rows of alpha, red, green and blue bytes.
std::vector<std::vector<std::uint8_t>> MakeTiles() {
  std::vector<std::vector<std::uint8_t>> tiles;
  for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
    std::vector<std::uint8_t>& bytes = tiles.emplace_back();
    bytes.reserve(kTileSide * kTileSide * 4);
    const int left = tile % kTilesAcross * kTileSide, top = tile / kTilesAcross * kTileSide;
    for (int y = 0; y < kTileSide; ++y) {
      for (int x = 0; x < kTileSide; ++x) {
        const std::uint32_t argb = PixelAt(left + x, top + y);
        // Shifting fixes the byte order as alpha first on any machine; copying the integer itself
        // would put blue first on a little-endian one.
        bytes.insert(bytes.end(), {std::uint8_t(argb >> 24), std::uint8_t(argb >> 16),
                                   std::uint8_t(argb >> 8), std::uint8_t(argb)});
      }
    }
  }
  return tiles;
}

// Delivers the tiles through async_blit into a preview's picture, and draws that. Qt's painter
// spreads a large drawing over threads of its own, so both count the processor time of the whole
// process.
void PreviewBlit(benchmark::State& state) {
  state.SetLabel("Blitting 64 tiles of 256 × 256 into a preview of 2048 × 2048, and showing it");
  const auto tiles = MakeTiles();
  const auto preview = qelcore::utility::MakeRef<qelvesklumo::controls::UI_Preview>();
  preview->UI_SetLocalRectF(
      {0, 0, kSide, kSide + qelvesklumo::controls::UI_Preview::kButtonRowHeight});
  preview->SetBlitCallback(any_regular_t(1.0));
  // async_blit is given no pointer to the preview, only the address of this identifier, so the
  // string has to live through the loop.
  const string_t identifier(preview->GetPreviewState().identifier);
  std::vector<dictionary_t> parameters;
  // The dictionaries hold bare pointers into `tiles`, which must therefore stay alive and
  // unchanged until the last blit.
  for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
    parameters.push_back({{"buffer"_name, any_regular_t(static_cast<void*>(
                                              const_cast<std::uint8_t*>(tiles[tile].data())))},
                          {"left"_name, any_regular_t(double(tile % kTilesAcross * kTileSide))},
                          {"top"_name, any_regular_t(double(tile / kTilesAcross * kTileSide))},
                          {"width"_name, any_regular_t(double(kTileSide))},
                          {"height"_name, any_regular_t(double(kTileSide))}});
  }
  QImage screen(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::white);
  for (auto _ : state) {
    for (const dictionary_t& tile : parameters)
      qelvesklumo::controls::async_blit(&identifier, &tile);
    qelui::paint::Painter painter(screen);
    preview->GetDrawingArea().UI_Draw(&painter);
  }
  benchmark::DoNotOptimize(screen.constBits());
}
BENCHMARK(PreviewBlit)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PreviewBlit_QPainter(benchmark::State& state) {
  const auto bytes = MakeTiles();
  std::vector<QImage> tiles;
  for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
    QImage& image = tiles.emplace_back(kTileSide, kTileSide, QImage::Format_ARGB32);
    const int left = tile % kTilesAcross * kTileSide, top = tile / kTilesAcross * kTileSide;
    for (int y = 0; y < kTileSide; ++y) {
      for (int x = 0; x < kTileSide; ++x)
        image.setPixel(x, y, PixelAt(left + x, top + y));
    }
  }
  QImage screen(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  screen.fill(Qt::white);
  for (auto _ : state) {
    // The painter is made and ended within each iteration, as in PreviewBlit, so both timings
    // include that cost.
    QPainter painter(&screen);
    for (int tile = 0; tile < kTilesAcross * kTilesAcross; ++tile) {
      painter.drawImage(tile % kTilesAcross * kTileSide, tile / kTilesAcross * kTileSide,
                        tiles[static_cast<std::size_t>(tile)]);
    }
  }
  benchmark::DoNotOptimize(screen.constBits());
}
BENCHMARK(PreviewBlit_QPainter)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
