/*
 * Checks the effects the game ships with and the content check that guards them. The first test
 * spawns each configured template from its pool and waits for it to switch itself off. The second
 * replaces or adds configs, each with a different mistake, and looks for the complaint about it.
 */
#include "foundation/effects/effects_config.h"

#include "engine/scene/pools.h"
#include "support/engine_test.h"

using namespace foundation;

using EffectsConfigTest = EngineTest;

TEST_F(EffectsConfigTest, EveryEffectReturnsToItsPoolByItself) {
    const auto& config = Assets::Load<EffectsConfig>("configs/effects/effects");
    std::vector<Ref<GameObject>> instances;
    for (const auto& [type, name] : ENUMERATORS<EEffectType>) {
        // None stands for no effect, so it is the one value that may lack a config entry.
        if (type == EEffectType::None) continue;
        const EffectConfig* effect = config.TryGetValue(type);
        ASSERT_TRUE(effect && !effect->Templates().empty()) << name;
        for (const GameObject* original : effect->Templates()) instances.push_back(Pools::Spawn(*original));
    }
    RunFrames(2);
    // Without this check, an effect that never became active would pass the one after the wait.
    for (const GameObject* instance : instances) EXPECT_TRUE(instance->IsActiveSelf()) << instance->Name();
    RunSeconds(15, 0.05f);
    for (const GameObject* instance : instances) EXPECT_FALSE(instance->IsActiveSelf()) << instance->Name();
}

TEST_F(EffectsConfigTest, TheCheckNamesAnEffectThatIsMissingSpawnsNothingOrIsNotHeard) {
    // With only these two configs left, nothing defines the zombie hit effect that an installer
    // asks for.
    Content::Define("configs/effects/effects.json", R"({"$type": "EffectsConfig",
        "_subEffectsConfigs": ["configs/effects/surfaces", "configs/effects/props"]})");
    // This entry has a type but no template, and the next one has a template but an unknown sound.
    // The config above names neither file, yet both are checked.
    Content::Define("configs/effects/empty.json",
                    R"({"$type": "EffectsConfig", "_effectsConfigs": [{"_type": "ZOMBIE_HIT"}]})");
    Content::Define("configs/effects/silent.json", R"({"$type": "EffectsConfig", "_effectsConfigs": [
        {"_type": "ZOMBIE_HIT", "_templates": ["effects/explosion"], "_soundGroup": "no_such_sound"}]})");

    const std::vector<std::string> faults = Content::Check();
    for (const char* complaint :
         {"EffectsComponentInstaller: ZombieHit has no effect", "the effect ZOMBIE_HIT spawns nothing",
          "configs/effects/silent.json: _effectsConfigs[0]._soundGroup: there is no sound \"no_such_sound\""})
        EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(complaint)));
}
