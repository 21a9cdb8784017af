/*
 * Turns a token array back into source text by running it on a stack of strings. Literals push
 * their spelling, and operators pop the texts of their operands and push the combination. A nested
 * array that is not empty is formatted by a new formatter with its own stack and a deeper indent,
 * and comes back as one operand. Binary and conditional results carry their own parentheses, which
 * the places that don't need them strip again. Line breaks are first written with the plain indent
 * and widened by `reindent` once the surrounding text is known.
 */
#include <qelvesklumo/library/expression/expression_formatter.hpp>

#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/detail/literal_text.hpp>
#include <qelvesklumo/library/values/nesting.hpp>
#include <qelvesklumo/library/values/value_writer.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamrel {
namespace {

using namespace implementation;

constexpr std::size_t indent_step = 4;

// Scripts can make token arrays that nest deeper than any text. These bounds admit all that the
// parser writes: on each of its levels, an "&&" may stand in an "||" in a branch.
constexpr std::size_t max_container_depth = max_expression_nesting;
constexpr std::size_t max_subexpression_depth = 3 * (max_container_depth + 1);

struct symbol_t {
  name_t name_m;
  std::string_view text_m;
};

constexpr symbol_t unary_operators[] = {{not_k, "!"}, {unary_negate_k, "-"}};

constexpr symbol_t binary_operators[] = {
    {add_k, "+"},     {subtract_k, "-"},    {multiply_k, "*"},
    {divide_k, "/"},  {modulus_k, "%"},     {less_k, "<"},
    {greater_k, ">"}, {less_equal_k, "<="}, {greater_equal_k, ">="},
    {equal_k, "=="},  {not_equal_k, "!="},  {and_k, "&&"},
    {or_k, "||"}};

const symbol_t* find_symbol(std::span<const symbol_t> symbols, name_t name) {
  const auto found = std::ranges::find(symbols, name, &symbol_t::name_m);
  return found == symbols.end() ? nullptr : &*found;
}

// Looks only at the first and last character. That relies on the formatter's texts beginning with
// "(" and ending with ")" only where the two are a pair: `-(a + b)` starts with its sign and is
// left alone.
std::string_view strip_parentheses(std::string_view text) {
  const bool enclosed = text.starts_with('(') && text.ends_with(')');
  return enclosed ? text.substr(1, text.size() - 2) : text;
}

std::string new_line(std::size_t spaces) { return '\n' + std::string(spaces, ' '); }

// Makes the first step of every indented line `spaces` wide.
std::string reindent(std::string_view text, std::size_t spaces) {
  // Only the first step of a line is exchanged, so deeper indentation is kept: with `spaces` at 6,
  // a line indented by 8 ends up at 10. Lines indented by less than one step, such as an outermost
  // closing bracket, don't match.
  const std::string from = new_line(indent_step);
  std::string result;
  for (std::size_t found; (found = text.find(from)) != text.npos;) {
    result.append(text.substr(0, found)).append(new_line(spaces));
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

bool opens_container(std::string_view text) {
  return text.starts_with('[') || text.starts_with('{');
}

std::string number_text(double number) {
  char text[400];  // The smallest double has 324 decimals.
  // Six significant digits come first, so 0.1 stays short. 1234567 would come out as 1.23457e+06,
  // and is therefore written again in fixed form, as 1234567.
  const std::string_view brief(
      text, std::to_chars(text, std::end(text), number, std::chars_format::general, 6).ptr);
  if (brief.find('e') == brief.npos) return std::string(brief);

  // The tokenizer knows no exponents.
  return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

// The "@" is what later tells `pop_name` and `format_index` that an operand is a name.
std::string literal_text(const any_regular_t& token) {
  if (const auto* name = token.get_if<name_t>()) return '@' + std::string(name->view());
  if (const auto* flag = token.get_if<bool>()) return *flag ? "true" : "false";
  if (const auto* number = token.get_if<double>()) return number_text(*number);
  if (token.holds<array_t>()) return "[ ]";
  if (token.holds<dictionary_t>()) return "{ }";
  if (const auto* text = token.get_if<string_t>()) {
    const bool is_safe = text->view().find_first_of("\"\n") == std::string_view::npos;
    return is_safe ? quoted(*text) : quoted_and_escaped(*text);
  }
  std::ostringstream plain;
  plain << token;
  return plain.str();
}

// The text of a finished piece of the expression with what its users must know about it. The
// container depth is 0 for text without brackets or braces of its own. `is_conditional_m` marks a
// text that is a whole `? :` in parentheses.
struct operand_t {
  std::string text_m;
  std::size_t container_depth_m = 0;
  bool is_conditional_m = false;

  // The "(" that the text still lacks at its start. Inserting each at once would make a long chain
  // of operators take quadratic time.
  std::size_t owed_parentheses_m = 0;
};

// A stack machine over text: a literal pushes its source, and an operator combines the sources of
// its operands.
class expression_formatter_t {
 public:
  explicit expression_formatter_t(std::size_t indent, std::size_t subexpression_depth = 0)
      : indent_m(indent), subexpression_depth_m(subexpression_depth) {
    // Nested arrays recurse through this constructor, so the check here is what bounds the call
    // stack.
    if (subexpression_depth > max_subexpression_depth) throw_nested_too_deeply();
  }

  operand_t format(const array_t& tokens) {
    for (const any_regular_t& token : tokens) {
      stack_m.push_back(format_token(token));
    }
    // A well-formed expression leaves exactly one operand: `1 2` leaves two and throws. An empty
    // array would leave none, which is why the callers deal with it before they get here.
    if (stack_m.size() != 1) throw std::runtime_error("Invalid expression token stream");
    return pop();
  }

 private:
  operand_t format_token(const any_regular_t& token) {
    if (const auto* name = token.get_if<name_t>(); name && name->view().starts_with('.')) {
      return format_operator(*name);
    }
    // The new formatter cannot reach the operands of this one, so nested code that lacks an
    // operand throws instead of taking one from outside.
    if (const auto* nested = token.get_if<array_t>(); nested && !nested->empty()) {
      return expression_formatter_t(indent_m + indent_step, subexpression_depth_m + 1)
          .format(*nested);
    }
    return {literal_text(token)};
  }

  operand_t format_operator(name_t name) {
    if (const auto* unary = find_symbol(unary_operators, name)) return format_unary(unary->text_m);
    if (const auto* binary = find_symbol(binary_operators, name)) {
      return format_binary(binary->text_m);
    }
    if (name == variable_k) return format_variable();
    if (name == ifelse_k) return format_ifelse();
    if (name == index_k) return format_index();
    if (name == function_k) return format_function();
    if (name == array_k) return format_array();
    if (name == dictionary_k) return format_dictionary();
    throw_unknown_operator();
  }

  operand_t format_unary(std::string_view symbol) {
    // `pop` has already put the missing parentheses in place, so the symbol lands in front of
    // them.
    operand_t operand = pop();
    return {std::move(operand.text_m.insert(0, symbol)), operand.container_depth_m};
  }

  operand_t format_binary(std::string_view symbol) {
    // The right operand must be complete, as it ends up in the middle of the text. The left one
    // stays at the start, so its missing "(" can wait. Adding a, b and c in turn gives `a + b)`
    // owing one, then `a + b) + c)` owing two, and `pop` makes that `((a + b) + c)`.
    const operand_t right = pop();
    operand_t left = pop_unfinished();
    left.text_m.append(" ").append(symbol).append(" ").append(right.text_m).append(")");
    return {.text_m = std::move(left.text_m),
            .container_depth_m = std::max(left.container_depth_m, right.container_depth_m),
            .owed_parentheses_m = left.owed_parentheses_m + 1};
  }

  operand_t format_variable() { return {pop_name()}; }

  operand_t format_ifelse() {
    // Operands come off in reverse: the branch for false was pushed last.
    const operand_t otherwise = pop();
    const operand_t then = pop();
    const operand_t condition = pop();

    std::string text = "(";
    // A conditional used as the condition keeps its parentheses, because `a ? b : c ? d : e` would
    // group to the right. Elsewhere the "?" and ":" delimit the parts well enough.
    text.append(condition.is_conditional_m ? condition.text_m : strip_parentheses(condition.text_m))
        .append(" ? ")
        .append(strip_parentheses(then.text_m))
        .append(" : ")
        .append(strip_parentheses(otherwise.text_m))
        .append(")");
    return {.text_m = std::move(text),
            .container_depth_m = std::max(
                {condition.container_depth_m, then.container_depth_m, otherwise.container_depth_m}),
            .is_conditional_m = true};
  }

  operand_t format_index() {
    const operand_t index = pop();
    operand_t object = pop();

    const std::string_view key = index.text_m;
    // A name that is an identifier is written as `a.b`; any other key goes in brackets.
    const bool is_member = key.starts_with('@') && is_identifier(key.substr(1));

    // A number would take the "." of a member as its decimal point.
    const std::string_view object_text = object.text_m;
    // An index binds tighter than a sign, so without parentheses `-a[0]` would negate the element.
    // A plain number needs them only before a member: `(5).x`, but `5[0]`.
    const bool is_unary = object_text.starts_with('-') || object_text.starts_with('!');
    const bool is_number =
        !object_text.empty() && std::isdigit(static_cast<unsigned char>(object_text[0]));
    // `object_text` views the string that may be moved from here, so it must not be used after
    // this.
    std::string text =
        is_unary || (is_member && is_number) ? '(' + object.text_m + ')' : std::move(object.text_m);

    if (is_member) {
      text.append(".").append(key.substr(1));
    } else {
      text.append("[").append(strip_parentheses(key)).append("]");
    }
    return {std::move(text), std::max(object.container_depth_m, index.container_depth_m)};
  }

  operand_t format_function() {
    // The name lies on top of the container with its arguments. Either kind of container will do,
    // and its brackets or braces give way to the parentheses of the call.
    const std::string function = pop_name();
    const operand_t arguments = pop();
    if (!opens_container(arguments.text_m)) throw_invalid_expression();

    std::string_view inner = arguments.text_m;
    inner.remove_suffix(1);
    // Skips the opening bracket and the white space after it. If nothing else is left, the search
    // gives `npos`, the minimum turns that into the whole length, and the call is written as
    // `f()`.
    inner.remove_prefix(std::min(inner.find_first_not_of(" \n", 1), inner.size()));
    return {function + '(' + reindent(inner, function.size() + 3) + ')',
            arguments.container_depth_m};
  }

  operand_t format_array() {
    std::vector<operand_t> elements(pop_count());
    // The last element is on top, so filling from the back restores the source order.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
      *element = pop();
      element->text_m = reindent(strip_parentheses(element->text_m), indent_step + 2);
    }
    return format_container('[', elements, ']');
  }

  operand_t format_dictionary() {
    std::vector<operand_t> entries(pop_count());
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      // In each entry the value lies above its name.
      const operand_t value = pop();
      const std::string key = pop_name();
      // A container written over several lines starts below its key, while the one-line `[ ]` and
      // `{ }` stay beside it.
      const bool own_line =
          opens_container(value.text_m) && value.text_m != "[ ]" && value.text_m != "{ }";
      *entry = {key + ':' + (own_line ? new_line(indent_m) : " ") +
                    reindent(strip_parentheses(value.text_m), key.size() + 2 * indent_step),
                value.container_depth_m};
    }
    return format_container('{', entries, '}');
  }

  operand_t format_container(char open, std::span<const operand_t> items, char close) const {
    // The container itself counts as depth 1, and each item can raise that to its own depth plus
    // one: `[[1]]` has depth 2.
    operand_t result{{open}, 1};
    for (const operand_t& item : items) {
      if (&item != items.data()) result.text_m += ',';
      result.text_m.append(new_line(indent_m + indent_step)).append(item.text_m);
      result.container_depth_m = std::max(result.container_depth_m, item.container_depth_m + 1);
    }
    if (result.container_depth_m > max_container_depth) throw_nested_too_deeply();
    if (items.empty()) result.text_m += '\n';
    result.text_m += new_line(indent_m) + close;
    return result;
  }

  operand_t pop() {
    // Settles all owed parentheses in a single insertion. Use this wherever the text is about to
    // be read or embedded; only the left operand of a binary operator may skip it.
    operand_t top = pop_unfinished();
    top.text_m.insert(0, std::exchange(top.owed_parentheses_m, 0), '(');
    return top;
  }

  operand_t pop_unfinished() {
    if (stack_m.empty()) throw_invalid_expression();
    operand_t top = std::move(stack_m.back());
    stack_m.pop_back();
    return top;
  }

  // The name literal on top, without its "@".
  std::string pop_name() {
    const operand_t name = pop();
    if (!name.text_m.starts_with('@') || name.container_depth_m != 0) throw_invalid_expression();
    return name.text_m.substr(1);
  }

  // What is negative or no number counts as 0.
  std::size_t pop_count() {
    const long long number = std::strtoll(pop().text_m.c_str(), nullptr, 10);
    // Each item needs at least one operand, so a count above the stack's size cannot be met.
    // Checking that here keeps a made-up count from allocating a huge vector. `cmp_greater`
    // compares by value, where a plain comparison would turn -1 into a huge unsigned number.
    if (std::cmp_greater(number, stack_m.size())) throw_invalid_expression();
    return static_cast<std::size_t>(std::max(number, 0LL));
  }

  std::size_t indent_m;
  std::size_t subexpression_depth_m;
  std::vector<operand_t> stack_m;
};

}  // namespace

string_t format_expression(const array_t& expression, std::size_t indent) {
  // The formatter would throw for an empty expression, having no operand to return.
  if (expression.empty()) return {};
  // The outermost parentheses are dropped, so the result reads `a + b`. The stripped view points
  // into a temporary, which lasts only until this statement ends.
  return string_t(strip_parentheses(expression_formatter_t(indent).format(expression).text_m));
}

}  // namespace tamrel
