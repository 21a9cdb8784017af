/*
 * Turns the declarations that a parser reports into calls on a sheet. Each returned procedure
 * holds a reference to that sheet and makes the declaration before it returns, so an exception
 * from the sheet reaches the caller.
 */
#include <qelvesklumo/library/property_model/declarations.hpp>

#include <qelvesklumo/library/property_model/sheet.hpp>

#include <utility>

namespace tamrel {
namespace {

void add_sheet_relation(sheet_t& sheet, const line_position_t& position, const array_t& condition,
                        std::span<const parsed_relation_t> terms) {
  std::vector<sheet_t::relation_t> relations;
  relations.reserve(terms.size());
  for (const parsed_relation_t& term : terms) {
    // The terms are the caller's and const, so nothing is moved out of them.
    relations.push_back({term.name_set_m, term.position_m, term.expression_m});
  }
  sheet.add_relation(position, condition, relations);
}

}  // namespace

add_relation_proc_t make_add_relation_proc(sheet_t& sheet) {
  return [&sheet](const line_position_t& position, const array_t& condition,
                  std::span<const parsed_relation_t> terms, const string_t&,
                  const string_t&) { add_sheet_relation(sheet, position, condition, terms); };
}

add_interface_proc_t make_add_interface_proc(sheet_t& sheet) {
  return [&sheet](name_t name, bool linked, const line_position_t& initializer_position,
                  array_t initializer, const line_position_t& expression_position,
                  array_t expression, const string_t&, const string_t&) {
    // Both arrays arrive by value, so the procedure may give them up to the sheet.
    sheet.add_interface(name, linked, initializer_position, std::move(initializer),
                        expression_position, std::move(expression));
  };
}

}  // namespace tamrel
