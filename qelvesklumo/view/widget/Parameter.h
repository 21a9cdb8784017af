#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

// The parameters that a widget reads from its script, each declared once, with its name, type,
// default and meaning, in the file of the adapter that reads it. The widget reference and the
// fuzzing grammar are checked against these declarations.

namespace qelvesklumo {

// What a parameter takes, as the widget reference names it.
enum class ParameterType {
  kBoolean,     // boolean
  kNumber,      // number
  kPixels,      // number: a length or size in pixels, at most kMaxPixelLength either way
  kString,      // string
  kName,        // name
  kText,        // string or name: a name is a cell of the property model, which the text follows
  kCells,       // array of names
  kArray,       // array, or a name where a cell may hold the array
  kDictionary,  // dictionary, or a name where a cell may hold it
  kImage,       // image: a file, or a dictionary with one for each state
  kAny,         // any
};

// The most that a script can ask for as a length or size in pixels.
inline constexpr int kMaxPixelLength = 10'000;

// What a value of another type than a parameter takes does, as the widget's page says. A NaN is a
// number; where the parameter is turned into an integer, a NaN or an infinity counts as absent.
enum class OtherType : std::uint8_t {
  kAbsent,    // It counts as absent, and the default applies: what most parameters do.
  kFalse,     // It counts as false.
  kBadCast,   // The view fails with tamrel::bad_cast from the value's type to the one taken.
  kRefused,   // The view fails with std::runtime_error in the widget's own words.
  kAsserted,  // An assertion is reported in the widget's own words, and it counts as absent.
};

// The value that a parameter has where the script leaves it out, if the reference gives one.
using ParameterDefault = std::variant<std::monostate, bool, double, name_t, std::string_view>;

inline constexpr std::monostate kNoDefault;

struct ParameterInfo {
  name_t mName;
  ParameterType mType;
  ParameterDefault mDefault;
  std::string_view mMeaning;  // One line.
  OtherType mOtherType = OtherType::kAbsent;
  // With kRefused, the error's text; with kAsserted, the assertion's message.
  std::string_view mRefusal = {};
  std::string_view mCondition = {};  // With kAsserted, the assertion's condition.
};

// A widget's own parameters, in the order of its page; static storage.
using ParameterList = std::span<const ParameterInfo>;

// The default as the reference writes it: true, 12, 0.5, `@name`, `'text'`; empty for none.
QELVESKLUMO_API std::string FormatParameterDefault(const ParameterDefault& fallback);

// The reference's word for the type: "boolean", "number", "string or name", ...
QELVESKLUMO_API std::string_view GetParameterTypeName(ParameterType type);

// The parameters that the adapter base and the factory steps read for every widget.
QELVESKLUMO_API ParameterList GetCommonParameters();

// The keys by which a widget is arranged, which the layout engine reads.
QELVESKLUMO_API ParameterList GetLayoutParameters();

// A widget's parameters, checked against its declared ones: what its adapter reads them from.
class QELVESKLUMO_API ParsedParameters {
 public:
  // Where a declared parameter holds a value of another type than it takes, does what its
  // declaration says: tamrel::bad_cast, std::runtime_error, an assertion, or nothing, when the
  // value counts as absent or false as it is read. An empty value counts as absent. The dictionary
  // must outlive this.
  ParsedParameters(const dictionary_t& params, ParameterList declared);

  bool Contains(name_t key) const { return mParams.contains(key); }

  // For the base and the factory steps, which read the common parameters and pass the whole on to
  // the host's node factory.
  const dictionary_t& GetDictionary() const { return mParams; }

 private:
  const dictionary_t& mParams;
};

// Whether `value` is of a type that `type` takes.
QELVESKLUMO_API bool FitsParameterType(ParameterType type, const any_regular_t& value);

namespace detail {

template <typename D>
constexpr ParameterDefault MakeDefault(D fallback) {
  if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, name_t> ||
                std::is_same_v<D, std::monostate>) {
    return fallback;
  } else if constexpr (std::is_arithmetic_v<D>) {
    return static_cast<double>(fallback);
  } else {
    return std::string_view(fallback);
  }
}

template <typename T>
constexpr ParameterType TypeOf() {
  if constexpr (std::is_same_v<T, bool>) return ParameterType::kBoolean;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return ParameterType::kNumber;
  if constexpr (std::is_same_v<T, name_t>) return ParameterType::kName;
  if constexpr (std::is_same_v<T, array_t>) return ParameterType::kArray;
  if constexpr (std::is_same_v<T, dictionary_t>) return ParameterType::kDictionary;
  if constexpr (std::is_same_v<T, any_regular_t>) return ParameterType::kAny;
  return ParameterType::kString;
}

}  // namespace detail

// One declared parameter, read as a T: bool, a number type, name_t, std::string,
// qelcore::UTF16String (not localized), array_t, dictionary_t or any_regular_t. A value of another
// type counts as absent, unless the declaration says otherwise (OtherType). Declare it as a
// constant beside the adapter, list it in the widget's declaration, and read it with it:
//
//   constexpr Parameter<bool> kTriState{"tri_state"_name, false,
//                                       "Clicks go from off to on to mixed."};
//   const bool triState = kTriState(request.arguments);
//
// A number is turned into an integer toward zero, saturating; a NaN or an infinity then counts as
// absent. `type` refines what the reference calls the parameter; a kPixels number is kept within
// kMaxPixelLength.
template <typename T>
struct Parameter : ParameterInfo {
  template <typename D = std::monostate>
  constexpr Parameter(name_t name, D fallback, std::string_view meaning,
                      ParameterType type = detail::TypeOf<T>())
      : ParameterInfo{name, type, detail::MakeDefault(fallback), meaning} {}
  // A declared parameter read as a T: for a helper that reads one of several types.
  constexpr explicit Parameter(const ParameterInfo& declared) : ParameterInfo(declared) {}

  // The script's value, or else the default.
  T operator()(const dictionary_t& params) const { return Find(params).value_or(Default()); }
  T operator()(const ParsedParameters& params) const { return (*this)(params.GetDictionary()); }
  std::optional<T> Find(const ParsedParameters& params) const {
    return Find(params.GetDictionary());
  }
  bool IsIn(const ParsedParameters& params) const { return IsIn(params.GetDictionary()); }
  T operator()(const ParsedParameters& params, T fallback) const {
    return (*this)(params.GetDictionary(), std::move(fallback));
  }

  // The same parameter, where a value of another type counts as false.
  constexpr Parameter CountingOtherTypesAsFalse() const {
    static_assert(std::is_same_v<T, bool>, "Only a boolean counts as false.");
    return WithOtherType(OtherType::kFalse);
  }
  // The same parameter, where a value of another type fails the view with tamrel::bad_cast.
  constexpr Parameter Required() const { return WithOtherType(OtherType::kBadCast); }
  // The same parameter, where a value of another type fails the view with `text`.
  constexpr Parameter RefusingOtherTypes(std::string_view text) const {
    return WithOtherType(OtherType::kRefused, text);
  }
  // The same parameter, where a value of another type reports the assertion `condition` with
  // `message`, and counts as absent.
  constexpr Parameter AssertingOtherTypes(std::string_view condition,
                                          std::string_view message) const {
    Parameter other = WithOtherType(OtherType::kAsserted, message);
    other.mCondition = condition;
    return other;
  }

  // The same parameter, with another default or meaning for one widget.
  template <typename D>
  constexpr Parameter WithDefault(D fallback, std::string_view meaning = {}) const {
    Parameter other = *this;
    other.mDefault = detail::MakeDefault(fallback);
    if (!meaning.empty()) other.mMeaning = meaning;
    return other;
  }
  constexpr Parameter WithMeaning(std::string_view meaning) const {
    Parameter other = *this;
    other.mMeaning = meaning;
    return other;
  }

  // The script's value; none if it left the parameter out or gave a value that counts as absent.
  std::optional<T> Find(const dictionary_t& params) const {
    if constexpr (std::is_same_v<T, qelcore::UTF16String>) {
      if (std::string text; tamrel::get_value(params, mName, text)) {
        return qelcore::string::UTF8to16(text);
      }
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (double number = 0; tamrel::get_value(params, mName, number)) return FromNumber(number);
    } else if constexpr (std::is_same_v<T, any_regular_t>) {
      const any_regular_t* value = tamrel::find_value(params, mName);
      if (value && !value->empty() && FitsParameterType(mType, *value)) return *value;
    } else {
      if (T value; tamrel::get_value(params, mName, value)) return value;
      if constexpr (std::is_same_v<T, bool>) {
        if (mOtherType == OtherType::kFalse && IsIn(params)) return false;
      }
    }
    return std::nullopt;
  }

  // The script's value where the arguments hold it, as Find reads it, but not copied: for a value
  // as large as a widget's items. Null where Find has none.
  const T* FindHeld(const ParsedParameters& params) const
    requires(!std::is_same_v<T, bool> && !std::is_arithmetic_v<T> &&
             !std::is_same_v<T, qelcore::UTF16String> && !std::is_same_v<T, any_regular_t>)
  {
    return tamrel::get_if<T>(params.GetDictionary(), mName);
  }

  // The script's value, or else `fallback`: for an adapter that shares the parameter with
  // widgets of other defaults.
  T operator()(const dictionary_t& params, T fallback) const {
    return Find(params).value_or(std::move(fallback));
  }

  // Whether the script gives the parameter, with a value that does not count as absent.
  bool IsIn(const dictionary_t& params) const {
    const any_regular_t* value = tamrel::find_value(params, mName);
    if (!value || value->empty()) return false;
    if (!FitsParameterType(mType, *value)) return mOtherType == OtherType::kFalse;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (const auto* number = value->get_if<double>()) return FromNumber(*number).has_value();
    }
    return true;
  }

  T Default() const {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, name_t>) {
      const T* fallback = std::get_if<T>(&mDefault);
      return fallback ? *fallback : T();
    } else if constexpr (std::is_arithmetic_v<T>) {
      const double* fallback = std::get_if<double>(&mDefault);
      return fallback ? FromNumber(*fallback).value_or(T()) : T();
    } else if constexpr (std::is_same_v<T, std::string> ||
                         std::is_same_v<T, qelcore::UTF16String>) {
      const auto* fallback = std::get_if<std::string_view>(&mDefault);
      if (!fallback) return T();
      if constexpr (std::is_same_v<T, std::string>) return std::string(*fallback);
      if constexpr (!std::is_same_v<T, std::string>) return qelcore::string::UTF8to16(*fallback);
    } else if constexpr (std::is_same_v<T, any_regular_t>) {
      return std::visit(
          []<typename D>(const D& fallback) {
            if constexpr (std::is_same_v<D, std::monostate>) return any_regular_t();
            if constexpr (std::is_same_v<D, std::string_view>) {
              return any_regular_t(std::string(fallback));
            }
            if constexpr (!std::is_same_v<D, std::monostate> &&
                          !std::is_same_v<D, std::string_view>) {
              return any_regular_t(fallback);
            }
          },
          mDefault);
    } else {
      return T();
    }
  }

 private:
  constexpr Parameter WithOtherType(OtherType rule, std::string_view text = {}) const {
    Parameter other = *this;
    other.mOtherType = rule;
    other.mRefusal = text;
    return other;
  }

  // A NaN or an infinity has no integer, and a length no end: both count as absent.
  std::optional<T> FromNumber(double number) const {
    const bool integral = std::is_integral_v<T> || mType == ParameterType::kPixels;
    if (integral && !std::isfinite(number)) return std::nullopt;
    if (mType == ParameterType::kPixels) {
      number = std::clamp<double>(number, -kMaxPixelLength, kMaxPixelLength);
    }
    if constexpr (std::is_integral_v<T>) return tamrel::to_integer<T>(number);
    if constexpr (!std::is_integral_v<T>) return static_cast<T>(number);
  }
};

// A length or size in pixels.
template <typename T = int>
struct PixelParameter : Parameter<T> {
  template <typename D = std::monostate>
  constexpr PixelParameter(name_t name, D fallback, std::string_view meaning)
      : Parameter<T>(name, fallback, meaning, ParameterType::kPixels) {}
};

}  // namespace qelvesklumo
