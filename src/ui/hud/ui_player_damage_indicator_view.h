#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class CanvasGroup;
class Tween;
class UIView;
} // namespace engine

namespace game {
class Health;
class PlayerSpawner;
} // namespace game

namespace player {
class ArmsActor;
} // namespace player

namespace ui {

/// Red edges that blink on a light hit, and pulse while the player is badly hurt.
class UIPlayerDamageIndicatorView final : public Component {
public:
    void Construct(game::PlayerSpawner& playerSpawner);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnActorSpawned(player::ArmsActor& actor);
    void OnHealthAmountChanged(float amount);
    void StartPulse();
    void FadeOutPulse();
    void Blink();
    void HideAtOnce();
    Tween Fade(float alpha);

    Ref<UIView> _view;
    Ref<GameObject> _object;
    Ref<CanvasGroup> _canvasGroup;
    float _maxAlpha = 0.7f;
    float _minAlpha = 0.3f;
    float _blinkDuration = 0.25f;
    /// The share of full health at or below which it pulses.
    float _showIndicatorPercentThreshold = 0.9f;

    Ref<game::PlayerSpawner> _playerSpawner;
    Ref<game::Health> _health;
    bool _isIndicate = false;
    float _lastHealthAmount = 1;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIPlayerDamageIndicatorView, (Component),
                     (_view, _object, _canvasGroup, _maxAlpha, _minAlpha, _blinkDuration,
                      _showIndicatorPercentThreshold))
};

} // namespace ui
