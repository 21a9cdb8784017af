#include <qelvesklumo/library/values/any_regular.hpp>

#include <qelvesklumo/library/values/dictionary.hpp>

namespace tamrel {

static_assert(sizeof(any_regular_t) == sizeof(void*) + sizeof(double));

// In the order of own_index.
constinit const implementation::instance_table_t implementation::own_tables[] = {
    generic_table<empty_t>,      generic_table<bool>,     generic_table<double>,
    generic_table<name_t>,       generic_table<string_t>, generic_table<array_t>,
    generic_table<dictionary_t>,
};

void any_regular_t::throw_bad_cast(type_info_t wanted) const {
  throw bad_cast(type_info(), wanted);
}

}  // namespace tamrel
