#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "prelude.h"

namespace enemies {
class Zombie;
}
namespace player {
class ArmsActor;
}

namespace playtest {

using namespace engine;

/// Looks into the running game. Everything is empty or false until the game scene is up.
namespace GameProbe {

Container* SceneContainer();

template <class T>
Ref<T> Find() {
    Container* container = SceneContainer();
    return container ? container->TryResolve<T>() : nullptr;
}

/// The active ones, in every scene.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> all;
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        for (const Ref<T>& component : scene->FindComponents<T>()) all.push_back(component);
    }
    return all;
}

Ref<player::ArmsActor> Actor();
bool IsRunActive();
/// The start button can be tapped.
bool IsInMenu();
std::vector<Ref<enemies::Zombie>> LivingZombies();
/// The views that are up and the routines that wait, for when the game is stuck.
std::string DescribeState();

} // namespace GameProbe
} // namespace playtest
