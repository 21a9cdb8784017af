#pragma once

#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/property_model/declarations.hpp>

#include <functional>

namespace tamrel::implementation {

// The grammar that property models and layouts share. A derived parser makes keywords of
// `constant`, `interface`, `logic`, `relate`, `unlink` and `when`, along with its own.
//
// Each declaration is reported as soon as its trail comment has been read, and what a procedure
// throws passes through; std::out_of_range and the call of an empty procedure gain its location.
// A lead comment that no declaration follows is dropped.
class declaration_parser : public expression_parser {
 public:
  using expression_parser::expression_parser;

 protected:
  // A cell with at most one expression.
  struct cell_decl_t {
    name_t name_m;
    line_position_t position_m;  // Of the expression.
    array_t expression_m;
    string_t trail_comment_m;
    string_t lead_comment_m;
  };

  using add_cell_t = std::function<void(const cell_decl_t&)>;

  // Reads one declaration, whose lead comment has been read; false if there is none.
  using decl_rule_t = std::function<bool(const string_t& lead_comment)>;

  // interface: { [unlink] name [: initializer] [<== expression]; }
  bool is_interface_section(const add_interface_proc_t& add_interface);

  // constant: { name : initializer; }
  bool is_constant_section(const add_cell_t& add_cell);

  // logic: { name <== expression; | [when (condition)] relate { term term { term } } }
  bool is_logic_section(const add_cell_t& add_cell, const add_relation_proc_t& add_relation);

  // keyword: { [lead comment] declaration }
  bool is_cell_section(name_t keyword, const decl_rule_t& is_decl);

  // name <== expression;
  bool is_defined_cell_decl(const string_t& lead_comment, const add_cell_t& add_cell);

  // `: expression`, with the position of the expression.
  bool is_initializer(line_position_t& position, array_t& expression);

  // Reads the ";" that ends a declaration and returns the trail comment after it.
  string_t require_end_of_decl();

  // The comment's text if one follows, and otherwise an empty text.
  string_t read_lead_comment();
  string_t read_trail_comment();

 private:
  bool is_interface_cell_decl(const string_t& lead_comment, const add_interface_proc_t& add);
  bool is_constant_cell_decl(const string_t& lead_comment, const add_cell_t& add_cell);
  // A defined cell or a relation.
  bool is_logic_cell_decl(const string_t& lead_comment, const add_cell_t& add_cell,
                          const add_relation_proc_t& add_relation);
  bool is_relate_decl(const string_t& lead_comment, const add_relation_proc_t& add_relation);
  bool is_conditional(line_position_t& position, array_t& condition);
  bool is_relate_expression(parsed_relation_t& term);
  bool is_define_expression(line_position_t& position, array_t& expression);
  void require_define_expression(line_position_t& position, array_t& expression);
  bool is_expression_after(name_t token, line_position_t& position, array_t& expression);
};

}  // namespace tamrel::implementation
