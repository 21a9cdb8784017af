#include <qelui/controls/UI_ProgressBar.h>

#include <qelui/qt/Peer.h>

#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// QProgressBar counts in int, and with an empty range it shows a busy animation. The node keeps
// the counts and gives the peer only the share, in this many steps.
constexpr int kPeerSteps = 1 << 20;

constexpr float kPreferredWidth = 160;

QProgressBar& Bar(const UI_ProgressBar& bar) { return qt::PeerOf<QProgressBar>(bar); }

}  // namespace

UI_ProgressBar::UI_ProgressBar() : UI_ControlView(qt::MakePeer<QProgressBar>) {
  QProgressBar& bar = Bar(*this);
  bar.setTextVisible(false);
  bar.setRange(0, kPeerSteps);
  bar.setValue(0);
}

void UI_ProgressBar::SetProgress(std::uint64_t progress, std::uint64_t total) {
  if (progress == mProgress && total == mTotal) return;
  mProgress = progress;
  mTotal = total;
  ShowOnPeer();
}

double UI_ProgressBar::GetFraction() const {
  if (mTotal == 0) return 0;
  // Both in long double, whose 64-bit mantissa holds any count exactly.
  const long double share = static_cast<long double>(mProgress) / mTotal;
  return static_cast<double>(std::min(share, 1.0L));
}

void UI_ProgressBar::SetOverBackground(bool overBackground) {
  if (overBackground == mOverBackground) return;
  mOverBackground = overBackground;
  QProgressBar& bar = Bar(*this);
  QPalette palette = bar.palette();
  if (overBackground) {
    for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
      QColor color = palette.color(role);
      color.setAlphaF(0.45F);
      palette.setColor(role, color);
    }
    bar.setPalette(palette);
  } else {
    bar.setPalette(QPalette());
  }
  UI_Invalidate();
}

PointF32 UI_ProgressBar::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const float thickness = static_cast<float>(Bar(*this).sizeHint().height());
  const float extra = GetDesiredSizeVariation() == SizeVariation::kMedium ? 2 : 0;
  return {kPreferredWidth, std::ceil(thickness + extra)};
}

void UI_ProgressBar::ShowOnPeer() {
  const SilentScope silent;
  Bar(*this).setValue(static_cast<int>(std::lround(GetFraction() * kPeerSteps)));
}

}  // namespace qelui::controls
