/*
 * Moves one kind of object to the persistent scene on creation, and switches listed objects off at
 * start.
 */
#include "framework/scenes/object_lifetimes.h"

#include "engine/scene/scene.h"

namespace framework {

ENGINE_REGISTER(DontDestroyOnLoad)
ENGINE_REGISTER(DisableAtStartBehaviour)
ENGINE_REGISTER(PivotDisplayer)

void DontDestroyOnLoad::OnCreate() { GetObject().MoveToScene(Scenes::Persistent()); }

void DisableAtStartBehaviour::OnStart() {
    // Empty entries are skipped.
    for (GameObject* object : m_Objects) {
        if (object) object->SetActive(false);
    }
}

} // namespace framework
