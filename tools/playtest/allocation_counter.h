#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// How often this thread has called operator new. Always 0 under the sanitizers, which bring their own.
int64_t AllocationCount();

/// Call stacks of this thread's allocations, for finding where quiet frames allocate. Slow, so only on request.
namespace AllocationStacks {

void Start();
/// Forgets the stacks since the last call to this or `Keep`.
void Drop();
/// Counts the stacks since the last call to this or `Drop`.
void Keep();
/// The kept stacks, the most frequent first, with the names of their functions.
std::string Describe(int most);

} // namespace AllocationStacks
} // namespace playtest
