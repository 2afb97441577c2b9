/*
 * Shows lines of text that vanish by themselves. Each message becomes a copy of the template under
 * the same parent, with its own routine that waits, fades the line's group and destroys the
 * object.
 */
#include "framework/interface/ui_message_displayer.h"

#include "engine/core/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"

namespace framework {

ENGINE_REGISTER(UI_MessageDisplayer)

void UI_MessageDisplayer::PushMessage(std::string_view message, Color color, float lineHeight) {
    if (color == Color::Clear) color = m_BaseMessageColor;
    GameObject& line = Instantiate(*m_MessageTemplate, m_MessageTemplate->GetTransform().Parent());
    line.SetActive(true);
    Text* text = line.GetComponentInChildren<Text>();
    CanvasGroup* group = line.GetComponentInChildren<CanvasGroup>();
    if (!text || !group) return;
    text->SetText(ToUpper(message));
    // The text itself is opaque; the colour's alpha goes to the group, so it counts once and the
    // fade starts from it.
    text->SetColor(color.WithAlpha(1));
    text->GetRectTransform().FixLength(EAxis::Vertical, lineHeight);
    group->SetAlpha(color.a);
    StartRoutine(FadeRoutine(group, line));
}

Routine UI_MessageDisplayer::FadeRoutine(Ref<CanvasGroup> line, Ref<GameObject> object) {
    co_await Seconds(m_FadeDelay);
    // At the default speed of 0.3 an opaque line fades in about 3.3 seconds, after the delay of 3.
    while (line && line->Alpha() > 0) {
        line->SetAlpha(line->Alpha() - m_FadeSpeed * Time::Delta());
        co_await NextFrame();
    }
    if (object) object->Destroy();
}

} // namespace framework
