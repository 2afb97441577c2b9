#pragma once

#include "prelude.h"

namespace platform {

/// The device's way out to the internet.
class INetwork {
public:
    static INetwork& Instance();

    /// Whether the device believes that it has a connection.
    virtual bool IsReachable() const = 0;
    /// Whether the page answered with a successful status.
    virtual Task<bool> Request(std::string address) = 0;
    /// Shows a page in the browser or the store. Anything but an https or a store address is refused.
    virtual void OpenUrl(const std::string& address) = 0;

protected:
    ~INetwork() = default;
};

} // namespace platform
