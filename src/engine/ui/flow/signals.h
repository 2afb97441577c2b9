#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// A message on a named stream. Its texts last only as long as the call that delivers it.
struct Signal {
    /// "category/name".
    std::string_view stream;
    std::optional<bool> value;
};

/// Named streams that join the game to its flow graph. Everything is delivered inside the sending call.
namespace Signals {

void Send(std::string_view category, std::string_view name, std::optional<bool> value = {});
void Send(const Signal& signal);
Event<const Signal&>& Stream(std::string_view category, std::string_view name);
/// Every signal, before its own stream has it.
Event<const Signal&>& Sent();

/// The back action, as when the back key is pressed and nothing catches it.
void FireBack();
Event<>& BackFired();

} // namespace Signals
} // namespace engine
