/*
 * Checks enemy content and small pieces of enemy behaviour without a level around them. The first
 * tests cover the random choice from a zombie library, the emission pulse and the turning of a
 * follower. The last one defines a set of faulty assets and expects the content check to name what
 * is wrong with each. Content is always defined before it is loaded or checked.
 */
#include "enemies/looks/emission_animators.h"
#include "enemies/movement/follower.h"
#include "enemies/spawning/zombie_library.h"
#include "support/engine_test.h"

using namespace enemies;

namespace {

using EnemyContentTest = EngineTest;

TEST_F(EnemyContentTest, ALibraryDrawsByThreshold) {
    Content::Define("configs/wave.json", R"({"$type": "ZombieLibrary", "_templates": [
        {"Config": "configs/zombies/boy", "Probability": 2}, {"Config": "configs/zombies/girl", "Probability": 1}]})");
    const auto& library = Assets::Load<ZombieLibrary>("configs/wave");
    int boys = 0;
    for (int draw = 0; draw < 4000; ++draw) boys += library.RandomConfig()->Name() == "boy";
    // Probabilities of 2 and 1 read as shares would give about 2667 boys. The expected 3000 fits a
    // roll between 0 and 2 that both entries pass in its lower half and only the boy in its upper
    // half: 1/2 + 1/4 = 3/4. The margin of 120 is more than four standard deviations, so chance
    // alone hardly ever breaks it.
    EXPECT_NEAR(boys, 3000, 120);

    // An empty library yields null and logs one error, which is taken here.
    EXPECT_FALSE(ZombieLibrary().RandomConfig());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(EnemyContentTest, ThePulseSwingsAndHoldsWhileTimeStands) {
    bool isReverse = false;
    // A step of no time leaves the phase at 0. The direction lives in isReverse, which the calls
    // share: 0.5 is followed by 1 on the way up and by 0 on the way down, so the phase alone could
    // not tell them apart.
    float phase = BaseEmissionAnimator::TickValue(0, isReverse, 1, 0);
    for (const float expected : {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}) {
        phase = BaseEmissionAnimator::TickValue(phase, isReverse, 1, 0.5f);
        // Halves are exact in binary, so the floats can be compared for equality.
        EXPECT_EQ(phase, expected);
    }
}

TEST_F(EnemyContentTest, AFollowerTurnsToItsPointsInALoop) {
    GameObject& object = Spawn(R"({"Follower": {"_origin": ".", "_points": [[5, 0, 0], [5, 0, 5]]}})");
    Transform& origin = object.GetTransform();
    object.GetComponent<Follower>()->SetMoving(true);
    // Each leg pairs a position with the direction to the next point: from the start to (5, 0, 0),
    // on to (5, 0, 5), then back to the first, which closes the loop.
    const std::pair<Vector3, Vector3> legs[] = {
        {Math::Zero, Math::Right}, {{5, 0, 0}, Math::Forward}, {{5, 0, 5}, Math::Back}};
    for (const auto& [position, heading] : legs) {
        // The test moves the object itself, as the follower here is only asked to turn; reaching a
        // point makes it choose the next one.
        origin.SetPosition(position);
        RunSeconds(1.5f);
        EXPECT_LT(Math::Angle(origin.Forward(), heading), 1);
    }
}

TEST_F(EnemyContentTest, TheCheckFindsWhatWouldSpoilAFight) {
    // The complaint is a fragment of the expected message, enough to tell it from those of the
    // other traps.
    struct Trap {
        const char* path;
        const char* json;
        const char* complaint;
    };
    const Trap traps[] = {
        {"configs/a.json", R"({"$type": "ZombieFollowConfig"})", "circle their slots"},
        {"configs/b.json", R"({"$type": "AnimatorTargetMovementConfig"})", "circles its target"},
        {"configs/c.json", R"({"$type": "ZombieLibrary"})", "empty library"},
        {"configs/d.json", R"({"$type": "NpcLibrary"})", "GIRL hangs"},
        {"configs/e.json", R"({"$type": "ZombiePartsDisappearConfigs", "_partLifeTime": 4})", "reborn zombies"},
        {"configs/f.json", R"({"$type": "ZombieSoundsConfig", "_sounds": [{"Type": "Move", "Sound": "zombie_move"}]})",
         "Angry sound"},
        {"configs/g.json", R"({"$type": "ZombieAnimationLibrary", "_overrideControllers": [
            {"extends": "animators/zombie", "overrides": {"Attack": "KnockHead"}}]})",
         "does no harm"},
        {"configs/h.json", R"({"$type": "ZombieAnimationLibrary", "_overrideControllers": [
            {"extends": "animators/zombie", "overrides": {"Afraid": "Run"}}]})",
         "stay in place"},
        {"templates/i.json", R"({"extends": "zombies/boy", "ZombieComponentInstaller": {"_zombieHealth": {}}})",
         "vital part without health"},
        {"templates/j.json", R"({"extends": "zombies/boy", "patch": {"WalkCollider": {"position": [0, 1, 0]}}})",
         "must lie at the root"},
        {"templates/k.json", R"({"extends": "levels/parts/segment",
            "patch": {"Graph": {"LevelSegmentGraph": {"_dimensions": [12, 12]}}},
            "children": [{"template": "kits/surfaces/floor", "BoxCollider": {"_size": [12, 0.02, 12]}},
            {"template": "levels/parts/checkpoint",
            "patch": {"FirePoint": {"children": [{"template": "bosses/slender"}]}}}]})",
         "never presented"},
        {"templates/l.json", R"({"extends": "levels/parts/checkpoint", "children": [{"template": "levels/zombies/boy",
            "ZombiePlace": {"_attackConfig": "configs/zombies/attacks/route_end"}}]})",
         "needs a _personalPath"},
        {"templates/m.json", R"({"extends": "civilians/girl", "Animator": {"_controller": "animators/restless"}})",
         "out of a death"},
    };
    // Used by the civilian in templates/m.json. Fear can be entered from any state, and therefore
    // also from Death.
    Content::Define("animators/restless.json", R"({"extends": "animators/civilian", "layers": [{
        "anyState": [{"to": "Death", "when": ["Death"]}, {"to": "Fear", "when": ["Fear"]}],
        "states": [{"name": "Fear", "clip": "CivilianFear"}, {"name": "Death", "clip": "CivilianDeath"}]}]})");
    for (const Trap& trap : traps) Content::Define(trap.path, trap.json);
    // One check covers all the traps together. Further faults in the list do no harm, but a trap
    // whose complaint is absent fails.
    const std::vector<std::string> faults = Content::Check();
    for (const Trap& trap : traps) EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(trap.complaint)));
}

} // namespace
