/*
 * Sets up what the damage and weapon tests shoot with and at: a gun made from its skin, a target
 * board, a zombie and a filled-in Damage. Boards and zombies are placed with Ahead, which reads
 * the camera at the time of the call, so the view should be settled first. Hold must come before
 * PullTrigger, which works on the gun that Hold has stored.
 */
#include "shooting_range.h"

#include "enemies/spawning/zombie_config.h"
#include "enemies/spawning/zombie_factory.h"
#include "enemies/zombie/zombie.h"
#include "engine/physics/rigidbody.h"
#include "meta/skins/weapon_skin.h"
#include "player/actor/arms_actor.h"
#include "player/camera/actor_camera.h"
#include "player/loadout/player_guns_controller.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"

namespace player {

ENGINE_REGISTER(RangeTarget)

Weapon& ShootingRange::Hold(EWeaponId id) {
    std::string name(EnumName(id));
    // Skin configs carry the id in lower case, so HW_RIFLE_AUTO_04 loads hw_rifle_auto_04. The
    // letter is taken as unsigned because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    OfActor<PlayerGunsController>().LoadAndCreateGun(Assets::Load<meta::WeaponSkin>("configs/skins/guns/" + name));
    RunFrames(3);
    gun = Player().Gun();
    shots = 0;
    gun->Launcher().Launched.Add(this, [this] { ++shots; });
    return *gun;
}

RangeTarget& ShootingRange::PutTarget(float distance, std::string_view layer) {
    GameObject& board =
        Spawn(R"({"RangeTarget": {}, "ParentForPooledObjects": {}, "BoxCollider": {"_size": [1, 1, 0.05]}})");
    board.SetLayer(Layers::Index(layer));
    board.GetTransform().SetPose(Ahead(distance), Player().GetActorCamera().Rotation());
    return *board.GetComponent<RangeTarget>();
}

enemies::Zombie& ShootingRange::PutZombie(const std::string& kind, float distance) {
    // Only x and z come from the line of fire. The height is the player's, or the zombie would
    // start at the level of the camera.
    const Vector3 position(Ahead(distance).x, Player().Position().y, Ahead(distance).z);
    Ref<enemies::Zombie> zombie;
    // The callback writes to a local variable, so the zombie has to be made before this method
    // returns; the frames below leave time for that.
    Resolve<enemies::ZombieFactory>().InstantiateFromConfig(
        &Assets::Load<enemies::ZombieConfig>("configs/zombies/" + kind), position,
        Math::LookRotation(Player().Position() - position), {this, [&](enemies::Zombie& made) { zombie = made; }});
    RunFrames(3);
    zombie->SetActive(true);
    return *zombie;
}

Vector3 ShootingRange::Ahead(float distance) {
    const ActorCamera& camera = Player().GetActorCamera();
    return camera.Position() + camera.Forward() * distance;
}

void ShootingRange::PullTrigger(float seconds) {
    gun->StartShooting();
    // With zero seconds no frame runs between the press and the release.
    if (seconds > 0) RunSeconds(seconds);
    gun->EndShooting(false);
}

Damage ShootingRange::HitOf(float amount, float delay, Vector3 point) {
    return {1,
            Time::Now() + delay,
            point,
            Math::Forward,
            point,
            Math::Back,
            amount,
            0,
            EForceMode::Impulse,
            EDamageType::Raycast};
}

} // namespace player
