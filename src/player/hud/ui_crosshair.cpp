/*
 * Shows a crosshair from a config and fades it in and out. UpdateInfo puts the sprites, sizes and
 * rotation on the images and retunes the spring, which the physics and frame steps then advance.
 * Every use of the spring goes through GetSpring, which makes it on first need, so no call has to
 * come before another. The fade works apart from all this, on the alpha of the canvas group.
 */
#include "player/hud/ui_crosshair.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "player/hud/ui_crosshair_config.h"

namespace player {

namespace {

void Apply(const UICrosshairConfig::SpriteSetup& setup, Image& image) {
    image.SetSprite(setup.Sprite);
    // A config may leave out any of the five sprites: the image without one is switched off, and
    // comes back when a later config supplies it.
    image.SetEnabled(setup.Sprite);
    image.GetComponent<RectTransform>()->SetSizeDelta(setup.Size);
}

} // namespace

ENGINE_REGISTER(UICrosshair)

void UICrosshair::UpdateInfo(const UICrosshairConfig& config) {
    const UICrosshairConfig::CrosshairGfxSettings& graphics = config.GraphicsInfo;
    Apply(graphics.LeftSprite, *m_LeftImg);
    Apply(graphics.RightSprite, *m_RightImg);
    Apply(graphics.CenterSprite, *m_CenterImg);
    Apply(graphics.TopSprite, *m_TopImg);
    Apply(graphics.BottomSprite, *m_BottomImg);
    m_RectTransform->GetTransform().SetLocalEulerAngles({0, 0, graphics.PivotRotation});
    GetSpring().Adjust(config.ScaleInfo.ScaleSpringData);
}

void UICrosshair::EnableCrosshair(bool enable, bool immediately) {
    _isCrosshairEnabled = enable;
    Tween::Kill(m_CanvasGroup);
    const float alpha = enable ? 1 : 0;
    if (immediately) return m_CanvasGroup->SetAlpha(alpha);
    // At the default speed of 0.35 a fade lasts 1 / 0.35, about 2.9 seconds, whatever alpha it
    // starts from. Validate demands a speed above 0, which keeps this division sound.
    Tween::Property(m_CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, 1 / m_AlphaLerpSpeed).Id(this);
}

void UICrosshair::ChangeColor(Color color) {
    for (Image* image : Images()) image->SetColor(color);
}

void UICrosshair::Validate() const {
    Require(m_CanvasGroup && m_RectTransform, "a crosshair needs m_CanvasGroup and m_RectTransform");
    for (const Image* image : Images()) Require(image, "a crosshair needs all five images");
    Require(m_AlphaLerpSpeed > 0, "m_AlphaLerpSpeed must be above 0");
}

void UICrosshair::OnDisable() {
    // Completing a fade, unlike killing it, jumps to its final alpha, so a crosshair disabled
    // halfway is not left half transparent.
    Tween::Complete(m_CanvasGroup);
    Tween::Complete(this);
}

UI_Spring& UICrosshair::GetSpring() {
    // The size the rectangle has at the first call is the one handed to the spring, so a size set
    // earlier by other code becomes its starting point.
    if (!m_Spring) m_Spring.emplace(*m_RectTransform, m_RectTransform->SizeDelta(), m_SpringLerpSpeed);
    return *m_Spring;
}

} // namespace player
