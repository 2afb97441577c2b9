/*
 * Declares a breakable prop and the pieces that it pushes away. The prop holds its fragments by
 * value, and each fragment refers to a body and carries the limits of its own default impulse.
 * Breaking is a virtual step, so a derived prop can add to it.
 */
#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "framework/entities/damageable.h"
#include "framework/vitals/damage_resistance.h"

namespace framework {

/// A piece of a broken prop.
class DebrisFragment {
public:
    Ref<Rigidbody> Fragment() const { return m_Piece; }
    void ApplyDefaultForce() const;
    // Needs m_Piece to be set, and so does the default force, which ends up here.
    void ApplyCustomForce(Vector3 force, EForceMode mode) const { m_Piece->AddForce(force, mode); }

private:
    Ref<Rigidbody> m_Piece;
    // The impulse is drawn for each axis by itself between these two; left at zero, they give no
    // push.
    Vector3 m_DefaultForceMin{0};
    Vector3 m_DefaultForceMax{0};

    ENGINE_RECORD(DebrisFragment, (m_Piece, m_DefaultForceMin, m_DefaultForceMax))
};

/// A prop that breaks into debris. Any change of health counts as damage, whatever its sign.
class DestructibleObject : public Component, public IDamageable {
public:
    void TakeDamage(const DamageInfo& damage) override;

protected:
    // Runs once the health is gone. An override has to call this one for the swap, the debris and
    // the removal of the prop, and do so last if it still needs the object.
    virtual void DestroyObject(const DamageInfo& damage);

private:
    // The authored health takes effect here, in place of the default below.
    void OnStart() override { m_CurrentHealth = m_InitialHealth; }
    void Scatter(const DebrisFragment& fragment, const DamageInfo& damage) const;

    float m_InitialHealth = 100;
    DamageResistance m_DamageResistance;
    // Optional; without it the prop just disappears and its fragments are pushed.
    Ref<GameObject> m_DestroyedVersion;
    std::vector<DebrisFragment> m_DebrisFragments;
    // When true, the fragments use their own limits, and the hit's impulse and
    // m_CustomDebrisForceMult play no part.
    bool m_ApplyDefaultDebrisForce = false;
    float m_CustomDebrisForceMult = 1;

    float m_CurrentHealth = 100;
    bool m_Destroyed = false;

    ENGINE_COMPONENT(DestructibleObject, (Component),
                     (m_InitialHealth, m_DamageResistance, m_DestroyedVersion, m_DebrisFragments,
                      m_ApplyDefaultDebrisForce, m_CustomDebrisForceMult))
};

} // namespace framework
