#pragma once

#include "platform/analytics/event_parameters.h"

namespace platform {

/// The Facebook app-events service. A report may throw.
class IFacebook {
public:
    static IFacebook& Instance();

    /// Ends whether or not the service has started. The callback hears if the game is shown while a dialog comes or
    /// goes.
    virtual Routine Init(Callback<bool> onAppHide) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, EventParameters parameters) = 0;

protected:
    ~IFacebook() = default;
};

} // namespace platform
