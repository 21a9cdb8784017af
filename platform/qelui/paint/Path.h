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
  using Element = std::variant<Move, Line, RectF32, Closure>;

  PathP& MoveTo(PointF32 point) { return Add(Move{point}); }
  PathP& LineTo(PointF32 point) { return Add(Line{point}); }
  PathP& Close() { return Add(Closure{}); }
  PathP& AddRect(const RectF32& rect) { return Add(rect); }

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
