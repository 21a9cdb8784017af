/*
 * Converts between values and fractions by walking the knots from the start of the range to the
 * piece that holds the input, then interpolating within it. Both directions share that walk and
 * differ only in the member they search by.
 */
#include <qelui/controls/SliderScale.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

bool IsInside(double value, double from, double to) {
  return (from < value && value < to) || (to < value && value < from);
}

// The halves keep the widest ranges from overflowing. An empty range gives 0.
double ShareOf(double value, double from, double to) {
  const double share = (value / 2 - from / 2) / (to / 2 - from / 2);
  return share > 0 ? std::min(share, 1.0) : 0;
}

}  // namespace

void SliderScale::SetRange(double first, double last) {
  mFirst = first;
  mLast = last;
}

double SliderScale::Limit(double value) const {
  // fmax would drop the NaN and give the lesser end, which is mLast in a descending range.
  if (std::isnan(value)) return mFirst;
  return std::fmin(std::fmax(value, std::fmin(mFirst, mLast)), std::fmax(mFirst, mLast));
}

double SliderScale::ToFraction(double value) const {
  return Map(Limit(value), &Knot::value, &Knot::fraction);
}

double SliderScale::ToValue(double fraction) const {
  return Limit(Map(fraction > 0 ? std::min(fraction, 1.0) : 0, &Knot::fraction, &Knot::value));
}

// With range 0 to 100 and a segment of 10 at 50 percent, value 5 maps to 0.25 and 55 to 0.75.
double SliderScale::Map(double at, double Knot::*from, double Knot::*to) const {
  Knot start{0, mFirst};
  Knot end{1, mLast};
  for (const NumberSegment& segment : mSegments) {
    const Knot knot{segment.percent / 100, segment.value};
    if (!IsInside(knot.fraction, start.fraction, 1) || !IsInside(knot.value, start.value, mLast)) {
      continue;
    }
    // IsInside leaves out both ends, so an input right on a knot is caught here as the next
    // piece's start.
    if (at == start.*from || IsInside(at, start.*from, knot.*from)) {
      end = knot;
      break;
    }
    start = knot;
  }
  return std::lerp(start.*to, end.*to, ShareOf(at, start.*from, end.*from));
}

}  // namespace qelui::controls
