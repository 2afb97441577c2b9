#pragma once

#include "prelude.h"

namespace ui {

/// Destroys its object some game seconds after its first frame.
class DestroyWithDelay final : public Component {
private:
    void OnStart() override { GetObject().DestroyAfter(m_Delay); }

    float m_Delay = 0;

    ENGINE_COMPONENT(DestroyWithDelay, (Component), (m_Delay))
};

/// Marks an aid to authoring, which the viewer shows and the game destroys at once.
class EditorEnabledObject final : public Component {
private:
    void OnCreate() override { GetObject().Destroy(); }

    ENGINE_COMPONENT(EditorEnabledObject, (Component), ())
};

} // namespace ui
