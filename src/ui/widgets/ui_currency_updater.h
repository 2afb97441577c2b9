/*
 * Holds two groups of state. The fields listed in ENGINE_COMPONENT are the settings of the
 * component, from the text and the currency to the look of the shake. The fields missing from that
 * list are its working state. The currencies come in through Construct as a reference, so there is
 * no null to handle there.
 */
#pragma once

#include "engine/tween/tween.h"
#include "foundation/currency/currency_id.h"
#include "prelude.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace ui {

/// Shows the balance of a currency, and counts to each new one.
class UICurrencyUpdater final : public Component {
public:
    void Construct(foundation::CurrenciesController& currencies);
    void Validate() const override;

    void Shake();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdated(float difference);
    void Count();
    void Tint(Color color);
    void ShowAmount(float amount);

    Ref<Text> _currencyText;
    foundation::CurrencyId _currencyId;
    float _updatingDuration = 0.5f;
    float _scaleChangeDuration = 0.1f;
    float _scaleUp = 1.5f;
    bool _useColorChanging = false;
    Color _increaseColor{0, 1, 0, 1};
    Color _decreaseColor{1, 0, 0, 1};
    // Of the shake.
    float _duration = 0.75f;
    float _strength = 7;
    int _vibrato = 15;
    float _randomness = 15;
    bool _snapping = true;
    bool _fadeOut = true;

    // From here on the fields are not in the ENGINE_COMPONENT list. A new setting has to be added
    // both above and in that list, while working state belongs here.
    Ref<foundation::CurrencyController> _currencyController;
    Ref<RectTransform> _rectTransform;
    Color _baseColor;
    Vector3 _startScale{1};
    Vector2 _startPos{0};
    // Two handles, so that the shake and the colour change can be held and stopped apart from each
    // other.
    Tween _shakeTween;
    Tween _colorTweenSequence;

    ENGINE_COMPONENT(UICurrencyUpdater, (Component),
                     (_currencyText, _currencyId, _updatingDuration, _scaleChangeDuration, _scaleUp, _useColorChanging,
                      _increaseColor, _decreaseColor, _duration, _strength, _vibrato, _randomness, _snapping, _fadeOut))
};

} // namespace ui
