/*
 * Gives the actor tests their common steps: a finger placed by share of the screen, a level built
 * from a fixture config, and a run with its current segment switched off.
 */
#include "player/actor/actor_test.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"

namespace player {

game::LevelSegment& ActorTest::Segment() { return *Resolve<game::LevelsController>().CurrentLevelSegment(); }

void ActorTest::Finger(ETouchPhase phase, Vector2 where) {
    Input::FeedTouch(phase, where * Screen::Size());
    RunFrames();
}

void ActorTest::LoadLevel(const std::string& fields) {
    // The counter gives each load a name of its own, so a config loaded earlier under the same
    // name cannot be returned in its place.
    const std::string name = fmt::format("configs/fixtures/level_{}", ++_loadedLevels);
    Content::Define(name + ".json", R"({"extends": "configs/levels/old_town_2", )" + fields + "}");
    Resolve<game::LevelsController>().LoadLevel(1, Assets::Load<game::LevelConfig>(name));
    RunSeconds(1);
}

void ActorTest::StartQuietRun() {
    StartRun();
    Segment().SetActive(false);
    RunSeconds(1);
}

} // namespace player
