#pragma once

#include "framework/scenes/singleton.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace framework {

/// A stack of lines of text, each of which fades after a while.
class UI_MessageDisplayer final : public Singleton<UI_MessageDisplayer> {
public:
    /// A clear colour stands for the displayer's own.
    void PushMessage(std::string_view message, Color color = Color::Clear, float lineHeight = 16);
    void Validate() const override { Require(m_MessageTemplate, "m_MessageTemplate is needed"); }

private:
    void OnStart() override { m_MessageTemplate->SetActive(false); }
    Routine FadeRoutine(Ref<CanvasGroup> line, Ref<GameObject> object);

    /// Has a Text and a CanvasGroup.
    Ref<GameObject> m_MessageTemplate;
    Color m_BaseMessageColor{1, 0.92156863f, 0.015686275f, 1};
    float m_FadeDelay = 3;
    /// Alpha a second.
    float m_FadeSpeed = 0.3f;

    ENGINE_COMPONENT(UI_MessageDisplayer, (Singleton<UI_MessageDisplayer>),
                     (m_MessageTemplate, m_BaseMessageColor, m_FadeDelay, m_FadeSpeed))
};

} // namespace framework
