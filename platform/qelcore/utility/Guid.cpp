#include <qelcore/utility/Guid.h>

#include <boost/uuid/random_generator.hpp>

#include <array>
#include <iterator>

namespace qelcore::utility {

Guid Guid::CreateUnique() {
  // Every widget takes an identifier, and the default generator makes a system call for each.
  thread_local boost::uuids::random_generator_mt19937 generate;
  constexpr char16_t kDigits[] = u"0123456789abcdef";
  constexpr std::size_t kDashesAfter[] = {4, 6, 8, 10};

  const boost::uuids::uuid id = generate();
  std::array<char16_t, 2 * boost::uuids::uuid::static_size() + std::size(kDashesAfter)> text;
  auto* out = text.begin();
  const auto* dash = std::begin(kDashesAfter);
  for (std::size_t index = 0; index != id.size(); ++index) {
    if (dash != std::end(kDashesAfter) && index == *dash) {
      *out++ = u'-';
      ++dash;
    }
    *out++ = kDigits[id.data[index] >> 4];
    *out++ = kDigits[id.data[index] & 0xf];
  }
  return Guid(UTF16String(text.begin(), text.end()));
}

}  // namespace qelcore::utility
