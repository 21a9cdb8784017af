#pragma once

// Holders of any object that has a concept's operations, as copyable values; a holder owns its
// object. A cast to a type that it does not hold throws bad_cast.

#include <qelvesklumo/library/values/bad_cast.hpp>

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

// A holder is a copyable value of two words that holds any object with the operations of a concept,
// whatever its type. A concept is written in three parts:
//
//   struct poly_bell_interface : poly_copyable_interface {
//     virtual void ring() = 0;
//   };
//
//   template <class T>
//   struct poly_bell_instance : poly_state<T, poly_bell_interface> {
//     using poly_bell_instance::poly_state::poly_state;
//     void ring() override { this->target().ring(); }
//   };
//
//   struct bell : poly_base<poly_bell_interface, poly_bell_instance> {
//     using poly_base::poly_base;
//     void ring() { interface_ref().ring(); }
//   };
//
// `poly<bell>(&door)` and `poly<bell>(std::ref(door))` refer to `door`, which must outlive their
// use; `poly<bell>(door)` owns a copy. Only a pointer is held without an allocation.

namespace tamrel {

// The root of every concept's interface: what a holder needs in order to be a value.
class poly_copyable_interface {
 public:
  virtual ~poly_copyable_interface() = default;

  // These build an instance of the same class in a holder's raw `storage`.
  virtual void clone(void* storage) const = 0;
  virtual void move_clone(void* storage) noexcept = 0;

  virtual const std::type_info& type_info() const noexcept = 0;
};

// The base of a concept's instance for the held type T.
template <class T, class Interface>
class poly_state : public Interface {
 public:
  using held_type = T;

  explicit poly_state(T held) : held_m(std::make_unique<T>(std::move(held))) {}
  poly_state(const poly_state& other) : poly_state(*other.held_m) {}
  poly_state(poly_state&&) noexcept = default;

 protected:
  std::unwrap_reference_t<T>& target() const { return *held_m; }

 private:
  std::unique_ptr<T> held_m;
};

template <class T, class Interface>
class poly_state<T*, Interface> : public Interface {
 public:
  using held_type = T*;

  explicit poly_state(T* held) noexcept : held_m(held) {}

 protected:
  T& target() const { return *held_m; }

 private:
  T* held_m;
};

// The class whose members an instance for the held type T calls.
template <class T>
using poly_target_t = std::remove_pointer_t<std::remove_reference_t<std::unwrap_reference_t<T>>>;

namespace implementation {

template <class Instance>
class poly_instance final : public Instance {
 public:
  using held_type = typename Instance::held_type;

  explicit poly_instance(held_type held) : Instance(std::move(held)) {}

  void clone(void* storage) const override { ::new (storage) poly_instance(*this); }
  void move_clone(void* storage) noexcept override {
    ::new (storage) poly_instance(std::move(*this));
  }
  const std::type_info& type_info() const noexcept override { return typeid(held_type); }
};

}  // namespace implementation

// The base of a concept class. A holder that was moved from may only be destroyed or assigned to.
template <class Interface, template <class> class Instance>
class poly_base {
 public:
  using interface_type = Interface;

  template <class T>
    requires(!std::derived_from<T, poly_base>)
  explicit poly_base(T held) : poly_base(std::in_place_type<Instance<T>>, std::move(held)) {}

  // For a concept that refines this one. It derives from this concept's class, so that its holders
  // are accepted wherever this concept's are, and names its own instance here.
  template <std::derived_from<Interface> Refined, class T>
  poly_base(std::in_place_type_t<Refined>, T held) {
    using concrete_t = implementation::poly_instance<Refined>;
    static_assert(sizeof(concrete_t) <= sizeof(storage_m), "An instance adds no data members.");
    ::new (storage_m) concrete_t(std::move(held));
  }

  poly_base(const poly_base& other) { other.interface_ref().clone(storage_m); }
  poly_base(poly_base&& other) noexcept { other.interface_ref().move_clone(storage_m); }

  poly_base& operator=(poly_base other) noexcept {
    std::destroy_at(&interface_ref());
    other.interface_ref().move_clone(storage_m);
    return *this;
  }

  ~poly_base() { std::destroy_at(&interface_ref()); }

  Interface& interface_ref() noexcept {
    return *std::launder(reinterpret_cast<Interface*>(storage_m));
  }
  const Interface& interface_ref() const noexcept {
    return *std::launder(reinterpret_cast<const Interface*>(storage_m));
  }

  const std::type_info& type_info() const noexcept { return interface_ref().type_info(); }

  template <class OtherInterface>
  bool is_dynamic_convertible_to() const noexcept {
    return dynamic_cast<const OtherInterface*>(&interface_ref()) != nullptr;
  }

 private:
  alignas(void*) std::byte storage_m[2 * sizeof(void*)];
};

// The holder of a concept. It is the concept class itself, which keeps the holders of a concept and
// of its refinement related.
template <class Concept>
using poly = Concept;

// The object in `holder`, with the operations of the holder type Target; nothing is copied. Throws
// bad_cast unless it was put there as a Target, or as a refinement of one.
template <class Target, class Source>
typename Target::interface_type& poly_cast(Source& holder) {
  auto* result = dynamic_cast<typename Target::interface_type*>(&holder.interface_ref());
  if (!result) throw bad_cast(typeid(Source), typeid(Target));
  return *result;
}

}  // namespace tamrel
