/*
 * Runs a panel with the next reward and a bar that fills towards it. Enabling it puts up the fill
 * from before the last win, and PlayProgressAnimation then moves the bar on. A fill that reaches
 * the end hides the bar, unlocks the picture, changes the title and raises
 * ProgressBarFillCompleted. The reward is applied separately, as OnEnable does not set it.
 */
#include "meta/fillbox/ui_skins_fillbox_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "game/loading/levels_controller.h"
#include "meta/fillbox/fillbox.h"
#include "meta/fillbox/ui_progress_bar.h"
#include "meta/fillbox/ui_skin_fillbox_view.h"
#include "meta/skins/skin.h"

namespace meta {

ENGINE_REGISTER(UISkinsFillboxView)

void UISkinsFillboxView::Construct(IFillbox& fillbox, game::LevelsController& levelsController) {
    _fillbox = fillbox;
    _levelsController = levelsController;
}

void UISkinsFillboxView::OnEnable() {
    UpdateCurrentProgress();
    // Reads the _lastProgress that the call above has just stored.
    UpdateTitle(_lastProgress >= 1, true);
}

// Stops the title's sequence, which this object owns. The bar's fill belongs to the bar and is not
// touched.
void UISkinsFillboxView::OnDisable() { Tween::Kill(this); }

Ref<ISkin> UISkinsFillboxView::GetNextReward() const {
    return _fillbox->TryGetNextReward(_levelsController->CurrentLevelNumber());
}

void UISkinsFillboxView::UpdateCurrentReward(bool force) {
    const Ref<ISkin> reward = GetNextReward();
    // Nothing has been applied yet on a first showing without a reward, which would otherwise leave an empty bar up.
    if (force || !reward || reward != _nextReward) SetCurrentReward(reward);
}

void UISkinsFillboxView::SetCurrentReward(Ref<ISkin> reward) {
    _nextReward = reward;
    _emptyFiller->SetActive(!reward);
    _container->SetActive(reward);
    // Also brings back a bar that OnFilled has hidden.
    _progressBar->GetObject().SetActive(reward);
    _skinFillboxView->SetSkin(reward, true);
}

float UISkinsFillboxView::GetLastProgress() const {
    // On step 0 this asks for step -1, which Fillbox answers with 0 and LevelSkinFillbox with the
    // level before. A fill of 0.75 followed by 1 returns 0.75; 1 followed by 0.25 returns 0.
    const float previous = _fillbox->GetProgress(_fillbox->CurrentStep() - 1);
    // A full box was emptied by its reward, also when the very next level fills it again.
    return previous >= 1 || _fillbox->GetCurrentProgress() < previous ? 0 : previous;
}

void UISkinsFillboxView::SetCurrentProgress(float progress) {
    _progressBar->Fill(progress, true);
    _lastProgress = progress;
}

void UISkinsFillboxView::PlayProgressAnimation(float progress) {
    // Only a full bar unlocks the reward; a fill to 0.6 ends without a callback.
    _progressBar->Fill(progress, false, progress >= 1 ? Callback<>(this, &UISkinsFillboxView::OnFilled) : nullptr);
}

void UISkinsFillboxView::OnFilled() {
    _progressBar->GetObject().SetActive(false);
    _skinFillboxView->Unlock(false);
    UpdateTitle(true, false);
    ProgressBarFillCompleted();
}

void UISkinsFillboxView::UpdateTitle(bool isUnlocked, bool instant) {
    Tween::Kill(this);
    Transform& title = _titleText->GetTransform();
    const auto write = [this, isUnlocked] {
        SetTitleTextScaleStatic(false);
        SetTitleText(isUnlocked ? _unlockedSkinText : _lockedSkinText);
    };
    if (instant) {
        // A sequence killed halfway may have left the title squeezed.
        SetTitleTextScale(Math::One);
        write();
        SetTitleTextScaleStatic(true);
        return;
    }
    // With the default values the title shrinks to half size in 0.25 seconds, changes its words
    // there and grows back in another 0.25.
    Tween::Sequence(this)
        .Append(Tween::Scale(title, _titleTextSqueezeScale, _changeTextDuration / 2))
        .AppendCallback(write)
        .Append(Tween::Scale(title, 1.0f, _changeTextDuration / 2))
        .AppendCallback([this] { SetTitleTextScaleStatic(true); });
}

void UISkinsFillboxView::SetTitleText(const std::string& text) { _titleText->SetText(text); }

void UISkinsFillboxView::SetTitleTextScale(Vector3 scale) { _titleText->GetTransform().SetLocalScale(scale); }

} // namespace meta
