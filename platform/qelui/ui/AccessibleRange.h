#pragma once

namespace qelui::ui {

// For a node with an accessible role of its own whose value is a number in a range. Deriving from
// this too lets assistive tools read and set that number.
class AccessibleRange {
 public:
  struct Reading {
    double value;
    double minimum;
    double maximum;
    double step;
  };

  virtual Reading GetAccessibleReading() const = 0;
  // One whole edit by the user. Not called on a disabled node.
  virtual void SetAccessibleValue(double value) = 0;

 protected:
  ~AccessibleRange() = default;
};

}  // namespace qelui::ui
