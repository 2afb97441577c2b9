/*
 * Loads a segment's template, hands it to the builder to make the segment, and on clearing gives
 * the templates back.
 */
#include "game/loading/levels_loader_by_templates.h"

#include "game/levels/level_config.h"
#include "game/loading/level_builder_by_templates.h"
#include "game/segments/level_segment.h"

namespace game {

bool LevelsLoaderByTemplates::CanBeLoaded(const LevelConfig& levelConfig, int segmentIndex) {
    // The range test comes before the subscript, so an index past the last segment gives false.
    const auto& segments = levelConfig.Segments();
    return segmentIndex >= 0 && segmentIndex < std::ssize(segments) && segments[segmentIndex].LevelObjectReference;
}

Task<Ref<LevelSegment>> LevelsLoaderByTemplates::LoadSegment(Ref<const LevelConfig> levelConfig, int segmentIndex) {
    // The list leaves earlier loads in place as it grows, which matters because each one binds a
    // callback to its own address.
    const Ref<TemplateLoad> load =
        _loadedLevelSegments.emplace_back(levelConfig->Segments().at(segmentIndex).LevelObjectReference);
    co_await WaitUntil([load] { return load->IsDone(); });
    co_return load->Loaded() ? load->Loaded()->GetComponent<LevelSegment>() : nullptr;
}

Task<Ref<LevelSegment>> LevelsLoaderByTemplates::CreateLevelSegment(Ref<LevelSegment> segmentTemplate) {
    return _levelBuilder.BuildLevelSegment(segmentTemplate);
}

Routine LevelsLoaderByTemplates::ClearLoadedLevel() {
    // What was built goes first, while its templates are still loaded.
    co_await _levelBuilder.ClearLevel();
    UnloadLoadedLevel();
}

} // namespace game
