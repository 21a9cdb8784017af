#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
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

// The value that a parameter has where the script leaves it out, if the reference gives one.
using ParameterDefault = std::variant<std::monostate, bool, double, name_t, std::string_view>;

inline constexpr std::monostate kNoDefault;

struct ParameterInfo {
  name_t mName;
  ParameterType mType;
  ParameterDefault mDefault;
  std::string_view mMeaning;  // One line.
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
  // Throws std::invalid_argument, in words, where a declared parameter holds a value of another
  // type than it takes, or a NaN where it takes a number. An empty value counts as absent. The
  // dictionary must outlive this.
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
// type counts as absent. Declare it as a constant beside the adapter, and read it with it:
//
//   constexpr Parameter<bool> kTriState{"tri_state"_name, false, "Clicks go from off to on to
//   mixed."}; const bool triState = kTriState(request.params);
//
// A number is turned into an integer toward zero, saturating, NaN as 0. `type` refines what the
// reference calls the parameter; a kPixels number is kept within kMaxPixelLength.
template <typename T>
struct Parameter : ParameterInfo {
  template <typename D = std::monostate>
  constexpr Parameter(name_t name, D fallback, std::string_view meaning,
                      ParameterType type = detail::TypeOf<T>())
      : ParameterInfo{name, type, detail::MakeDefault(fallback), meaning} {}

  // The script's value, or else the default.
  T operator()(const dictionary_t& params) const { return Find(params).value_or(Default()); }
  T operator()(const ParsedParameters& params) const { return (*this)(params.GetDictionary()); }
  std::optional<T> Find(const ParsedParameters& params) const {
    return Find(params.GetDictionary());
  }
  bool IsIn(const ParsedParameters& params) const { return params.Contains(mName); }
  T operator()(const ParsedParameters& params, T fallback) const {
    return (*this)(params.GetDictionary(), std::move(fallback));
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

  // The script's value; none if it left the parameter out or gave another type.
  std::optional<T> Find(const dictionary_t& params) const {
    if constexpr (std::is_same_v<T, qelcore::UTF16String>) {
      if (std::string text; tamrel::get_value(params, mName, text)) {
        return qelcore::string::UTF8to16(text);
      }
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (double number = 0; tamrel::get_value(params, mName, number)) return FromNumber(number);
    } else {
      if (T value; tamrel::get_value(params, mName, value)) return value;
    }
    return std::nullopt;
  }

  // The script's value, or else `fallback`: for an adapter that shares the parameter with
  // widgets of other defaults.
  T operator()(const dictionary_t& params, T fallback) const {
    return IsIn(params) ? (*this)(params) : fallback;
  }

  bool IsIn(const dictionary_t& params) const { return params.contains(mName); }

  T Default() const {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, name_t>) {
      const T* fallback = std::get_if<T>(&mDefault);
      return fallback ? *fallback : T();
    } else if constexpr (std::is_arithmetic_v<T>) {
      const double* fallback = std::get_if<double>(&mDefault);
      return fallback ? FromNumber(*fallback) : T();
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
  T FromNumber(double number) const {
    if (mType == ParameterType::kPixels) {
      number = number == number ? std::clamp<double>(number, -kMaxPixelLength, kMaxPixelLength) : 0;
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
