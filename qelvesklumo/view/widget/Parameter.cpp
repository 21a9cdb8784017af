/*
 * Checks a script's values against the declared parameter types and words the declarations for the
 * reference. The ParsedParameters constructor walks the declared list once and raises the errors
 * that a declaration asks for. Values that count as absent or false pass it silently, and
 * Parameter<T> sorts them out when it reads the same dictionary later.
 */
#include <qelvesklumo/view/widget/Parameter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/library/values/bad_cast.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace qelvesklumo {
namespace {

using enum ParameterType;

// These entries are built without detail::MakeDefault, so each default must already be one of the
// alternatives of ParameterDefault. That has a double but no int, hence 0.0 for the indent.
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

// The type that a parameter of `type` is read as, for the error of a value of another.
tamrel::type_info_t TakenType(ParameterType type) {
  // One type is named even where FitsParameterType takes two: a number given for kCells is
  // reported against array_t, though a name would fit as well. kAny never gets here from the
  // constructor, because every value fits it.
  switch (type) {
    case kBoolean: return tamrel::type_info<bool>();
    case kNumber:
    case kPixels: return tamrel::type_info<double>();
    case kName: return tamrel::type_info<name_t>();
    case kCells:
    case kArray: return tamrel::type_info<array_t>();
    case kDictionary:
    case kImage: return tamrel::type_info<dictionary_t>();
    case kString:
    case kText:
    case kAny: break;
  }
  return tamrel::type_info<string_t>();
}

}  // namespace

bool FitsParameterType(ParameterType type, const any_regular_t& value) {
  // An empty value fits every type, so it never sets off a declared error; Parameter::IsIn then
  // treats it as absent.
  if (value.empty()) return true;
  switch (type) {
    case kBoolean: return value.holds<bool>();
    case kNumber:
    // Only the type is tested here. The limit on a pixel length, and the rule for NaN and
    // infinity, are applied in Parameter::FromNumber.
    case kPixels: return value.holds<double>();
    case kString: return value.holds<string_t>();
    case kName: return value.holds<name_t>();
    case kText: return value.holds<string_t>() || value.holds<name_t>();
    // Whether the elements are names is for the reader of the cells to say.
    case kCells: return value.holds<name_t>() || value.holds<array_t>();
    case kArray: return value.holds<array_t>() || value.holds<name_t>();
    case kDictionary: return value.holds<dictionary_t>() || value.holds<name_t>();
    case kImage: return value.holds<string_t>() || value.holds<dictionary_t>();
    case kAny: return true;
  }
  return true;
}

ParsedParameters::ParsedParameters(const dictionary_t& params, ParameterList declared)
    : mParams(params) {
  for (const ParameterInfo& parameter : declared) {
    const any_regular_t* value = tamrel::find_value(params, parameter.mName);
    if (!value || FitsParameterType(parameter.mType, *value)) continue;
    // The two rules that throw stop at the first misfit in declared order. After an assertion that
    // returns, the loop goes on to the remaining parameters.
    switch (parameter.mOtherType) {
      case OtherType::kAbsent:
      case OtherType::kFalse: break;
      case OtherType::kBadCast:
        throw tamrel::bad_cast(value->type_info(), TakenType(parameter.mType));
      case OtherType::kRefused: throw std::runtime_error(std::string(parameter.mRefusal));
      case OtherType::kAsserted:
        qelcore::debug::DoSimpleAssert(parameter.mCondition, parameter.mRefusal);
        break;
    }
  }
}

std::string FormatParameterDefault(const ParameterDefault& fallback) {
  struct Format {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(double value) const {
      // A stream's six significant digits would turn 1234567 into 1.23457e+06, so whole numbers
      // are printed as integers. The bound keeps the cast within long long and sends infinities to
      // the stream; a NaN goes there too, as it equals nothing.
      if (value == std::trunc(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
      }
      std::ostringstream text;
      // The classic locale keeps the decimal point a dot, whatever the global locale is.
      text.imbue(std::locale::classic());
      text << value;
      return text.str();
    }
    std::string operator()(name_t value) const { return "`@" + std::string(value.view()) + '`'; }
    std::string operator()(std::string_view value) const {
      // The quotes keep an empty string default distinct from no default, which gives no text at
      // all.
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

// The span points into the static table, so it stays valid after the call.
ParameterList GetLayoutParameters() { return kLayoutParameters; }

}  // namespace qelvesklumo
