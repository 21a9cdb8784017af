#pragma once

// The value vocabulary of the framework: names only.

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/name.hpp>

// The value vocabulary, which the framework uses without qualification.
namespace qelvesklumo {

using tamrel::any_regular_t;
using tamrel::array_t;
using tamrel::dictionary_t;
using tamrel::name_t;
using tamrel::string_t;
using tamrel::value_or;
using tamrel::literals::operator""_name;

}  // namespace qelvesklumo
