/*
 * Holds the collect screen's layout and timings next to the state that it carries from a showing
 * to its reset. Show starts it, a touch sends the items off, and Closed and the callback tell of
 * the end. The fields named in ENGINE_COMPONENT are not assigned by the class's own code; those
 * below them are filled by Construct, OnCreate and Show, and by the animations.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_event.h"
#include "prelude.h"
#include "ui/widgets/ui_animation_target.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace foundation {
class UIWeaponSkinIcon;
}

namespace ui {
class UIAnimationsSystem;
}

namespace meta {

class SkinSystem;

/// Presents what was bought and, at a touch, flies it to the menu's buttons.
class UIIapOfferCollectionView final : public Component, public IPointerDownHandler {
public:
    // Raised by Close just before the callback given to Show. Hide raises neither.
    Event<> Closed;

    void Construct(SkinSystem& skinSystem, ui::UIAnimationsSystem& animationsSystem);
    // The duration is 0 by default, so a component that was given none fails here.
    void Validate() const override { Require(_collectDuration > 0, "the flight must take time"); }

    // The callback runs once, after the flight has ended and the canvas is off.
    void Show(const std::string& skinId, bool isNoAds, Callback<> closedCallback);
    /// Also makes it ready for the next showing. It never animates.
    void Hide(bool instant = true);
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void PlayShow(Vector2 weaponSize);
    void PlayCollect();
    // Gives an empty tween when the target is not found.
    Tween FadeTarget(const ui::AnimationTargetId& targetId, float alpha, float duration) const;
    Tween Fly(RectTransform& item, CanvasGroup& group, const ui::AnimationTargetId& targetId) const;
    Tween Bounce(const ui::AnimationTargetId& targetId) const;
    void Close();

    Ref<Canvas> _canvas;
    Ref<RectTransform> _weaponIconContainer;
    Ref<foundation::UIWeaponSkinIcon> _weaponSkinIcon;
    Ref<CanvasGroup> _weaponIconContainerCanvasGroup;
    // Each kind of offer has its own height and square side: 275 and 650 beside the badge, 0 and
    // 800 for the gun alone.
    float _bundleWeaponYPosition = 275;
    float _bundleWeaponSideSize = 650;
    float _monoWeaponYPosition = 0;
    float _monoWeaponSideSize = 800;
    Ref<RectTransform> _noAdsContainer;
    Ref<CanvasGroup> _noAdsContainerCanvasGroup;
    std::vector<Ref<Image>> _backgroundImages;
    std::vector<Ref<Text>> _titleTexts;
    Ref<Text> _tapText;
    float _showViewDelay = 0.4f;
    float _itemShowDuration = 0.4f;
    ui::AnimationTargetId _startButtonId;
    float _fadeStartButtonDuration = 0.2f;
    ui::AnimationTargetId _storeButtonId;
    ui::AnimationTargetId _noAdsButtonId;
    float _collectDuration = 0;
    Ease _xEase = Ease::Unset;
    Ease _yEase = Ease::Unset;
    Ease _fadeEase = Ease::Unset;
    Ease _sizeEase = Ease::Unset;
    float _mainBackgroundFadeDuration = 0.3f;
    float _buttonsAnimationDuration = 0.3f;
    std::string _uiFlowViewID;
    std::string _uiFlowViewPlacement;

    Ref<SkinSystem> _skinSystem;
    Ref<ui::UIAnimationsSystem> _uiAnimationsSystem;
    Callback<> _closedCallback;
    // Only x is kept, since each Show picks y anew.
    float _weaponX = 0;
    Vector2 _noAdsPosition{0};
    // Hide shrinks the badge to 0, and PlayShow grows it back to this.
    Vector2 _noAdsSize{0};
    // Runs parallel to _backgroundImages, index by index; Hide loops over this vector's size.
    std::vector<Color> _initialBackgroundColors;
    // A touch counts only while this and the next flag are both true. PlayShow's end raises this
    // one, PlayCollect lowers the other, and Hide sets both back to these starting values.
    bool _isShowAnimationFinished = false;
    bool _isCollectAnimationFinished = true;

    ENGINE_COMPONENT(UIIapOfferCollectionView, (Component),
                     (_canvas, _weaponIconContainer, _weaponSkinIcon, _weaponIconContainerCanvasGroup,
                      _bundleWeaponYPosition, _bundleWeaponSideSize, _monoWeaponYPosition, _monoWeaponSideSize,
                      _noAdsContainer, _noAdsContainerCanvasGroup, _backgroundImages, _titleTexts, _tapText,
                      _showViewDelay, _itemShowDuration, _startButtonId, _fadeStartButtonDuration, _storeButtonId,
                      _noAdsButtonId, _collectDuration, _xEase, _yEase, _fadeEase, _sizeEase,
                      _mainBackgroundFadeDuration, _buttonsAnimationDuration, _uiFlowViewID, _uiFlowViewPlacement))
};

} // namespace meta
