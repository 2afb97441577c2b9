/*
 * Exercises remote configuration values from the parsing of single texts to a full load cycle. A
 * manager holds one storage for each state, all managers read from the state that the shared state
 * provider has selected, and the configs provider moves that state from the defaults to the saved
 * values and on to the remote ones. ManualProvider lets a test decide when a remote load ends and
 * with what. The fixture writes the events of all these objects into one list, so their order
 * relative to each other can be checked.
 */
#include "engine/system/preferences.h"
#include "services/remote_configs/base_remote_configs_provider.h"
#include "services/remote_configs/prefs_remote_configs.h"
#include "services/remote_configs/remote_configs_extensions.h"
#include "support/engine_test.h"

using namespace services;
using namespace testing;

namespace {

RemoteConfigsStorage StorageOf(std::string_view json) { return FromJson<RemoteConfigsStorage>(json).value(); }

const RemoteConfigsStorage ADS = StorageOf(R"({
    "_boolElements": [{"_key": "on", "_value": false}],
    "_intElements": [{"_key": "count", "_value": 3}],
    "_floatElements": [{"_key": "cooldown", "_value": 1.5}],
    "_stringElements": [{"_key": "state", "_value": "saved"}]})");

/// A remote source whose loads end when the test says so.
class ManualProvider final : public BaseRemoteConfigsProvider {
public:
    ManualProvider(RemoteConfigsStateProvider& stateProvider, IRemoteConfigsLoader& loader, IRemoteConfigsSaver& saver,
                   RemoteConfigManagers configs)
        : BaseRemoteConfigsProvider(stateProvider, loader, saver, std::move(configs)) {}

    bool IsNecessaryToWait() const override { return true; }

    // Ends the pending load; nullopt stands for a failed one, which leaves values, state and cache
    // as they were. On success the values are set before the state changes, so that listeners to
    // the change already read the new ones. The provider becomes ready in either case.
    void EndLoad(const std::optional<RemoteTexts>& values) {
        if (values) {
            SetValues(EStoragesState::Remote, *values);
            SetCurrentState(EStoragesState::Remote, true);
            SaveCurrentValues();
        }
        SetReadyToUse(true);
        // Empties _pending before the call, so a callback that starts another load does not have
        // its new callback wiped out afterwards.
        std::exchange(_pending, {})(values.has_value());
    }

private:
    void LoadRemote(Callback<bool> callback) override { _pending = std::move(callback); }

    Callback<bool> _pending;
};

} // namespace

class RemoteConfigsTest : public EngineTest {
protected:
    RemoteConfigsTest() {
        // The members are already constructed when this body runs, so the listeners can be
        // attached to them here.
        Log::Listen(this, [this](ELogLevel level, std::string_view line) {
            if (level == ELogLevel::Warning || level == ELogLevel::Info) lines.emplace_back(line);
        });
        for (RemoteConfigStorageManager* manager : {&ads, &other}) {
            manager->Updated.Add(this, [this, manager](EStoragesState state) {
                events.push_back(fmt::format("{} Updated({})", manager->Id(), EnumName(state)));
            });
        }
        states.StateChanged.Add(
            this, [this](EStoragesState state) { events.push_back(fmt::format("StateChanged({})", EnumName(state))); });
        provider.ReadyStateChanged.Add(
            this, [this](bool isReady) { events.push_back(fmt::format("ReadyStateChanged({})", isReady)); });
    }

    // Reads from whichever state is current; 0 means that this state has no value for the key.
    int Count() const { return RemoteConfigsExtensions::GetInt(ads, "count", 0); }

    std::vector<std::string> lines;
    std::vector<std::string> events;
    // Members are initialized in the order of declaration, so states must come before the managers
    // that take it, and provider after everything it is given.
    RemoteConfigsStateProvider states{EStoragesState::Default};
    RemoteConfigStorageManager ads{"ads", ADS, states};
    RemoteConfigStorageManager other{"other", StorageOf(R"({"_intElements": [{"_key": "level", "_value": 4}]})"),
                                     states};
    PrefsRemoteConfigsLoader loader;
    PrefsRemoteConfigsSaver saver;
    ManualProvider provider{states, loader, saver, {{ads, other}}};
};

TEST_F(RemoteConfigsTest, TextsParseIntoTheDeclaredElementsOfTheirOwnType) {
    RemoteConfigsStorage storage = ADS;
    // One case for each rule: unreadable text leaves the declared 3, a bool ignores case and
    // blanks, a float accepts an exponent (-2.5e1 is -25), and a key that was not declared is not
    // added.
    storage.SetValues({{"count", "abc"}, {"on", " TRUE "}, {"cooldown", "-2.5e1"}, {"undeclared", "1"}});
    EXPECT_EQ(storage.GetInt("count", 0), 3);
    EXPECT_TRUE(storage.GetBool("on", false));
    EXPECT_EQ(storage.GetFloat("cooldown", 0), -25);
    EXPECT_EQ(storage.GetInt("undeclared", 9), 9);
    // A key is looked up among the elements of the requested type only, so an int read as a float
    // or a string gives the fallback.
    EXPECT_EQ(storage.GetFloat("count", 9), 9);
    EXPECT_EQ(storage.GetString("count", "none"), "none");
    // Only the unreadable value is reported; the undeclared key is ignored without a message.
    EXPECT_THAT(lines, ElementsAre("Parsing abc to int failed", "Failed to set count. Incorrect value abc"));

    storage.SetValues({{"on", "1"}});
    EXPECT_TRUE(storage.GetBool("on", false));
}

TEST_F(RemoteConfigsTest, AStateLaysItsValuesOverTheDefaultsAndNeverOverAnEarlierState) {
    ads.SetStateValues(EStoragesState::Saved, RemoteTexts{{"count", "7"}});
    ads.SetStateValues(EStoragesState::Remote, RemoteTexts{{"cooldown", "2"}});
    EXPECT_EQ(ads.TryGetConfigs(EStoragesState::Saved)->GetInt("count", 0), 7);
    // The Remote storage starts from the defaults, so it has 3 and not the 7 that was given to
    // Saved.
    EXPECT_EQ(ads.TryGetConfigs(EStoragesState::Remote)->GetInt("count", 0), 3);
    EXPECT_EQ(ads.CopyDefault().GetInt("count", 0), 3);

    // A state above the permitted maximum is refused, even though ads already holds values for it.
    EXPECT_FALSE(states.TrySetState(EStoragesState::Remote));
    states.SetMaxState(EStoragesState::Remote);
    EXPECT_TRUE(states.TrySetState(EStoragesState::Saved));
    // Setting the current state again succeeds and raises StateChanged once more, hence the two
    // equal events at the end.
    EXPECT_TRUE(states.TrySetState(EStoragesState::Saved));
    EXPECT_EQ(Count(), 7);
    // The fallback 0 is returned and not the default 4: a manager without a storage for the
    // current state does not drop back to Default.
    EXPECT_EQ(RemoteConfigsExtensions::GetInt(other, "level", 0), 0) << "other holds no Saved storage";
    EXPECT_THAT(events,
                ElementsAre("ads Updated(Saved)", "ads Updated(Remote)", "StateChanged(Saved)", "StateChanged(Saved)"));
}

TEST_F(RemoteConfigsTest, AnEnumIsReadByNameOrNumber) {
    // The stored text is "saved", so names are matched without regard to case.
    EXPECT_EQ(RemoteConfigsExtensions::GetEnum(ads, "state", EStoragesState::None), EStoragesState::Saved);
    // The key exists both as an empty text and as a number. The empty text is passed over, and 3
    // is read as Remote.
    RemoteConfigStorageManager numbered("numbered", StorageOf(R"({
        "_intElements": [{"_key": "state", "_value": 3}], "_stringElements": [{"_key": "state", "_value": ""}]})"),
                                        states);
    EXPECT_EQ(RemoteConfigsExtensions::GetEnum(numbered, "state", EStoragesState::None), EStoragesState::Remote);
    EXPECT_EQ(RemoteConfigsExtensions::GetEnum(other, "state", EStoragesState::Default), EStoragesState::Default);
}

TEST_F(RemoteConfigsTest, ALoadCycleMovesFromTheCacheToRemoteValuesAndReloadStartsAgain) {
    provider.Initialize();
    // Initialize reaches Saved even with nothing cached, but the provider is not ready until the
    // remote load has ended.
    EXPECT_EQ(states.CurrentState(), EStoragesState::Saved);
    EXPECT_FALSE(provider.IsReadyToUse());
    provider.LogState(EStoragesState::Remote);
    EXPECT_EQ(lines.back(), "BaseRemoteConfigsProvider->LogState->[Remote]=[]");

    // The text for level cannot be read as an int, which does not keep count from being applied.
    provider.EndLoad(RemoteTexts{{"count", "8"}, {"level", "x"}});
    EXPECT_EQ(Count(), 8);
    EXPECT_EQ(states.CurrentState(), EStoragesState::Remote);
    // The cache is written under the manager's id with the prefix rc_.
    EXPECT_TRUE(Preferences::HasKey("rc_ads"));

    events.clear();
    provider.Reload({});
    // The order matters: listeners learn first that the provider is not ready, the state falls
    // back to Default before the cache is read, and Saved is selected only when both managers have
    // their values.
    EXPECT_THAT(events, ElementsAre("ReadyStateChanged(false)", "StateChanged(Default)", "ads Updated(Saved)",
                                    "other Updated(Saved)", "StateChanged(Saved)"));
    EXPECT_EQ(Count(), 8) << "the cached remote value";
    // Reload also lowers the permitted maximum, so the remote values of the previous cycle cannot
    // be selected.
    EXPECT_FALSE(states.TrySetState(EStoragesState::Remote));

    provider.ClearSaved();
    // ClearSaved removes the stored cache but not the values already loaded from it, so 8 remains
    // until the next reload.
    EXPECT_EQ(Count(), 8);
    // A failed load still makes the provider ready, and the game goes on with the saved values.
    provider.EndLoad(std::nullopt);
    EXPECT_TRUE(provider.IsReadyToUse());
    EXPECT_EQ(states.CurrentState(), EStoragesState::Saved);

    provider.Reload({});
    EXPECT_EQ(Count(), 3) << "the cache is gone";
}
