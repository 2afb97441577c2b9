#pragma once

#include <string>

#include "prelude.h"

namespace engine {
class Renderer;
}

namespace player {

/// A round that can be seen in a gun, loaded or spent.
class CartridgeObject final : public Component {
public:
    void ChangeState(bool isLoaded);
    void SetFOV(float fov);

private:
    std::string m_FOVProperty = "_FOV";
    /// Shown while it is loaded.
    Ref<Renderer> m_ObjectToDisable;
    /// Shown once it is spent.
    Ref<Renderer> m_ObjectToEnable;

    ENGINE_COMPONENT(CartridgeObject, (Component), (m_FOVProperty, m_ObjectToDisable, m_ObjectToEnable))
};

} // namespace player
