#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qelui::controls {

// A point of a tone curve in a plot whose axes run from 0 to 255. A negative y hides the point.
struct CurvePoint {
  float x = 0;
  float y = 0;
  bool corner = false;
};

// Fits a smooth curve through a few knots, added in ascending x, and splits it into independent
// pieces at the knots that are corners. Each piece is the natural cubic spline through its knots
// (no curvature at either end); a piece of two knots is a straight segment. A solver is used once:
// filled, solved, then evaluated any number of times.
class CSplineSolver {
 public:
  static constexpr int kMaxSplinePoints = 16;
  // Every interior knot of a full solver can be a corner, and a corner is held twice.
  static constexpr int kMaxSplineSolver = 2 * kMaxSplinePoints - 2;

  virtual ~CSplineSolver() = default;

  // A knot past the sixteenth is reported and ignored.
  void Add(double x, double y, bool smooth);

  // Splits the corners and writes every knot's slope. Fewer than two knots are reported.
  virtual void Solve();

  // The solved curve at `x`; flat left of the first knot and right of the last.
  double Evaluate(double x) const;

  int GetCount() const { return count; }

 protected:
  using Column = std::array<double, kMaxSplineSolver>;

  // Holds each interior corner twice at the same x: the first copy ends a piece, the second
  // starts the next.
  void ExpandSubpaths();

  // Calls `solve(s, e)` for each piece of at least two knots, the knots s to e.
  template <class Function>
  void ForEachSubpath(Function solve) const;

  double Width(int j) const { return x[j + 1] - x[j]; }
  double Gradient(int j) const { return (y[j + 1] - y[j]) / Width(j); }

  // The slope at an interior knot of the parabola through it and its two neighbours.
  double ParabolaSlope(int j) const;

  std::int32_t count = 0;
  Column x;
  Column y;
  Column slope;
  std::array<bool, kMaxSplineSolver> smooth;
};

// Takes each interior knot's slope from its two neighbours alone, and the end slopes from the
// natural end condition of the end segment.
class CVurnoSplineSolver : public CSplineSolver {
 public:
  void Solve() override;
};

// The 256-entry lookup table of a tone curve: the spline through the first sixteen usable points,
// sampled at every input level and limited to 0..255. A point is left out when it is hidden, is
// not finite or does not lie right of the point taken before it; the points are not changed.
// Without any usable point the table is the identity.
std::vector<std::int32_t> FillSplineTable(std::span<const CurvePoint> points);

}  // namespace qelui::controls
