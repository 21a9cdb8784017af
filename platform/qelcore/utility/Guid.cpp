/*
 * Makes random identifiers and writes them out as text. Each thread keeps its own engine, seeded
 * on first use, so CreateUnique needs no lock.
 */
#include <qelcore/utility/Guid.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <random>

namespace qelcore::utility {
namespace {

using Bytes = std::array<std::uint8_t, 16>;

// Every widget takes an identifier, so the system's entropy only seeds an engine.
std::mt19937_64 MakeSeededEngine() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device(),
                     device(), device(), device(), device()};
  return std::mt19937_64(seed);
}

// A version 4 identifier: random but for the bits that say so.
Bytes MakeRandomBytes() {
  thread_local std::mt19937_64 engine = MakeSeededEngine();
  Bytes bytes;
  for (std::size_t half = 0; half != bytes.size(); half += 8) {
    const std::uint64_t bits = engine();
    for (std::size_t index = 0; index != 8; ++index) {
      bytes[half + index] = static_cast<std::uint8_t>(bits >> (8 * index));
    }
  }
  // Byte 6 keeps its low four bits and byte 8 its low six: 0xff becomes 0x4f in the first and 0xbf
  // in the second.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  return bytes;
}

}  // namespace

Guid Guid::CreateUnique() {
  constexpr char16_t kDigits[] = u"0123456789abcdef";
  constexpr std::size_t kDashesAfter[] = {4, 6, 8, 10};

  const Bytes id = MakeRandomBytes();
  // 32 digits and 4 dashes fill the 36 characters exactly, so the loop leaves none unset.
  static_assert(std::tuple_size_v<Text> == 2 * std::tuple_size_v<Bytes> + std::size(kDashesAfter));

  Text text;
  auto* out = text.begin();
  const auto* dash = std::begin(kDashesAfter);
  for (std::size_t index = 0; index != id.size(); ++index) {
    // Dashes go before bytes 4, 6, 8 and 10, for groups of 8, 4, 4, 4 and 12 digits. After the
    // last dash, the end check prevents a read past the array.
    if (dash != std::end(kDashesAfter) && index == *dash) {
      *out++ = u'-';
      ++dash;
    }
    *out++ = kDigits[id[index] >> 4];
    *out++ = kDigits[id[index] & 0xf];
  }
  return Guid(text);
}

}  // namespace qelcore::utility
