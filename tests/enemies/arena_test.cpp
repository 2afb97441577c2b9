/*
 * Builds the arena level from JSON and gives the enemy tests their means to place zombies in it,
 * damage them and keep the player alive. Enter goes by way of EnterMenu, which defines the
 * template, wraps it in a one-segment campaign and launches; the zombies come afterwards, as they
 * need a running game. Send builds on Stand, and Shoot on Plan, each adding one step. Time moves
 * only inside the helpers that run frames, so after Plan the caller has to run some itself.
 */
#include "arena_test.h"

#include "enemies/spawning/zombie_config.h"
#include "enemies/spawning/zombie_factory.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/checkpoints/checkpoint.h"
#include "game/flow/game_controller.h"
#include "game/health/health.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/damage/damage_applier.h"

using namespace enemies;

namespace {

// The floor's box is centred at -0.5 and 1 high, so its top lies at y = 0. The wall covers x from
// -8 to 4 at z = 14, which leaves a way round at either end. The bystander stands behind it at z =
// 26 with an attack config of its own, so that it stays out of the fights in front.
constexpr const char* ARENA = R"({
  "extends": "levels/parts/segment",
  "patch": {
    "Graph": { "position": [0, 0, 10], "LevelSegmentGraph": { "_dimensions": [24, 36] } },
    "Scenery": { "children": [
      { "name": "Floor", "layer": "Ground", "BoxCollider": { "_center": [0, -0.5, 10], "_size": [30, 1, 40] } },
      { "name": "Wall", "layer": "Surfaces", "BoxCollider": { "_center": [-2, 1.5, 14], "_size": [12, 3, 0.5] } },
      { "name": "Pillar", "layer": "Surfaces", "BoxCollider": { "_center": [3, 1.5, 10], "_size": [1.5, 3, 1.5] } }
    ] }
  },
  "children": [
    { "name": "First", "template": "levels/parts/checkpoint", "children": [
      { "name": "Bystander", "template": "levels/zombies/medic", "position": [-6, 0, 26],
        "ZombiePlace": { "_attackConfig": "configs/zombies/attacks/never" } }
    ] }
  ]
})";

} // namespace

void ArenaTest::Enter(const std::string& moreKeys, int checkpoints) {
    EnterMenu(moreKeys, checkpoints);
    StartRun();
}

void ArenaTest::EnterMenu(const std::string& moreKeys, int checkpoints) {
    Content::Define("templates/fixtures/arena.json", ARENA);
    // The added keys are bare JSON members without outer braces or a leading comma, such as
    // "patch": {...}. With none, the result is just {"extends": "fixtures/arena"}.
    const std::string segment = R"({"extends": "fixtures/arena")" + (moreKeys.empty() ? "" : "," + moreKeys) + "}";
    DefineCampaign({Level("arena", {segment}, checkpoints)});
    LaunchToMenu();
}

// Ends the run before it restarts the level and stops at the menu. A test that wants to play on
// calls StartRun itself.
void ArenaTest::Reload() {
    Resolve<game::GameController>().SetGameState(false);
    Resolve<game::GameController>().RestartLevel();
    RunSeconds(0.5f);
    GoToMenu();
}

Zombie& ArenaTest::Stand(const std::string& kind, Vector3 position) {
    Ref<Zombie> zombie;
    // The callback writes to a local variable by reference, so it has to be called before this
    // method returns; the frames run below give it time for that. The turn of 180 degrees makes
    // the zombie look along -z, towards a player at the origin.
    Resolve<ZombieFactory>().InstantiateFromConfig(&Assets::Load<ZombieConfig>("configs/zombies/" + kind), position,
                                                   Math::Euler(0, 180, 0),
                                                   {this, [&](Zombie& made) { zombie = made; }});
    RunFrames();
    zombie->SetActive(true);
    return *zombie;
}

Zombie& ArenaTest::Send(const std::string& kind, Vector3 position) {
    Zombie& zombie = Stand(kind, position);
    // The checkpoint is what gives the zombie its route; Stand leaves it out.
    zombie.SetCheckpoint(&CurrentCheckpoint());
    return zombie;
}

bool ArenaTest::EndureUntil(const std::function<bool()>& condition, float seconds) {
    game::Health& health = GameProbe::Actor()->GetHealth();
    return RunUntil(
        [&] {
            // Healing happens inside the condition, so it comes as often as RunUntil asks. One
            // blow that takes the full health between two checks would still kill.
            if (health.CurrentAmount() < health.MaxAmount()) health.AddHeal(health.MaxAmount());
            return condition();
        },
        seconds);
}

// The name is looked up from the zombie's root, and the object found there must itself carry a
// ZombiePart.
ZombiePart& ArenaTest::PartOf(const Zombie& zombie, std::string_view name) {
    return *zombie.Root().Find(name)->GetObject().GetComponent<ZombiePart>();
}

void ArenaTest::Plan(const Zombie& zombie, std::string_view name, float amount, EDamageType type) {
    ZombiePart& part = PartOf(zombie, name);
    // The shot starts 2 units on the -z side of the part and flies along +z: a part centred at z =
    // 6 is shot from z = 4. That is the front for a zombie placed by Stand, but not for one that
    // has turned since. An explosion gets a direction of length 6 instead of 1.
    const Vector3 origin = part.Collider()->WorldBounds().center + Math::Back * 2.0f;
    const Vector3 direction = Math::Forward * (type == EDamageType::Explosion ? 6.0f : 1.0f);
    const player::Damage damage(0, Time::Now(), origin, direction, part.Collider()->ClosestPoint(origin), Math::Back,
                                amount, 25, EForceMode::Impulse, type);
    Resolve<player::DamageApplier>().TryHit(part, damage, true);
}

void ArenaTest::Shoot(const Zombie& zombie, std::string_view part, float amount, EDamageType type) {
    Plan(zombie, part, amount, type);
    RunFrames(3);
}
