/*
 * Gives each test a temporary data folder and an application over it, and keeps the journal lines
 * that Calls searches. Quit and Kill both end with a new application on the same folder and an
 * empty journal. Wait lets disk and worker threads finish within every frame, and Launch and Tap
 * are built on it.
 */
#include "support/game/services_test.h"

#include <cstdlib>

#include "engine/system/preferences_store.h"
#include "engine/system/worker_thread.h"
#include "engine/ui/inspector.h"
#include "platform/stand_ins/service_journal.h"
#include "services/consent/consent_provider.h"

ServicesTest::ServicesTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "holdout-services-XXXXXX";
    dataFolder = mkdtemp(pattern.data());
    // The base constructor has already begun an application with default options; this replaces it
    // with one on the new folder.
    Quit();
}

ServicesTest::~ServicesTest() {
    application.reset();
    std::filesystem::remove_all(dataFolder);
}

void ServicesTest::Quit() {
    Restart({.dataFolder = dataFolder});
    // Cleared after the restart, so that calls recorded while the old application was ending do
    // not count for the next launch.
    _journal.clear();
    platform::ServiceJournal::Recorded().Add(this, [this](const Json& line) { _journal.push_back(line); });
}

void ServicesTest::Kill() {
    application->Abandon();
    Quit();
}

void ServicesTest::Launch(const char* formAnswer) {
    const auto& consent = Resolve<services::IConsentProvider>();
    for (int step = 0; step < 100 && !consent.HasUserConsentDecision(); ++step) {
        Wait(0.1f);
        const bool isForm = Inspector::FindVisible("Close");
        // `formAnswer` goes only to a popup that also shows Close; one with Accept alone is
        // accepted whatever the test asked for.
        if (Inspector::FindVisible("Accept")) Tap(isForm ? formAnswer : "Accept");
    }
    ASSERT_TRUE(consent.HasUserConsentDecision());
    Wait(1);
}

void ServicesTest::Wait(float seconds) {
    for (int frame = Math::RoundToInt(seconds / FRAME); frame > 0; --frame) {
        RunFrames();
        // The disk and the services' threads answer within the frame, so that a test does not depend on their speed.
        PreferencesStore::Current().WaitForDisk();
        WorkerThread::WaitForAll();
    }
}

void ServicesTest::Tap(std::string_view name) {
    for (int step = 0; step < 100 && !Inspector::FindVisible(name); ++step) Wait(0.1f);
    Wait(0.4f);
    Inspector::Tap(name);
    WorkerThread::WaitForAll();
    Wait(3 * FRAME);
}

std::vector<std::string> ServicesTest::Calls(std::string_view service, std::string_view callOrName) const {
    std::vector<std::string> calls;
    for (const Json& line : _journal) {
        // Either key may match, so a test can ask for one named call or for all of a kind.
        const bool isMatch = line.Find("call")->AsString() == callOrName || line.Find("name")->AsString() == callOrName;
        if (isMatch && line.Find("service")->AsString() == service) calls.push_back(line.Find("parameters")->Dump());
    }
    return calls;
}
