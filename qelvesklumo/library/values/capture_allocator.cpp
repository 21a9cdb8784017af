/*
 * Defines the default table. Exhaustion arrives as null, which capture_allocator::allocate turns
 * into std::bad_alloc; constinit has the table ready before dynamic initialization.
 */
#include <qelvesklumo/library/values/capture_allocator.hpp>

namespace tamrel {
inline namespace version_1 {

constinit const new_delete_t local_new_delete_g = {
    .allocate_m = [](std::size_t bytes) { return ::operator new(bytes, std::nothrow); },
    .deallocate_m = [](void* block) { ::operator delete(block, std::nothrow); },
};

}  // namespace version_1
}  // namespace tamrel
