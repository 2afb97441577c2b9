/*
 * Tests skins, their saved state and the fillboxes that lead to the next gun, on small fixture
 * files without the whole game. The fixture stands in for the levels system, so a test sets the
 * level field and the code under test reads it back through the interface. Launch builds the skin
 * system and then the state on top of it; a second Launch in a test plays a new start, with the
 * preferences still in place.
 */
#include "engine/assets/content.h"
#include "engine/system/preferences.h"
#include "game/levels/levels_system.h"
#include "game/levels/levels_system_saver_loader.h"
#include "meta/fillbox/fillbox.h"
#include "meta/fillbox/fillbox_config.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_level_config.h"
#include "support/engine_test.h"
#include "support/walker.h"

namespace meta {
namespace {

using Ids = std::vector<std::string>;

/// Four guns, of which A is owned and levels 3, 6 and 10 unlock the others.
class SkinsTest : public EngineTest, public game::ILevelsSystem, public game::ILevelsSystemSaverLoader {
protected:
    // The test content is put in place before a test loads the catalog, the table or the chapters.
    SkinsTest() { Restart(fixtures::WithTestContent()); }

    static const SkinsLevelConfig& Table() { return Assets::Load<SkinsLevelConfig>("configs/fixtures/unlock_levels"); }
    static const FillboxConfig& Chapters() { return Assets::Load<FillboxConfig>("configs/fixtures/chapters"); }

    void Launch() {
        system =
            std::make_unique<SkinSystem>(SkinSystem::CatalogList{Assets::Load<Catalog>("configs/fixtures/catalog")});
        state = std::make_unique<SkinState>(*this, Table(), *system);
    }

    ISkin& SkinOf(std::string_view id) { return *system->GetSkinById(id); }
    // No skin gives an empty id, so a missing reward shows up as a failed comparison and not as a
    // crash.
    static std::string IdOf(Ref<ISkin> skin) { return skin ? skin->Id() : ""; }

    Ids Find(const Filter& filter) {
        Ids ids;
        for (const Ref<ISkin>& skin : system->GetSkins(SkinSystem::Filters{filter})) ids.push_back(skin->Id());
        return ids;
    }

    int LevelNumber() const override { return level; }
    int LoopNumber() const override { return 1; }
    int LevelsCount() const override { return 0; }
    const game::LevelConfig& GetCurrentLevelConfig() const override { return GetLevelConfig(0, false); }
    const game::LevelConfig& GetNextLevel() const override { return GetLevelConfig(0, false); }
    // The fixture has no levels to give: code that asks for one fails its test with this
    // exception.
    const game::LevelConfig& GetLevelConfig(int, bool) const override { throw std::logic_error("no levels"); }
    // Does nothing: tests write the level field directly.
    void IncrementLevelNumber() override {}
    void DecrementLevelNumber() override {}
    void LoadCurrent() override {}
    int GetLevelNumber(int) const override { return level; }
    void SaveLevelNumber(int) override {}

    int level = 0;
    // Declared before the state, which is built on it, so that at the end of a test the state is
    // destroyed first.
    std::unique_ptr<SkinSystem> system;
    std::unique_ptr<SkinState> state;
};

TEST_F(SkinsTest, StateIsKeptUnderTheKeysThatPlayersHave) {
    // A saved id that no skin has: the launch falls back to A and writes that over it.
    Preferences::SetString("Guns_current_skin", "GONE");
    Preferences::SetInt("Guns_a_skin__C", 1);
    Launch();
    EXPECT_EQ(Preferences::GetString("Guns_current_skin"), "A");
    EXPECT_TRUE(state->IsAvailable("C"));

    state->SetAvailable(SkinOf("B"), true);
    state->SetSeen(SkinOf("B"), true);
    state->SetCurrent("B");
    system->Catalogs().front()->AddTag(SkinOf("B"), "gift");
    // The keys are spelled out because saves already hold them; another spelling would lose what
    // players own. The one for seen skins carries no catalog name.
    EXPECT_EQ(Preferences::GetInt("Guns_a_skin__B"), 1);
    EXPECT_EQ(Preferences::GetInt("skin_seen_B"), 1);

    // Removing the tag from the skin leaves the saved one alone, so the next launch brings it
    // back.
    SkinOf("B").RemoveTag({"gift"});
    Launch();
    EXPECT_EQ(IdOf(system->Catalogs().front()->Current()), "B");
    EXPECT_EQ(SkinOf("B").CustomTags(), Ids{"gift"});
    // An unknown id is refused here, unlike the saved one above, which is replaced.
    EXPECT_THROW(state->SetCurrent("GONE"), std::invalid_argument);
}

TEST_F(SkinsTest, ChoosingASkinTellsOfBothAndOnlyOnce) {
    Launch();
    Ids heard;
    system->ActiveSkinChanged.Add(this, [&](Catalog&, ISkin& skin) { heard.push_back("active " + skin.Id()); });
    system->SkinUpdated.Add(this, [&](Catalog&, ISkin& skin) { heard.push_back("updated " + skin.Id()); });
    state->Changed.Add(this, [&](ISkin& skin) { heard.push_back("changed " + skin.Id()); });
    state->SetCurrent(SkinOf("B"));
    state->SetCurrent(SkinOf("B"));
    state->SetAvailable(SkinOf("A"), true);
    // One choice gives four notices: the new active skin, an update for the old and the new one,
    // then the change of state. Choosing B again and granting A, which is already owned, add
    // nothing.
    EXPECT_EQ(heard, (Ids{"active B", "updated A", "updated B", "changed B"}));
}

TEST_F(SkinsTest, FiltersCombineTheirConditions) {
    Launch();
    const Ids tags{"fast", "loud"};
    // B has one of the two tags, C has both, A and D have neither. By default including asks for
    // all the tags, while excluding drops a skin with any of them; with And, excluding drops just
    // C.
    EXPECT_EQ(Find({.Availability = EAvailability::NotAvailable}), (Ids{"B", "C", "D"}));
    EXPECT_EQ(Find({.IncludeTags = tags}), Ids{"C"});
    EXPECT_EQ(Find({.IncludeTagsOperator = EOperator::Or, .IncludeTags = tags}), (Ids{"B", "C"}));
    EXPECT_EQ(Find({.ExcludeTags = tags}), (Ids{"A", "D"}));
    EXPECT_EQ(Find({.ExcludeTagsOperator = EOperator::And, .ExcludeTags = tags}), (Ids{"A", "B", "D"}));
    EXPECT_EQ(Find({.ContainsInCatalogs = {"Hats"}}), Ids{});
}

TEST_F(SkinsTest, ACombinedCatalogListsTheKindsThatItsFlagsName) {
    DefineTemplate("test/hat", R"({"name": "Hat", "ObjectSkin": {}})");
    const std::pair<const char*, Ids> cases[] = {{"Everything", {"None", "Hat", "A"}}, {"Object", {"Hat"}}};
    for (const auto& [flags, ids] : cases) {
        // A name for each case, so that the two do not share one loaded catalog.
        const std::string name = fmt::format("configs/test/{}", flags);
        // Doubled braces come out of the format as single ones, so the skins list holds one empty
        // object, listed as None.
        Content::Define(name + ".json", fmt::format(R"({{"$type": "CombineSkinCatalog", "_usingSkinTypes": "{}",
            "_skins": [{{}}], "_objectSkins": ["test/hat"], "_assetSkins": ["configs/fixtures/skins/a"]}})",
                                                    flags));
        EXPECT_EQ(Assets::Load<Catalog>(name).GetSkinsIds(), ids);
    }
}

TEST_F(SkinsTest, TheTableFillsTheBoxAndUnlocksAfterTheWin) {
    Launch();
    const LevelSkinFillbox fillbox(Chapters(), Table(), *state, *this);
    const struct {
        int level;
        float progress;
        const char* reward;
        bool isFirstUnlocked;
    } cases[] = {
        {0, 0, "B", false}, {1, 0.5f, "B", false}, {2, 1, "B", false}, {3, 1 / 3.0f, "C", true}, {6, 0.25f, "D", true}};
    for (const auto& each : cases) {
        level = each.level;
        EXPECT_FLOAT_EQ(fillbox.GetCurrentProgress(), each.progress) << level;
        EXPECT_EQ(IdOf(fillbox.TryGetNextReward(level)), each.reward) << level;
        EXPECT_EQ(state->IsUnlocked(SkinOf("B")), each.isFirstUnlocked) << level;
    }
    // Past the last row of the table there is nothing left to win.
    EXPECT_FALSE(fillbox.TryGetNextReward(10));
    state->SetAvailable(SkinOf("B"), true);
    // Once B is owned, level 2 has no reward and the box leads on to C.
    EXPECT_FALSE(fillbox.HasReward(2));
    EXPECT_EQ(IdOf(fillbox.TryGetNextReward(0)), "C");
}

TEST_F(SkinsTest, AnEmptyTableGivesANumberAllTheSame) {
    Launch();
    const SkinsLevelConfig empty;
    const LevelSkinFillbox fillbox(Chapters(), empty, *state, *this);
    // With no rows there is no span to divide by. The exact comparison would also fail on a NaN.
    EXPECT_EQ(fillbox.GetProgress(0), 1);
    EXPECT_EQ(fillbox.GetProgress(1), 0);
}

TEST_F(SkinsTest, ChaptersFillTheBoxAndTheLastRepeats) {
    Launch();
    const Fillbox fillbox(Chapters(), *this, *system);
    // The chapters hold 3, 2 and 4 levels: 0 to 2, 3 to 4 and 5 to 8. Level 9 begins the last one
    // again, at 1/4. There is a reward just where the box is full.
    const std::pair<int, float> cases[] = {{0, 1 / 3.0f}, {2, 1}, {3, 0.5f}, {5, 0.25f}, {8, 1}, {9, 0.25f}};
    for (const auto& [number, progress] : cases) {
        level = number;
        EXPECT_FLOAT_EQ(fillbox.GetCurrentProgress(), progress) << level;
        EXPECT_EQ(fillbox.HasReward(level), progress == 1) << level;
    }
    // No gun was granted on the way, so B is still the one on offer.
    EXPECT_EQ(IdOf(fillbox.TryGetNextReward(9)), "B");
}

} // namespace
} // namespace meta
