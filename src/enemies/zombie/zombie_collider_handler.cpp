/*
 * Swaps the walk and crawl colliders as the zombie is reborn, falls and dies. Every swap goes
 * through Activate, which sets both colliders each time, so the shape of the former state does not
 * linger. It also tells the zombie which transform now gives its position.
 */
#include "enemies/zombie/zombie_collider_handler.h"

#include "enemies/zombie/zombie.h"

namespace enemies {

ENGINE_REGISTER(ZombieColliderHandler)

void ZombieColliderHandler::Construct(Zombie& zombie) {
    _zombie = zombie;
    zombie.Reborn.Add(this, &ZombieColliderHandler::SetWalkColliderActive);
    zombie.Died.Add(this, &ZombieColliderHandler::OnDied);
    zombie.Fell.Add(this, &ZombieColliderHandler::SetCrawlColliderActive);
}

void ZombieColliderHandler::Validate() const {
    for (const GameObject* collider : {_walkCollider.Get(), _crawlCollider.Get()}) {
        Require(collider, "a zombie needs a walk and a crawl collider");
        Require(Math::Approximately(collider->GetTransform().Position(), GetTransform().Position()),
                "arrival is measured from a collider's object, so it must lie at the root; move the shape's centre");
    }
}

void ZombieColliderHandler::Activate(GameObject* collider) {
    _walkCollider->SetActive(collider == _walkCollider);
    _crawlCollider->SetActive(collider == _crawlCollider);
    // Null switches both shapes off, and the zombie then measures its position from its root.
    _activeTransform = collider ? &collider->GetTransform() : nullptr;
    _zombie->SetCurrentTransform(_activeTransform);
}

} // namespace enemies
