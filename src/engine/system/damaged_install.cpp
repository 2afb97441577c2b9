#include "engine/system/damaged_install.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/notice.h"
#include "engine/system/preferences.h"
#include "engine/system/project_settings.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

/// For when the message's own template cannot be read.
constexpr const char* FALLBACK_MESSAGE = "The game's files are damaged.\nPlease reinstall the game.";

/// The message's texts, a line each.
std::string TextsOf(const GameObject& message) {
    std::string texts;
    for (const Ref<Text>& text : message.GetComponentsInChildren<Text>()) {
        if (text->GetText().empty()) continue;
        if (!texts.empty()) texts += '\n';
        texts += text->GetText();
    }
    return texts.empty() ? FALLBACK_MESSAGE : texts;
}

/// Whether the fonts that are left can set every text of the message.
bool CanSetTexts(const GameObject& message) {
    return std::ranges::all_of(message.GetComponentsInChildren<Text>(),
                               [](const Ref<Text>& text) { return text->HasCharacters(text->GetText()); });
}

} // namespace

DamagedInstall::DamagedInstall() { Assets::LoadFailed().Add(this, &DamagedInstall::OnLoadFailed); }

void DamagedInstall::OnLoadFailed(const std::string& fault) {
    if (std::exchange(_isDamaged, true)) return;
    TellPlayer(fmt::format("the game's files are damaged and it must be reinstalled: {}", fault));
    Preferences::Save();
    Routines::Start(ShowAndQuitRoutine());
}

Routine DamagedInstall::ShowAndQuitRoutine() {
    // Out of whatever found the fault, which may be drawing.
    co_await NextFrame();
    Time::SetScale(0);
    // Before the project has chosen a rate, frames would come as fast as the driver takes them, and a software one
    // queues them up until the game cannot end.
    Application& application = Application::Current();
    if (application.TargetFrameRate() == 0) application.SetTargetFrameRate(MESSAGE_FRAME_RATE);
    std::string texts = FALLBACK_MESSAGE;
    bool isShown = false;
    try {
        const GameObject& message = Instantiate(Assets::Load<GameObject>(ProjectSettings::Get().damagedInstallScreen),
                                                Scenes::Persistent().AsPlacement());
        texts = TextsOf(message);
        isShown = CanSetTexts(message);
    } catch (const std::exception& exception) {
        TellPlayer(fmt::format("and the message cannot be shown: {}", exception.what()));
    }
    if (isShown && Graphics::IsDrawing()) {
        // Drawn at the end of the frame, with the interface's shader, which may be the damaged file.
        co_await NextFrame();
        isShown = Graphics::DrewWholeInterface();
    }
    // The game cannot show it, so the system does, and the player has read it once they close its box.
    if (!isShown && ShowSystemMessage(ProjectSettings::Get().productName, texts))
        co_return application.Quit(EXIT_FAILURE);
    co_await RealSeconds(MESSAGE_SECONDS);
    application.Quit(EXIT_FAILURE);
}

} // namespace engine
