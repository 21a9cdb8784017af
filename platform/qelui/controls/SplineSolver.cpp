/*
 * Fits piecewise cubic curves through knots and samples one into a table of 256 entries. Solve
 * cuts the knots at corners into subpaths and finds a slope for each knot; Evaluate then blends
 * the values and slopes of the two knots around a position. One solver couples all slopes of a
 * subpath in a system of equations, the other derives them from nearby gradients alone. Solve runs
 * once, after the last Add, as another run would double the corners again.
 */
#include <qelui/controls/SplineSolver.h>

#include <qelcore/debug/Assert.h>

#include <cmath>
#include <numeric>

namespace qelui::controls {

// Does not check the order: x must rise from knot to knot, as the search in Evaluate relies on it.
void CSplineSolver::Add(double knotX, double knotY, bool knotSmooth) {
  QEL_ASSERT(count < kMaxSplinePoints);
  if (count >= kMaxSplinePoints) return;
  x[count] = knotX;
  y[count] = knotY;
  smooth[count] = knotSmooth;
  ++count;
}

// Doubles each inner corner, so that one copy ends a subpath and the other starts the next. With a
// corner at 1, x of 0, 1, 2, 3 becomes 0, 1, 1, 2, 3, and the subpaths are knots 0 to 1 and 2 to
// 4.
void CSplineSolver::ExpandSubpaths() {
  const int n = count;
  if (n < 3) return;
  int corners = 0;
  for (int j = 1; j <= n - 2; ++j)
    corners += smooth[j] ? 0 : 1;
  if (corners == 0) return;
  const int newCount = n + corners;
  QEL_ASSERT(newCount <= kMaxSplineSolver);
  if (newCount > kMaxSplineSolver) return;

  // From the back, so that no knot is overwritten before it has moved.
  int to = newCount - 1;
  const auto move = [&](int from) {
    x[to] = x[from];
    y[to] = y[from];
    smooth[to] = smooth[from];
    --to;
  };
  move(n - 1);
  for (int from = n - 2; from >= 1; --from) {
    move(from);
    if (!smooth[from]) move(from);
  }
  count = newCount;
}

template <class Function>
void CSplineSolver::ForEachSubpath(Function solve) const {
  for (int s = 0; s + 1 < count;) {
    int e = s + 1;
    while (e + 1 < count && smooth[e])
      ++e;
    solve(s, e);
    s = e + 1;
  }
}

// Each gradient is weighted by the other side's width, so the nearer neighbour counts more: widths
// 1 and 3 with gradients 2 and 6 give 3.
double CSplineSolver::ParabolaSlope(int j) const {
  return (Gradient(j - 1) * Width(j) + Width(j - 1) * Gradient(j)) / (Width(j - 1) + Width(j));
}

void CSplineSolver::Solve() {
  QEL_ASSERT(count >= 2);
  ExpandSubpaths();
  ForEachSubpath([this](int s, int e) {
    // A first guess from the parabolas, whose ends already meet the end conditions.
    slope[s] = Gradient(s);
    for (int j = s + 1; j < e; ++j)
      slope[j] = ParabolaSlope(j);
    // A parabola's gradient over a segment is the mean of its two end slopes. With only two knots,
    // slope[s] still holds the gradient here, so both ends get it and the piece is straight.
    slope[e] = 2 * Gradient(e - 1) - slope[e - 1];
    slope[s] = 2 * slope[s] - slope[s + 1];
    if (e == s + 1) return;

    // The conditions of a twice differentiable spline, each row divided by its diagonal,
    // solved by elimination down the diagonal and substitution back up.
    Column lower, upper, right;
    upper[s] = 0.5;
    // The two guesses add up to twice the gradient, so this is 1.5 times the gradient, which makes
    // the second derivative zero at the end.
    right[s] = 0.75 * (slope[s + 1] + slope[s]);
    lower[e] = 0.5;
    right[e] = 0.75 * (slope[e - 1] + slope[e]);
    for (int j = s + 1; j < e; ++j) {
      const double span = 2 * (x[j + 1] - x[j - 1]);
      lower[j] = Width(j) / span;
      upper[j] = Width(j - 1) / span;
      right[j] = 1.5 * slope[j];
    }
    for (int k = s + 1; k <= e; ++k) {
      // An inner row's lower and upper add up to 0.5, so upper stays at most 0.5 and the pivot at
      // least 0.75: no row exchange is needed.
      const double pivot = 1.0 - lower[k] * upper[k - 1];
      if (k < e) upper[k] /= pivot;
      right[k] = (right[k] - lower[k] * right[k - 1]) / pivot;
    }
    for (int k = e - 1; k >= s; --k)
      right[k] -= upper[k] * right[k + 1];
    for (int k = s; k <= e; ++k)
      slope[k] = right[k];
  });
}

void CVurnoSplineSolver::Solve() {
  QEL_ASSERT(count >= 2);
  ExpandSubpaths();
  ForEachSubpath([this](int s, int e) {
    if (e == s + 1) {
      slope[s] = slope[e] = Gradient(s);
      return;
    }
    for (int j = s + 1; j < e; ++j)
      slope[j] = ParabolaSlope(j);
    // Also gives a zero second derivative at the ends: gradient 2 and inner slope 3 make 1.5.
    slope[s] = (3 * Gradient(s) - slope[s + 1]) * 0.5;
    slope[e] = (3 * Gradient(e - 1) - slope[e - 1]) * 0.5;
  });
}

double CSplineSolver::Evaluate(double at) const {
  const int n = count;
  if (n == 0) return at;
  if (n == 1 || !(at > x[0])) return y[0];
  if (at >= x[n - 1]) return y[n - 1];
  int k = 1;
  // Ends by the last knot, as `at` is below it. Past a doubled corner, k - 1 is the second copy,
  // so h is never zero.
  while (x[k] < at)
    ++k;
  if (x[k] == at && !smooth[k]) return y[k];

  // The cubic Hermite segment between knots k - 1 and k.
  const double h = x[k] - x[k - 1];
  const double a = (at - x[k - 1]) / h;
  const double b = (x[k] - at) / h;
  const double p = (((2.0 - b) + a) * y[k - 1] + (h * slope[k - 1]) * a) * (b * b);
  const double q = ((b + (2.0 - a)) * y[k] - b * (h * slope[k])) * (a * a);
  return p + q;
}

std::vector<std::int32_t> FillSplineTable(std::span<const CurvePoint> points) {
  CSplineSolver solver;
  double lastX = -INFINITY;
  for (const CurvePoint& point : points) {
    const double x = point.x, y = point.y;
    // The negated comparisons also reject NaN.
    if (!(y >= 0) || !std::isfinite(x) || !std::isfinite(y) || !(x > lastX)) continue;
    if (solver.GetCount() == CSplineSolver::kMaxSplinePoints) {
      solver.Add(x, y, !point.corner);  // reported and ignored, as every later point
      break;
    }
    solver.Add(x, y, !point.corner);
    lastX = x;
  }
  if (solver.GetCount() > 0) solver.Solve();

  std::vector<std::int32_t> table(256);
  for (int i = 0; i < 256; ++i) {
    const double value = std::round(solver.Evaluate(i));
    // A cubic can overshoot its knots, so the value is clamped before the cast.
    table[i] =
        std::isnan(value) ? 0 : static_cast<std::int32_t>(std::fmin(std::fmax(value, 0), 255));
  }
  return table;
}

}  // namespace qelui::controls
