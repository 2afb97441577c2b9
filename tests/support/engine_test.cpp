/*
 * Owns the application under test, steps it by frames and gathers what is logged at Error or
 * above. Each restart registers the listener again, while the gathered errors carry over until
 * taken or reported by the destructor.
 */
#include "support/engine_test.h"

EngineTest::EngineTest() { Restart(); }

EngineTest::~EngineTest() {
    application.reset();
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected in the log: " << error;
}

void EngineTest::Restart(const Application::Options& options) {
    // Ends the old application before the new one is built; assigning alone would let both live at
    // once for a moment.
    application.reset();
    application = std::make_unique<Application>(options);
    Log::ForceFilter(ELogLevel::Exception);
    Log::Listen(this, [this](ELogLevel level, std::string_view message) {
        if (level >= ELogLevel::Error) _errors.emplace_back(message);
    });
}

void EngineTest::RunFrames(int count, float delta) {
    for (int frame = 0; frame < count; ++frame) application->Frame(delta);
}

void EngineTest::RunSeconds(float seconds, float delta) { RunFrames(Math::RoundToInt(seconds / delta), delta); }

// Asks before each frame, so a condition that already holds runs none.
bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0; waited < seconds && !condition(); waited += FRAME) RunFrames();
    return condition();
}

GameObject& EngineTest::DefineTemplate(const std::string& name, const std::string& json) {
    Content::Define(TemplateFile(name), json);
    return Assets::Load<GameObject>(name);
}

GameObject& EngineTest::Spawn(const std::string& json) {
    return Instantiate(DefineTemplate(fmt::format("test/{}", ++_spawnCount), json));
}
