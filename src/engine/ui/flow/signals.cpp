/*
 * Holds the events of all streams in one global object, so that sender and listener need to share
 * only a name. Send raises the common event first, then that of the stream.
 */
#include "engine/ui/flow/signals.h"

#include <map>
#include <string>

#include "engine/core/global.h"

namespace engine::Signals {
namespace {

struct Streams {
    std::map<std::string, Event<const Signal&>, std::less<>> named;
    Event<const Signal&> all;
    Event<> back;
};

std::string StreamName(std::string_view category, std::string_view name) {
    return std::string(category).append("/").append(name);
}

} // namespace

void Send(std::string_view category, std::string_view name, std::optional<bool> value) {
    // The joined name is a temporary that lives until this call returns, which is as long as the
    // signal's view of it is needed.
    Send({StreamName(category, name), value});
}

void Send(const Signal& signal) {
    Streams& streams = Global<Streams>();
    streams.all(signal);
    // Searching with find adds no entry for a stream that was never asked for through Stream.
    if (const auto found = streams.named.find(signal.stream); found != streams.named.end()) found->second(signal);
}

Event<const Signal&>& Stream(std::string_view category, std::string_view name) {
    return Global<Streams>().named[StreamName(category, name)];
}

Event<const Signal&>& Sent() { return Global<Streams>().all; }
void FireBack() { BackFired()(); }
Event<>& BackFired() { return Global<Streams>().back; }

} // namespace engine::Signals
