/*
 * Checks how images and resources are found by name, decoded, drawn and shared, using real files.
 * The fixture makes a temporary folder and roots its resource manager in a subfolder, so that a
 * test can also put a file outside the root. A test writes its files first, then asks the cache or
 * the manager for them, and draws an image through Shown to compare pixels. The host's resource
 * manager is global, so the test that sets it also clears it.
 */
#include <qelui/svg/CSSData.h>
#include <qelui/utility/ImageResources.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>
#include <tests/platform/qelui/paint/Canvas.h>
#include <tests/support/ui/Ink.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace qelui::utility {
namespace {

using enum paint::ImageFileType;

// The view box of 16 is shown 8 wide, so the left edge at 1 falls on half a logical pixel, which
// is a whole one at density 2. The fill is the inherited colour, which a style can replace.
constexpr char kHalfSquare[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' viewBox='0 0 16 16'>"
    "<rect x='1' width='7' height='16' fill='currentColor'/></svg>";

QImage Shown(const paint::ImageInterface& image, int density = 1) {
  return test_support::Drawn(
      [&](auto& surface) {
        // The offset is under half a device pixel at density 1 and 2 (0.2 and 0.4), so an image
        // expected to begin at exactly 0 must have been moved onto the pixel grid.
        surface.DrawImage(image, PointF32{0.2F, 0});
      },
      density);
}

class Images : public testing::Test {
 protected:
  Images() { QDir(mRoot.path()).mkpath("inside/icons"); }

  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(mRoot.filePath("inside/" + name));
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  void WriteSquare(const QString& name, int side, QColor color) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(mRoot.filePath("inside/" + name)));
  }

  // Declared first because the manager below takes its path from this folder, and destroyed last
  // for the same reason.
  QTemporaryDir mRoot;
  OS_ResourceManager mManager{mRoot.filePath("inside").toStdU16String()};
  PainterImageResourceCache mCache;
};

TEST_F(Images, DenseScreensGetTheDenseBitmap) {
  WriteSquare("icons/dot.png", 6, Qt::red);
  // The different colours tell which file was drawn, while the size reported stays that of the
  // plain one.
  WriteSquare("icons/dot@2x.png", 12, Qt::blue);
  const auto* image = mCache.GetImage(&mManager, nullptr, "icons/dot", kPNG);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetSize(), (PointI32{6, 6}));
  EXPECT_EQ(Shown(*image).pixelColor(0, 0), Qt::red);
  EXPECT_EQ(Shown(*image, 2).pixelColor(0, 0), Qt::blue);
  EXPECT_EQ(test_support::InkBounds(Shown(*image, 2)), QRect(0, 0, 12, 12));
  // This lookup gets no manager, so it can only return what the cache already holds.
  EXPECT_EQ(mCache.FindImage("icons/dot", kPNG), image);
}

TEST_F(Images, VectorImagesAreSharpAndTakeTheirStyle) {
  Write("half.svg", kHalfSquare);
  const svg::ICSSData red({1, 0, 0, 1});
  const auto* plain = mCache.GetImage(&mManager, nullptr, "half", kSVG);
  // The same name with a style must be a separate entry, or one of the two would show the other's
  // colour.
  const auto* styled = mCache.GetImage(&mManager, nullptr, "half", kSVG, &red);
  ASSERT_TRUE(plain && styled);
  EXPECT_EQ(Shown(*plain).pixelColor(2, 2), Qt::black);

  const QImage dense = Shown(*styled, 2);
  // At density 2 the edge lies exactly between columns 0 and 1; a bitmap enlarged from density 1
  // would blur it.
  EXPECT_EQ(dense.pixelColor(0, 2), Qt::white);
  EXPECT_EQ(dense.pixelColor(1, 2), Qt::red);
}

TEST_F(Images, MissingAndDamagedImagesAreNull) {
  Write("text.png", "not a picture");
  Write("text.svg", "<svg");
  EXPECT_FALSE(mCache.GetImage(&mManager, nullptr, "text", kPNG));
  EXPECT_FALSE(mCache.GetImage(&mManager, nullptr, "text", kSVG));
  EXPECT_FALSE(mCache.GetImage(&mManager, nullptr, "absent", kJPG));
  EXPECT_FALSE(mCache.GetImage(nullptr, nullptr, "text", kPNG));
}

TEST_F(Images, ResourceNamesStayInsideTheFolder) {
  // Lands beside the root, so the file does exist and only its place can make the lookups below
  // fail.
  Write("../secret.txt", "x");
  Write("open.txt", "y");
  // Going up is no reason to refuse by itself: this path still ends inside the root.
  EXPECT_EQ(mManager.ReadResource(u"icons/../open", u"txt"), std::vector<std::uint8_t>{'y'});
  for (const QString& name :
       {QString("../secret"), QString("icons/../../secret"), mRoot.filePath("secret")}) {
    EXPECT_FALSE(mManager.HasResource(name.toStdU16String(), u"txt"));
    EXPECT_TRUE(mManager.ReadResource(name.toStdU16String(), u"txt").empty());
  }
}

TEST_F(Images, SharedImagesComeFromTheHostsResources) {
  WriteSquare("shared.png", 5, Qt::red);
  SetResourceManager(nullptr);
  // This failure must not be remembered, because the same name has to succeed once a manager is
  // set.
  EXPECT_FALSE(GetSharedImage("shared"));
  SetResourceManager(&mManager);
  const auto* image = GetSharedImage("shared");
  // Cleared before the ASSERT, which would otherwise leave the global pointing at the fixture's
  // manager. The image stays usable without it.
  SetResourceManager(nullptr);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetWidth(), 5);
}

TEST_F(Images, NamesGiveTheirType) {
  const struct {
    const char* name;
    const char* base;
    paint::ImageFileType type;
  } cases[] = {{"a.b.SVG", "a.b", kSVG},
               {"a.jpg", "a", kJPG},
               {"a.jpeg", "a", kPNG},
               {"svg", "svg", kPNG},
               {"a.", "a", kPNG}};
  // The last dot divides name from type, and upper case is accepted. A name without a dot, or with
  // nothing after it, counts as PNG.
  for (const auto& [name, base, type] : cases) {
    std::string found;
    EXPECT_EQ(GetFileTypeFromImageName(name, found), type) << name;
    EXPECT_EQ(found, base);
  }

  Write("half.svg", kHalfSquare);
  // An extension is added only if such a file exists, so the second name comes back unchanged.
  EXPECT_EQ(GetResourceImageNameFromRawImageNameSimple("half", &mManager), "half.svg");
  EXPECT_EQ(GetResourceImageNameFromRawImageNameSimple("whole", &mManager), "whole");
}

}  // namespace
}  // namespace qelui::utility
