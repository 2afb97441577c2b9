/*
 * Answers questions about the running game by resolving its services from the game scene's
 * container. The container is reached through one cached scene context, and until that is
 * installed the lookups built on it give null or false. Living zombies are gathered from the
 * loaded scenes instead, so they do not depend on the container.
 */
#include "bot/game_probe.h"

#include "enemies/zombie/zombie.h"
#include "engine/inject/context.h"
#include "engine/ui/inspector.h"
#include "game/flow/game_controller.h"
#include "game/flow/player_spawner.h"

namespace playtest {
namespace {

constexpr int GAME_SCENE = 1;

struct KnownContext {
    Ref<SceneContext> context;
};

} // namespace

Container* GameProbe::SceneContainer() {
    Ref<SceneContext>& context = Global<KnownContext>().context;
    // The scene is searched only while the cached reference is empty. The context may be cached
    // before it is installed, so the check below has to run on every call.
    if (!context) {
        if (const Scene* scene = Scenes::Find(GAME_SCENE)) context = SceneContext::Of(*scene);
    }
    return context && context->IsInstalled() ? &context->GetContainer() : nullptr;
}

Ref<player::ArmsActor> GameProbe::Actor() {
    const auto spawner = Find<game::PlayerSpawner>();
    return spawner ? spawner->Actor() : nullptr;
}

bool GameProbe::IsRunActive() {
    const auto controller = Find<game::GameController>();
    return controller && controller->IsGameActive();
}

bool GameProbe::IsInMenu() {
    const GameObject* start = Inspector::FindVisible("Start");
    // A start button that shows but lies under something else does not count.
    return start && !Inspector::FindObstacle(*start);
}

std::vector<Ref<enemies::Zombie>> GameProbe::LivingZombies() {
    std::vector<Ref<enemies::Zombie>> living = FindComponents<enemies::Zombie>();
    std::erase_if(living, [](const auto& zombie) { return !zombie->IsAlive(); });
    return living;
}

std::string GameProbe::DescribeState() {
    std::string text = "On the screen:\n" + Inspector::DescribeVisible() + "Waiting routines:\n";
    for (const std::string& routine : Routines::DescribeWaiting()) text += "  " + routine + "\n";
    for (const auto& zombie : LivingZombies()) {
        const Vector3 at = zombie->Position();
        text += fmt::format("Alive: {} at {:.1f}, {:.1f}, {:.1f}\n", zombie->Name(), at.x, at.y, at.z);
    }
    return text;
}

} // namespace playtest
