#pragma once

#include "game/dynamic_parts/dynamic_part.h"

namespace game {

/// A dynamic part that is finished after a while.
class TemporaryDynamicPart final : public DynamicPart {
    void OnEnable() override;
    Routine TimeoutRoutine();

    float _liveTimeSeconds = 5;

    ENGINE_COMPONENT(TemporaryDynamicPart, (DynamicPart), (_liveTimeSeconds))
};

} // namespace game
