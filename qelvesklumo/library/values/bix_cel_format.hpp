#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/format_base.hpp>
#include <qelvesklumo/library/values/value_writer.hpp>

#include <string>

namespace tamrel {

// Writes a value as an expression that evaluates to it, the same under every locale. This is the
// format of preset files:
//
//   {
//   	mode: @fast,
//   	sizes: [ 12, 0.5000000000000000 ]
//   }
//
// Two things come back changed: fractions have 16 decimals, and a host's own type inside a
// container is written as a string that names the type. What could not be read at all is refused
// with std::invalid_argument: a name or key that is no identifier, or containers nested more than
// 255 deep.
class bix_cel_format final : public format_base {
 public:
  // Without `escape`, strings are written as they are, and one with a double quote in it does not
  // read back.
  explicit bix_cel_format(bool escape = true) : escape_m(escape) {}

  std::unique_ptr<format_base> clone() const override;

 private:
  void stack_event(std::ostream& out, bool is_push) override;
  void bag_event(std::ostream& out, bool is_push);
  void array_event(std::ostream& out, bool is_push);
  void atom_event(std::ostream& out, bool is_push);

  bool is_bag(std::size_t n);
  void check_nesting();

  bool escape_m;
};

// After this, write `out << begin_format << value << end_format`, and check the stream.
void install_bix_cel_format(std::ostream& out);

// The text of `value`. Throws what the format refuses, and std::logic_error if `value` itself is of
// a host's own type.
QELVESKLUMO_API std::string to_bix_cel(const any_regular_t& value);

}  // namespace tamrel
