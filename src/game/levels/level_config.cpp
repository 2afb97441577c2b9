/*
 * Checks an authored level by opening the segments it names and counting their checkpoints, so
 * that the stored count, on which the progress in percent rests, agrees with the content. It also
 * picks the guns catalog by level type.
 */
#include "game/levels/level_config.h"

#include "game/checkpoints/checkpoint.h"
#include "game/levels/level_environment_configs.h"
#include "game/loading/template_reference_spawner.h"
#include "game/segments/level_segment.h"

namespace game {
namespace {

int CountCheckpoints(const LevelSegment& segment) {
    return static_cast<int>(segment.GetComponentsInChildren<Checkpoint>().size());
}

// A root either names a template that holds the segment or holds the segment itself; the spawner
// is asked first.
const LevelSegment* SegmentOfRoot(const GameObject& root) {
    const TemplateReferenceSpawner* spawner = root.GetComponent<TemplateReferenceSpawner>();
    return (spawner ? Assets::Load<GameObject>(spawner->TemplateReference().name) : root).GetComponent<LevelSegment>();
}

int CountCheckpoints(const SceneRef& scene) {
    GameObject& holder = BuildTree(fmt::format("scenes/{}.json", scene.name), Scenes::Templates());
    // It stays readable until the end of the frame.
    holder.Destroy();
    // The first root with a segment decides, and later ones are not counted.
    for (const Transform* root : holder.GetTransform().Children()) {
        if (const LevelSegment* segment = SegmentOfRoot(root->GetObject())) return CountCheckpoints(*segment);
    }
    throw std::runtime_error("_levelScene has no LevelSegment among its roots");
}

} // namespace

ENGINE_REGISTER(LevelConfig)

void LevelConfig::Validate() const {
    Require(_levelType != ELevelType::None, "_levelType must be Raid, Sniper or Boss");
    Require(_environmentConfig, "_environmentConfig must be set");
    Require(!_segments.empty(), "_segments needs an entry 0, even when that segment comes from _levelScene");

    // A scene replaces entry 0, so the loop then starts at 1. With 3 checkpoints in the scene and
    // 4 in segment 1, _checkpointsCount must be 7.
    int checkpoints = _levelScene ? CountCheckpoints(_levelScene) : 0;
    for (size_t index = _levelScene ? 1 : 0; index < _segments.size(); ++index) {
        const std::string& name = _segments[index].LevelObjectReference.name;
        Require(!name.empty(), fmt::format("segment {} names no template", index));
        const auto& segment = Assets::Load<LevelSegment>(name);
        // Only the last segment may lack a transition, since nothing is joined to it.
        Require(segment.Transition() || index + 1 == _segments.size(),
                fmt::format("\"{}\" needs a _transition for the next segment to begin at", name));
        checkpoints += CountCheckpoints(segment);
    }
    Require(checkpoints == _checkpointsCount, fmt::format("_checkpointsCount must be {}", checkpoints));
}

std::string LevelConfig::GunsCatalogId() const {
    return _levelType == ELevelType::Sniper ? GunsCatalogsKeys::WEAPONS_SNIPERS : GunsCatalogsKeys::WEAPONS;
}

} // namespace game
