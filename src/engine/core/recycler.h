#pragma once

#include <cstddef>

namespace engine {

/// Blocks of memory that go back into a list of their size when freed, for what is made and dropped all the time
/// (coroutine frames, started routines, tweens), so that a game that has warmed up allocates nothing for them. Each
/// thread keeps its own lists; a block may be freed on any thread. Large blocks go straight to the heap.
namespace Recycler {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

/// For `std::allocate_shared`.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

} // namespace Recycler
} // namespace engine
