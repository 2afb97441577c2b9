#include "foundation/effects/effects_config.h"

#include "engine/audio/sound_library.h"
#include "engine/scene/pools.h"
#include "support/engine_test.h"

using namespace foundation;

using EffectsConfigTest = EngineTest;

TEST_F(EffectsConfigTest, EveryEffectHasItsSoundAndReturnsToItsPoolByItself) {
    const auto& config = Assets::Load<EffectsConfig>("configs/effects/effects");
    const auto& library = Assets::Load<SoundLibrary>("configs/sound_library.json");
    std::vector<Ref<GameObject>> instances;
    for (const auto& [type, name] : ENUMERATORS<EEffectType>) {
        if (type == EEffectType::None) continue;
        const EffectConfig* effect = config.TryGetValue(type);
        ASSERT_TRUE(effect && !effect->Templates().empty()) << name;
        EXPECT_TRUE(effect->SoundGroup().empty() || library.Find(effect->SoundGroup())) << name;
        for (const GameObject* original : effect->Templates()) instances.push_back(Pools::Spawn(*original));
    }
    RunFrames(2);
    for (const GameObject* instance : instances) EXPECT_TRUE(instance->IsActiveSelf()) << instance->Name();
    RunSeconds(15, 0.05f);
    for (const GameObject* instance : instances) EXPECT_FALSE(instance->IsActiveSelf()) << instance->Name();
}
