#include <qelvesklumo/library/expression/function_pack.hpp>

#include <stdexcept>
#include <string>

namespace tamrel {
namespace {

template <typename Function>
Function find_function(std::map<name_t, Function> const& functions, name_t name,
                       std::string_view caller) {
  if (!name) throw std::runtime_error("find_named: no function name specified");
  auto const found = functions.find(name);
  if (found == functions.end()) {
    throw std::runtime_error(std::string(caller) + ": function '" + name.c_str() + "' not found");
  }
  return found->second;
}

}  // namespace

any_regular_t const& implementation::unnamed_argument(array_t const& arguments, std::size_t index) {
  if (index < arguments.size()) return arguments[index];
  throw std::runtime_error("No value for unnamed argument " + std::to_string(index + 1));
}

any_regular_t const& implementation::named_argument(dictionary_t const& arguments, name_t name) {
  if (any_regular_t const* value = find_value(arguments, name)) return *value;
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

any_regular_t function_pack_t::operator()(name_t name, array_t const& arguments) const {
  return find_unnamed(name)(arguments);
}

any_regular_t function_pack_t::operator()(name_t name, dictionary_t const& arguments) const {
  return find_named(name)(arguments);
}

any_regular_t function_pack_t::dispatch_command(dictionary_t const& command) const {
  return (*this)(value_or<name_t>(command, "command"_name), command);
}

}  // namespace tamrel
