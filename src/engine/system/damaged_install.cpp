#include "engine/system/damaged_install.h"

#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/notice.h"
#include "engine/system/preferences.h"
#include "engine/system/project_settings.h"

namespace engine {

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
    try {
        Instantiate(Assets::Load<GameObject>(ProjectSettings::Get().damagedInstallScreen),
                    Scenes::Persistent().AsPlacement());
    } catch (const std::exception& exception) {
        TellPlayer(fmt::format("and the message cannot be shown: {}", exception.what()));
    }
    co_await RealSeconds(MESSAGE_SECONDS);
    Application::Current().Quit(EXIT_FAILURE);
}

} // namespace engine
