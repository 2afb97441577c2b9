/*
 * Turns a controller's records into a graph that can be played and finds the clips for it. Loading
 * compiles the graph through FindClip, which sends each clip name through the overrides first.
 * WithOverrides loads a changed copy the same way and keeps it under its override set.
 */
#include "engine/animation/animator_controller.h"

#include "engine/engine.h"
#include "engine/render/model.h"

#include <algorithm>

namespace engine {
ENGINE_REGISTER(AnimatorController)

void AnimatorController::OnLoaded() {
    _ownClips.clear();
    // The graph keeps pointers into this list, so it has to be full before compiling and must not
    // grow afterwards.
    for (const ClipRecord& record : clips) _ownClips.push_back(AnimationClip::FromRecord(record));
    _graph = AnimatorGraph::Compile(parameters, layers, [this](const std::string& name) {
        const auto replacement = overrides.find(name);
        return FindClip(replacement == overrides.end() ? name : replacement->second);
    });
}

const AnimationClip* AnimatorController::FindClip(const std::string& name) const {
    if (name.empty()) return nullptr;
    // Own clips hide those of the same name in the files, which are searched in order.
    if (const auto own = std::ranges::find(_ownClips, name, &AnimationClip::name); own != _ownClips.end()) return &*own;
    for (const std::string& file : clipFiles) {
        if (const AnimationClip* clip = Assets::Load<ModelClips>(file).FindClip(name)) return clip;
    }
    throw std::runtime_error(fmt::format("there is no clip '{}'", name));
}

AnimatorController& AnimatorController::WithOverrides(const Overrides& more) {
    Ref<AnimatorController>& variant = _variants[more];
    if (variant) return *variant;
    std::unique_ptr<Asset> copy = Assets::Copy(*this);
    auto& controller = static_cast<AnimatorController&>(*copy);
    // On a name that both sets replace, the new one wins.
    for (const auto& [original, replacement] : more) controller.overrides[original] = replacement;
    controller.OnLoaded();
    Assets::Adopt(std::move(copy), Path());
    variant = controller;
    return controller;
}

} // namespace engine
