/*
 * Finds the icon for a kind of level and builds a repeating pulse from the effect's settings.
 */
#include "meta/level_map/locations_level_map_configs.h"

#include <algorithm>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/ui_tweens.h"

namespace meta {

ENGINE_REGISTER(LocationsLevelMapElementConfig)
ENGINE_REGISTER(LocationsLevelMapPointFxConfig)
ENGINE_REGISTER(LocationsLevelMapViewConfig)

Ref<Sprite> LocationsLevelMapElementConfig::GetLevelTypeIcon(game::ELevelType levelType) const {
    const auto found = std::ranges::find(_icons, levelType, &LevelTypeIcon::_levelType);
    // If a kind is listed twice, the first entry wins.
    return found == _icons.end() ? nullptr : found->_icon;
}

Tween LocationsLevelMapPointFxConfig::Pulse(Object& owner, Image& image, CanvasGroup& group) const {
    // Size, colour and alpha run side by side, and the pause follows them. With the default 1
    // second of effect and 3 of pause, a pulse starts every 4 seconds.
    return Tween::Sequence(owner)
        .Append(UITweens::Resize(image.GetRectTransform(), MaxSize(), FxDuration()).Ease(SizeEase()))
        .Join(UITweens::Recolor(image, FxColor(), FxDuration()).Ease(ColorCurve()))
        .Join(UITweens::Fade(group, 1, FxDuration()).Ease(AlphaCurve()))
        .AppendInterval(FxPause())
        .Loops(Tween::FOREVER);
}

} // namespace meta
