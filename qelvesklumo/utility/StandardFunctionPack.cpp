#include <qelvesklumo/utility/StandardFunctionPack.h>

#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <qelvesklumo/library/expression/expression_formatter.hpp>
#include <qelvesklumo/library/expression/layout_constants.hpp>

namespace qelvesklumo {
namespace {

using namespace tamrel::literals;

tamrel::function_pack_t MakeStandardFunctionPack() {
  using AllArguments = tamrel::function_pack_t::unnamed_function_t;

  tamrel::function_pack_t pack;
  pack.register_unnamed("default_maximum"_name, default_maximum);
  pack.register_unnamed("default_minimum"_name, default_minimum);
  pack.register_unnamed("evaluate_serialization"_name, evaluate_serialization);
  pack.register_unnamed("evaluate_token_stream"_name, evaluate_token_stream);
  pack.register_unnamed("has_key"_name, has_key);
  pack.register_unnamed("name_to_string"_name, name_to_string);
  pack.register_unnamed("serialize_regular"_name, serialize_regular);
  pack.register_unnamed("serialize_token_stream"_name, [](const tamrel::array_t& tokens) {
    return tamrel::format_expression(tokens);
  });
  pack.register_unnamed("string_to_name"_name, string_to_name);
  pack.register_unnamed("tokenize_regular"_name, tokenize_regular);
  pack.register_unnamed("dictionary_union"_name, AllArguments(merge_dictionary_set));
  pack.register_unnamed("tokenize_serialization"_name, AllArguments(tokenize_serialization));
  return pack;
}

}  // namespace

const tamrel::function_pack_t& GetStandardFunctionPack() {
  static const tamrel::function_pack_t pack = MakeStandardFunctionPack();
  return pack;
}

const tamrel::vector<tamrel::name_t>& GetStandardReflectedVariableSet() {
  static const tamrel::vector<tamrel::name_t> names(tamrel::layout_constant_names.begin(),
                                                    tamrel::layout_constant_names.end());
  return names;
}

}  // namespace qelvesklumo
