#pragma once

// The records of types that values hold, constant for the process and readable on any thread.

#include <qelcore/config/Export.h>

#include <array>
#include <iosfwd>
#include <string>
#include <typeinfo>

namespace tamrel {
namespace implementation {

// The constant record of a type. The library's own types have a name that is the same under every
// compiler; all others are known by their std::type_info.
struct QELVESKLUMO_API type_instance_t {
  bool requires_std_rtti() const noexcept;

  const std::type_info* type_info_m = nullptr;
  const char* name_m = nullptr;
  std::array<const type_instance_t*, 3> parameter_m = {};  // Ended by a null entry.
};

QELVESKLUMO_API bool operator==(const type_instance_t& a, const type_instance_t& b) noexcept;

// A strict order: named records by name and then by parameters, the others after them.
QELVESKLUMO_API bool before(const type_instance_t& a, const type_instance_t& b) noexcept;

template <class T>
inline constexpr type_instance_t rtti_record = {.type_info_m = &typeid(T)};

// Specialized for each type that has a library name.
template <class T>
inline constexpr type_instance_t type_record = rtti_record<T>;

template <class T>
inline constexpr type_instance_t type_record<T*> = {.name_m = "pointer",
                                                    .parameter_m = {&rtti_record<T*>}};
template <>
inline constexpr type_instance_t type_record<bool> = {.name_m = "bool"};
template <>
inline constexpr type_instance_t type_record<double> = {.name_m = "double"};

}  // namespace implementation

inline namespace version_1 {

// The identity of a type that a value can hold.
class QELVESKLUMO_API type_info_t {
 public:
  constexpr explicit type_info_t(const implementation::type_instance_t& record) noexcept
      : record_m(&record) {}

  const implementation::type_instance_t& record() const noexcept { return *record_m; }

  // The type as error messages and text formats name it.
  std::string name() const;

  bool before(type_info_t other) const noexcept {
    return implementation::before(*record_m, *other.record_m);
  }

  friend bool operator==(type_info_t a, type_info_t b) noexcept {
    return a.record_m == b.record_m || *a.record_m == *b.record_m;
  }

 private:
  const implementation::type_instance_t* record_m;
};

template <class T>
constexpr type_info_t type_info() noexcept {
  return type_info_t(implementation::type_record<T>);
}

}  // namespace version_1

QELVESKLUMO_API std::ostream& write_type_name(std::ostream& out, type_info_t type);

}  // namespace tamrel
