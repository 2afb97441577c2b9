#pragma once

#include "engine/animation/animator_graph.h"
#include "engine/assets/assets.h"

#include <map>

namespace engine {

/// A file of content/animators: a state graph and the clips that it plays. An override set is one that extends another.
class AnimatorController : public Asset {
public:
    /// From the name of a clip in the graph to the name of the one to play instead.
    using Overrides = std::map<std::string, std::string>;

    const AnimatorGraph& Graph() const { return _graph; }
    /// An override set made at run time; asking for the same one again gives the same controller.
    AnimatorController& WithOverrides(const Overrides& more);

    void OnLoaded() override;

private:
    const AnimationClip* FindClip(const std::string& name) const;

    std::vector<std::string> clipFiles;
    std::vector<ClipRecord> clips;
    Overrides overrides;
    std::vector<ParameterRecord> parameters;
    std::vector<LayerRecord> layers;

    std::vector<AnimationClip> _ownClips;
    AnimatorGraph _graph;
    std::map<Overrides, Ref<AnimatorController>> _variants;

    ENGINE_ASSET(AnimatorController, (Asset), (clipFiles, clips, overrides, parameters, layers))
};

} // namespace engine
