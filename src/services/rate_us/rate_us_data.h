#pragma once

#include "engine/core/date_time.h"
#include "prelude.h"

namespace services {

/// What the preferences hold about requests and ratings.
class RateUsData final : public Object {
public:
    bool WasRated() const;
    void SetWasRated(bool wasRated);
    std::string RatedVersion() const;
    void SetRatedVersion(std::string_view version);
    DateTime RatedRequestedTime() const;
    void SetRatedRequestedTime(DateTime time);
    /// 0 before the first request by the rules.
    int RateRequestedLevel() const;
    void SetRateRequestedLevel(int level);
};

} // namespace services
