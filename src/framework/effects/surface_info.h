#pragma once

#include <set>
#include <vector>

#include "foundation/sounds/sound_player.h"

namespace engine {
class Texture;
} // namespace engine

namespace framework {

enum class SurfaceEffects { SoftFootstep, HardFootstep, FallImpact, BulletHit, Slash, Stab, Hit };
ENGINE_ENUM(SurfaceEffects, SoftFootstep, HardFootstep, FallImpact, BulletHit, Slash, Stab, Hit)

/// What steps and blows look and sound like on the surfaces that have certain textures.
class SurfaceInfo final : public Asset {
public:
    struct EffectPair {
        foundation::SoundPlayer AudioEffect;
        Template<> VisualEffect;

        ENGINE_RECORD(EffectPair, (AudioEffect, VisualEffect))
    };

    void CacheTextures() { m_CachedTextures = {RegisteredTextures.begin(), RegisteredTextures.end()}; }
    /// As of the last CacheTextures.
    bool HasTexture(const Texture& texture) const { return m_CachedTextures.contains(&texture); }

    std::vector<Ref<Texture>> RegisteredTextures;
    EffectPair SoftFootstepEffect;
    EffectPair HardFootstepEffect;
    EffectPair FallImpactEffect;
    EffectPair BulletHitEffect;
    EffectPair SlashEffect;
    EffectPair StabEffect;

private:
    std::set<const Texture*> m_CachedTextures;

    ENGINE_ASSET(SurfaceInfo, (),
                 (RegisteredTextures, SoftFootstepEffect, HardFootstepEffect, FallImpactEffect, BulletHitEffect,
                  SlashEffect, StabEffect))
};

/// Names the surface of its object outright.
class SurfaceIdentity final : public Component {
public:
    Ref<SurfaceInfo> Surface() const { return m_Surface; }

private:
    Ref<SurfaceInfo> m_Surface;

    ENGINE_COMPONENT(SurfaceIdentity, (Component), (m_Surface))
};

} // namespace framework
