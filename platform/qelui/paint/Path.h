#pragma once

#include <qelui/paint/Color.h>
#include <qelui/paint/Geometry.h>

#include <optional>
#include <variant>
#include <vector>

namespace qelui::paint {

// An outline to stroke, fill or clip to. Where figures overlap, the overlap is inside.
class PathP {
 public:
  struct Move {
    PointF32 to;
  };
  struct Line {
    PointF32 to;
  };
  struct Closure {};
  // The ellipse that fits in a rectangle.
  struct Ellipse {
    RectF32 bounds;
  };
  using Element = std::variant<Move, Line, RectF32, Ellipse, Closure>;

  PathP& MoveTo(PointF32 point) { return Add(Move{point}); }
  PathP& LineTo(PointF32 point) { return Add(Line{point}); }
  PathP& Close() { return Add(Closure{}); }
  PathP& AddRect(const RectF32& rect) { return Add(rect); }
  PathP& AddEllipse(const RectF32& bounds) { return Add(Ellipse{bounds}); }
  PathP& AddCircle(PointF32 centre, float radius) {
    return AddEllipse({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius});
  }

  const std::vector<Element>& GetElements() const { return mElements; }

 private:
  PathP& Add(const Element& element) {
    mElements.push_back(element);
    return *this;
  }

  std::vector<Element> mElements;
};

enum class LineJoin { kMiter, kRound };

// A stroke is centred on its path, so a sharp line of width 1 runs along half coordinates.
struct PenP {
  ColorRGBA color;
  float width = 1;
  LineJoin join = LineJoin::kMiter;
};

// One colour, or a linear gradient that starts with it.
struct BrushP {
  struct Gradient {
    PointF32 start;
    PointF32 end;
    ColorRGBA endColor;
  };

  ColorRGBA color;
  std::optional<Gradient> gradient;
};

}  // namespace qelui::paint
