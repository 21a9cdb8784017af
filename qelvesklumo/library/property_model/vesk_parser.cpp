/*
 * Parses property-model texts by recursive descent. `parse_vesk` reads sheets until none follows
 * and then demands the end of the text; each sheet is a run of sections, tried in turn by keyword.
 * Every section reads its declarations one at a time and hands each to the suite as soon as it is
 * complete, so nothing is collected or undone when a later one fails.
 */
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/property_model/detail/declaration_parser.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace tamrel {
namespace {

class vesk_parser : public implementation::declaration_parser {
 public:
  vesk_parser(std::istream& in, const line_position_t& position, vesk_callback_suite_t suite)
      : declaration_parser(in, position), suite_m(std::move(suite)) {
    // Makes the language's words read as keywords, so that they cannot pass as cell names.
    set_keyword_lookup(is_vesk_keyword);
  }

  // sheet name { { section } }
  bool is_sheet_specifier() {
    // An optional comment, read even if no sheet follows, so that one at the end of the text does
    // not upset the check for `eof_k`.
    is_token(lead_comment_k);
    if (!is_keyword("sheet"_name)) return false;
    if (!is_token(identifier_k)) throw_exception("sheet name identifier expected");
    require_token(open_brace_k);
    // Stops at the first thing that starts no known section; a misspelt section keyword is
    // therefore reported as a missing closing brace.
    while (is_qualified_cell_decl()) {
    }
    require_token(close_brace_k);
    is_token(trail_comment_k);
    return true;
  }

 private:
  using cell_type_t = vesk_callback_suite_t::cell_type_t;

  bool is_qualified_cell_decl() {
    // Each alternative returns false if its keyword is not next, and the first match ends the
    // chain.
    return is_interface_section(suite_m.add_interface_proc_m) || is_input_section() ||
           is_defined_section("output"_name, cell_type_t::output) ||
           is_constant_section(report_as(cell_type_t::constant)) ||
           is_logic_section(report_as(cell_type_t::logic), suite_m.add_relation_proc_m) ||
           is_defined_section("invariant"_name, cell_type_t::invariant) || is_external_section();
  }

  // input: { name [: initializer]; }
  bool is_input_section() {
    return is_cell_section("input"_name, [this](const string_t& lead_comment) {
      cell_decl_t cell{.lead_comment_m = lead_comment};
      if (!is_identifier(cell.name_m)) return false;
      // The result is ignored because the initializer is optional; without one the expression
      // stays empty, which `sheet_t::add_input` takes as no initial value.
      is_initializer(cell.position_m, cell.expression_m);
      cell.trail_comment_m = require_end_of_decl();
      report(cell_type_t::input, cell);
      return true;
    });
  }

  // keyword: { name <== expression; }
  bool is_defined_section(name_t keyword, cell_type_t type) {
    return is_cell_section(keyword, [this, type](const string_t& lead_comment) {
      return is_defined_cell_decl(lead_comment, report_as(type));
    });
  }

  // external: { name; }
  bool is_external_section() {
    return is_cell_section("external"_name, [this](const string_t& lead_comment) {
      // Taken before the name is read, as afterwards it would be the place of what follows.
      const line_position_t position = next_position();
      name_t name;
      if (!is_identifier(name)) return false;
      const string_t trail_comment = require_end_of_decl();
      suite_m.add_external_proc_m(name, position, trail_comment, lead_comment);
      return true;
    });
  }

  void report(cell_type_t type, const cell_decl_t& cell) const {
    suite_m.add_cell_proc_m(type, cell.name_m, cell.position_m, cell.expression_m,
                            cell.trail_comment_m, cell.lead_comment_m);
  }

  add_cell_t report_as(cell_type_t type) const {
    // Captures `this`, so the procedure must not outlive the parser.
    return [this, type](const cell_decl_t& cell) { report(type, cell); };
  }

  const vesk_callback_suite_t suite_m;
};

}  // namespace

bool is_vesk_keyword(name_t name) {
  static constexpr std::array keywords{"constant"_name,  "external"_name,  "input"_name,
                                       "interface"_name, "invariant"_name, "logic"_name,
                                       "output"_name,    "relate"_name,    "sheet"_name,
                                       "unlink"_name,    "when"_name};
  // `binary_search` needs sorted input; a word added out of order stops compilation here instead
  // of being missed at run time.
  static_assert(std::ranges::is_sorted(keywords));
  return std::ranges::binary_search(keywords, name);
}

void parse_vesk(std::istream& in, const line_position_t& position,
                const vesk_callback_suite_t& suite) {
  vesk_parser parser(in, position, suite);
  // A text without sheets is accepted, provided that nothing else is in it.
  while (parser.is_sheet_specifier()) {
  }
  parser.require_token(eof_k);
}

}  // namespace tamrel
