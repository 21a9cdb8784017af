/*
 * Parses a layout by recursive descent and builds no tree: each declaration goes to the suite's
 * procedures as soon as it is read. The sections come first, then the sheet is finalized, then the
 * views are reported, each parent before its children, because the handle returned for a view is
 * passed down as their parent. An error midway therefore leaves the earlier declarations reported.
 */
#include <qelvesklumo/library/layout/lumo_parser.hpp>

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/property_model/detail/declaration_parser.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <algorithm>
#include <array>
#include <utility>

namespace tamrel {
namespace {

class lumo_parser : public implementation::declaration_parser {
 public:
  // `suite` must outlive the parser.
  lumo_parser(std::istream& in, const line_position_t& position, const lumo_callback_suite_t& suite)
      : declaration_parser(in, position), suite_m(suite) {
    set_keyword_lookup(is_lumo_keyword);
  }

  // layout name { { section } view view-definition }
  void require_layout(const boost::any& root) {
    is_token(lead_comment_k);
    if (!is_keyword("layout"_name)) throw_exception("layout specifier required");
    require_token(identifier_k);
    require_token(open_brace_k);

    // Sections may come in any order and number, or be absent; the loop ends at the first token
    // that begins none of them.
    while (is_section()) {
    }
    // Must precede the views: a suite may evaluate a view's parameters as soon as it is reported,
    // and these can read the cells.
    if (suite_m.finalize_sheet_proc_m) suite_m.finalize_sheet_proc_m();

    require_keyword("view"_name);
    if (!is_view_definition(root, 1)) throw_exception("view definition required");
    require_token(close_brace_k);
  }

  // What follows a layout is no concern of its, and need not even be a token.
  line_position_t position_after_layout() {
    try {
      is_token(trail_comment_k);
      return next_position();
    } catch (const stream_error_t& error) {
      return error.positions().front();
    }
  }

 private:
  using cell_type_t = lumo_callback_suite_t::cell_type_t;

  struct view_decl_t {
    string_t lead_comment_m;
    line_position_t position_m;  // Of the widget name.
    name_t widget_name_m;
    string_t trail_comment_m;
  };

  bool is_section() {
    return is_interface_section(suite_m.add_interface_proc_m) ||
           is_constant_section(report_as(cell_type_t::constant)) ||
           is_logic_section(report_as(cell_type_t::logic), suite_m.add_relation_proc_m);
  }

  // name ( [named arguments] ) ;
  // name ( [named arguments] ) { { view-definition } }
  bool is_view_definition(const boost::any& parent, int level) {
    // Members in a braced list are initialized in order, so the lead comment is consumed before
    // the position is taken. Otherwise the position could be that of the comment.
    view_decl_t view{.lead_comment_m = read_lead_comment(), .position_m = next_position()};
    // Ends the caller's loop over nested views; for the outermost view, require_layout turns it
    // into an error.
    if (!is_identifier(view.widget_name_m)) return false;
    // Bounds the recursion. The view is refused before it is reported, and a view at exactly the
    // limit still passes.
    if (level > max_view_nesting) throw stream_error_t("Views nested too deeply.", view.position_m);

    require_token(open_parenthesis_k);
    parameters_m.clear();
    // Without arguments the expression is a lone empty dictionary, so that it still evaluates to a
    // dictionary.
    if (!is_named_argument_list(parameters_m)) parameters_m.push_back(dictionary_t());
    require_token(close_parenthesis_k);
    const bool has_block = !is_token(semicolon_k);
    // The trailing comment follows the semicolon, or stands between the closing parenthesis and
    // the opening brace.
    view.trail_comment_m = read_trail_comment();

    const boost::any handle = report(parent, view);
    if (has_block) {
      require_token(open_brace_k);
      while (is_view_definition(handle, level + 1)) {
      }
      require_token(close_brace_k);
    }
    return true;
  }

  boost::any report(const boost::any& parent, const view_decl_t& view) const {
    try {
      return suite_m.add_view_proc_m(parent, view.position_m, view.widget_name_m, parameters_m,
                                     view.trail_comment_m, view.lead_comment_m);
    } catch (const std::exception& error) {
      // Gives a failure in the procedure the position of the widget name. Nested views are read
      // outside this call, so their errors are not wrapped again by each ancestor.
      throw stream_error_t(error, view.position_m);
    }
  }

  // Binds the kind of cell, which the declaration itself does not carry. The closure holds `this`,
  // so it must not outlive the parser.
  add_cell_t report_as(cell_type_t type) const {
    return [this, type](const cell_decl_t& cell) {
      suite_m.add_cell_proc_m(type, cell.name_m, cell.position_m, cell.expression_m,
                              cell.trail_comment_m, cell.lead_comment_m);
    };
  }

  const lumo_callback_suite_t& suite_m;
  // Of the view being read. A view's arguments have been handed on before its nested views are
  // read, so they all share one buffer.
  array_t parameters_m;
};

}  // namespace

bool is_lumo_keyword(name_t name) {
  static constexpr std::array keywords{"constant"_name, "interface"_name, "layout"_name,
                                       "logic"_name,    "relate"_name,    "unlink"_name,
                                       "view"_name,     "when"_name};
  // The binary search relies on this order, so a keyword added out of place stops the build
  // instead of being missed at run time.
  static_assert(std::ranges::is_sorted(keywords));
  return std::ranges::binary_search(keywords, name);
}

line_position_t parse_lumo(std::istream& in, const line_position_t& position,
                           const boost::any& root, const lumo_callback_suite_t& suite) {
  lumo_parser parser(in, position, suite);
  parser.require_layout(root);
  return parser.position_after_layout();
}

}  // namespace tamrel
