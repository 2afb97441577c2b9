/*
 * Turns changes of the player's health into one of three effects on a single overlay: a lasting
 * pulse at low health, a fade out of that pulse on recovery, or a single blink for a lighter hit.
 * The handler picks the effect by comparing the new amount with the maximum and with the amount
 * before. All the fades share this component as their target, so one Kill ends whatever is playing
 * before the next effect begins.
 */
#include "ui/hud/ui_player_damage_indicator_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/views/ui_view.h"
#include "game/flow/player_spawner.h"
#include "game/health/health.h"
#include "player/actor/arms_actor.h"

namespace ui {

ENGINE_REGISTER(UIPlayerDamageIndicatorView)

void UIPlayerDamageIndicatorView::Construct(game::PlayerSpawner& playerSpawner) { _playerSpawner = playerSpawner; }

void UIPlayerDamageIndicatorView::Validate() const {
    Require(_view && _object && _canvasGroup, "a part of the indicator is missing");
}

void UIPlayerDamageIndicatorView::OnCreate() {
    HideAtOnce();
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UIPlayerDamageIndicatorView::HideAtOnce);
}

void UIPlayerDamageIndicatorView::OnStart() {
    _playerSpawner->ActorSpawned.Add(this, &UIPlayerDamageIndicatorView::OnActorSpawned);
    // An actor spawned before this subscription would otherwise go unnoticed.
    if (const auto actor = _playerSpawner->Actor()) OnActorSpawned(*actor);
}

void UIPlayerDamageIndicatorView::OnDisable() { Tween::Kill(this); }

void UIPlayerDamageIndicatorView::OnActorSpawned(player::ArmsActor& actor) {
    if (_health) _health->AmountChanged.RemoveAll(this);
    _health = actor.GetHealth();
    _health->AmountChanged.Add(this, &UIPlayerDamageIndicatorView::OnHealthAmountChanged);
    // Gives the first change something to be compared with, so that a hit is not taken for a rise.
    _lastHealthAmount = _health->CurrentAmount();
}

void UIPlayerDamageIndicatorView::OnHealthAmountChanged(float amount) {
    // The amount is noted at full health too: were it kept from before a heal to full, the first light hit after the
    // heal would count as a rise and fade a pulse that is not there instead of blinking.
    const float lastAmount = std::exchange(_lastHealthAmount, amount);
    if (Math::Approximately(amount, _health->MaxAmount())) return;
    // The threshold is a fraction, not a percentage: were it 0.3 with a maximum of 100, 30 or less
    // would pulse. This is tested before the direction of the change, so a heal from 10 to 20
    // still pulses.
    if (amount / _health->MaxAmount() <= _showIndicatorPercentThreshold) {
        StartPulse();
    } else if (amount > lastAmount) {
        FadeOutPulse();
    } else {
        Blink();
    }
}

void UIPlayerDamageIndicatorView::StartPulse() {
    // Further hits at low health return here instead of restarting the pulse.
    if (std::exchange(_isIndicate, true)) return;
    Tween::Kill(this);
    _object->SetActive(true);
    // Rises once from the present alpha, then swings between the maximum and the minimum until
    // killed.
    Fade(_maxAlpha).OnComplete([this] { Fade(_minAlpha).Loops(Tween::FOREVER, ELoop::BackAndForth); });
}

void UIPlayerDamageIndicatorView::FadeOutPulse() {
    // With no pulse to end, a rise in health leaves a blink in progress alone.
    if (!std::exchange(_isIndicate, false)) return;
    Tween::Kill(this);
    Fade(0).OnComplete([this] { _object->SetActive(false); });
}

void UIPlayerDamageIndicatorView::Blink() {
    Tween::Kill(this);
    _object->SetActive(true);
    // From an alpha of 0 this takes two blink durations, one up and one down, and the object is
    // switched off only at the end.
    Tween::Sequence(this).Append(Fade(_maxAlpha)).Append(Fade(0)).OnComplete([this] { _object->SetActive(false); });
}

void UIPlayerDamageIndicatorView::HideAtOnce() {
    _isIndicate = false;
    // Killed before the alpha is reset, or a running fade would write over it.
    Tween::Kill(this);
    _object->SetActive(false);
    _canvasGroup->SetAlpha(0);
}

Tween UIPlayerDamageIndicatorView::Fade(float alpha) {
    // The target is what lets Tween::Kill(this) find the fade, including the looping one started
    // from a callback.
    return UITweens::Fade(_canvasGroup, alpha, _blinkDuration).Target(this);
}

} // namespace ui
