#pragma once

namespace qelui::controls {

enum class SizeVariation { kSmall = 0, kMedium = 1 };

// The part of a control that comes in two sizes. Choose one before the control is measured.
class SizedComponent {
 public:
  void SetDesiredSizeVariation(SizeVariation size) { mSizeVariation = size; }
  SizeVariation GetDesiredSizeVariation() const { return mSizeVariation; }

 protected:
  ~SizedComponent() = default;

 private:
  SizeVariation mSizeVariation = SizeVariation::kSmall;
};

}  // namespace qelui::controls
