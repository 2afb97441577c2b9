#include "engine/core/recycler.h"

#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t STEP = 32;
#if __has_feature(address_sanitizer)
// Every block comes from the heap, so that the sanitizer still sees each use after freeing.
constexpr std::size_t LARGEST = 0;
#else
constexpr std::size_t LARGEST = 4096;
#endif

struct FreeBlock {
    FreeBlock* next;
};

/// The free blocks of each size, which the thread hands back to the heap when it ends.
struct FreeLists {
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        for (FreeBlock*& list : lists) {
            while (list) ::operator delete(std::exchange(list, list->next));
        }
    }

    std::array<FreeBlock*, LARGEST / STEP + 1> lists{};
};

thread_local FreeLists freeLists;

std::size_t ClassOf(std::size_t size) { return (size + STEP - 1) / STEP - 1; }

} // namespace

void* Recycler::Take(std::size_t size) {
    if (size == 0 || size > LARGEST) return ::operator new(size ? size : 1);
    FreeBlock*& list = freeLists.lists[ClassOf(size)];
    if (!list) return ::operator new((ClassOf(size) + 1) * STEP);
    return std::exchange(list, list->next);
}

void Recycler::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > LARGEST) return ::operator delete(block);
    FreeBlock*& list = freeLists.lists[ClassOf(size)];
    list = new (block) FreeBlock{list};
}

} // namespace engine
