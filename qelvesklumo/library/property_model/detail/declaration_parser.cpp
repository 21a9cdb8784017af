/*
 * Reads the sections of a sheet by recursive descent and hands each finished declaration to a
 * procedure of the caller. A rule named `is_` answers false when its construct does not begin at
 * the next token, so that another rule may be tried, and its `require_` counterpart throws
 * instead. The three section rules share one loop, which differs only in the declaration rule
 * passed to it. Nothing is collected across declarations, so those reported before an error stay
 * reported.
 */
#include <qelvesklumo/library/property_model/detail/declaration_parser.hpp>

#include <qelvesklumo/library/expression/located_error.hpp>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>

#include <stdexcept>
#include <utility>
#include <vector>

namespace tamrel::implementation {

bool declaration_parser::is_interface_section(const add_interface_proc_t& add_interface) {
  return is_cell_section("interface"_name, [&](const string_t& lead_comment) {
    return is_interface_cell_decl(lead_comment, add_interface);
  });
}

bool declaration_parser::is_constant_section(const add_cell_t& add_cell) {
  return is_cell_section("constant"_name, [&](const string_t& lead_comment) {
    return is_constant_cell_decl(lead_comment, add_cell);
  });
}

bool declaration_parser::is_logic_section(const add_cell_t& add_cell,
                                          const add_relation_proc_t& add_relation) {
  return is_cell_section("logic"_name, [&](const string_t& lead_comment) {
    return is_logic_cell_decl(lead_comment, add_cell, add_relation);
  });
}

bool declaration_parser::is_logic_cell_decl(const string_t& lead_comment,
                                            const add_cell_t& add_cell,
                                            const add_relation_proc_t& add_relation) {
  // The order relies on `when` and `relate` being keywords: the first rule finds no identifier in
  // them and declines, which leaves them to the second.
  return is_defined_cell_decl(lead_comment, add_cell) || is_relate_decl(lead_comment, add_relation);
}

bool declaration_parser::is_cell_section(name_t keyword, const decl_rule_t& is_decl) {
  if (!is_keyword(keyword)) return false;
  require_token(colon_k);
  for (;;) {
    const string_t lead_comment = read_lead_comment();
    // Taken after the lead comment and before the declaration, since the parser has moved on by
    // the time a rule or procedure throws.
    const line_position_t position = next_position();
    try {
      if (!is_decl(lead_comment)) return true;
    } catch (const stream_error_t& error) {
      // A cell without expressions has no position of its own to give to an error.
      if (error.positions().size() != 1 || error.positions().front().offset_m != -1) throw;
      // For one, `cell_store_t::add` throws std::out_of_range for a plain input whose index is
      // 1024 or more, and knows no position.
      throw stream_error_t(error.what(), position);
    } catch (const std::out_of_range& no_room) {
      throw located_error_t(no_room, position);
    } catch (const boost::bad_function_call& no_procedure) {
      throw located_error_t(no_procedure, position);
    }
  }
}

bool declaration_parser::is_interface_cell_decl(const string_t& lead_comment,
                                                const add_interface_proc_t& add) {
  const bool linked = !is_keyword("unlink"_name);
  name_t name;
  if (!is_identifier(name)) return false;

  // Both parts are optional, but their order is fixed: after `<==` a `:` is no longer accepted. A
  // part left out reaches `add` as an empty array.
  line_position_t initializer_position, expression_position;
  array_t initializer, expression;
  is_initializer(initializer_position, initializer);
  is_define_expression(expression_position, expression);
  const string_t trail_comment = require_end_of_decl();
  add(name, linked, initializer_position, std::move(initializer), expression_position,
      std::move(expression), trail_comment, lead_comment);
  return true;
}

bool declaration_parser::is_constant_cell_decl(const string_t& lead_comment,
                                               const add_cell_t& add_cell) {
  cell_decl_t cell{.lead_comment_m = lead_comment};
  if (!is_identifier(cell.name_m)) return false;
  if (!is_initializer(cell.position_m, cell.expression_m)) throw_exception("initializer required");
  cell.trail_comment_m = require_end_of_decl();
  add_cell(cell);
  return true;
}

bool declaration_parser::is_defined_cell_decl(const string_t& lead_comment,
                                              const add_cell_t& add_cell) {
  cell_decl_t cell{.lead_comment_m = lead_comment};
  if (!is_identifier(cell.name_m)) return false;
  // Once the name has been read there is no way back to the relation rule, so a missing `<==`
  // throws rather than answering false.
  require_define_expression(cell.position_m, cell.expression_m);
  cell.trail_comment_m = require_end_of_decl();
  add_cell(cell);
  return true;
}

bool declaration_parser::is_relate_decl(const string_t& lead_comment,
                                        const add_relation_proc_t& add_relation) {
  line_position_t position;
  array_t condition;
  const bool conditional = is_conditional(position, condition);
  if (!is_keyword("relate"_name)) {
    // The condition has been consumed by now, so answering false would let the section end in the
    // middle of a declaration.
    if (conditional) throw_exception("relate required");
    return false;
  }
  // A conditional relation is located at its condition, any other at the token after `relate`.
  if (!conditional) position = next_position();

  require_token(open_brace_k);
  std::vector<parsed_relation_t> terms;
  for (parsed_relation_t term; is_relate_expression(term);) {
    // The term is emptied for the next round, because `is_relate_expression` appends to its names:
    // after `a <== b;` the term for `b <== a;` would otherwise list both a and b.
    terms.push_back(std::exchange(term, {}));
  }
  if (terms.size() < 2) throw_exception("minimum two relate_expression required");
  require_token(close_brace_k);

  // A relation ends with its brace and takes no semicolon, hence no call of `require_end_of_decl`.
  const string_t trail_comment = read_trail_comment();
  add_relation(position, condition, terms, trail_comment, lead_comment);
  return true;
}

bool declaration_parser::is_conditional(line_position_t& position, array_t& condition) {
  if (!is_keyword("when"_name)) return false;
  require_token(open_parenthesis_k);
  position = next_position();
  require_expression(condition);
  require_token(close_parenthesis_k);
  return true;
}

bool declaration_parser::is_relate_expression(parsed_relation_t& term) {
  term.lead_comment_m = read_lead_comment();
  name_t name;
  if (!is_identifier(name)) return false;
  term.name_set_m.push_back(name);
  // One expression may serve several names: `a, b <== f;` yields a single term with two names. A
  // comma commits to another name.
  while (is_token(comma_k)) {
    if (!is_identifier(name)) throw_exception("identifier required");
    term.name_set_m.push_back(name);
  }
  require_define_expression(term.position_m, term.expression_m);
  term.trail_comment_m = require_end_of_decl();
  return true;
}

bool declaration_parser::is_initializer(line_position_t& position, array_t& expression) {
  return is_expression_after(colon_k, position, expression);
}

bool declaration_parser::is_define_expression(line_position_t& position, array_t& expression) {
  return is_expression_after(is_k, position, expression);
}

void declaration_parser::require_define_expression(line_position_t& position, array_t& expression) {
  if (!is_define_expression(position, expression)) throw_exception("define_expression required");
}

bool declaration_parser::is_expression_after(name_t token, line_position_t& position,
                                             array_t& expression) {
  if (!is_token(token)) return false;
  // Read between the token and the expression, so errors point at the expression itself and not at
  // the `:` or `<==`.
  position = next_position();
  require_expression(expression);
  return true;
}

string_t declaration_parser::require_end_of_decl() {
  require_token(semicolon_k);
  return read_trail_comment();
}

string_t declaration_parser::read_lead_comment() {
  string_t text;
  is_lead_comment(text);
  return text;
}

string_t declaration_parser::read_trail_comment() {
  string_t text;
  is_trail_comment(text);
  return text;
}

}  // namespace tamrel::implementation
