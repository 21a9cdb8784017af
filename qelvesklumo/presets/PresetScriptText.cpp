#include <qelvesklumo/presets/PresetScriptText.h>

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/library/layout/lumo_parser.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>
#include <qelvesklumo/library/values/bix_cel_format.hpp>
#include <qelvesklumo/library/values/detail/literal_text.hpp>

namespace qelvesklumo::presets {
namespace {

std::string SpelledInBase26(std::uint64_t value) {
  std::string name;
  do {
    name += static_cast<char>('a' + value % 26);
    value /= 26;
  } while (value != 0);
  return name;
}

bool IsTaken(const std::string& word) {
  const name_t name(word.c_str());
  return !tamrel::implementation::is_identifier(word) || tamrel::is_vesk_keyword(name) ||
         tamrel::is_lumo_keyword(name) || word == "result";
}

}  // namespace

std::string ScriptString(std::string_view text) {
  return tamrel::to_bix_cel(string_t(std::string(text)));
}

std::string NextIncludeCellName(std::uint64_t& counter) {
  std::string name;
  do {
    name = SpelledInBase26(++counter);
  } while (IsTaken(name));
  return name;
}

}  // namespace qelvesklumo::presets
