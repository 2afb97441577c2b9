/*
 * Holds the controllers and speed ranges a zombie draws from, and checks each controller's graph
 * against what ZombieAnimation relies on. ValidateGraph first makes sure that the parameters
 * exist, because the later searches look them up by name. It then checks the crawl states, the
 * exits and the events and travel of the clips. The helpers only read the graph, so a clip reached
 * by several transitions may be checked more than once.
 */
#include "enemies/animation/zombie_animation_library.h"

#include <algorithm>

#include "enemies/animation/animations_keys.h"
#include "engine/animation/animator_controller.h"
#include "foundation/math/random_extensions.h"

namespace enemies {
namespace {

namespace Keys = AnimationsKeys;
using Graph = AnimatorGraph;

// ZombieAnimation writes each of these. A key added there belongs here too, and the message in
// ValidateGraph states the count.
constexpr std::array PARAMETERS{Keys::SpeedMultiplier, Keys::MovementSpeedMultiplier,
                                Keys::Attack,          Keys::IsAttacking,
                                Keys::IsWaiting,       Keys::IsOnFire,
                                Keys::HeadHit,         Keys::KnockMiddle,
                                Keys::KnockLeft,       Keys::KnockRight,
                                Keys::ArmsHit,         Keys::LegsHit,
                                Keys::Crawl,           Keys::KnockCrawl,
                                Keys::AttackCrawl,     Keys::IsAfraid,
                                Keys::IsScreaming};

/// Calls `function(clip)` for each clip that can start because the parameter is set.
template <class Function>
void ForEachMotionStartedBy(const Graph& graph, NameHash name, Function function) {
    const auto isSet = [parameter = graph.FindParameter(name)](const Graph::Condition& condition) {
        // NotEqual is the test that passes while a parameter is set; WaitsForAttackingToEnd looks
        // for its opposite, Equal.
        return condition.parameter == parameter && condition.test == Graph::Condition::ETest::NotEqual;
    };
    for (const Graph::Layer& layer : graph.layers) {
        // A clip can start from any state or from a particular one, so both kinds of transition
        // are gathered for the layer. The target of each is an index into the states of that same
        // layer.
        std::vector<Graph::Transition> transitions = layer.anyState;
        for (const Graph::State& state : layer.states) std::ranges::copy(state.transitions, back_inserter(transitions));
        for (const Graph::Transition& transition : transitions) {
            if (std::ranges::none_of(transition.conditions, isSet)) continue;
            for (const int motion : layer.states[transition.target].motions) {
                if (motion != Graph::NONE) function(graph.motions[motion]);
            }
        }
    }
}

bool Travels(const Graph::Motion& motion) {
    if (!motion.rootTrack) return false;
    // Only the net ground distance between the first and last key counts. An end offset of x 0.03
    // and z 0.04 has length 0.05 and travels; a jump straight up, or a path that returns to its
    // start, does not.
    const Vector4 travel = motion.rootTrack->values.back() - motion.rootTrack->values.front();
    return Math::Length(Vector2(travel.x, travel.z)) > 0.01f;
}

bool Raises(const Graph::Motion& motion, std::string_view event) {
    return std::ranges::count(motion.clip->events, event, &AnimationEvent::name) > 0;
}

bool HasCrawlState(const Graph& graph, int layer) {
    // The bounds test must come first: a graph with two layers fails for layer 2 instead of being
    // read past its end.
    return layer < std::ssize(graph.layers) &&
           std::ranges::count(graph.layers[layer].states, Keys::Crawl, &Graph::State::name) > 0;
}

bool WaitsForAttackingToEnd(const Graph& graph) {
    const auto isCleared = [parameter = graph.FindParameter(Keys::IsAttacking)](const Graph::Condition& condition) {
        return condition.parameter == parameter && condition.test == Graph::Condition::ETest::Equal;
    };
    for (const Graph::Layer& layer : graph.layers) {
        for (const Graph::State& state : layer.states) {
            for (const Graph::Transition& exit : state.transitions) {
                // One such condition is enough to block an exit, since all conditions of a
                // transition must hold and IsAttacking stays set after the first swing.
                if (std::ranges::any_of(exit.conditions, isCleared)) return true;
            }
        }
    }
    return false;
}

void ValidateGraph(const Graph& graph) {
    Require(std::ranges::none_of(PARAMETERS, [&](NameHash name) { return graph.FindParameter(name) == Graph::NONE; }),
            "a graph lacks one of the zombie's 17 parameters");
    Require(HasCrawlState(graph, Keys::UPPER_BODY_LAYER) && HasCrawlState(graph, Keys::REACTION_LAYER),
            "layers 1 and 2 need a state named Crawl");
    Require(!WaitsForAttackingToEnd(graph), "IsAttacking is never cleared, so no exit may wait for that");
    Require(std::ranges::any_of(graph.motions, Travels), "no clip moves the zombie");
    for (const Graph::Motion& motion : graph.motions) {
        // Clips that stay in place need no Step; each clip that travels does, because Stepped is
        // raised only from that event.
        Require(!Travels(motion) || Raises(motion, Keys::Step), "a walk without the event Step is silent");
    }
    for (const NameHash trigger : {Keys::Attack, Keys::AttackCrawl}) {
        // Standing and crawling swings are both covered. ZombieAnimation raises its own Attacking
        // from this clip event and from nothing else.
        ForEachMotionStartedBy(graph, trigger, [](const Graph::Motion& motion) {
            Require(Raises(motion, Keys::Attacking), "an attack without the event Attacking does no harm");
        });
    }
    for (const NameHash state : {Keys::IsWaiting, Keys::IsAfraid, Keys::IsScreaming}) {
        ForEachMotionStartedBy(graph, state, [](const Graph::Motion& motion) {
            Require(!Travels(motion), "idle, afraid and screaming clips must stay in place");
        });
    }
}

} // namespace

ENGINE_REGISTER(ZombieAnimationLibrary)
ENGINE_REGISTER(ZombieAnimationSpeed)

Ref<AnimatorController> ZombieAnimationLibrary::RandomAnimator() const {
    return foundation::RandomExtensions::RandomElement(_overrideControllers);
}

void ZombieAnimationLibrary::Validate() const {
    Require(!_overrideControllers.empty(), "a zombie without an animation set cannot move");
    // Every controller is checked, not just one, because RandomAnimator may return any of them.
    for (const auto& controller : _overrideControllers) ValidateGraph(controller->Graph());
}

void ZombieAnimationSpeed::Validate() const {
    // The two draws are multiplied for the movement parameter, so a 0 from either range would make
    // it 0.
    Require(_animationsSeedMultiplier.x > 0 && _movementSeedMultiplier.x > 0, "speeds must be above 0");
}

} // namespace enemies
