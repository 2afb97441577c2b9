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
    for (const TriggerPair& triggers : {TAKE_DAMAGE, DEATH, FEAR}) {
        for (const NameHash trigger : triggers) {
            Require(graph.FindParameter(trigger) != AnimatorGraph::None, "the graph lacks one of the six triggers");
        }
    }
}

void NpcAnimator::OnDamaged() {
    SetTriggers(*_animator, TAKE_DAMAGE, true);
    _knockDownRoutine.Stop();
    _knockDownRoutine = _routinesRunner->StartRoutine(KnockDownRoutine());
}

void NpcAnimator::OnDied() {
    SetTriggers(*_animator, TAKE_DAMAGE, false);
    SetTriggers(*_animator, DEATH, true);
}

void NpcAnimator::OnReborn() {
    _knockDownRoutine.Stop();
    for (const TriggerPair& triggers : {TAKE_DAMAGE, DEATH, FEAR}) SetTriggers(*_animator, triggers, false);
}

// It goes on after a death, so the graph's death state must have no way out.
Routine NpcAnimator::KnockDownRoutine() {
    co_await Seconds(_config._knockDownTime);
    SetTriggers(*_animator, FEAR, true);
}

} // namespace enemies
