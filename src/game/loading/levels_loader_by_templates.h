#pragma once

#include <list>

#include "game/loading/template_load.h"

namespace game {

class LevelBuilderByTemplates;
class LevelConfig;
class LevelSegment;

/// Loads the templates of a level's segments, and holds them until the level is cleared.
class LevelsLoaderByTemplates final : public Object, public IDisposable {
public:
    static bool CanBeLoaded(const LevelConfig& levelConfig, int segmentIndex);

    explicit LevelsLoaderByTemplates(LevelBuilderByTemplates& levelBuilder) : _levelBuilder(levelBuilder) {}

    /// The template's segment; empty when it fails to load or has none.
    Task<Ref<LevelSegment>> LoadSegment(Ref<const LevelConfig> levelConfig, int segmentIndex);
    Task<Ref<LevelSegment>> CreateLevelSegment(Ref<LevelSegment> segmentTemplate);
    Routine ClearLoadedLevel();
    void UnloadLoadedLevel() { _loadedLevelSegments.clear(); }
    void Dispose() override { UnloadLoadedLevel(); }

private:
    LevelBuilderByTemplates& _levelBuilder;
    std::list<TemplateLoad> _loadedLevelSegments;
};

} // namespace game
