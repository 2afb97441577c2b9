#include "engine/system/application.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/main_thread_dispatcher.h"
#include "engine/scene/pools.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/system/damaged_install.h"
#include "engine/system/notice.h"
#include "engine/system/preferences_store.h"
#include "engine/system/project_settings.h"
#include "engine/system/worker_thread.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// For a game started while another one runs on its data folder.
constexpr const char* ALREADY_RUNNING_MESSAGE = "The game is already running.\nClose it before starting it again.";
/// For a game that could run on its data folder only by putting the save at risk, followed by why.
constexpr const char* UNUSABLE_FOLDER_MESSAGE = "The game cannot start without putting your progress at risk:\n{}.";

Application* current = nullptr;
std::atomic<std::thread::id> mainThread;

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Pose ListenerPose() {
    const Camera* camera = Camera::Main();
    return camera ? Pose{camera->GetTransform().Position(), camera->GetTransform().Rotation()} : Pose{};
}

} // namespace

Application::Application(const Options& options) : _dataFolder(options.dataFolder) {
    std::vector<std::string> folders = options.contentFolders;
    if (folders.empty()) folders.push_back(DefaultContentFolder());
    folders.push_back(GeneratedFolder());
    Content::SetFolders(std::move(folders));
    try {
        _preferences = std::make_unique<PreferencesStore>(
            options.dataFolder, options.dataFolder.empty() ? SavedRanges() : ProjectSettings::Get().savedRanges);
    } catch (const DataFolderInUse&) {
        // A player who starts the game twice sees no window of the second one, so the system tells them why.
        ShowSystemMessage(ProjectSettings::Get().productName, ALREADY_RUNNING_MESSAGE);
        throw;
    } catch (const DataFolderUnusable& unusable) {
        ShowSystemMessage(ProjectSettings::Get().productName, fmt::format(UNUSABLE_FOLDER_MESSAGE, unusable.what()));
        throw;
    }
    current = this;
    mainThread = std::this_thread::get_id();
    Random::Seed(options.seed);
    _damagedInstall = std::make_unique<DamagedInstall>();
}

Application::~Application() {
    // Other threads end before what they might reach does.
    WorkerThread::StopAll();
    SetFocus(false);
    World::Get().SendQuit();
    Scenes::UnloadAll();
    Routines::StopEverything();
    // The last values are staged, and what was reported of them is sent, while the reports' receivers still exist.
    _preferences->RequestSave();
    _preferences->EndFrame(Time::RealNow());
    ResetGlobals();
    MainThreadDispatcher::DropWaiting();
    _preferences.reset();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

bool Application::IsMainThread() {
    const std::thread::id main = mainThread;
    return main == std::thread::id() || main == std::this_thread::get_id();
}

std::string Application::DefaultContentFolder() { return BuildFolder() / "content"; }
std::string Application::GeneratedFolder() { return BuildFolder() / "generated"; }

void Application::Launch() {
    const std::string& first = ProjectSettings::Get().scenes.at(0);
    try {
        Assets::Reporting([&] { Scenes::Load(first); }, fmt::format("Loading the scene \"{}\" failed", first));
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

void Application::Frame(float realDelta, const std::function<void()>& draw) {
    World& world = World::Get();
    Time::BeginFrame(realDelta);
    Calendar::Advance(TimeSpan::FromSeconds(realDelta));
    Global<UISystem>().HandleInput();
    Assets::CompleteLoads();

    PhysicsSteps();

    world.StartNewComponents();
    world.Update();

    Global<TweenRunner>().Update();
    Routines::Resume(ERoutinePhase::Frame);

    // What was made during this frame starts before it is first drawn.
    world.StartNewComponents();
    Animator::AdvanceAll();
    world.LateUpdate();
    Global<UISystem>().Update();
    Global<AudioMixer>().Update(ListenerPose());

    // What the frame changed is in the kernel's hands before the frame is on the screen, so that no kill loses a
    // reward, a purchase or a spend that the player has seen. What changes after the drawing is saved with the next
    // frame.
    _preferences->EndFrame(Time::RealNow());
    if (draw) Guarded(draw);
    Routines::Resume(ERoutinePhase::EndOfFrame);
    Assets::UnloadUnused();
    Scenes::EndFrame();
    Pools::DropOrphans();
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) Input::ReleaseAll();
    World::Get().SendFocus(hasFocus);
    if (!hasFocus) _preferences->RequestSave();
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    if (isPaused) SetFocus(false);
    World::Get().SendPause(isPaused);
    Global<AudioMixer>().SetPaused(isPaused);
    if (!isPaused) return;
    // No further frame is promised.
    _preferences->RequestSave();
    _preferences->EndFrame(Time::RealNow());
    _preferences->WaitForDisk();
}

int Application::ExitCode() const {
    if (_damagedInstall && _damagedInstall->IsDamaged()) return EXIT_FAILURE;
    return _exitCode.value_or(0);
}

void Application::Abandon() {
    _preferences->Abandon();
    Quit();
}

void Application::PhysicsSteps() {
    while (Time::NextStep()) {
        World::Get().PhysicsStep();
        Global<PhysicsWorld>().Step(Time::Delta());
        Global<TweenRunner>().FixedUpdate();
        Routines::Resume(ERoutinePhase::PhysicsStep);
    }
}

} // namespace engine
