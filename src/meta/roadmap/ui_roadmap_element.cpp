/*
 * Shows the state of one roadmap step by switching ready-made objects on and off. Setup passes the
 * completed flag to the marker, the connector and the icon in turn. Since a roadmap hands the same
 * element out again for other steps, each part sets both the objects it shows and those it hides.
 */
#include "meta/roadmap/ui_roadmap_element.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"

namespace meta {

ENGINE_REGISTER(UIRoadmapElementIcon)
ENGINE_REGISTER(UIRoadmapElement)

void UIRoadmapElementIcon::SetCompleted(bool isCompleted) {
    _uncompletedImage->GetObject().SetActive(!isCompleted);
    _completedImage->GetObject().SetActive(isCompleted);
}

// Replaces both pictures but not which of them is shown; that is left to SetCompleted.
void UIRoadmapElementIcon::SetSprites(Ref<Sprite> uncompletedSprite, Ref<Sprite> completedSprite) {
    _uncompletedImage->SetSprite(uncompletedSprite);
    _completedImage->SetSprite(completedSprite);
}

void UIRoadmapElement::Setup(bool isCompleted, bool isLast, EIconType iconType) {
    SetupCurrent(isCompleted);
    SetupNext(isCompleted, isLast);
    SetupIcon(iconType, isCompleted);
}

void UIRoadmapElement::SetupCurrent(bool isCompleted) {
    _completedImage->SetActive(isCompleted);
    _uncompletedImage->SetActive(!isCompleted);
}

void UIRoadmapElement::SetupNext(bool isCompleted, bool isLast) {
    _nextPanel->SetActive(!isLast);
    // The connector's pictures sit out while their panel is hidden, and are set again when the
    // element next serves a step that is not the last.
    if (isLast) return;
    _nextCompletedImage->SetActive(isCompleted);
    _nextUncompletedImage->SetActive(!isCompleted);
}

void UIRoadmapElement::SetupIcon(EIconType type, bool isCompleted) {
    // Each case also hides the other icon, which an earlier Setup may have left on.
    switch (type) {
        case EIconType::Sniper:
            _sniperIcon->GetObject().SetActive(true);
            _rewardIcon->GetObject().SetActive(false);
            return _sniperIcon->SetCompleted(isCompleted);
        case EIconType::Reward:
            _rewardIcon->GetObject().SetActive(true);
            _sniperIcon->GetObject().SetActive(false);
            return _rewardIcon->SetCompleted(isCompleted);
        case EIconType::None:
            _rewardIcon->GetObject().SetActive(false);
            _sniperIcon->GetObject().SetActive(false);
            return;
    }
    // Reached only by a value outside the enumeration, since each case returns.
    throw std::invalid_argument("type");
}

} // namespace meta
