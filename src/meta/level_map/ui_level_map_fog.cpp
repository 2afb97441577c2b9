#include "meta/level_map/ui_level_map_fog.h"

#include "engine/ui/canvas/rect_transform.h"

namespace meta {

ENGINE_REGISTER(UILevelMapFog)

Tween SlideByAnchors(RectTransform& rect, float bottom, float duration, float delay) {
    Tween::Kill(&rect);
    const float height = rect.AnchorMax().y - rect.AnchorMin().y;
    const auto place = [&rect, height](float y) {
        rect.SetAnchorMin({rect.AnchorMin().x, y});
        rect.SetAnchorMax({rect.AnchorMax().x, y + height});
        rect.SetAnchoredPosition(Vector2(0));
    };
    if (duration <= 0) {
        place(bottom);
        return {};
    }
    return Tween::Value(rect, rect.AnchorMin().y, bottom, duration, place).Delay(delay);
}

} // namespace meta
