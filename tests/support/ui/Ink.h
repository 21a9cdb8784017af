#pragma once

class QImage;
class QRect;

namespace test_support {

// The bounds of the pixels that differ clearly between two pictures of one size.
QRect ChangedBounds(const QImage& before, const QImage& after);

// The bounds of the pixels that are clearly not white.
QRect InkBounds(const QImage& image);

// `bounds` in the pixels of `image`, as the logical pixels that cover them.
QRect ToLogical(const QRect& bounds, const QImage& image);

}  // namespace test_support
