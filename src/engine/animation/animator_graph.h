#pragma once

#include "engine/animation/animator_records.h"
#include "engine/core/name_hash.h"

#include <array>
#include <functional>
#include <span>

namespace engine {

/// The value of every EAnimatedProperty of one node.
using NodePose = std::array<Vector4, 4>;

/// What a frame of animation comes to.
struct AnimatedPose {
    std::vector<NodePose> nodes;
    /// How far the root has moved during the frame, in its parent's space.
    Vector3 rootTravel{0};
};

/// A state graph with all its names turned into indices. Every animator that runs it shares it.
struct AnimatorGraph {
    static constexpr int NONE = -1;

    struct Parameter {
        NameHash name;
        EParameterType type = EParameterType::Float;
        float initial = 0;
    };
    struct Condition {
        enum class ETest { Equal, NotEqual, Greater, Less };
        int parameter = 0;
        ETest test = ETest::NotEqual;
        float value = 0;
    };
    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration = 0;
    };
    struct State {
        NameHash name;
        /// Indices of motions, or NONE.
        std::vector<int> motions;
        int motionParameter = NONE;
        float speed = 1;
        int speedParameter = NONE;
        std::vector<Transition> transitions;
    };
    struct Layer {
        float weight = 1;
        std::vector<std::string> mask;
        std::vector<Transition> anyState;
        std::vector<State> states;
    };
    /// A clip, and for each of its tracks the node that it drives.
    struct Motion {
        const AnimationClip* clip = nullptr;
        std::vector<int> nodes;
        const AnimationTrack* rootTrack = nullptr;
    };
    struct Node {
        std::string name;
        /// Which properties are written every frame, by EAnimatedProperty.
        std::array<bool, 4> isAnimated{};
    };

    /// Gives the clip that a state names, or null to leave it empty.
    using ClipFinder = std::function<const AnimationClip*(const std::string& name)>;

    /// Throws on a name that leads nowhere. The clips must outlive the graph.
    static AnimatorGraph Compile(std::span<const ParameterRecord> parameters, std::span<const LayerRecord> layers,
                                 const ClipFinder& findClip);

    int FindParameter(NameHash name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<Motion> motions;
    std::vector<Node> nodes;
    int rootNode = NONE;
};

} // namespace engine
