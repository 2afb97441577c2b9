/*
 * Builds a campaign as JSON text and defines it as content for the whole game to load. The text
 * nests from the inside out: objects from ZombieAt or SpawnerAt go into a checkpoint or segment,
 * Level makes templates of the segments and returns a level's keys, and DefineCampaign wraps those
 * keys into configs. Play shows the order: define, launch to the menu, then start the run.
 */
#include "support/game/level_test.h"

#include "enemies/zombie/zombie.h"
#include "engine/core/format.h"
#include "game/levels/level_config.h"
#include "player/damage/damage.h"
#include "ui/hud/ui_gameplay_view.h"

using namespace game;

// Both texts are joined to their neighbours by commas, so neither can be empty in strict JSON; the
// default of `keys` fills its place with a real key. The floor is 24 long around z = 10 and so
// spans -2 to 22, a little beyond both ends of the segment.
std::string LevelTest::Segment(const std::string& checkpoints, const std::string& keys) {
    return R"({"extends": "levels/parts/segment", "LevelSegment": {"_transition": "Exit"}, )" + keys + R"(,
        "patch": {"Graph": {"position": [0, 0, 10], "LevelSegmentGraph": {"_dimensions": [12, 24]}}},
        "children": [
            {"template": "kits/surfaces/floor", "position": [0, -0.25, 10], "BoxCollider": {"_size": [12, 0.5, 24]}},
            {"template": ["kits/old_town/gate", "levels/parts/exit"], "position": [0, 0, 20], "rotation": [0, 90, 0],
             "patch": {"ExitApproach": {"children": [{"position": [4, 0, -1]}]}}}, )" +
           checkpoints + "]}";
}

std::string LevelTest::CheckpointAt(float z, const std::string& children, float activationDelay) {
    return fmt::format(R"({{"template": "levels/parts/checkpoint", "position": [0, 0, {}], "children": [{}],
                           "Checkpoint": {{"_activationDelay": {}}}}})",
                       z, children, activationDelay);
}

std::string LevelTest::ZombieAt(float x, float z) {
    return fmt::format(R"({{"template": "levels/zombies/boy", "position": [{}, 0, {}]}})", x, z);
}

// In the format, {{ and }} stand for single braces, so {{{}}} puts braces around `fields`: "a": 1
// becomes {"a": 1}.
std::string LevelTest::SpawnerAt(float z, const std::string& fields) {
    return fmt::format(R"({{"template": "levels/parts/spawner", "position": [0, 0, {}], "ZombieTimeSpawner": {{{}}}}})",
                       z, fields);
}

// The result has no outer braces, because DefineCampaign adds them. `checkpoints` is written as
// given and not counted from the segments, so the caller has to keep the two in step.
std::string LevelTest::Level(const std::string& name, const std::vector<std::string>& segments, int checkpoints) {
    std::vector<std::string> entries;
    for (const std::string& segment : segments) {
        // The size is read before the new entry is added, so numbering starts at 0: two segments
        // of "only" become test/only_0 and test/only_1.
        const std::string templateName = fmt::format("test/{}_{}", name, entries.size());
        Content::Define(TemplateFile(templateName), segment);
        entries.push_back(fmt::format(R"({{"LevelObjectReference": "{}"}})", templateName));
    }
    return fmt::format(R"("_checkpointsCount": {}, "_segments": [{}])", checkpoints, Join(entries, ","));
}

void LevelTest::DefineCampaign(const std::vector<std::string>& levels) {
    // A level's own keys come on top of these.
    Content::Define("configs/test/level.json", R"({"$type": "LevelConfig", "abstract": true, "_levelType": "Raid",
                                                  "_isOnboarding": true,
                                                  "_environmentConfig": "configs/environments/old_town"})");
    std::vector<std::string> names;
    for (const std::string& keys : levels) {
        const std::string name = fmt::format("configs/test/level_{}", names.size());
        Content::Define(name + ".json", R"({"extends": "configs/test/level", )" + keys + "}");
        // Quoted because the names are joined into a JSON array below; Define above needs the bare
        // path with its extension.
        names.push_back('"' + name + '"');
    }
    Content::Define("configs/locations/campaign.json", R"({"$type": "LocationsConfigs", "_locations": [
        {"extends": "configs/locations/old_town", "_levels": [)" +
                                                           Join(names, ",") + "]}]}");
}

void LevelTest::Play(const std::string& checkpoints, int checkpointsCount) {
    DefineCampaign({Level("only", {Segment(checkpoints)}, checkpointsCount)});
    LaunchToMenu();
    StartRun();
}

// Needs the levels controller to exist already, since Levels() dereferences what the probe finds.
// Entries keep the order in which the events fire, so a test can compare the whole sequence.
void LevelTest::RecordEvents() {
    const auto record = [this](auto& event, const char* what) {
        event.Add(this,
                  [this, what](const auto& subject) { events.push_back(fmt::format("{} {}", what, subject.Name())); });
    };
    record(Levels().LevelSegmentUnloaded, "segment unloaded");
    record(Levels().LevelUnloaded, "unloaded");
    record(Levels().LevelLoaded, "loaded");
    record(Levels().LevelSegmentLoaded, "segment loaded");
    record(Levels().LevelStarted, "started");
    record(Levels().LevelCompleted, "completed");
    // This event carries a number instead of an object with a name, so it cannot go through
    // `record`.
    Levels().LevelSegmentCheckpointChanged.Add(
        this, [this](int count) { events.push_back(fmt::format("checkpoint {}", count)); });
}

void LevelTest::PressRestart() { Resolve<ui::UIGameplayView>().RestartClicked(); }

std::vector<Ref<enemies::Zombie>> LevelTest::Zombies() {
    auto zombies = InWorld<enemies::Zombie>();
    // A zombie that has died can still be in a loaded scene, so the dead are taken out here.
    std::erase_if(zombies, [](const enemies::Zombie* zombie) { return zombie->IsDead(); });
    return zombies;
}

void LevelTest::Kill(enemies::Zombie& zombie) { zombie.Die({}); }
