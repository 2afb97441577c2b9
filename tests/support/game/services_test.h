#pragma once

#include <filesystem>

#include "engine/inject/context.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "support/engine_test.h"

/// Runs the real project context, without a scene, over a data folder of its own, and hears what the stand-ins receive.
class ServicesTest : public EngineTest {
protected:
    ServicesTest();
    ~ServicesTest() override;

    static platform::StandInSettings& Settings() { return platform::StandInSettings::Get(); }

    /// Ends the game, and makes ready for its next launch with the shipped settings.
    void Quit();
    /// The same, without saving.
    void Kill();
    /// Makes the project context, and gives these answers to whatever asks for consent.
    void Launch(const char* formAnswer = "Accept");
    void Wait(float seconds);
    /// Waits for the button to appear.
    void Tap(std::string_view name);

    /// The parameters of the calls so far with that name, or of that kind.
    std::vector<std::string> Calls(std::string_view service, std::string_view callOrName) const;

    template <class T>
    T& Resolve(std::string_view id = {}) {
        return ProjectContext::Instance().GetContainer().Resolve<T>(id);
    }

    std::filesystem::path dataFolder;

private:
    std::vector<Json> _journal;
};
