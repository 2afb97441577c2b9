#pragma once

#include "prelude.h"

namespace enemies {

class Zombie;

/// Gives a zombie's root body its upright or its crawling shape, and none once it is dead.
class ZombieColliderHandler final : public Component {
public:
    void Construct(Zombie& zombie);
    void Validate() const override;

    Ref<Transform> ActiveTransform() const { return _activeTransform; }
    void SetWalkColliderActive() { Activate(_walkCollider); }
    void SetCrawlColliderActive() { Activate(_crawlCollider); }

private:
    void OnStart() override { SetWalkColliderActive(); }
    void OnDied() { Activate(nullptr); }
    void Activate(GameObject* collider);

    Ref<GameObject> _walkCollider;
    Ref<GameObject> _crawlCollider;
    Ref<Zombie> _zombie;
    Ref<Transform> _activeTransform;

    ENGINE_COMPONENT(ZombieColliderHandler, (Component), (_walkCollider, _crawlCollider))
};

} // namespace enemies
