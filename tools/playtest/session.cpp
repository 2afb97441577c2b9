/*
 * Runs the game frame by frame on a clock of its own and gathers figures on the way. Step does the
 * work: it brackets one application frame with readings, hands the differences to Measure and,
 * where wanted, DrawFrame, and then moves game time on; Wait, RunUntil, PlayUntil and WinLevels
 * are loops around it. Launch has to come before any stepping, since it makes the application and
 * the bot. Those two are made anew at each launch, whereas the report, the recorder and the draw
 * states stay for the whole session, so that figures add up over restarts.
 */
#include "session.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "allocation_counter.h"
#include "devtools/panel/testing_build.h"
#include "end_signals.h"
#include "engine/core/date_time.h"
#include "engine/input/screen.h"
#include "engine/physics/physics_world.h"
#include "engine/render/graphics.h"
#include "engine/system/preferences_store.h"
#include "engine/system/thread_clock.h"
#include "engine/system/worker_thread.h"
#include "game/flow/game_controller.h"
#include "platform/stand_ins/stand_in.h"
#include "saved_state.h"

namespace playtest {
namespace {

constexpr double STALL_SECONDS = 120;
constexpr double SECONDS_BETWEEN_DRAW_SAMPLES = 1.5;
constexpr int MOST_LOSSES_IN_A_ROW = 12;
// A drawn frame is over budget when it exceeds either limit: 121 draw calls are too many however
// few the triangles, while exactly 120 are within it.
constexpr int MOST_DRAW_CALLS = 120;
constexpr int MOST_TRIANGLES = 80'000;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuMs() { return ThreadSeconds() * 1000; }

double ProcessCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::string MakeTemporaryFolder() {
    // mkdtemp puts the final name in place of the X's within this very string, so it cannot be
    // const.
    std::string path = std::filesystem::temp_directory_path() / "holdout-playtest-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path;
}

/// A first launch finds the graphics driver's shader cache empty: a software driver builds every shader variant it
/// meets, where a warm cache only reads it back.
std::string EmptyShaderCache(const Options& options) {
    if (!options.drawsEveryFrame || options.keepsShaderCache) return {};
    std::string path = std::filesystem::temp_directory_path() / "holdout-shader-cache-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path;
}

} // namespace

// Keeps a reference to the options, which therefore must outlive the session. A folder of its own
// is made only when no data folder is given; otherwise _temporaryFolder stays empty, and that
// keeps the destructor from removing the caller's data.
Session::Session(const Options& options)
    : _options(options),
      _temporaryFolder(options.dataFolder.empty() ? MakeTemporaryFolder() : ""),
      _shaderCache(EmptyShaderCache(options)),
      _sound(options.soundFile.empty() ? nullptr : std::make_unique<SoundRecorder>(options.soundFile)),
      _startedAt(WallSeconds()) {
    // Read when the graphics context is made.
    if (!_shaderCache.empty()) setenv("MESA_SHADER_CACHE_DIR", _shaderCache.c_str(), 1);
    _report.hasEmptyShaderCache = !_shaderCache.empty();
    if (!options.drawStatesFile.empty()) _report.mixesFirstDrawnInFights.emplace();
}

Session::~Session() {
    // The game goes first, while its folders are still there to write to.
    End(false);
    // With an error code, a folder that cannot be removed is left behind instead of throwing out
    // of the destructor.
    std::error_code ignored;
    if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
    if (!_shaderCache.empty()) std::filesystem::remove_all(_shaderCache, ignored);
}

void Session::Step() {
    const float delta = 1.0f / static_cast<float>(_options.framesPerSecond);
    const double physicsBefore = Global<PhysicsWorld>().SimulationSeconds();
    if (_options.allocationStacks > 0) AllocationStacks::Drop();
    _activity.Begin();
    const int64_t allocationsBefore = AllocationCount();
    // Begins at minus the total so far, so that DrawFrame only has to add the later total: 500 ms
    // before and 512 ms after make -500 + 512 = 12.
    DrawnFrame frame{.processCpuMs = -ProcessCpuMs()};
    const double wallBefore = WallSeconds();
    const double cpuBefore = CpuMs();
    // As the game takes a signal's SDL_QUIT: focus goes, so that it saves, and it ends after the frame.
    const bool isEnding = HasEndSignalCome();
    if (isEnding) {
        _application->SetFocus(false);
        _application->Quit();
    }
    _application->Frame(delta);
    if (_application->IsQuitRequested() && _application->ExitCode() != EXIT_SUCCESS) {
        // The game has said why on the screen.
        if (!_options.shotsFolder.empty()) SaveShot("failure");
        throw std::runtime_error(
            fmt::format("the game quit with status {}\n{}", _application->ExitCode(), GameProbe::DescribeState()));
    }
    const double cpuMs = CpuMs() - cpuBefore;
    const int64_t allocations = AllocationCount() - allocationsBefore;
    const bool isQuiet = _activity.WasQuiet();
    if (_options.allocationStacks > 0 && isQuiet && GameProbe::IsRunActive()) AllocationStacks::Keep();
    Measure(cpuMs, (Global<PhysicsWorld>().SimulationSeconds() - physicsBefore) * 1000, allocations, isQuiet);
    // Comes after Measure, which may set bootMs in this very frame; DrawFrame relies on that to
    // time the end of the launch.
    if (_options.drawsEveryFrame) {
        frame.updateMs = cpuMs;
        frame.spawns = _activity.SpawnsInFrame();
        frame.events = _activity.EventsInFrame();
        frame.allocations = allocations;
        DrawFrame(wallBefore, frame);
    }
    _activity.Follow();

    // The disk and the services' threads answer within a frame, so that a run does not depend on their speed. A spree
    // is killed as a player's game is, with its writes left to the disk's own pace.
    if (_options.mode != Options::EMode::Spree) PreferencesStore::Current().WaitForDisk();
    WorkerThread::WaitForAll();
    _report.gameSeconds += delta;
    if (_sound) _sound->Record(delta);
    _recorder.Update();
    SampleDrawing();
    // Thrown last, so that the final frame is still measured and recorded like the others.
    if (isEnding) throw GameEnded{_application->ExitCode()};
}

void Session::Wait(double seconds) {
    // Takes whole frames: at 60 a second, a wait of 0.01 s lasts one frame, and a wait of zero
    // none.
    for (const double end = _report.gameSeconds + seconds; _report.gameSeconds < end;) Step();
}

void Session::RunUntil(const std::function<bool()>& isDone, const std::function<void()>& act) {
    int progress = _recorder.Progress();
    double progressedAt = _report.gameSeconds;
    while (!isDone()) {
        if (act) act();
        Step();
        // std::exchange stores the new progress and returns the old, so a change in either
        // direction restarts the count. With the last change at 100 s of game time, the run fails
        // at 220 s.
        if (std::exchange(progress, _recorder.Progress()) != _recorder.Progress()) progressedAt = _report.gameSeconds;
        if (_report.gameSeconds - progressedAt < STALL_SECONDS) continue;
        if (!_options.shotsFolder.empty()) SaveShot("stall");
        throw std::runtime_error(fmt::format("no progress for {} s\n{}", STALL_SECONDS, GameProbe::DescribeState()));
    }
}

void Session::PlayUntil(const std::function<bool()>& isDone) {
    RunUntil(isDone, [this] { _bot->Act(); });
    _bot->Rest();
}

void Session::WinLevels(int count) {
    for (int wins = 0, losses = 0; wins < count;) {
        PlayUntil([this, played = _report.levels.size()] { return _report.levels.size() > played; });
        const LevelResult& level = _report.levels.back();
        fmt::print("level {:3} {:6} {:5} {:16} {:5.1f} s {:3} kills, lowest health {:3.0f} %, heap {:.1f} MB\n",
                   level.number, level.type, level.result, level.weapon, level.seconds, level.kills,
                   level.lowestHealth * 100, level.heapMb);
        const bool isWin = level.result == "Win";
        wins += isWin;
        // Only losses in a row add up: eleven, a win and eleven more carry on, while a twelfth
        // without a win in between throws. Whatever is not "Win" counts as a loss.
        losses = isWin ? 0 : losses + 1;
        if (losses == MOST_LOSSES_IN_A_ROW)
            throw std::runtime_error(fmt::format("level {} is not being won", level.number));
    }
}

void Session::End(bool isKilled) {
    if (_application && !_options.drawStatesFile.empty())
        std::ranges::move(Graphics::TakeRecordedDrawStates(), std::inserter(_drawStates, _drawStates.end()));
    if (_application && isKilled) _application->Abandon();
    // Does nothing when no game is running, so Finish and the destructor may both end the session.
    _application.reset();
}

void Session::Launch(const std::function<void()>& prepare) {
    if (_options.allocationStacks > 0) AllocationStacks::Start();
    const double cpuBefore = CpuMs();
    _launchedAt = WallSeconds();
    // Each launch gets another seed, yet a repeated session gets the same ones: with a seed of 7
    // they are 7, 1007 and 2007.
    Application::Options options{.dataFolder = _temporaryFolder.empty() ? _options.dataFolder : _temporaryFolder,
                                 .seed = static_cast<uint64_t>(_options.seed) + _launchCount * 1000};
    if (!_options.contentFolder.empty()) options.contentFolders = {_options.contentFolder};
    _application = std::make_unique<Application>(options);
    if (!_options.drawStatesFile.empty()) Graphics::RecordDrawStates(true);
    if (_sound) SoundRecorder::Listen();
    _bot = std::make_unique<Bot>(options.seed, _options.spendsMoney);

    Log::ForceFilter(_options.isVerbose ? ELogLevel::Info : ELogLevel::Warning);
    Log::Listen(this, [this](ELogLevel level, std::string_view message) {
        // A service that was told to throw is failing, which is no fault of the game's.
        if (message.find(platform::AnalyticsStandIn::REFUSAL) != message.npos) level = ELogLevel::Error;
        _report.errors += level == ELogLevel::Error;
        _report.exceptions += level == ELogLevel::Exception;
    });
    Screen::Resize(_options.width, _options.height);
    // Starts at a fixed time, so that a run does not depend on the day, and adds the game time so
    // far: after 90 s of play a relaunch begins at 12:01:30.
    Calendar::Set(DateTime(2030, 1, 1, 12, 0, 0, EDateKind::Utc) + TimeSpan::FromSeconds(_report.gameSeconds));
    // Only the first launch writes this state; a later one would overwrite what the player has
    // saved since.
    if (_launchCount++ == 0) PrepareSavedState(_options.fromLevel, _options.weapon);
    if (prepare) prepare();
    if (_options.hasDeveloperPanel) devtools::SetTestingBuild(true);
    _application->Launch();
    // On the first launch Measure goes on adding to this until the game is ready, so the boot time
    // includes the launch itself.
    _loadingMs = CpuMs() - cpuBefore;
}

void Session::SaveShot(const std::string& name) {
    const std::filesystem::path folder = _options.shotsFolder.empty() ? "." : _options.shotsFolder;
    std::filesystem::create_directories(folder);
    Graphics::Screenshot().SavePng(folder / (name + ".png"));
    NoteDrawing();
}

// Drops the figures of the frames so far, but neither game time, on which running deadlines
// depend, nor bootMs, whose return to zero would make Measure take the next frames for loading.
void Session::ForgetFrames() {
    _report.frameMs.Clear();
    _report.physicsMs = 0;
    _report.allocations = _report.framesWithoutAllocation = 0;
    _report.quietFrames = _report.quietFramesWithAllocation = 0;
    _report.allocationsInQuietFrames = 0;
    _report.drawnFrameMs.Clear();
    _report.drawingAllocations = 0;
    _report.drawnInFights = {};
    _report.programBindsMax = 0;
    _report.worstDrawnFrames.clear();
}

const Report& Session::Finish() {
    // Hands over the last draw states, which have to be in _drawStates before the file is written.
    End(false);
    if (!_options.drawStatesFile.empty()) {
        const std::vector<DrawState> states(_drawStates.begin(), _drawStates.end());
        if (!(std::ofstream(_options.drawStatesFile) << DrawStates::Text(states))) {
            throw std::runtime_error(fmt::format("cannot write {}", _options.drawStatesFile));
        }
    }
    if (_options.allocationStacks > 0) {
        fmt::print("Allocations in quiet frames:\n{}", AllocationStacks::Describe(_options.allocationStacks));
    }
    _report.wallSeconds = WallSeconds() - _startedAt;
    return _report;
}

void Session::Measure(double cpuMs, double physicsMs, int64_t allocations, bool isQuiet) {
    // Zero means that the game has not become ready yet. A launch of 800 ms and three frames of 50
    // ms make a bootMs of 950.
    if (_report.bootMs == 0) {
        _loadingMs += cpuMs;
        if (game::GameController::IsGameReady()) _report.bootMs = std::exchange(_loadingMs, 0);
    } else if (GameProbe::IsRunActive()) {
        _report.frameMs.Add(cpuMs);
        _report.physicsMs += physicsMs;
        _report.allocations += allocations;
        _report.framesWithoutAllocation += allocations == 0;
        if (isQuiet) {
            ++_report.quietFrames;
            _report.quietFramesWithAllocation += allocations > 0;
            _report.allocationsInQuietFrames += allocations;
        }
    } else {
        _report.frameOutsideFightsMsMax = std::max(_report.frameOutsideFightsMsMax, cpuMs);
        // A level loads over several frames, whose costs add up: 30, 40 and 50 ms give 30, 70 and
        // 120, and the first frame after loading returns the sum to zero.
        _loadingMs = _recorder.IsLoadingLevel() ? _loadingMs + cpuMs : 0;
        _report.levelLoadMsMax = std::max(_report.levelLoadMsMax, _loadingMs);
    }
}

/// As a phone of low power would, on the software driver; the time is the wall clock's, since it draws on threads.
void Session::DrawFrame(double frameStartedAt, DrawnFrame& frame) {
    const int64_t allocationsBefore = AllocationCount();
    const double drawStartedAt = WallSeconds();
    Graphics::SetQualityLevel(_options.quality);
    frame.drawn = Graphics::Draw();
    const double endedAt = WallSeconds();
    if (!_options.drawStatesFile.empty()) NoteDrawStates();
    if (_report.bootWallMs == 0) {
        _report.drawnFrameAtLaunchMsMax = std::max(_report.drawnFrameAtLaunchMsMax, (endedAt - frameStartedAt) * 1000);
    }
    // The first frame drawn with the game ready closes the launch; being in the same chain, it is
    // not taken for a frame outside fights as well.
    if (_report.bootMs > 0 && _report.bootWallMs == 0) {
        _report.bootWallMs = (endedAt - _launchedAt) * 1000;
    } else if (_report.bootWallMs > 0 && !GameProbe::IsRunActive()) {
        const double ms = (endedAt - frameStartedAt) * 1000;
        _report.drawnFrameOutsideFightsMsMax = std::max(_report.drawnFrameOutsideFightsMsMax, ms);
    }
    if (GameProbe::IsRunActive()) {
        frame.ms = (endedAt - frameStartedAt) * 1000;
        frame.drawMs = (endedAt - drawStartedAt) * 1000;
        frame.processCpuMs += ProcessCpuMs();
        frame.allocations += AllocationCount() - allocationsBefore;
        _report.drawnFrameMs.Add(frame.ms);
        _report.drawingAllocations += AllocationCount() - allocationsBefore;
        if (_report.IsAmongWorstDrawn(frame.ms)) frame.where = _recorder.Where();
        _report.NoteDrawnFrame(frame);
    }
    NoteDrawing();
}

/// A mix that a fight draws and no warm-up readied is one that the driver may have to build in the fight.
void Session::NoteDrawStates() {
    const bool isFight = GameProbe::IsRunActive();
    for (DrawState& state : Graphics::TakeRecordedDrawStates()) {
        if (isFight && !Graphics::WasWarmedUp(state)) {
            _report.mixesFirstDrawnInFights->insert(state);
        }
        // Moved only now, since the insertion above needs the state whole.
        _drawStates.insert(std::move(state));
    }
}

/// Drawing is slow and takes memory, so its figures are only taken along with pictures.
void Session::SampleDrawing() {
    if (_options.shotsFolder.empty() || _options.mode == Options::EMode::Script) return;
    if (const std::string view = _recorder.TakeViewWorthAPicture(); !view.empty()) SaveShot(view);
    if (_options.drawsEveryFrame || !GameProbe::IsRunActive() || _report.gameSeconds < _nextDrawSample) return;
    // Counts from this sample in game time: one at 10 s puts the next at 11.5 s or just after.
    _nextDrawSample = _report.gameSeconds + SECONDS_BETWEEN_DRAW_SAMPLES;
    Graphics::Draw();
    NoteDrawing();
}

void Session::NoteDrawing() {
    const DrawStatistics drawn = Graphics::Statistics();
    ++_report.framesDrawn;
    _report.framesOverDrawBudget += drawn.drawCalls > MOST_DRAW_CALLS || drawn.triangles > MOST_TRIANGLES;
    // A frame that beats neither record needs no place looked up, and a tie leaves the earlier one
    // standing.
    if (drawn.drawCalls <= _report.drawCalls.amount && drawn.triangles <= _report.triangles.amount) return;
    const std::string where = _recorder.Where();
    _report.drawCalls.Note(drawn.drawCalls, where);
    _report.triangles.Note(drawn.triangles, where);
}

} // namespace playtest
