#pragma once

#include "engine/core/date_time.h"
#include "platform/analytics/event_parameters.h"

/// services.jsonl in the data folder: one line for each call that a stand-in receives. It never holds a key or a
/// receipt.
namespace platform::ServiceJournal {

/// A journal of this many bytes becomes services.previous.jsonl, and a new one is begun.
inline constexpr size_t MAX_SIZE = 1 << 20;

/// With the line, also when there is no data folder.
Event<const Json&>& Recorded();
void Record(std::string_view service, std::string_view call, std::string_view name, const EventParameters& parameters);

/// Replaces `line` with the journal's line for a call, without its newline. It is written into a kept buffer, so that
/// a call allocates nothing once the buffer has grown.
void WriteLine(std::string& line, DateTime time, std::string_view service, std::string_view call, std::string_view name,
               const EventParameters& parameters);

} // namespace platform::ServiceJournal
