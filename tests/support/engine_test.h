#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/system/application.h"

using namespace engine;

/// Runs a fresh application over the real content, and fails on any logged error or exception that the test did not
/// take.
class EngineTest : public ::testing::Test, public Object {
protected:
    static constexpr float FRAME = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the application and begins another.
    void Restart(const Application::Options& options = {});

    void RunFrames(int count = 1, float delta = FRAME);
    void RunSeconds(float seconds, float delta = FRAME);
    /// False when the condition did not come true in that much time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// A template that exists only for this test.
    GameObject& DefineTemplate(const std::string& name, const std::string& json);
    /// A plain, live copy of an unnamed template.
    GameObject& Spawn(const std::string& json);

    /// The errors and exceptions logged so far, which thereby count as expected.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    std::unique_ptr<Application> application;

private:
    std::vector<std::string> _errors;
    int _spawnCount = 0;
};
