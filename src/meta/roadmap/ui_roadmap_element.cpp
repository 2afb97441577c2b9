#include "meta/roadmap/ui_roadmap_element.h"

namespace meta {

ENGINE_REGISTER(UIRoadmapElementIcon)
ENGINE_REGISTER(UIRoadmapElement)

void UIRoadmapElementIcon::SetCompleted(bool isCompleted) {
    _uncompletedImage->SetActive(!isCompleted);
    _completedImage->SetActive(isCompleted);
}

void UIRoadmapElement::Setup(bool isCompleted, bool isLast, EIconType iconType) {
    for (const auto& part : {_marker, _nextPanel, _rewardIcon, _sniperIcon}) part->SetCompleted(isCompleted);
    _nextPanel->GetObject().SetActive(!isLast);
    _rewardIcon->GetObject().SetActive(iconType == EIconType::Reward);
    _sniperIcon->GetObject().SetActive(iconType == EIconType::Sniper);
}

} // namespace meta
