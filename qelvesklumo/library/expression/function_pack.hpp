#pragma once

// Typed functions that scripts call by name. A pack is a value, shared read-only across threads
// once filled; a call with the wrong arguments throws std::runtime_error or bad_cast.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace tamrel {

namespace implementation {

// These throw std::runtime_error if there is no such argument.
QELVESKLUMO_API const any_regular_t& unnamed_argument(const array_t& arguments, std::size_t index);
QELVESKLUMO_API const any_regular_t& named_argument(const dictionary_t& arguments, name_t name);

// Calls a typed function with a script's values.
template <class Result, class... Parameters>
class function_pack_helper {
 public:
  static constexpr std::size_t arity = sizeof...(Parameters);

  explicit function_pack_helper(std::function<Result(Parameters...)> function)
      : function_m(std::move(function)) {}

  // `argument(i)` gives the value for parameter i.
  template <class Source>
  any_regular_t operator()(const Source& argument) const {
    return call(argument, std::index_sequence_for<Parameters...>());
  }

 private:
  template <class T>
  static const T& convert(const any_regular_t& value) {
    if constexpr (std::is_same_v<T, any_regular_t>) {
      return value;
    } else {
      return value.cast<T>();
    }
  }

  template <class Source, std::size_t... Index>
  any_regular_t call([[maybe_unused]] const Source& argument, std::index_sequence<Index...>) const {
    // Braces are evaluated in order, so the first bad argument is the one reported. The values are
    // copied because the function may change the cell that they came from.
    std::tuple<std::decay_t<Parameters>...> values{
        convert<std::decay_t<Parameters>>(argument(Index))...};
    if constexpr (std::is_void_v<Result>) {
      std::apply(function_m, std::move(values));
      return any_regular_t();
    } else {
      return any_regular_t(std::apply(function_m, std::move(values)));
    }
  }

  std::function<Result(Parameters...)> function_m;
};

}  // namespace implementation

// Ordinary typed functions, callable by name with a script's arguments. A pack fits both function
// lookups of a machine: `machine.set_array_function_lookup(std::cref(pack))`.
//
// An `any_regular_t` parameter takes any value; any other must be given exactly its type, or the
// call throws bad_cast. Surplus arguments are ignored, and a void function gives the empty value.
// A missing argument or function throws std::runtime_error. Registering a name again replaces it.
class QELVESKLUMO_API function_pack_t {
 public:
  using named_function_t = std::function<any_regular_t(const dictionary_t&)>;
  using unnamed_function_t = std::function<any_regular_t(const array_t&)>;

  // Argument i feeds parameter i.
  template <class Function>
  void register_unnamed(name_t name, Function function) {
    implementation::function_pack_helper helper{std::function(std::move(function))};
    register_unnamed(name, unnamed_function_t([helper](const array_t& arguments) {
                       return helper([&](std::size_t index) -> const any_regular_t& {
                         return implementation::unnamed_argument(arguments, index);
                       });
                     }));
  }

  // `function` receives all the arguments as one array.
  void register_unnamed(name_t name, unnamed_function_t function);

  // `keys` name the parameters, in order.
  template <class Function, class... Keys>
  void register_named(name_t name, Function function, Keys... keys) {
    implementation::function_pack_helper helper{std::function(std::move(function))};
    static_assert(sizeof...(Keys) == decltype(helper)::arity, "each parameter needs a key");
    const std::array<name_t, sizeof...(Keys)> names{name_t(keys)...};
    named_m[name] = [helper, names](const dictionary_t& arguments) {
      return helper([&](std::size_t index) -> const any_regular_t& {
        return implementation::named_argument(arguments, names[index]);
      });
    };
  }

  // These return copies, so that a function may replace itself or destroy the pack as it runs.
  unnamed_function_t find_unnamed(name_t name) const;
  named_function_t find_named(name_t name) const;

  any_regular_t operator()(name_t name, const array_t& arguments) const;
  any_regular_t operator()(name_t name, const dictionary_t& arguments) const;

  // Calls the function that the entry "command" names, with the entries as its arguments.
  any_regular_t dispatch_command(const dictionary_t& command) const;

 private:
  std::unordered_map<name_t, named_function_t> named_m;
  std::unordered_map<name_t, unnamed_function_t> unnamed_m;
};

}  // namespace tamrel
