#pragma once

#include <memory>
#include <set>

#include "activity.h"
#include "bot/bot.h"
#include "engine/render/draw_state.h"
#include "engine/system/application.h"
#include "level_recorder.h"
#include "options.h"
#include "report.h"
#include "sound_recorder.h"

namespace playtest {

/// Thrown once the game has ended on SIGINT or SIGTERM, as it would have without the playtester.
struct GameEnded {
    int exitCode;
};

/// The game on a virtual clock, with everything that is measured about it. It outlasts restarts of the game.
class Session : public Object {
public:
    explicit Session(const Options& options);
    ~Session() override;

    /// Throws GameEnded after the frame in which the game ends on a signal.
    void Step();
    void Wait(double seconds);
    /// Steps, calling `act` before each frame. Throws when nothing is achieved for two minutes of game time.
    void RunUntil(const std::function<bool()>& isDone, const std::function<void()>& act = {});
    void PlayUntil(const std::function<bool()>& isDone);
    void WinLevels(int count);

    /// Ends the game, without saving if it is killed.
    void End(bool isKilled);
    /// `prepare` runs before the first scene loads.
    void Launch(const std::function<void()>& prepare = {});
    bool IsRunning() const { return _application != nullptr; }

    void SaveShot(const std::string& name);
    void ForgetFrames();

    Bot& GetBot() { return *_bot; }
    double GameSeconds() const { return _report.gameSeconds; }
    int Wins() const { return static_cast<int>(std::ranges::count(_report.levels, "Win", &LevelResult::result)); }
    const Report& Finish();

private:
    void Measure(double cpuMs, double physicsMs, int64_t allocations, bool isQuiet);
    void DrawFrame(double frameStartedAt, DrawnFrame& frame);
    void NoteDrawStates();
    void SampleDrawing();
    void NoteDrawing();

    const Options& _options;
    std::string _temporaryFolder;
    std::string _shaderCache;
    std::set<engine::DrawState> _drawStates;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Bot> _bot;
    Report _report;
    LevelRecorder _recorder{_report};
    std::unique_ptr<SoundRecorder> _sound;
    ActivityWatcher _activity;
    int _launchCount = 0;
    double _startedAt;
    double _launchedAt = 0;
    double _loadingMs = 0;
    double _nextDrawSample = 0;
};

} // namespace playtest
