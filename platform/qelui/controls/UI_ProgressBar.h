#pragma once

#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_ControlView.h>

#include <cstdint>

namespace qelui::controls {

// How far a task has come, as a count of whole units out of a total. Any 64-bit count is shown
// truthfully; a total of 0 shows an empty bar, never the animation of a task of unknown length.
// The user cannot change it, so it sends nothing.
class UI_ProgressBar : public UI_ControlView, public SizedComponent {
 public:
  UI_ProgressBar();

  // A progress beyond the total is kept, and shown as a full bar.
  void SetProgress(std::uint64_t progress, std::uint64_t total);
  std::uint64_t GetProgress() const { return mProgress; }
  std::uint64_t GetTotal() const { return mTotal; }
  // The share of the bar that is filled, 0 to 1.
  double GetFraction() const;

  // For a bar on a picture or a coloured panel: the track is drawn translucent.
  void SetOverBackground(bool overBackground);
  bool IsOverBackground() const { return mOverBackground; }

  // As wide as a dialog's field, and as thick as the style draws it.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 private:
  void ShowOnPeer();

  std::uint64_t mProgress = 0;
  std::uint64_t mTotal = 0;
  bool mOverBackground = false;
};

using UI_ProgressBarSharedPtr = boost::intrusive_ptr<UI_ProgressBar>;

}  // namespace qelui::controls
