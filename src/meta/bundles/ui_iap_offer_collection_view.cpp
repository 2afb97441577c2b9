/*
 * Runs the collect screen as two tween sequences with a touch between them. Show sets the icon and
 * the places, and PlayShow brings the items up; after that a touch starts PlayCollect, which flies
 * them to the menu's buttons and ends in Close. Two flags decide when a touch counts. Hide puts
 * back the colours, alphas and sizes that the sequences change, so it has to run before the next
 * Show.
 */
#include "meta/bundles/ui_iap_offer_collection_view.h"

#include <utility>

#include "analytics/ui_flow/ui_flow_analytics.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/views/ui_weapon_skin_icon.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "ui/widgets/ui_animation_target.h"
#include "ui/widgets/ui_animations_system.h"

namespace meta {

namespace {

constexpr float BOUNCE_SCALE = 1.1f;

} // namespace

ENGINE_REGISTER(UIIapOfferCollectionView)

void UIIapOfferCollectionView::Construct(SkinSystem& skinSystem, ui::UIAnimationsSystem& animationsSystem) {
    _skinSystem = skinSystem;
    _uiAnimationsSystem = animationsSystem;
}

// Remembers the layout while it is still untouched: Hide sets both sizes to 0 and Fly moves the
// containers, so these values could not be read back later.
void UIIapOfferCollectionView::OnCreate() {
    _weaponX = _weaponIconContainer->AnchoredPosition().x;
    _noAdsPosition = _noAdsContainer->AnchoredPosition();
    _noAdsSize = _noAdsContainer->SizeDelta();
    for (const Ref<Image>& image : _backgroundImages) _initialBackgroundColors.push_back(image->GetColor());
}

void UIIapOfferCollectionView::Show(const std::string& skinId, bool isNoAds, Callback<> closedCallback) {
    _closedCallback = std::move(closedCallback);
    const Ref<ISkin> skin = _skinSystem->GetSkinById(skinId);
    // Null for an unknown skin and for one that is no gun; the icon then keeps its last picture.
    if (WeaponSkin* weapon = skin ? skin->Cast<WeaponSkin>() : nullptr) _weaponSkinIcon->LoadIcon(*weapon);
    _noAdsContainer->GetObject().SetActive(isNoAds);
    // The badge's last flight left it on the no-ads button: it starts from its own place again.
    _noAdsContainer->SetAnchoredPosition(_noAdsPosition);
    // Fly has moved x, so it is restored; y depends on the offer, by default 275 above a no-ads
    // badge and 0 for a gun alone.
    _weaponIconContainer->SetAnchoredPosition({_weaponX, isNoAds ? _bundleWeaponYPosition : _monoWeaponYPosition});
    _canvas->SetEnabled(true);
    PlayShow(Vector2(isNoAds ? _bundleWeaponSideSize : _monoWeaponSideSize));
    analytics::UIFlowAnalytics::TrackFlowViewEnter(_uiFlowViewID, _uiFlowViewPlacement);
}

void UIIapOfferCollectionView::Hide(bool) {
    _canvas->SetEnabled(false);
    // Stopped before the resets below, or a running sequence would go on writing over them. Closed
    // and the stored callback are not raised here, only in Close.
    Tween::Kill(this);
    _isShowAnimationFinished = false;
    // PlayCollect leaves this false and Close does not raise it, so without this line the next
    // showing would ignore every touch.
    _isCollectAnimationFinished = true;
    for (size_t index = 0; index < _initialBackgroundColors.size(); ++index) {
        _backgroundImages[index]->SetColor(_initialBackgroundColors[index]);
    }
    for (const Ref<Text>& text : _titleTexts) text->SetAlpha(1);
    _tapText->SetAlpha(0);
    _weaponIconContainerCanvasGroup->SetAlpha(0);
    _noAdsContainerCanvasGroup->SetAlpha(0);
    _weaponIconContainer->SetSizeDelta(Vector2(0));
    _noAdsContainer->SetSizeDelta(Vector2(0));
}

void UIIapOfferCollectionView::OnPointerDown(const PointerEvent&) {
    // Drops touches while the items still appear, and further ones once the flight has begun, so
    // PlayCollect runs once for a showing.
    if (_isShowAnimationFinished && _isCollectAnimationFinished) PlayCollect();
}

void UIIapOfferCollectionView::PlayShow(Vector2 weaponSize) {
    Tween::Kill(this);
    // With the default times a touch counts after 0.4 + 0.4 + 0.4 + 0.4 = 1.6 seconds for a gun
    // alone; the badge adds another 0.4.
    const Tween show = Tween::Sequence(this)
                           .AppendInterval(_showViewDelay)
                           .Join(FadeTarget(_startButtonId, 0, _fadeStartButtonDuration))
                           .Append(UITweens::Fade(_weaponIconContainerCanvasGroup, 1, _itemShowDuration))
                           .Join(UITweens::Resize(_weaponIconContainer, weaponSize, _itemShowDuration));
    if (_noAdsContainer->GetObject().IsActiveSelf()) {
        show.Append(UITweens::Fade(_noAdsContainerCanvasGroup, 1, _itemShowDuration))
            .Join(UITweens::Resize(_noAdsContainer, _noAdsSize, _itemShowDuration));
    }
    show.AppendInterval(_showViewDelay).Append(UITweens::Fade(_tapText, 1, _itemShowDuration));
    show.OnComplete([this] { _isShowAnimationFinished = true; });
}

void UIIapOfferCollectionView::PlayCollect() {
    _isCollectAnimationFinished = false;
    // Everything is inserted at 0 and so runs side by side; Close waits for the longest piece.
    const Tween collect = Tween::Sequence(this)
                              .Insert(0, UITweens::Fade(_tapText, 0, _mainBackgroundFadeDuration))
                              .Insert(0, Fly(*_weaponIconContainer, *_weaponIconContainerCanvasGroup, _storeButtonId))
                              .Insert(0, Bounce(_storeButtonId))
                              .Insert(0, FadeTarget(_startButtonId, 1, _collectDuration));
    for (const Ref<Image>& image : _backgroundImages)
        collect.Insert(0, UITweens::Fade(image, 0, _mainBackgroundFadeDuration));
    for (const Ref<Text>& text : _titleTexts) collect.Insert(0, UITweens::Fade(text, 0, _mainBackgroundFadeDuration));
    if (_noAdsContainer->GetObject().IsActiveSelf()) {
        collect.Insert(0, Fly(*_noAdsContainer, *_noAdsContainerCanvasGroup, _noAdsButtonId));
        collect.Insert(0, FadeTarget(_noAdsButtonId, 0, _buttonsAnimationDuration));
    }
    collect.OnComplete([this] { Close(); });
}

Tween UIIapOfferCollectionView::FadeTarget(const ui::AnimationTargetId& targetId, float alpha, float duration) const {
    const auto target = _uiAnimationsSystem->GetTarget(targetId);
    // A target that is not found gives an empty tween, so the sequences can be built without
    // checking first.
    return target ? UITweens::Fade(target->GetCanvasGroup(), alpha, duration) : Tween();
}

Tween UIIapOfferCollectionView::Fly(RectTransform& item, CanvasGroup& group,
                                    const ui::AnimationTargetId& targetId) const {
    const Tween flight = Tween::Sequence(item).Append(UITweens::Fade(group, 0, _collectDuration).Ease(_fadeEase));
    const auto target = _uiAnimationsSystem->GetTarget(targetId);
    // Without a target the item fades out where it stands.
    if (!target) return flight;
    Transform& transform = item.GetTransform();
    // The button may sit under another parent, so its centre is brought into the item's parent
    // space, which LocalX and LocalY work in.
    const Vector3 end =
        transform.Parent()->InverseTransformPoint(Vector3(target->Container()->WorldBounds().Center(), 0));
    // x and y are separate tweens, so that different eases can bend the path.
    return flight.Join(Tween::LocalX(transform, end.x, _collectDuration).Ease(_xEase))
        .Join(Tween::LocalY(transform, end.y, _collectDuration).Ease(_yEase))
        .Join(UITweens::Resize(item, target->Bounds()->Size(), _collectDuration).Ease(_sizeEase));
}

Tween UIIapOfferCollectionView::Bounce(const ui::AnimationTargetId& targetId) const {
    const auto target = _uiAnimationsSystem->GetTarget(targetId);
    if (!target) return {};
    RectTransform& container = *target->Container();
    // Adds a tenth of the real size instead of scaling SizeDelta: with a Size of 200, a SizeDelta
    // of 200 becomes 220 and one of 0 becomes 20.
    const Vector2 grown = container.SizeDelta() + container.Size() * (BOUNCE_SCALE - 1);
    // Half the time out and half back, by default 0.15 + 0.15 seconds, which leaves the button at
    // its old size.
    return UITweens::Resize(container, grown, _buttonsAnimationDuration / 2).Loops(2, ELoop::BackAndForth);
}

void UIIapOfferCollectionView::Close() {
    analytics::UIFlowAnalytics::TrackFlowViewExit(_uiFlowViewID, _uiFlowViewPlacement);
    _canvas->SetEnabled(false);
    Closed();
    // Emptied before the call, so a callback that shows the view again can store a new one without
    // losing it.
    std::exchange(_closedCallback, nullptr)();
}

} // namespace meta
