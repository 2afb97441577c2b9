#pragma once

#include "prelude.h"

namespace game {
class LevelsController;
} // namespace game

namespace enemies {

class IDestroyable;

/// How long pieces and broken armour lie before they fade.
class ZombiePartsDisappearConfigs final : public Asset {
public:
    float PartLifeTime() const { return _partLifeTime; }

    void Validate() const override;

private:
    float _partLifeTime = 3;

    ENGINE_ASSET(ZombiePartsDisappearConfigs, (), (_partLifeTime))
};

/// Tells each piece and each broken armour to fade once it has lain long enough.
class ZombiePartsDisappearController final : public Object, public IInitializable, public ITickable {
public:
    ZombiePartsDisappearController(game::LevelsController& levelsController, ZombiePartsDisappearConfigs& configs)
        : _levelsController(levelsController), _configs(configs) {}

    void Initialize() override;
    void Tick() override;

    void AddDestroyable(IDestroyable& destroyable);

private:
    struct Data {
        Ref<IDestroyable> _destroyable;
        /// In game time.
        float _deathTime = 0;

        bool IsTimeToDisappear(float currentTime) const { return currentTime >= _deathTime; }
        void StartDisappear() const;
    };

    void OnLevelSegmentUnloaded();

    game::LevelsController& _levelsController;
    ZombiePartsDisappearConfigs& _configs;
    std::vector<Data> _parts;
};

class ZombiePartsDisappearComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;

    Ref<ZombiePartsDisappearConfigs> _configs;

    ENGINE_COMPONENT(ZombiePartsDisappearComponentInstaller, (ComponentInstaller), (_configs))
};

} // namespace enemies
