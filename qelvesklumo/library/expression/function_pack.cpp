#include <qelvesklumo/library/expression/function_pack.hpp>

#include <qelvesklumo/library/values/detail/checks.hpp>

#include <stdexcept>
#include <string>

namespace tamrel {
namespace {

template <class Function>
Function find_function(const std::unordered_map<name_t, Function>& functions, name_t name,
                       std::string_view caller) {
  if (!name) throw std::runtime_error("find_named: no function name specified");
  const auto found = functions.find(name);
  if (found == functions.end()) {
    throw std::runtime_error(std::string(caller) + ": function '" + name.c_str() + "' not found");
  }
  return found->second;
}

}  // namespace

const any_regular_t& implementation::unnamed_argument(const array_t& arguments, std::size_t index) {
  if (index < arguments.size()) return arguments[index];
  throw std::runtime_error("No value for unnamed argument " + std::to_string(index + 1));
}

const any_regular_t& implementation::named_argument(const dictionary_t& arguments, name_t name) {
  if (const any_regular_t* value = find_value(arguments, name)) return *value;
  throw std::runtime_error(std::string("No value for named argument '") + name.c_str() + "'");
}

void function_pack_t::register_unnamed(name_t name, unnamed_function_t function) {
  unnamed_m[name] = std::move(function);
}

function_pack_t::unnamed_function_t function_pack_t::find_unnamed(name_t name) const {
  return find_function(unnamed_m, name, "find_unnamed");
}

function_pack_t::named_function_t function_pack_t::find_named(name_t name) const {
  return find_function(named_m, name, "find_named");
}

any_regular_t function_pack_t::operator()(name_t name, const array_t& arguments) const {
  return implementation::require_callable(find_unnamed(name))(arguments);
}

any_regular_t function_pack_t::operator()(name_t name, const dictionary_t& arguments) const {
  return implementation::require_callable(find_named(name))(arguments);
}

any_regular_t function_pack_t::dispatch_command(const dictionary_t& command) const {
  return (*this)(value_or<name_t>(command, "command"_name), command);
}

}  // namespace tamrel
