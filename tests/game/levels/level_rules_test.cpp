/*
 * Plants faults in level, pop-up and flow content and looks for their messages in what
 * Content::Check returns. The content is defined first and then checked as a whole, without a
 * level being played. The expected texts are fragments, so they pin down the place and cause of a
 * fault and leave the rest of the report open.
 */
#include "engine/core/format.h"
#include "support/game/level_test.h"

namespace {

using LevelRulesTest = LevelTest;

TEST_F(LevelRulesTest, WhatWouldHangALevelIsReported) {
    const std::string wall =
        R"({"template": "kits/surfaces/concrete", "position": [0, 0, 8], "BoxCollider": {"_size": 2}})";
    // Each pair holds the checkpoints of one segment and a part of the message they must cause.
    // The wall is centred on z 8, where the zombie of that case stands. The last pair puts two
    // checkpoints into a level that declares 1, hence the demand for 2.
    const std::pair<std::string, std::string> cases[] = {
        {CheckpointAt(0, ZombieAt(9, 8)), "is outside the graph"},
        {CheckpointAt(0, ZombieAt(0, 8) + "," + wall), "is inside a wall"},
        {CheckpointAt(0, R"({"layer": "Surfaces", "position": [0, 9, 0], "BoxCollider": {}})"),
         "shots would pass through it"},
        {CheckpointAt(0, R"({"template": "levels/zombies/boy", "position": [0, 2, 8]})"), "has no floor under it"},
        {CheckpointAt(0, R"({"template": "levels/parts/zombie_place"})"),
         "needs an EditorZombieRenderer with a _config"},
        {CheckpointAt(0, SpawnerAt(8, R"("_spawnZombieCount": 0)")), "the wave never ends"},
        {R"({"template": "levels/parts/checkpoint", "active": false})", "needs an active checkpoint"},
        {R"({"template": "levels/parts/checkpoint",
             "patch": {"Slots": {"patch": {"attacking_slot": null}, "extends": "test/fewer_slots"}}})",
         "nobody attacks"},
        {CheckpointAt(0) + "," + CheckpointAt(5), "_checkpointsCount must be 2"},
    };
    // The "nobody attacks" case names this template in its text, so it has to be defined before
    // Content::Check runs.
    Content::Define(TemplateFile("test/fewer_slots"),
                    R"({"abstract": true, "patch": {"attacking_slot": null, "attacking_slot?": null}})");
    std::vector<std::string> levels;
    for (const auto& [checkpoints, fault] : cases)
        levels.push_back(Level(fmt::format("bad{}", levels.size()), {Segment(checkpoints)}, 1));
    // The same zombie as in the wall case, without the wall. Segments are named after their level
    // and index, so good_0 in the report would mean that a rule also strikes a level without these
    // faults.
    levels.push_back(Level("good", {Segment(CheckpointAt(0, ZombieAt(0, 8)))}, 1));
    DefineCampaign(levels);

    const std::string faults = Join(Content::Check(), "\n");

    for (const auto& [checkpoints, fault] : cases) EXPECT_THAT(faults, testing::HasSubstr(fault));
    EXPECT_THAT(faults, testing::Not(testing::HasSubstr("good_0")));
}

TEST_F(LevelRulesTest, AMisspeltKindIsNamedWithItsCheckpointAndEntry) {
    const std::string misspelt = R"({"template": "levels/zombies/medic_chager"})";
    // No campaign lists this template, and it is checked all the same. Places count from 0: the
    // second entry of the second checkpoint is checkpoint[1], children[1].
    Content::Define(TemplateFile("test/ward"),
                    Segment(CheckpointAt(0, ZombieAt(0, 8)) + "," + CheckpointAt(5, ZombieAt(0, 13) + "," + misspelt)));

    EXPECT_THAT(Content::Check(), testing::Contains(testing::HasSubstr(
                                      "templates/test/ward.json: ward/checkpoint[1]: children[1]: there is no file "
                                      "\"templates/levels/zombies/medic_chager.json\"")));
}

TEST_F(LevelRulesTest, AnUnknownPopUpIsReported) {
    Content::Define("configs/flow/pop_ups.json", R"({"$type": "GamePopUpsConfig", "_offers": [{"_type": "hat"}]})");

    EXPECT_THAT(Content::Check(),
                testing::Contains(testing::HasSubstr(
                    "configs/flow/pop_ups.json: _offers[0]._type: there is no offer of the type \"hat\"")));
}

TEST_F(LevelRulesTest, AMisnamedPauseViewIsReported) {
    std::string graph(Content::Read("configs/ui/flow_graph.json"));
    // The insertion goes in front of the first mention and makes it UnCommon/GDPR. If the graph no
    // longer held that name, find would give npos and insert would throw std::out_of_range.
    Content::Define("configs/ui/flow_graph.json", graph.insert(graph.find("Common/GDPR"), "Un"));

    EXPECT_THAT(Content::Check(), testing::Contains(testing::HasSubstr(
                                      "configs/ui/flow_graph.json: _nodes[11].views[0]: no template has a UIView of "
                                      "the _id \"UnCommon/GDPR\"")));
}

} // namespace
