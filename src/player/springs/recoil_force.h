#pragma once

#include "prelude.h"

namespace player {

/// The kick of a shot on a pair of springs. Every read draws a new jitter.
class RecoilForce {
public:
    struct ForceJitter {
        float xJitter = 0;
        float yJitter = 0;
        float zJitter = 0;

        ENGINE_RECORD(ForceJitter, (xJitter, yJitter, zJitter))
    };

    Vector3 RotationForce() const { return Jittered(m_RotForce); }
    /// Authored in centimetres.
    Vector3 PositionForce() const { return Jittered(m_PosForce) / 100.0f; }

    int Distribution = 0;
    ForceJitter JitterForce;

private:
    Vector3 Jittered(Vector3 force) const;

    Vector3 m_RotForce{0};
    Vector3 m_PosForce{0};

    ENGINE_RECORD(RecoilForce, (m_RotForce, m_PosForce, Distribution, JitterForce))
};

} // namespace player
