#pragma once

#include <string>

#include "prelude.h"

namespace meta {

// What an offer may be. Each kind has a rule for when it is available.

struct IOfferData {
    virtual bool IsEnabled() const = 0;
    virtual ~IOfferData() = default;
};

struct ILevelOfferData {
    /// The first level number, from 0, at which it is available.
    virtual int StartShowAfterLevel() const = 0;
    virtual ~ILevelOfferData() = default;
};

struct IIapOfferData {
    virtual std::string BundleId() const = 0;
    virtual ~IIapOfferData() = default;
};

struct IRepeatedOfferData {
    /// The spacing of its pop-ups.
    virtual int ShowEveryNLevel() const = 0;
    virtual ~IRepeatedOfferData() = default;
};

struct ISkinOfferData {
    virtual std::string SkinId() const = 0;
    virtual ~ISkinOfferData() = default;
};

/// Paid for with a video.
struct IAdOfferData {
    virtual ~IAdOfferData() = default;
};

/// Removes the ads.
struct INoAdsOfferData {
    virtual ~INoAdsOfferData() = default;
};

/// Where a weapon bundle's four values come from.
struct IWeaponOfferConfig : IRepeatedOfferData, IIapOfferData, IOfferData, ILevelOfferData {};
/// Where the bundle that also removes the ads has its four values from.
struct IWeaponNoAdsOfferConfig : IRepeatedOfferData, IIapOfferData, ILevelOfferData, IOfferData {};

/// An offer's settings at the moment they were asked for.
struct OfferConfigData : IOfferData {
    explicit OfferConfigData(bool isEnabled) : _isEnabled(isEnabled) {}

    bool IsEnabled() const override { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// Null unless the offer is of that kind.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    /// Seconds before its button appears.
    float RepeatTimeInterval = 0;
    /// Its button goes once it has been used.
    bool IsExpiriable = false;

private:
    bool _isEnabled;
};

} // namespace meta
