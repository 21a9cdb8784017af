#pragma once

// The error of asking a value for a type that it does not hold.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/type_info.hpp>

#include <string>
#include <typeinfo>

namespace tamrel {

// Something was asked for as a type that it does not hold. The message names both types.
class QELVESKLUMO_API bad_cast : public std::bad_cast {
 public:
  bad_cast();
  bad_cast(const std::type_info& from, const std::type_info& to);
  bad_cast(const type_info_t& from, const type_info_t& to);

  const char* what() const noexcept override;

 private:
  std::string what_m;
};

}  // namespace tamrel
