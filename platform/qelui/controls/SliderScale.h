#pragma once

#include <vector>

namespace qelui::controls {

// The value that a slider has at `percent` (0 to 100) of its travel.
struct NumberSegment {
  double percent;
  double value;
};

// Maps between a slider's values and fractions of its travel: evenly from `first` at 0 to `last`
// at 1, or piece by piece through the segments. Either end may be the greater.
class SliderScale {
 public:
  void SetRange(double first, double last);
  double GetFirst() const { return mFirst; }
  double GetLast() const { return mLast; }

  // A segment counts while it lies strictly between the one before it and the end of the range,
  // both in its percent and in its value.
  void AddSegment(NumberSegment segment) { mSegments.push_back(segment); }

  // The nearest value within the range; for NaN, the first.
  double Limit(double value) const;

  // Both limit their argument first.
  double ToFraction(double value) const;
  double ToValue(double fraction) const;

 private:
  struct Knot {
    double fraction;
    double value;
  };

  // Interpolates the member `to` at the place where the member `from` is `at`.
  double Map(double at, double Knot::*from, double Knot::*to) const;

  double mFirst = 0;
  double mLast = 100;
  std::vector<NumberSegment> mSegments;
};

}  // namespace qelui::controls
