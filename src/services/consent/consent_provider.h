#pragma once

#include "prelude.h"

namespace services {

/// What the player has decided about data collection.
class IConsentProvider {
public:
    /// The consent flow has begun.
    Event<> Initialized;
    /// At every decision, also one that changes nothing.
    Event<bool> UserConsentChanged;

    virtual bool IsInitialized() const = 0;
    /// Whether the loading screen waits for a decision.
    virtual bool IsNecessaryToWait() const = 0;
    /// Whether the privacy notice can be shown again.
    virtual bool IsGdprSupported() const = 0;
    /// Whether the consent form can be shown again.
    virtual bool IsConsentSupported() const = 0;
    /// A decision has arrived in this run.
    virtual bool HasUserConsentDecision() const = 0;
    /// The last decision, of this run or an earlier one.
    virtual bool HasUserConsent() const = 0;

    virtual void RunInitialization() = 0;
    virtual void ShowGdprForExistsUser() = 0;
    virtual void ShowConsentForExistsUser() = 0;

protected:
    ~IConsentProvider() = default;
};

} // namespace services
