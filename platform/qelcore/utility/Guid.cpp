#include <qelcore/utility/Guid.h>

#include <boost/uuid/random_generator.hpp>

namespace qelcore::utility {

Guid Guid::CreateUnique() {
  // Every widget takes an identifier, and the default generator makes a system call for each.
  thread_local boost::uuids::random_generator_mt19937 generate;
  constexpr char16_t kDigits[] = u"0123456789abcdef";
  constexpr std::size_t kDashesAfter[] = {4, 6, 8, 10};

  const boost::uuids::uuid id = generate();
  UTF16String text;
  text.reserve(36);
  const auto* dash = std::begin(kDashesAfter);
  for (std::size_t index = 0; index != id.size(); ++index) {
    if (dash != std::end(kDashesAfter) && index == *dash) {
      text += u'-';
      ++dash;
    }
    text += kDigits[id.data[index] >> 4];
    text += kDigits[id.data[index] & 0xf];
  }
  return Guid(std::move(text));
}

}  // namespace qelcore::utility
