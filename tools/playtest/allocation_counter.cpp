/*
 * Replaces the global operator new so that a call adds to a count for its thread and, once tracing
 * is on, leaves its stack in a list. Keep folds that list into a tally of equal stacks, Drop
 * discards it, and Describe prints the tally. The tracing code allocates too, so a flag mutes
 * recording while it works.
 */
#include "allocation_counter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <new>
#include <ranges>
#include <vector>

#include <fmt/core.h>

namespace playtest {
namespace {

constexpr int STACK_DEPTH = 24;
/// operator new and the recording itself.
constexpr int SKIPPED_FRAMES = 2;
constexpr size_t LONGEST_NAME = 160;

struct Stack {
    std::array<void*, STACK_DEPTH> frames{};
    int depth = 0;

    // Lets a stack be a map key. The whole array is compared, so unused slots have to stay null
    // for equal stacks to match.
    auto operator<=>(const Stack&) const = default;
};

struct Tracing {
    bool isOn = false;
    bool isRecording = false;
    std::vector<Stack> recent;
    std::map<Stack, int64_t> kept;
};

thread_local int64_t allocations = 0;
thread_local Tracing tracing;

// Unused under the sanitizers, whose operator new is their own.
[[gnu::noinline, maybe_unused]] void Record() {
    // The second test stops a recursion, since growing the list below leads back here.
    if (!tracing.isOn || tracing.isRecording) return;
    // Whatever the recording allocates is not counted or traced.
    tracing.isRecording = true;
    // The traced allocation is in this number already, so restoring it takes off only what the
    // recording added.
    const int64_t counted = allocations;
    Stack& stack = tracing.recent.emplace_back();
    stack.depth = backtrace(stack.frames.data(), STACK_DEPTH);
    allocations = counted;
    tracing.isRecording = false;
}

std::string NameOf(void* address) {
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname) return fmt::format("{}", address);
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    // Names that cannot be demangled, such as those of C functions, stay as they are. The pointer
    // is then null, which free accepts.
    std::string name = status == 0 ? demangled : info.dli_sname;
    std::free(demangled);
    if (name.size() > LONGEST_NAME) name = name.substr(0, LONGEST_NAME) + "…";
    return name;
}

} // namespace

int64_t AllocationCount() { return allocations; }

void AllocationStacks::Start() {
    tracing.isOn = true;
    tracing.recent.reserve(1 << 16);
}

void AllocationStacks::Drop() { tracing.recent.clear(); }

void AllocationStacks::Keep() {
    // New map nodes allocate, and recording them would grow the list while the loop walks it.
    tracing.isRecording = true;
    for (const Stack& stack : tracing.recent) ++tracing.kept[stack];
    tracing.isRecording = false;
    tracing.recent.clear();
}

std::string AllocationStacks::Describe(int most) {
    tracing.isRecording = true;
    std::vector<std::pair<int64_t, const Stack*>> order;
    for (const auto& [stack, count] : tracing.kept) order.emplace_back(count, &stack);
    std::ranges::sort(order, std::greater{}, &std::pair<int64_t, const Stack*>::first);
    std::string text;
    for (const auto& [count, stack] : order | std::views::take(most)) {
        text += fmt::format("{} allocations at\n", count);
        for (int index = SKIPPED_FRAMES; index < stack->depth; ++index) {
            text += fmt::format("    {}\n", NameOf(stack->frames[index]));
        }
    }
    tracing.isRecording = false;
    return text;
}

} // namespace playtest

#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

void* operator new(std::size_t size) {
    ++playtest::allocations;
    playtest::Record();
    // malloc may return null for a size of zero, which would be mistaken for a failure.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
