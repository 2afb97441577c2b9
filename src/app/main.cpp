/*
 * Starts the program and picks what it does. Run sets up the application and the log, then either
 * checks the content or plays the game, and the result becomes the exit code. Standard exceptions
 * from the arguments onwards end in main, which prints their text and returns a failure.
 */
#include <cstdlib>
#include <random>

#include "app/arguments.h"
#include "app/frame_pacer.h"
#include "engine/audio/audio_mixer.h"
#include "engine/engine.h"
#include "engine/input/event_pump.h"
#include "engine/input/screen.h"
#include "engine/render/graphics.h"
#include "engine/system/application.h"
#include "engine/system/notice.h"
#include "engine/system/project_settings.h"

using namespace engine;

namespace {

/// How often events are looked at while the game is in the background.
constexpr int PAUSED_RATE = 10;

Application::Options OptionsFor(const app::Arguments& arguments) {
    Application::Options options;
    if (!arguments.contentFolder.empty()) options.contentFolders = {arguments.contentFolder};
    // A check asks for no data folder, so it also works where DataFolder would throw for want of a
    // home folder.
    if (!arguments.checksContent) options.dataFolder = arguments.DataFolder();
    options.seed = std::random_device()();
    return options;
}

int CheckContent() {
    const std::vector<std::string> faults = Content::Check();
    // Prints all the faults before failing, so that one run shows the whole list.
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    if (!faults.empty()) return EXIT_FAILURE;
    fmt::print("The content is in order.\n");
    return EXIT_SUCCESS;
}

int Play(Application& application) {
    Graphics::OpenWindow(ProjectSettings::Get().productName, "textures/screens/window_icon.png");
    if (!Global<AudioMixer>().Open(EAudioOutput::Speakers)) TellPlayer("there is no sound device; the game is silent");

    EventPump events;

    application.Launch();
    // Made after Launch because it measures from its own construction; the time Launch takes stays
    // out of the first frame.
    app::FramePacer pacer;
    for (float seconds = 0; !application.IsQuitRequested();) {
        seconds += pacer.NextFrame(application.IsPaused() ? PAUSED_RATE : application.TargetFrameRate());
        events.Poll();
        // Events are polled first, so a resume counts in the same turn. While paused the seconds
        // add up, and the next frame gets them all: if three waits of 0.1 end in a resume, that
        // frame gets 0.3.
        if (!application.IsPaused()) application.Frame(std::exchange(seconds, 0), Graphics::Present);
    }
    return application.ExitCode();
}

int Run(const app::Arguments& arguments) {
    if (arguments.showsHelp) {
        fmt::print("{}", app::Arguments::USAGE);
        return EXIT_SUCCESS;
    }
    Application application(OptionsFor(arguments));
    // A content check without --verbose leaves the filter as it is.
    if (arguments.isVerbose) {
        Log::ForceFilter(ELogLevel::Info);
    } else if (!arguments.checksContent) {
        Log::SetFilter(ELogLevel::Exception);
    }
    // A folder that is not the game's content fails here, before a window opens.
    ProjectSettings::Get();
    // Set before Play opens the window.
    if (arguments.size) Screen::Resize(arguments.size->x, arguments.size->y);
    return arguments.checksContent ? CheckContent() : Play(application);
}

} // namespace

int main(int count, char** words) {
    try {
        // The first word is the program's own name and is left out.
        return Run(app::Arguments::Parse({words + 1, words + count}));
    } catch (const std::exception& exception) {
        fmt::print(stderr, "holdout: {}\n", exception.what());
        return EXIT_FAILURE;
    }
}
