/*
 * Turns health events into animator flags. A hit sets the reel and restarts a timer that later
 * sets the fear; a death swaps the reel for the fall; a rebirth clears everything. The flags are
 * bools and stay set until cleared here. As the timer survives a death, Validate checks that the
 * graph cannot leave a death state through fear.
 */
#include "enemies/civilians/npc_animator.h"

#include "enemies/civilians/npc_config.h"
#include "engine/animation/animator.h"
#include "foundation/routines/routines_runner.h"
#include "game/health/health.h"

namespace enemies {
namespace {

/// A trigger, and its twin for the upper body.
using TriggerPair = std::array<NameHash, 2>;

constexpr TriggerPair TAKE_DAMAGE{"TakeDamage", "TakeDamage_UB"};
constexpr TriggerPair DEATH{"Death", "Death_UB"};
constexpr TriggerPair FEAR{"Fear", "Fear_UB"};

void SetTriggers(Animator& animator, const TriggerPair& triggers, bool isSet) {
    for (const NameHash trigger : triggers) animator.SetBool(trigger, isSet);
}

// Only asks whether a condition mentions one of the two parameters, not which value it wants, so a
// transition that waits for Fear to be false counts too.
bool IsStartedBy(const AnimatorGraph::Transition& transition, const AnimatorGraph& graph, const TriggerPair& triggers) {
    return std::ranges::any_of(triggers, [&](NameHash trigger) {
        return std::ranges::count(transition.conditions, graph.FindParameter(trigger),
                                  &AnimatorGraph::Condition::parameter) > 0;
    });
}

// Finds each transition started by Death and asks whether Fear can leave its target, by the
// target's own transitions or from any state. With Idle to Fallen on Death and Fallen to Cower on
// Fear, the answer is true and Validate fails.
bool CanFearWakeTheDead(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer) {
    const auto isFear = [&](const auto& transition) { return IsStartedBy(transition, graph, FEAR); };
    const auto leadsToFear = [&](const auto& transition) {
        return IsStartedBy(transition, graph, DEATH) &&
               (std::ranges::any_of(layer.anyState, isFear) ||
                std::ranges::any_of(layer.states[transition.target].transitions, isFear));
    };
    // A death may itself start from any state or from a particular one, so both kinds are
    // searched.
    return std::ranges::any_of(layer.anyState, leadsToFear) ||
           std::ranges::any_of(layer.states,
                               [&](const auto& state) { return std::ranges::any_of(state.transitions, leadsToFear); });
}

} // namespace

ENGINE_REGISTER(NpcAnimator)

void NpcAnimator::Construct(game::Health& health, foundation::SceneRoutinesRunner& routinesRunner, NpcConfig& config) {
    _routinesRunner = routinesRunner;
    _config = config.AnimatorConfig();
    health.Damaged.Add(this, &NpcAnimator::OnDamaged);
    health.Died.Add(this, &NpcAnimator::OnDied);
    health.Reborn.Add(this, &NpcAnimator::OnReborn);
}

void NpcAnimator::Validate() const {
    Require(_animator && _animator->Controller(), "a civilian needs an animator with a graph");
    const AnimatorGraph& graph = _animator->Controller()->Graph();
    // Checked before the layers, because IsStartedBy compares parameters found by name and would
    // mean nothing for a missing one.
    for (const TriggerPair& triggers : {TAKE_DAMAGE, DEATH, FEAR}) {
        for (const NameHash trigger : triggers) {
            Require(graph.FindParameter(trigger) != AnimatorGraph::NONE, "the graph lacks one of the six triggers");
        }
    }
    for (const AnimatorGraph::Layer& layer : graph.layers) {
        Require(!CanFearWakeTheDead(graph, layer), "Fear is also set on the dead, so it must not lead out of a death");
    }
}

void NpcAnimator::OnDamaged() {
    SetTriggers(*_animator, TAKE_DAMAGE, true);
    // Each hit starts the wait afresh: with a knock-down time of 3, hits at 0 and 1 bring the fear
    // at 4, not at 3.
    _knockDownRoutine.Stop();
    _knockDownRoutine = _routinesRunner->StartRoutine(KnockDownRoutine());
}

void NpcAnimator::OnDied() {
    // Cleared first, so the reel is not left set beside the death.
    SetTriggers(*_animator, TAKE_DAMAGE, false);
    SetTriggers(*_animator, DEATH, true);
}

void NpcAnimator::OnReborn() {
    // A timer left over from the previous life would otherwise set the fear again after the flags
    // are cleared.
    _knockDownRoutine.Stop();
    for (const TriggerPair& triggers : {TAKE_DAMAGE, DEATH, FEAR}) SetTriggers(*_animator, triggers, false);
}

// It goes on after a death, so the graph's death state must have no way out.
Routine NpcAnimator::KnockDownRoutine() {
    co_await Seconds(_config._knockDownTime);
    SetTriggers(*_animator, FEAR, true);
}

} // namespace enemies
