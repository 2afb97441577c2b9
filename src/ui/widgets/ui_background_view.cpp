/*
 * Sets the background each time its view starts to show, so a change of level in between is picked
 * up.
 */
#include "ui/widgets/ui_background_view.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/views/ui_view.h"
#include "game/locations/locations_levels_system.h"

namespace ui {

ENGINE_REGISTER(UIBackgroundView)

void UIBackgroundView::Construct(game::LocationsLevelsSystem& levelsSystem) { _levelsSystem = levelsSystem; }

void UIBackgroundView::Validate() const {
    Require(_view && _backgroundImage && _backgroundAspectRatioFitter, "a part of the background is missing");
}

void UIBackgroundView::OnCreate() {
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UIBackgroundView::OnShowStarted);
}

void UIBackgroundView::OnShowStarted() {
    // Goes from the current level's number to its location's number, which then selects the
    // picture.
    const int locationNumber = _levelsSystem->GetLocationNumber(_levelsSystem->LevelNumber()).locationNumber;
    const Ref<Sprite> background = _levelsSystem->GetLocation(locationNumber).GetBackground();
    _backgroundImage->SetSprite(background);
    // Width over height, taken from each sprite anew: 1920 by 1080 gives about 1.78. Without it, a
    // picture of another shape would be distorted.
    _backgroundAspectRatioFitter->SetAspectRatio(background->Size().x / background->Size().y);
}

} // namespace ui
