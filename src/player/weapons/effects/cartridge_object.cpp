/*
 * Swaps the loaded and the spent look of a round, and passes the field of view to both.
 */
#include "player/weapons/effects/cartridge_object.h"

#include "engine/render/renderer.h"

namespace player {

ENGINE_REGISTER(CartridgeObject)

void CartridgeObject::ChangeState(bool isLoaded) {
    if (m_ObjectToDisable) m_ObjectToDisable->SetEnabled(isLoaded);
    if (m_ObjectToEnable) m_ObjectToEnable->SetEnabled(!isLoaded);
}

void CartridgeObject::SetFOV(float fov) {
    for (const Renderer* renderer : {m_ObjectToDisable.Get(), m_ObjectToEnable.Get()}) {
        // The material is shared, so the value reaches every renderer that uses it.
        if (renderer && renderer->SharedMaterial()) renderer->SharedMaterial()->SetFloat(NameHash(m_FOVProperty), fov);
    }
}

} // namespace player
