/*
 * Runs the inner spring without a transform, so that it writes nothing itself, and sets the
 * rectangle's size from the displayed value.
 */
#include "player/springs/ui_spring.h"

#include "engine/ui/canvas/rect_transform.h"

namespace player {

UI_Spring::UI_Spring(RectTransform& rectTransform, Vector2 restVector, float lerpSpeed)
    : m_Spring(Spring::Type::DontUpdate, nullptr, {restVector, 0}, lerpSpeed), m_RectTransform(rectTransform) {}

void UI_Spring::FrameStep() {
    m_Spring.FrameStep();
    m_RectTransform->SetSizeDelta(Position());
}

} // namespace player
