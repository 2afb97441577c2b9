#pragma once

#include "platform/analytics/dev_to_dev.h"
#include "services/sdk/sdk_call.h"

namespace services::Dev2DevLogs {

/// Hands the service to `call`, and logs what that throws.
template <class Function>
void Call(std::string_view owner, std::string_view member, Function call) {
    TryCall(fmt::format("{}->{}:\r\n{{0}}", owner, member), [&] { call(platform::IDevToDev::Instance()); });
}

} // namespace services::Dev2DevLogs
