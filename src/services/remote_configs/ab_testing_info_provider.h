#pragma once

#include "prelude.h"

namespace services {

/// The A/B test and the group in it that the remote values put the player in.
class IABTestingInfoProvider {
public:
    virtual std::optional<std::string> AbTestingId() const = 0;
    virtual std::optional<std::string> AbTestingVariantId() const = 0;

protected:
    ~IABTestingInfoProvider() = default;
};

} // namespace services
