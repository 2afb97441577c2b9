#pragma once

#include <string_view>

#include "prelude.h"

namespace engine {
class Text;
}

namespace meta {

/// The amount that a level pays, on the win and lose screens. It refreshes no layout groups when it is enabled: ours
/// place their children every frame, so a new figure never waits for a rebuild.
class UILevelMoneyRewardView final : public Component {
public:
    void Show(int reward);
    void Hide() { ChangeRewardActive(false); }
    void ChangeRewardActive(bool isActive) { _panel->SetActive(isActive); }
    void ChangeRewards(std::string_view value);
    void AnimateRewards(int prevReward, int nextReward);

private:
    Ref<GameObject> _panel;
    Ref<Text> _rewardsText;
    float _animateDuration = 1;

    ENGINE_COMPONENT(UILevelMoneyRewardView, (Component), (_panel, _rewardsText, _animateDuration))
};

} // namespace meta
