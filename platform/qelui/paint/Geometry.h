#pragma once

// Points and rectangles of the user interface, as values, for any thread. Nothing here throws.

#include <algorithm>
#include <cmath>
#include <cstdint>

// Plain geometry, with y growing downward. A size travels as a point: x is its width.
namespace qelcore::geom {

template <typename T>
struct PointT {
  T x = 0;
  T y = 0;

  friend constexpr bool operator==(const PointT&, const PointT&) = default;
  friend constexpr PointT operator+(PointT a, PointT b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr PointT operator-(PointT a, PointT b) { return {a.x - b.x, a.y - b.y}; }
};

template <typename T>
struct RectT {
  T x = 0;
  T y = 0;
  T width = 0;
  T height = 0;

  constexpr T Right() const { return x + width; }
  constexpr T Bottom() const { return y + height; }
  constexpr PointT<T> Origin() const { return {x, y}; }
  constexpr PointT<T> Size() const { return {width, height}; }
  constexpr PointT<T> Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

  // The left and top edges are inside, the right and bottom edges outside.
  constexpr bool Contains(PointT<T> point) const {
    return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
  }

  constexpr RectT Translated(PointT<T> by) const { return {x + by.x, y + by.y, width, height}; }
  constexpr RectT Inset(T dx, T dy) const {
    return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
  }
  constexpr RectT Inset(T by) const { return Inset(by, by); }

  friend constexpr bool operator==(const RectT&, const RectT&) = default;
};

// Scales, then moves.
template <typename T>
struct ScaleMatrixT {
  PointT<T> offset{0, 0};
  PointT<T> scale{1, 1};

  constexpr bool IsIdentity() const { return *this == ScaleMatrixT{}; }

  constexpr PointT<T> Map(PointT<T> point) const {
    return {point.x * scale.x + offset.x, point.y * scale.y + offset.y};
  }

  // The rectangle that the mapped corners span.
  constexpr RectT<T> Map(const RectT<T>& rect) const {
    const auto a = Map(rect.Origin());
    const auto b = Map(PointT<T>{rect.Right(), rect.Bottom()});
    const PointT<T> origin{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {origin.x, origin.y, std::max(a.x, b.x) - origin.x, std::max(a.y, b.y) - origin.y};
  }

  // The matrix that undoes this one.
  constexpr ScaleMatrixT Inverse() const {
    return {{-offset.x / scale.x, -offset.y / scale.y}, {1 / scale.x, 1 / scale.y}};
  }

  // The matrix that applies this one and then `outer`.
  constexpr ScaleMatrixT Then(const ScaleMatrixT& outer) const {
    return {outer.Map(offset), {scale.x * outer.scale.x, scale.y * outer.scale.y}};
  }

  friend constexpr bool operator==(const ScaleMatrixT&, const ScaleMatrixT&) = default;
};

using PointF32 = PointT<float>;
using PointI32 = PointT<std::int32_t>;
using RectF32 = RectT<float>;
using RectI32 = RectT<std::int32_t>;

constexpr PointF32 ToFloat(PointI32 point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

constexpr RectF32 ToFloat(const RectI32& rect) {
  const auto [x, y] = ToFloat(rect.Origin());
  const auto [width, height] = ToFloat(rect.Size());
  return {x, y, width, height};
}

// Drops the fraction of a coordinate. NaN becomes 0, and the result is limited to a range so far
// inside that of the type that sums and differences of coordinates cannot overflow.
constexpr std::int32_t ToPixels(float value) {
  constexpr float kLimit = (1 << 24) - 1;
  return value == value ? static_cast<std::int32_t>(std::clamp(value, -kLimit, kLimit)) : 0;
}

// The nearest whole pixel, halves upward.
inline std::int32_t RoundToPixels(float value) { return ToPixels(std::floor(value + 0.5F)); }

// The smallest rectangle of whole pixels that covers `rect`.
inline RectI32 RoundOutward(const RectF32& rect) {
  const auto left = ToPixels(std::floor(rect.x));
  const auto top = ToPixels(std::floor(rect.y));
  return {left, top, ToPixels(std::ceil(rect.Right())) - left,
          ToPixels(std::ceil(rect.Bottom())) - top};
}

}  // namespace qelcore::geom

namespace qelui {

using qelcore::geom::PointF32;
using qelcore::geom::PointI32;
using qelcore::geom::PointT;
using qelcore::geom::RectF32;
using qelcore::geom::RectI32;
using qelcore::geom::RectT;
using qelcore::geom::ScaleMatrixT;

}  // namespace qelui
