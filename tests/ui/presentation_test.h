/*
 * Fixture that starts a one-level campaign with chosen remote flags, lands exact hits on zombies
 * and counts active components. PlayWith has to come first, because the other helpers work on the
 * world it starts.
 */
#pragma once

#include "enemies/parts/zombie_part.h"
#include "enemies/zombie/zombie.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "player/damage/damage_applier.h"
#include "support/game/level_test.h"

/// A run against two distant zombies, in which the test deals the hits.
class PresentationTest : public LevelTest {
protected:
    /// `flags` are the remote flags that are on.
    void PlayWith(std::initializer_list<const char*> flags, const std::string& levelType = "Raid") {
        // Flags are only switched on here. A test that needs one off writes false itself before
        // the call.
        for (const char* flag : flags) platform::StandInSettings::Get().remoteConfig.values[flag] = true;
        const std::string segment = Segment(CheckpointAt(2, ZombieAt(-3, 17) + "," + ZombieAt(3, 17)));
        DefineCampaign({Level("only", {segment}, 1) + fmt::format(R"(, "_levelType": "{}")", levelType)});
        LaunchToMenu();
        StartRun();
        RunSeconds(0.5f);
    }

    void PlanHit(enemies::Zombie& zombie, float amount, float delay = 0) {
        enemies::ZombiePart& part = *zombie.GetComponentInChildren<enemies::ZombiePart>();
        const Vector3 point = part.GetTransform().Position();
        // The hit time is absolute: at a time of 3 with a delay of 0.25 the hit is due at 3.25,
        // and the default delay makes it due at once.
        const player::Damage damage(0, Time::Now() + delay, Math::Zero, Math::Forward, point, Math::Back, amount, 0, {},
                                    player::EDamageType::Raycast);
        Resolve<player::DamageApplier>().TryHit(part, damage, true);
    }

    template <class T>
    static int CountLive() {
        return std::ranges::count_if(InWorld<T>(), [](const T* each) { return each->IsActiveAndEnabled(); });
    }
};
