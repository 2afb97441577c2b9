#pragma once

#include <vector>

#include "prelude.h"

namespace framework {

/// Keeps its object through scene changes.
class DontDestroyOnLoad final : public Component {
    void OnCreate() override;

    ENGINE_COMPONENT(DontDestroyOnLoad, (Component), ())
};

/// Deactivates objects that had to be active to be created.
class DisableAtStartBehaviour final : public Component {
    void OnStart() override;

    std::vector<Ref<GameObject>> m_Objects;

    ENGINE_COMPONENT(DisableAtStartBehaviour, (Component), (m_Objects))
};

/// Marks a point for authors; in a running game it removes its object.
class PivotDisplayer final : public Component {
    void OnStart() override { GetObject().Destroy(); }

    Color m_Color = Color::Red;
    float m_Radius = 0.06f;
    bool m_AlwaysDraw = true;

    ENGINE_COMPONENT(PivotDisplayer, (Component), (m_Color, m_Radius, m_AlwaysDraw))
};

} // namespace framework
