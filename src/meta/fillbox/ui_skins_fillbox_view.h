#pragma once

#include <string>

#include "prelude.h"

namespace engine {
class Text;
}

namespace game {
class LevelsController;
}

namespace meta {

class IFillbox;
class ISkin;
class UIProgressBar;
class UISkinFillboxView;

/// The win screen's panel that fills up towards the next reward.
class UISkinsFillboxView final : public Component {
public:
    /// An animated fill has reached the end.
    Event<> ProgressBarFillCompleted;

    void Construct(IFillbox& fillbox, game::LevelsController& levelsController);

    Ref<ISkin> CurrentSkin() const { return _nextReward; }
    Ref<ISkin> GetNextReward() const;
    void UpdateCurrentReward(bool force = false);
    void SetCurrentReward(Ref<ISkin> reward);

    /// The fill before the last win.
    float GetLastProgress() const;
    void SetCurrentProgress(float progress);
    void UpdateCurrentProgress() { SetCurrentProgress(GetLastProgress()); }
    void PlayProgressAnimation(float progress);
    void UpdateTitle(bool isUnlocked, bool instant);
    void SetTitleText(const std::string& text);
    void SetTitleTextScale(Vector3 scale);
    /// Our text is laid out again only when its words change, never for a new scale, so there is no flag to set.
    void SetTitleTextScaleStatic(bool) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFilled();

    Ref<UISkinFillboxView> _skinFillboxView;
    Ref<GameObject> _container;
    Ref<UIProgressBar> _progressBar;
    Ref<GameObject> _emptyFiller;
    Ref<Text> _titleText;
    std::string _lockedSkinText = "NEXT GUN:";
    std::string _unlockedSkinText = "UNLOCKED:";
    float _changeTextDuration = 0.5f;
    float _titleTextSqueezeScale = 0.5f;

    Ref<IFillbox> _fillbox;
    Ref<game::LevelsController> _levelsController;
    float _lastProgress = -1;
    Ref<ISkin> _nextReward;

    ENGINE_COMPONENT(UISkinsFillboxView, (Component),
                     (_skinFillboxView, _container, _progressBar, _emptyFiller, _titleText, _lockedSkinText,
                      _unlockedSkinText, _changeTextDuration, _titleTextSqueezeScale))
};

} // namespace meta
