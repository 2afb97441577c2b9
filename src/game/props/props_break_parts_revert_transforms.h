#pragma once

#include "prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Puts a set of pieces together again when it returns to its pool.
class PropsBreakPartsRevertTransforms final : public Component {
    struct TransformData {
        Ref<Transform> transform;
        Pose localPose;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Remember(Transform& transform);

    bool _isResetRigidbodies = true;

    std::vector<TransformData> _transformsData;
    std::vector<Ref<Rigidbody>> _rigidbodies;

    ENGINE_COMPONENT(PropsBreakPartsRevertTransforms, (Component), (_isResetRigidbodies))
};

} // namespace game
