#pragma once

#include "engine/scene/scene.h"
#include "game/levels/level_type.h"

namespace game {

class LevelEnvironmentConfigs;

/// One level: its kind, the segments it is built from and its environment.
class LevelConfig final : public Asset {
public:
    struct Segment {
        AssetRef<GameObject> LevelObjectReference;

        ENGINE_RECORD(Segment, (LevelObjectReference))
    };

    struct GunsCatalogsKeys {
        static constexpr const char* WEAPONS = "Weapons";
        static constexpr const char* WEAPONS_SNIPERS = "Weapons_Sniper";
    };

    void Validate() const override;

    bool IsOnboarding() const { return _isOnboarding; }
    ELevelType LevelType() const { return _levelType; }
    std::string GunsCatalogId() const;
    const std::vector<Segment>& Segments() const { return _segments; }
    /// When set, segment 0 comes from this scene and not from its template.
    const SceneRef& LevelScene() const { return _levelScene; }
    int CheckpointsCount() const { return _checkpointsCount; }
    const LevelEnvironmentConfigs& EnvironmentConfig() const { return *_environmentConfig; }

private:
    bool _isOnboarding = false;
    ELevelType _levelType = ELevelType::None;
    std::vector<Segment> _segments;
    SceneRef _levelScene;
    int _checkpointsCount = 0;
    Ref<LevelEnvironmentConfigs> _environmentConfig;

    ENGINE_ASSET(LevelConfig, (Asset),
                 (_isOnboarding, _levelType, _segments, _levelScene, _checkpointsCount, _environmentConfig))
};

} // namespace game
