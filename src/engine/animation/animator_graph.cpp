/*
 * Compiles the records of a state graph into indices, so that playing needs no lookup by name.
 * Parameters go in first, since conditions and states refer to them; then each layer is compiled,
 * and its states add the motions and nodes they need to pools that all layers share. A name that
 * cannot be resolved throws, so no half-built graph gets out.
 */
#include "engine/animation/animator_graph.h"

#include <fmt/core.h>
#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

using ETest = AnimatorGraph::Condition::ETest;

constexpr std::string_view ROOT_NAME = "Root";
// The spaces are part of each sign: "Speed > 0.5" splits into "Speed" and 0.5, while "Speed>0.5"
// is looked up whole as a parameter name.
constexpr std::pair<std::string_view, ETest> TESTS[] = {
    {" == ", ETest::Equal}, {" != ", ETest::NotEqual}, {" > ", ETest::Greater}, {" < ", ETest::Less}};

// Gives the first match, so of two states with the same name in a layer, transitions reach the
// earlier one.
template <class Range, class Value, class Member>
int IndexOf(const Range& range, const Value& value, Member member) {
    const auto found = std::ranges::find(range, value, member);
    return found == range.end() ? AnimatorGraph::NONE : static_cast<int>(found - range.begin());
}

[[noreturn]] void Fail(std::string_view problem, std::string_view name) {
    throw std::runtime_error(fmt::format("{} '{}'", problem, name));
}

/// Fills a graph from its records.
class GraphCompiler {
public:
    // Keeps references to both arguments, which must outlive the compiler.
    GraphCompiler(AnimatorGraph& graph, const AnimatorGraph::ClipFinder& findClip)
        : _graph(graph), _findClip(findClip) {}

    AnimatorGraph::Layer CompileLayer(const LayerRecord& record) {
        // LayerPlayer::Restart enters the first state, so there must be one.
        if (record.states.empty()) throw std::runtime_error("a layer has no states");
        AnimatorGraph::Layer layer{record.weight, record.mask, CompileTransitions(record.anyState, record)};
        // States keep the order of their records, because transition targets are indices into that
        // order.
        for (const StateRecord& state : record.states) {
            layer.states.push_back({state.name, CompileMotions(state), OptionalParameter(state.clipParameter),
                                    state.speed, OptionalParameter(state.speedParameter),
                                    CompileTransitions(state.transitions, record)});
        }
        return layer;
    }

private:
    int Parameter(std::string_view name) const {
        const int index = _graph.FindParameter(name);
        if (index == AnimatorGraph::NONE) Fail("unknown parameter", name);
        return index;
    }

    int OptionalParameter(std::string_view name) const { return name.empty() ? AnimatorGraph::NONE : Parameter(name); }

    // A bare name tests for a value other than 0 and a leading '!' for 0, which suits bools and
    // triggers. Anything else needs a sign and a number.
    AnimatorGraph::Condition CompileCondition(std::string_view text) const {
        for (const auto& [sign, test] : TESTS) {
            const std::size_t at = text.find(sign);
            if (at == text.npos) continue;
            float value = 0;
            const char* end = text.data() + text.size();
            const auto parsed = std::from_chars(text.data() + at + sign.size(), end, value);
            // The number must reach the end of the text: "Speed > 1x" fails, and so does a second
            // space before the number.
            if (parsed.ec != std::errc{} || parsed.ptr != end) Fail("no number in the condition", text);
            return {Parameter(text.substr(0, at)), test, value};
        }
        if (text.starts_with('!')) return {Parameter(text.substr(1)), ETest::Equal};
        return {Parameter(text), ETest::NotEqual};
    }

    std::vector<AnimatorGraph::Transition> CompileTransitions(const std::vector<TransitionRecord>& records,
                                                              const LayerRecord& layer) const {
        std::vector<AnimatorGraph::Transition> transitions;
        for (const TransitionRecord& record : records) {
            const int target = IndexOf(layer.states, record.to, &StateRecord::name);
            if (target == AnimatorGraph::NONE) Fail("a transition to the unknown state", record.to);
            // Such a transition would be ready in every frame, since IsReady finds nothing to hold
            // it back.
            if (record.when.empty() && !record.exitTime) Fail("neither condition nor exit time leads to", record.to);
            transitions.push_back({target, {}, record.exitTime, record.duration});
            for (const std::string& text : record.when) transitions.back().conditions.push_back(CompileCondition(text));
        }
        return transitions;
    }

    // The result is never empty, which LayerPlayer::Enter relies on when it clamps its choice. The
    // empty flag goes before the list of clips, the list before the single clip, and a state that
    // gives none of them plays the clip of its own name.
    std::vector<int> CompileMotions(const StateRecord& state) {
        if (state.empty) return {AnimatorGraph::NONE};
        if (state.clips.empty()) return {Motion(state.clip.empty() ? state.name : state.clip)};
        std::vector<int> motions;
        for (const std::string& name : state.clips) motions.push_back(Motion(name));
        return motions;
    }

    // States that play the same clip share one motion, told apart by the clip's address.
    int Motion(const std::string& clipName) {
        const AnimationClip* clip = _findClip(clipName);
        const int known = IndexOf(_graph.motions, clip, &AnimatorGraph::Motion::clip);
        // No motion has a null clip, so for a null one the search has given NONE, which marks an
        // empty state.
        if (!clip || known != AnimatorGraph::NONE) return known;

        // The reference stays valid through the loop because Node() adds to the nodes and not to
        // the motions.
        AnimatorGraph::Motion& motion = _graph.motions.emplace_back(clip);
        for (const AnimationTrack& track : clip->tracks) {
            // One entry per track, in track order; LayerPlayer::Sample walks both lists with one
            // index.
            motion.nodes.push_back(Node(track));
            if (track.node != ROOT_NAME || track.property != EAnimatedProperty::Position) continue;
            motion.rootTrack = &track;
            _graph.rootNode = motion.nodes.back();
        }
        return static_cast<int>(_graph.motions.size()) - 1;
    }

    int Node(const AnimationTrack& track) {
        int index = IndexOf(_graph.nodes, track.node, &AnimatorGraph::Node::name);
        if (index == AnimatorGraph::NONE) {
            index = static_cast<int>(_graph.nodes.size());
            _graph.nodes.push_back({track.node});
        }
        // The flags gather over all clips: if one clip moves a node and another turns it, both
        // properties count as animated.
        _graph.nodes[index].isAnimated[static_cast<int>(track.property)] = true;
        return index;
    }

    AnimatorGraph& _graph;
    const AnimatorGraph::ClipFinder& _findClip;
};

} // namespace

AnimatorGraph AnimatorGraph::Compile(std::span<const ParameterRecord> parameters, std::span<const LayerRecord> layers,
                                     const ClipFinder& findClip) {
    AnimatorGraph graph;
    for (const ParameterRecord& record : parameters) {
        if (graph.FindParameter(record.name) != NONE) Fail("a second parameter", record.name);
        graph.parameters.push_back({record.name, record.type, record.value});
    }
    GraphCompiler compiler(graph, findClip);
    for (const LayerRecord& record : layers) graph.layers.push_back(compiler.CompileLayer(record));
    // The pointers inside lead to clips, not into the graph itself, so it can be moved or copied.
    return graph;
}

int AnimatorGraph::FindParameter(NameHash name) const { return IndexOf(parameters, name, &Parameter::name); }

} // namespace engine
