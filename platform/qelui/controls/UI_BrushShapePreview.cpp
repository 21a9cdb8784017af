/*
 * Paints a sample of a brush tip, or a row of tips that shows how much they vary. GetTips works
 * out the position, size and angle of each tip from the settings and the present frame, and
 * UI_Draw paints that list. The settings stay stored as given and are limited only inside GetTips,
 * so the getters return what was set.
 */
#include <qelui/controls/UI_BrushShapePreview.h>

#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace qelui::controls {
namespace {

// How far each tip of the row strays, from -1 to 1: fixed, so that the preview does not flicker.
constexpr std::array kScatter{0.0F, 0.8F, -0.5F, 1.0F, -0.9F, 0.3F, -0.2F, 0.6F, -1.0F};

constexpr float kMargin = 3;

// Used ahead of clamp, which would let NaN through. Infinity takes the fallback too, so an
// infinite diameter counts as 0 and not as the largest.
double Finite(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// A variation in percent, as a share from 0 to 1.
float Share(double percent) {
  return static_cast<float>(std::clamp(Finite(percent, 0), 0.0, 100.0) / 100);
}

}  // namespace

UI_BrushShapePreview::UI_BrushShapePreview(double angle, double roundness, double diameter,
                                           double diameterVariation, double angleVariation,
                                           double roundnessVariation, bool showVariation)
    : mAngle(angle),
      mRoundness(roundness),
      mDiameter(diameter),
      mDiameterVariation(diameterVariation),
      mAngleVariation(angleVariation),
      mRoundnessVariation(roundnessVariation),
      mShowVariation(showVariation) {
  UI_SetAccessibleRole(ui::AccessibleRole::kGraphic);
}

// Returns an empty list when the diameter is zero or less, or when the frame leaves no room inside
// its margins. A frame of 60 by 40 limits the diameter to 40 - 6 = 34.
std::vector<UI_BrushShapePreview::Tip> UI_BrushShapePreview::GetTips() const {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  const float room = std::max(std::min(frame.width, frame.height) - 2 * kMargin, 0.0F);
  const auto diameter = static_cast<float>(std::clamp(Finite(mDiameter, 0), 0.0, double(room)));
  if (diameter <= 0) return {};
  const auto roundness = static_cast<float>(std::clamp(Finite(mRoundness, 100), 0.0, 100.0) / 100);
  // Whole turns are removed while the value is still a double, so a large angle keeps its
  // precision as a float.
  const auto angle = static_cast<float>(std::fmod(Finite(mAngle, 0), 360.0));

  // The sign of the scatter matters only for the angle; sizes only shrink. A diameter of 20 with a
  // variation of 50 and a scatter of -0.5 gives 20 * (1 - 0.25) = 15, turned by -45 degrees if the
  // angle varies by 50 as well. The height follows from the reduced width and is at least 1, so
  // that flat tips stay visible.
  const auto makeTip = [&](PointF32 centre, float scatter) {
    const float width = diameter * (1 - Share(mDiameterVariation) * std::abs(scatter));
    const float height = width * roundness * (1 - Share(mRoundnessVariation) * std::abs(scatter));
    return Tip{centre, width, std::max(height, 1.0F),
               angle + 180 * Share(mAngleVariation) * scatter};
  };
  const float middleY = std::floor(frame.height / 2) + 0.5F;
  if (!mShowVariation) return {makeTip({std::floor(frame.width / 2) + 0.5F, middleY}, 0)};

  // As many as fit side by side, up to one for each scatter.
  const float left = kMargin + diameter / 2;
  const float travel = std::max(frame.width - 2 * left, 0.0F);
  // A frame 106 wide and a diameter of 20 give left = 13, travel = 80 and 80 / 20 + 1 = 5 tips, at
  // 13, 33, 53, 73 and 93. The upper limit keeps the index inside kScatter, and the divisor of at
  // least 1 keeps tiny diameters from giving a huge quotient.
  const int count = std::clamp(static_cast<int>(travel / std::max(diameter, 1.0F)) + 1, 1,
                               static_cast<int>(kScatter.size()));
  std::vector<Tip> tips;
  for (int i = 0; i < count; ++i) {
    const float x =
        count == 1 ? frame.width / 2 : left + travel * static_cast<float>(i) / float(count - 1);
    tips.push_back(makeTip({x, middleY}, kScatter[static_cast<std::size_t>(i)]));
  }
  return tips;
}

void UI_BrushShapePreview::UI_Draw(paint::Painter* painter) const {
  using ui::ColorID;
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  QPainter& qtPainter = painter->GetSurface().GetQPainter();
  qtPainter.save();
  qtPainter.fillRect(qt::ToQt(frame), qt::ToQt(GetColor(ColorID::kPlainFaceTop)));
  if (mShowBorder) {
    qtPainter.setPen(QPen(qt::ToQt(GetColor(ColorID::kBorder)), 1.0));
    qtPainter.drawRect(qt::ToQt(frame.Inset(0.5F)));
  }

  qtPainter.setRenderHint(QPainter::Antialiasing, true);
  qtPainter.setPen(Qt::NoPen);
  qtPainter.setBrush(qt::ToQt(GetColor(IsDisabled() ? ColorID::kTextDisabled : ColorID::kText)));
  qtPainter.setClipRect(qt::ToQt(frame.Inset(1)));
  for (const Tip& tip : GetTips()) {
    // The turn applies before the move, so each tip turns about its own middle. The angle is
    // negated because Qt turns clockwise.
    const QTransform turn = QTransform().translate(tip.centre.x, tip.centre.y).rotate(-tip.angle);
    qtPainter.setTransform(turn, /*combine=*/true);
    qtPainter.drawEllipse(QPointF(), tip.width / 2, tip.height / 2);
    // Undoes this tip's transform, so that the next one starts from the painter's own coordinates.
    qtPainter.setTransform(turn.inverted(), /*combine=*/true);
  }
  qtPainter.restore();
}

}  // namespace qelui::controls
