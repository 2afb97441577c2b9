#pragma once

#include <array>

#include "player/springs/ui_spring.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace player {

class UICrosshairConfig;

/// Five images round a rectangle whose size hangs on a spring.
class UICrosshair final : public Component {
public:
    /// Whether it is shown or fading in. Named apart from the component's own IsEnabled, which it would hide.
    bool IsCrosshairEnabled() const { return _isCrosshairEnabled; }

    void UpdateInfo(const UICrosshairConfig& config);
    void EnableCrosshair(bool enable, bool immediately);
    void ChangeColor(Color color);
    void AddSpringForce(Vector2 force) { GetSpring().AddForce(force); }
    void AddSpringForce(const UI_SpringForce& force) { GetSpring().AddForce(force); }

    void Validate() const override;

private:
    void OnDisable() override;
    void OnPhysicsStep() override { GetSpring().PhysicsStep(); }
    void OnUpdate() override { GetSpring().FrameStep(); }

    UI_Spring& GetSpring();
    std::array<Ref<Image>, 5> Images() const { return {m_LeftImg, m_RightImg, m_CenterImg, m_TopImg, m_BottomImg}; }

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<RectTransform> m_RectTransform;
    Ref<Image> m_LeftImg;
    Ref<Image> m_RightImg;
    Ref<Image> m_CenterImg;
    Ref<Image> m_TopImg;
    Ref<Image> m_BottomImg;
    float m_SpringLerpSpeed = 25;
    /// A fade takes 1 / this many seconds.
    float m_AlphaLerpSpeed = 0.35f;

    std::optional<UI_Spring> m_Spring;
    bool _isCrosshairEnabled = false;

    ENGINE_COMPONENT(UICrosshair, (Component),
                     (m_CanvasGroup, m_RectTransform, m_LeftImg, m_RightImg, m_CenterImg, m_TopImg, m_BottomImg,
                      m_SpringLerpSpeed, m_AlphaLerpSpeed))
};

} // namespace player
