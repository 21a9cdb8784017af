#include <qelvesklumo/view/widget/Parameter.h>

#include <cmath>
#include <sstream>

namespace qelvesklumo {
namespace {

using enum ParameterType;

constexpr ParameterInfo kLayoutParameters[] = {
    {"placement"_name, kName, kNoDefault, "How the children are arranged."},
    {"spacing"_name, kAny, kNoDefault, "The gap between children."},
    {"margin"_name, kAny, kNoDefault, "The room inside the container's edges."},
    {"child_horizontal"_name, kName, kNoDefault, "The alignment of children that have none."},
    {"child_vertical"_name, kName, kNoDefault, "The same, downward."},
    {"reverse"_name, kBoolean, false, "Arranges the children from the last to the first."},
    {"horizontal"_name, kName, kNoDefault, "Where it goes in the room that it gets."},
    {"vertical"_name, kName, kNoDefault, "The same, downward."},
    {"indent"_name, kPixels, 0.0, "Moves it away from the edge."},
    {"guide_mask"_name, kArray, kNoDefault, "Keeps these guides from lining up outside."},
    {"guide_balance"_name, kArray, kNoDefault, "Masks these guides, and spreads them evenly."},
};

}  // namespace

std::string FormatParameterDefault(const ParameterDefault& fallback) {
  struct Format {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(double value) const {
      if (value == std::trunc(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
      }
      std::ostringstream text;
      text.imbue(std::locale::classic());
      text << value;
      return text.str();
    }
    std::string operator()(name_t value) const { return "`@" + std::string(value.view()) + '`'; }
    std::string operator()(std::string_view value) const {
      return "`'" + std::string(value) + "'`";
    }
  };
  return std::visit(Format(), fallback);
}

std::string_view GetParameterTypeName(ParameterType type) {
  switch (type) {
    case kBoolean: return "boolean";
    case kNumber:
    case kPixels: return "number";
    case kString: return "string";
    case kName: return "name";
    case kText: return "string or name";
    case kCells: return "array of names";
    case kArray: return "array";
    case kDictionary: return "dictionary";
    case kImage: return "image";
    case kAny: return "any";
  }
  return "any";
}

ParameterList GetLayoutParameters() { return kLayoutParameters; }

}  // namespace qelvesklumo
