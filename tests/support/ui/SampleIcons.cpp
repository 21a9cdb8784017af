/*
 * Serves two small SVG icons that are put together in memory, in one stroke colour for light
 * themes and another for dark ones, and encodes a plain blue square as PNG. Nothing is read from
 * disk.
 */
#include <tests/support/ui/SampleIcons.h>

#include <QBuffer>
#include <QImage>

#include <string>

namespace test_support {
namespace {

std::string_view GetOutline(std::u16string_view name) {
  if (name == u"link") return "M5 6.5V5a3 3 0 0 1 6 0v1.5M5 9.5V11a3 3 0 0 0 6 0V9.5M8 5.5v5";
  return name == u"menu" ? "M3 4h10M3 8h10M3 12h10" : "";
}

class Icons final : public qelui::utility::ResourceManager {
 public:
  bool HasResource(std::u16string_view name, std::u16string_view type) const override {
    // Builds the whole resource to find out, so that this answer cannot disagree with
    // ReadResource.
    return !ReadResource(name, type).empty();
  }

  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override {
    const bool dark = name.ends_with(u"_D");
    // The suffix only chooses the colour: "link_D" loses its last two characters and is looked up
    // as "link".
    const std::string_view outline = GetOutline(name.substr(0, name.size() - (dark ? 2 : 0)));
    if (type != u"svg" || outline.empty()) return {};
    std::string text =
        "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
        "<path fill='none' stroke-width='1.5' stroke-linecap='round' stroke='";
    text.append(dark ? "#d4d6d9" : "#45474b").append("' d='").append(outline).append("'/></svg>");
    return {text.begin(), text.end()};
  }
};

}  // namespace

const qelui::utility::ResourceManager& SampleIcons() {
  // Lives until the process ends, so a pointer to it stays valid from test to test.
  static const Icons icons;
  return icons;
}

std::string BluePng(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // QImage opens the buffer for writing itself, and the bytes land in the array.
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

}  // namespace test_support
