/*
 * Registers the first component of type T as the shared instance when it is created, and destroys
 * a later one while the first is alive. If marked to be kept, the instance's object is then moved
 * to the persistent scene.
 */
#pragma once

#include "engine/scene/scene.h"
#include "prelude.h"

namespace foundation {

/// Base of a component T of which only the first one made stays.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() { return Global<Holder>().instance; }
    static void SetInstance(Ref<T> instance) { Global<Holder>().instance = instance; }

protected:
    // A derived class that overrides this has to call it, or it is never registered here.
    void OnCreate() override {
        // A destroyed instance does not count, so a new one may take its place.
        if (Instance() && !Instance()->IsDestroyed()) {
            Log::Error("[{}] Instance already exist. This one will be destroyed", TypeName<T>());
            return DestroyComponent();
        }
        SetInstance(GetComponent<T>());
        if (!_isKeepOnSceneLoad) return;
        if (GetTransform().Parent()) {
            Log::Warning(
                "[{}] The singleton is not at the root of the scene but is marked to survive scene loads, "
                "which may cause trouble",
                TypeName<T>());
        }
        GetObject().MoveToScene(Scenes::Persistent());
    }

private:
    // Nested in the template, so each T has a holder of its own.
    struct Holder {
        Ref<T> instance;
    };

    bool _isKeepOnSceneLoad = false;

    ENGINE_COMPONENT(Singleton, (Component), (_isKeepOnSceneLoad))
};

} // namespace foundation
