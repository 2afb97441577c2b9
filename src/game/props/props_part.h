#pragma once

#include "game/props/props.h"

namespace game {

/// A loose piece of a prop, which takes its own hits and pushes only itself.
class PropsPart final : public BaseProps {
public:
    /// When set, the part plays its own effects but is pushed with the prop's forces; otherwise the other way round.
    bool HasDifferentDamageEffect = false;

    void Validate() const override;

    float BlockDamage() const override { return _props->BlockDamage(); }
    float BlockStamina() const override { return _props->BlockStamina(); }
    void Hit(const player::Damage& damage) override;

private:
    void OnCreate() override;

    void ApplyDamage(Rigidbody& body, const player::Damage& damage) const;

    Ref<Props> _props;

    ENGINE_COMPONENT(PropsPart, (BaseProps), (HasDifferentDamageEffect))
};

} // namespace game
