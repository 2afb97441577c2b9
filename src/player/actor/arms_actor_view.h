#pragma once

#include "foundation/types/serializable_dictionary.h"
#include "player/actor/arms.h"
#include "player/weapons/arms_type.h"

namespace engine {
class Rigidbody;
} // namespace engine

namespace player {

/// The actor's body and its arms models. It sits on the actor's root.
class ArmsActorView final : public Component {
public:
    using ArmsDictionary = foundation::SerializableDictionary<EArmsType, Ref<ArmsView>>;

    void Validate() const override;

    Vector3 Position() const { return GetTransform().Position(); }
    Rigidbody& GetRigidbody() const { return *_rigidbody; }
    void ChangePosition(Vector3 position) { GetTransform().SetPosition(position); }
    /// Warns and gives none when the actor has no such arms.
    Ref<ArmsView> ChangeArms(EArmsType armsType) const;
    void SetActiveHands(bool isActive) { _hands->SetActive(isActive); }

private:
    Ref<Rigidbody> _rigidbody;
    Ref<GameObject> _hands;
    ArmsDictionary _armsDictionary;

    ENGINE_COMPONENT(ArmsActorView, (Component), (_rigidbody, _hands, _armsDictionary))
};

} // namespace player
