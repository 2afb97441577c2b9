#pragma once

#include <string>

#include "prelude.h"

namespace meta {

// What an offer may be. Each kind has a rule for when it is available.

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

/// An offer's settings at the moment they were asked for.
struct OfferConfigData {
    virtual ~OfferConfigData() = default;

    /// Null unless the offer is of that kind.
    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    bool IsEnabled = false;
    /// Seconds before its button appears.
    float RepeatTimeInterval = 0;
    /// Its button goes once it has been used.
    bool IsExpiriable = false;
};

} // namespace meta
