#pragma once

#include <qelvesklumo/library/values/bix_cel_format.hpp>
#include <qelvesklumo/library/values/format_base.hpp>
#include <qelvesklumo/library/values/value_writer.hpp>

#include <memory>

namespace tamrel {

// The format of to_bix_cel, for a value writer.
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

}  // namespace tamrel
