/*
 * Compares the 256-entry tables that FillSplineTable makes of curve points with those of a second
 * fit written here, and reads values and slopes straight from CVurnoSplineSolver. MomentSpline
 * picks its own usable knots, cuts them into pieces at the corners and solves each piece in
 * doubles. ExpectTablesAgree feeds the same points to both fits and compares them entry by entry.
 * Tests whose points call for a report declare an ExpectedReports before the calls that make it.
 */
#include <qelui/controls/SplineSolver.h>

#include <tests/support/ExpectedReports.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace qelui::controls {
namespace {

using test_support::ExpectedReports;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A second fit of the same curves, by the second derivatives at the knots: each piece between
// corners is a natural cubic spline, found by Gaussian elimination on the full system.
class MomentSpline {
 public:
  explicit MomentSpline(const std::vector<CurvePoint>& points) {
    for (const CurvePoint& point : points) {
      // Knots must rise strictly in x, as every later division is by a distance between
      // neighbours. Of {0, 0}, {100, 50}, {100, 200}, {255, 255} the third is dropped, and a
      // dropped point takes none of the sixteen places.
      const bool usable = point.y >= 0 && std::isfinite(point.x) && std::isfinite(point.y) &&
                          (mKnots.empty() || point.x > mKnots.back().x);
      if (usable && mKnots.size() < 16) mKnots.push_back(point);
    }
    std::size_t start = 0;
    // A corner ends one piece and starts the next, so both pieces hold that knot and meet there
    // without sharing a slope. A single knot makes no piece at all.
    for (std::size_t i = 1; i < mKnots.size(); ++i) {
      if (i + 1 == mKnots.size() || mKnots[i].corner) {
        mPieces.push_back(FitPiece(start, i));
        start = i;
      }
    }
  }

  // With no knots the curve is the identity. Outside the knots it stays flat at the nearer end,
  // and those two tests also answer every t when there is just one knot.
  double At(double t) const {
    if (mKnots.empty()) return t;
    if (t <= mKnots.front().x) return mKnots.front().y;
    if (t >= mKnots.back().x) return mKnots.back().y;
    for (const Piece& piece : mPieces) {
      for (std::size_t i = 0; i + 1 < piece.x.size(); ++i) {
        // The pieces run from left to right and t lies inside the knots by now, so the first
        // interval that doesn't end before t is the one that holds it.
        if (t > piece.x[i + 1]) continue;
        const double h = piece.x[i + 1] - piece.x[i];
        const double left = piece.x[i + 1] - t, right = t - piece.x[i];
        // At the left knot `right` is 0 and the two terms in m[i] cancel, which leaves exactly
        // y[i]; the right knot works the same way.
        return piece.m[i] * left * left * left / (6 * h) +
               piece.m[i + 1] * right * right * right / (6 * h) +
               (piece.y[i] / h - piece.m[i] * h / 6) * left +
               (piece.y[i + 1] / h - piece.m[i + 1] * h / 6) * right;
      }
    }
    return NAN;
  }

  std::vector<std::int32_t> Table() const {
    std::vector<std::int32_t> table;
    for (int i = 0; i < 256; ++i) {
      // Clamping comes after the fit, so a curve that swings past 0 or 255 between knots is cut
      // off there and keeps its shape elsewhere.
      table.push_back(static_cast<std::int32_t>(std::clamp(std::round(At(i)), 0.0, 255.0)));
    }
    return table;
  }

 private:
  struct Piece {
    std::vector<double> x, y, m;
  };

  // Takes both end knots, so a piece has at least two. The m it finds are the second derivatives
  // that At reads.
  Piece FitPiece(std::size_t first, std::size_t last) const {
    Piece piece;
    for (std::size_t i = first; i <= last; ++i) {
      piece.x.push_back(mKnots[i].x);
      piece.y.push_back(mKnots[i].y);
    }
    const std::size_t n = piece.x.size();
    std::vector<std::vector<double>> rows(n, std::vector<double>(n + 1, 0.0));
    // The first and last rows say that m is 0 at the ends. With two knots there are no other rows,
    // and the piece is a straight line.
    rows[0][0] = rows[n - 1][n - 1] = 1;
    for (std::size_t i = 1; i + 1 < n; ++i) {
      const double before = piece.x[i] - piece.x[i - 1], after = piece.x[i + 1] - piece.x[i];
      rows[i][i - 1] = before;
      rows[i][i] = 2 * (before + after);
      rows[i][i + 1] = after;
      // Each inner row makes the slopes of the two neighbouring cubics equal at their shared knot.
      rows[i][n] =
          6 * ((piece.y[i + 1] - piece.y[i]) / after - (piece.y[i] - piece.y[i - 1]) / before);
    }
    // No rows need swapping: each inner diagonal entry, 2 * (before + after), outweighs the other
    // two in its row, so no pivot comes out as zero.
    for (std::size_t col = 0; col < n; ++col) {
      for (std::size_t row = col + 1; row < n; ++row) {
        const double factor = rows[row][col] / rows[col][col];
        for (std::size_t k = col; k <= n; ++k)
          rows[row][k] -= factor * rows[col][k];
      }
    }
    piece.m.assign(n, 0);
    // The index is unsigned, so it is tested before it is lowered: the body sees n - 1 down to 0
    // and the loop ends without a wrapped value being used.
    for (std::size_t row = n; row-- > 0;) {
      double sum = rows[row][n];
      for (std::size_t k = row + 1; k < n; ++k)
        sum -= rows[row][k] * piece.m[k];
      piece.m[row] = sum / rows[row][row];
    }
    return piece;
  }

  std::vector<CurvePoint> mKnots;
  std::vector<Piece> mPieces;
};

void ExpectTablesAgree(const std::vector<CurvePoint>& points) {
  const auto table = FillSplineTable(points);
  const auto expected = MomentSpline(points).Table();
  ASSERT_EQ(table.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    // Two fits that differ in the last digits can round a value near a half to different sides,
    // hence the tolerance of 1.
    ASSERT_LE(std::abs(table[i] - expected[i]), 1) << "entry " << i;
  }
}

TEST(SplineTable, AgreesWithASecondFitOnRandomCurves) {
  std::mt19937 random(20261229);
  for (int run = 0; run < 2000; ++run) {
    const int count = std::uniform_int_distribution(2, 16)(random);
    std::vector<CurvePoint> points;
    float x = std::uniform_real_distribution<float>(0, 60)(random);
    // The curve may run out of plot before it has `count` points, but never before the second: the
    // first x is at most 60 and a step at most 40.
    for (int i = 0; i < count && x <= 255; ++i) {
      points.push_back({x, std::uniform_real_distribution<float>(0, 255)(random),
                        std::bernoulli_distribution(0.2)(random)});
      x += std::uniform_real_distribution<float>(3, 40)(random);
    }
    SCOPED_TRACE(run);
    ExpectTablesAgree(points);
  }
}

TEST(SplineTable, FollowsTheShapeOfSimpleCurves) {
  const auto identity = FillSplineTable(std::vector<CurvePoint>{{0, 0}, {255, 255}});
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(identity[i], i);

  const auto line = FillSplineTable(std::vector<CurvePoint>{{0, 10}, {100, 60}, {200, 110}});
  // Rounding moves an entry by up to a half: at i = 1 the line is at 10.5, and both 10 and 11
  // pass. The tiny extra absorbs floating-point error.
  for (int i = 0; i <= 200; ++i)
    EXPECT_NEAR(line[i], 10 + i / 2.0, 0.5 + 1e-9) << i;

  const auto bend = FillSplineTable(std::vector<CurvePoint>{{0, 0}, {128, 200}, {255, 255}});
  EXPECT_EQ(bend[128], 200);
  EXPECT_GT(bend[100], 100 * 200 / 128);  // bowed above the chord, not a kink

  const auto kink = FillSplineTable(std::vector<CurvePoint>{{0, 0}, {128, 200, true}, {255, 255}});
  EXPECT_EQ(kink[128], 200);
  EXPECT_EQ(kink[64], 100);
  // A corner leaves two straight lines. The second rises 55 over 127, so at 192 it is at 200 +
  // 27.7, which rounds to 228.
  EXPECT_EQ(kink[192], std::lround(200 + 55 * 64 / 127.0));

  const auto late = FillSplineTable(std::vector<CurvePoint>{{40, 30}, {255, 255}});
  for (int i = 0; i <= 40; ++i)
    EXPECT_EQ(late[i], 30);
}

TEST(SplineTable, LimitsWhatTheCurveOvershoots) {
  // A smooth curve through these extremes can't turn exactly at its knots, so it leaves the range
  // between them.
  const auto table =
      FillSplineTable(std::vector<CurvePoint>{{0, 0}, {60, 255}, {120, 0}, {180, 255}});
  for (const int entry : table) {
    EXPECT_GE(entry, 0);
    EXPECT_LE(entry, 255);
  }
  EXPECT_EQ(table[255], 255);
}

TEST(SplineTable, ShapesOnlyTheFirstSixteenUsablePoints) {
  std::vector<CurvePoint> points;
  for (int i = 0; i < 16; ++i)
    points.push_back({i * 10.0f, i * 10.0f});
  // Listed between x = 20 and x = 30, this point would push out the one at 30 if it were taken as
  // a knot.
  points.insert(points.begin() + 3, CurvePoint{35, -1});  // hidden
  const auto sixteen = FillSplineTable(points);
  // The seventeenth usable point. If it were shaped, the table would fall towards 0 after x = 150
  // instead of staying at 150.
  points.push_back({250, 0});
  ExpectedReports expected{"count < kMaxSplinePoints"};
  EXPECT_EQ(FillSplineTable(points), sixteen);
  EXPECT_EQ(sixteen[200], 150);
}

TEST(SplineTable, SurvivesDegeneratePoints) {
  const struct {
    const char* name;
    std::vector<CurvePoint> points;
    const char* report;
    bool agrees = true;  // beyond the plot, cancellation leaves both fits meaningless
  } cases[] = {
      {"repeated x", {{0, 0}, {100, 50}, {100, 200}, {255, 255}}, nullptr},
      {"out of order", {{200, 10}, {50, 240}, {255, 0}, {10, 5}}, nullptr},
      {"NaN", {{kNaN, 10}, {0, kNaN}, {0, 0}, {128, kNaN}, {255, 255}}, nullptr},
      {"infinities",
       {{-kInfinity, 0}, {0, 0}, {100, kInfinity}, {kInfinity, 3}, {255, 255}},
       nullptr},
      {"far outside", {{-1e30f, 5}, {-40, 300}, {1e30f, 1e30f}}, nullptr, false},
      {"one point", {{90, 70}}, "count >= 2"},
      {"no usable point", {{10, -1}, {kNaN, kNaN}}, nullptr},
      {"corners only", {{0, 0, true}, {1, 255, true}, {2, 0, true}, {3, 255, true}}, nullptr},
  };
  for (const auto& [name, points, report, agrees] : cases) {
    SCOPED_TRACE(name);
    // Made just for the cases that name a report, and alive to the end of the pass, so that it
    // spans the second fill inside ExpectTablesAgree too.
    std::optional<ExpectedReports> expected;
    if (report) expected.emplace(std::initializer_list<std::string_view>{report});
    const auto table = FillSplineTable(points);
    ASSERT_EQ(table.size(), 256u);
    for (const int entry : table)
      ASSERT_TRUE(entry >= 0 && entry <= 255);
    if (agrees) ExpectTablesAgree(points);
  }
  ExpectedReports expected{"count >= 2"};
  // The negative y leaves one usable point, whose height fills the whole table.
  const auto single = FillSplineTable(std::vector<CurvePoint>{{10, -1}, {90, 70}});
  EXPECT_EQ(single, std::vector<std::int32_t>(256, 70));
}

TEST(SplineTable, TakesSixtyFourPoints) {
  std::vector<CurvePoint> points;
  for (int i = 0; i < 64; ++i)
    points.push_back({i * 4.0f, (i * 37) % 256 * 1.0f, i % 5 == 0});
  ExpectedReports expected{"count < kMaxSplinePoints"};
  const auto table = FillSplineTable(points);
  ASSERT_EQ(table.size(), 256u);
  // The second fit stops at the sixteenth knot, x = 60 with y = 15 * 37 % 256 = 43, so agreement
  // means a table that is flat at 43 from there on.
  ExpectTablesAgree(points);
}

// The local-slope solver, checked through its values at the middle of each segment.
class LocalSolver : public CVurnoSplineSolver {
 public:
  double SlopeAt(int k) const { return slope[k]; }
};

TEST(LocalSplineSolver, TakesItsSlopesFromTheNeighbours) {
  LocalSolver two;
  two.Add(10, 20, true);
  two.Add(30, 60, true);
  two.Solve();
  EXPECT_DOUBLE_EQ(two.Evaluate(20), 40);
  EXPECT_DOUBLE_EQ(two.SlopeAt(0), 2);
  EXPECT_DOUBLE_EQ(two.SlopeAt(1), 2);

  LocalSolver three;
  three.Add(0, 0, true);
  three.Add(10, 10, true);
  three.Add(30, 10, true);
  three.Solve();
  // The interior slope of the parabola through the three knots; each end segment then has no
  // curvature at its end.
  const double middle = (20 * 1.0 + 0 * 10) / 30;
  EXPECT_DOUBLE_EQ(three.SlopeAt(1), middle);
  // A cubic with end slopes s0 and s1 and chord slope d has no curvature at its start when s0 =
  // (3d - s1) / 2, here 7/6.
  EXPECT_DOUBLE_EQ(three.SlopeAt(0), (3 * 1.0 - middle) / 2);
  EXPECT_DOUBLE_EQ(three.SlopeAt(2), (3 * 0.0 - middle) / 2);
  EXPECT_DOUBLE_EQ(three.Evaluate(10), 10);
}

TEST(LocalSplineSolver, SplitsAtCorners) {
  LocalSolver solver;
  solver.Add(0, 0, true);
  // The flag runs opposite to CurvePoint::corner: here false makes the corner. The knot then
  // counts twice, so three points give a count of 4, and both sides are straight.
  solver.Add(100, 200, false);
  solver.Add(200, 0, true);
  solver.Solve();
  EXPECT_EQ(solver.GetCount(), 4);
  EXPECT_DOUBLE_EQ(solver.Evaluate(100), 200);
  EXPECT_DOUBLE_EQ(solver.Evaluate(50), 100);
  EXPECT_DOUBLE_EQ(solver.Evaluate(150), 100);
}

}  // namespace
}  // namespace qelui::controls
