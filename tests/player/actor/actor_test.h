#pragma once

#include "engine/inject/context.h"
#include "engine/input/touch.h"
#include "player/actor/arms_actor.h"
#include "support/game/game_test.h"

namespace game {
class LevelSegment;
}

namespace player {

/// The real game at its menu, with a finger and a way into the actor's own context.
class ActorTest : public GameTest {
protected:
    void SetUp() override { LaunchToMenu(); }

    static ArmsActor& Player() { return *GameProbe::Actor(); }
    template <class T>
    static T& OfActor() {
        return Player().GetComponent<ObjectContext>()->GetContainer().Resolve<T>();
    }
    game::LevelSegment& Segment();

    /// `where` is a share of the screen.
    void Finger(ETouchPhase phase, Vector2 where = {0.5f, 0.3f});
    /// Puts an Old Town level in place of the current one, with these fields changed.
    void LoadLevel(const std::string& fields = R"("_isOnboarding": false)");
    /// A run in which the first wave never wakes.
    void StartQuietRun();

private:
    int _loadedLevels = 0;
};

} // namespace player
