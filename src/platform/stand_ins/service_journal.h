#pragma once

#include "prelude.h"

/// services.jsonl in the data folder: one line for each call that a stand-in receives. It never holds a key or a
/// receipt.
namespace platform::ServiceJournal {

/// A journal of this many bytes becomes services.previous.jsonl, and a new one is begun.
inline constexpr size_t MAX_SIZE = 1 << 20;

/// With the line, also when there is no data folder.
Event<const Json&>& Recorded();
void Record(std::string_view service, std::string_view call, std::string_view name, Json parameters);

} // namespace platform::ServiceJournal
