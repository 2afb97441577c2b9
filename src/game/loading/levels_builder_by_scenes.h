#pragma once

#include "prelude.h"

namespace game {

class LevelSegment;

/// Fills a level's scene with its referenced templates, then finds and injects its segment.
class LevelsBuilderByScenes final : public Object {
public:
    explicit LevelsBuilderByScenes(Container& container) : _diContainer(container) {}

    /// Empty when the scene has no segment among its roots.
    Task<Ref<LevelSegment>> BuildLevelSegment(Ref<Scene> scene);
    static void ReleaseReferencedTemplates(const Scene& scene);

private:
    Routine LoadAndInstanceLevelSegment(Ref<Scene> scene);

    Container& _diContainer;
};

} // namespace game
