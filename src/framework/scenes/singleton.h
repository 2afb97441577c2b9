#pragma once

#include "engine/scene/scene.h"
#include "prelude.h"

namespace framework {

/// Base of a component T that is found when it is first asked for.
template <class T>
class Singleton : public Component {
public:
    /// Empty while no scene has an active one.
    static Ref<T> Instance() {
        Ref<T>& instance = Global<Holder>().m_Instance;
        if (!instance || instance->IsDestroyed()) instance = Scenes::FindComponent<T>();
        return instance;
    }

private:
    struct Holder {
        Ref<T> m_Instance;
    };

    ENGINE_COMPONENT(Singleton, (Component), ())
};

} // namespace framework
