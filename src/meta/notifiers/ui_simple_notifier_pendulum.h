#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace meta {

/// Swings its object from side to side.
class UISimpleNotifierPendulum final : public Component {
public:
    void StartFx();
    /// In bursts of that many beats, with a pause after each.
    void StartFx(float delay, int beats);
    void StopFx();

private:
    void OnEnable() override;
    void OnDisable() override;
    Tween Turn(Vector3 degrees, float duration) const;

    Vector3 _halfRotation{0};
    float _duration = 1;
    bool _autoStart = true;

    ENGINE_COMPONENT(UISimpleNotifierPendulum, (Component), (_halfRotation, _duration, _autoStart))
};

} // namespace meta
