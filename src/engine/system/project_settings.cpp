/*
 * Loads the project's settings on the first call to Get and keeps them for later calls; Validate
 * rejects bad layer counts and saved ranges.
 */
#include "engine/system/project_settings.h"

namespace engine {

ENGINE_REGISTER(ProjectSettings)

const ProjectSettings& ProjectSettings::Get() {
    Ref<ProjectSettings>& settings = Global<Ref<ProjectSettings>>();
    if (!settings) settings = Assets::Load<ProjectSettings>("configs/project");
    return *settings;
}

void ProjectSettings::Validate() const {
    Require(!layers.empty() && layers.size() <= Layers::COUNT, "there must be 1 to 32 layers");
    // An empty `keys` would be a beginning of every key; equal ends pass.
    for (const SavedRange& range : savedRanges)
        Require(!range.keys.empty() && range.lowest <= range.highest,
                fmt::format("the saved range of {:?} must name its keys and go upwards", range.keys));
}

} // namespace engine
