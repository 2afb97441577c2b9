#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class DamagedInstall;
class PreferencesStore;

/// One run of the game: the frame loop, and the owner of everything global. There is one at a time.
class Application {
public:
    struct Options {
        /// Looked through in turn, before what the build generates. The content beside the program when empty.
        std::vector<std::string> contentFolders;
        /// Empty keeps the preferences in memory.
        std::string dataFolder;
        uint64_t seed = 0;
    };

    /// Throws DataFolderInUse when another game holds the data folder, and DataFolderUnusable when the save in it
    /// cannot be read or the folder locked, once the system's box has told the player.
    explicit Application(const Options& options);
    ~Application();

    static Application& Current();
    /// Whether the caller runs on the thread that made the latest application; true before there was one.
    static bool IsMainThread();
    static std::string DefaultContentFolder();
    /// Where the build writes the content that it makes.
    static std::string GeneratedFolder();

    /// Loads the project's first scene. A fault in it is a damaged install, as any later one is.
    void Launch();
    /// Everything in a frame but reading input before it. `draw` runs at its place in the frame, if given.
    void Frame(float realDelta, const std::function<void()>& draw = {});

    void SetFocus(bool hasFocus);
    /// The system suspends or resumes the program. Focus is lost first.
    void SetPaused(bool isPaused);
    /// Asks the program to end after this frame.
    void Quit(int exitCode = 0) { _exitCode = exitCode; }
    /// Asks the system to put the program behind the others, as its home key does.
    void RequestBackground() { _isBackgroundRequested = true; }
    /// True once for each request.
    bool TakeBackgroundRequest() { return std::exchange(_isBackgroundRequested, false); }
    /// Ends as a killed process would: nothing more is saved.
    void Abandon();

    bool IsPaused() const { return _isPaused; }
    bool IsQuitRequested() const { return _exitCode.has_value(); }
    /// A failure once the install is found damaged, however the program is then asked to end.
    int ExitCode() const;
    const std::string& DataFolder() const { return _dataFolder; }

    /// Frames a second; 0 leaves it to the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int frameRate) { _targetFrameRate = frameRate; }

private:
    void PhysicsSteps();

    std::string _dataFolder;
    std::unique_ptr<PreferencesStore> _preferences;
    std::unique_ptr<DamagedInstall> _damagedInstall;
    int _targetFrameRate = 0;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _isBackgroundRequested = false;
    std::optional<int> _exitCode;
};

} // namespace engine
