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

void UIRoadmapElementIcon::SetSprites(Ref<Sprite> uncompletedSprite, Ref<Sprite> completedSprite) {
    _uncompletedImage->SetSprite(uncompletedSprite);
    _completedImage->SetSprite(completedSprite);
}

void UIRoadmapElement::Setup(bool isCompleted, bool isLast, EIconType iconType) {
    for (const auto& part : {_marker, _nextPanel, _rewardIcon, _sniperIcon}) part->SetCompleted(isCompleted);
    _nextPanel->GetObject().SetActive(!isLast);
    _rewardIcon->GetObject().SetActive(iconType == EIconType::Reward);
    _sniperIcon->GetObject().SetActive(iconType == EIconType::Sniper);
}

} // namespace meta
