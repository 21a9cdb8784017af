#pragma once

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>

namespace qelcore::config {

// The core error: a message for the user, a code for programs, and the place that raised it.
class qel_exception : public std::runtime_error {
 public:
  explicit qel_exception(const std::string& message, std::uint32_t code = 0,
                         std::source_location location = std::source_location::current())
      : std::runtime_error(message), mCode(code), mLocation(location) {}

  std::uint32_t GetErrorCode() const { return mCode; }
  const std::source_location& GetLocation() const { return mLocation; }

 private:
  std::uint32_t mCode;
  std::source_location mLocation;
};

}  // namespace qelcore::config
