#pragma once

#include "prelude.h"

namespace enemies {

/// When a route point counts as reached, and how long a zombie lingers there.
class ZombieFollowConfig final : public Asset {
public:
    float PointRadius() const { return _followPointRadius; }
    bool StopAtPoints() const { return _stopAtPoints; }
    float FirstStopDuration() const { return _firstStopDuration; }
    float GetRandomStopDuration() const;

    void Validate() const override;

private:
    float _followPointRadius = 0.1f;
    bool _stopAtPoints = false;
    float _firstStopDuration = 1;
    float _minStopDuration = 3;
    float _maxStopDuration = 5;

    ENGINE_ASSET(ZombieFollowConfig, (),
                 (_followPointRadius, _stopAtPoints, _firstStopDuration, _minStopDuration, _maxStopDuration))
};

} // namespace enemies
