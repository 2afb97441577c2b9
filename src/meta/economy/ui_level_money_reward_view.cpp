#include "meta/economy/ui_level_money_reward_view.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"

namespace meta {

ENGINE_REGISTER(UILevelMoneyRewardView)

void UILevelMoneyRewardView::Show(int reward) {
    // A count still running from the screen's last showing would write its old figures over this one.
    Tween::Kill(this);
    ChangeRewardActive(true);
    ChangeRewards(ToText(reward));
}

void UILevelMoneyRewardView::ChangeRewards(std::string_view value) { _rewardsText->SetText(value); }

void UILevelMoneyRewardView::AnimateRewards(int prevReward, int nextReward) {
    Tween::Kill(this);
    Tween::Value(this, prevReward, nextReward, _animateDuration, [this](int shown) { ChangeRewards(ToText(shown)); });
}

} // namespace meta
