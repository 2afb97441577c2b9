/*
 * Checks the building blocks of the framework: attempts and activities that ask approvers, the
 * easer, the item database and item containers. Most cases need only the engine, while the last
 * one uses the range's player for a filled pouch. Databases are defined as content inside the test
 * that needs them, so the case without one sees none.
 */
#include "engine/assets/content.h"
#include "framework/camera/easer.h"
#include "framework/events/activity.h"
#include "framework/events/attempt.h"
#include "framework/items/item_database.h"
#include "range_test.h"

namespace framework {

using HoldersTest = EngineTest;

TEST_F(HoldersTest, OnlyAnAttemptWithoutArgumentsSucceedsUnanswered) {
    EXPECT_TRUE(Attempt<>().Try());
    EXPECT_FALSE(Attempt<int>().Try(1));
}

TEST_F(HoldersTest, AnAttemptsListenersSeeTheTimeOfThePreviousExecution) {
    Attempt<> use;
    std::vector<float> seen;
    use.AddListener(this, [&] { seen.push_back(use.LastExecutionTime()); });
    RunSeconds(1);
    ASSERT_TRUE(use.Try());
    const float first = use.LastExecutionTime();
    RunSeconds(1);
    ASSERT_TRUE(use.Try());
    EXPECT_GT(first, 0);
    // Listeners run before the new time is recorded: the first call sees 0 and the second sees the
    // time of the first.
    EXPECT_EQ(seen, (std::vector<float>{0, first}));
}

TEST_F(HoldersTest, AnActivityNeedsEveryApproverAndForgetsThoseThatAreGone) {
    Activity<int> climb;
    // With no approver at all, an activity does not start.
    EXPECT_FALSE(climb.TryStart(3));
    // Held by pointer so that it can be destroyed midway; its veto must then vanish, leaving only
    // the height check, which 3 passes.
    auto objector = std::make_unique<Object>();
    climb.AddStartTryer({this, [](int height) { return height < 5; }});
    climb.AddStartTryer({objector.get(), [](int) { return false; }});
    EXPECT_FALSE(climb.TryStart(3));
    objector.reset();
    EXPECT_TRUE(climb.TryStart(3));
    EXPECT_EQ(climb.Parameter(), 3);
    // Stopping needs an approver too, and none was added.
    EXPECT_FALSE(climb.TryStop());
}

TEST_F(HoldersTest, AnEaserWithoutDurationEndsInAFrameOfNoLength) {
    // Neither duration nor frame has any length, so progress must come out as 1 and not as 0 / 0.
    EXPECT_EQ(Easer(Easings::Function::CubicEaseOut, 0).Update(0), 1);
}

TEST_F(HoldersTest, TheGameHasNoItemDatabase) {
    EXPECT_FALSE(ItemDatabase::GetItemByName("Ammo"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("No item database asset found in the Resources folder!"));
}

TEST_F(HoldersTest, TheItemDatabaseGivesRepeatedAndMissingIdsFreshOnes) {
    Content::Define("configs/tools.json", R"({"$type": "ItemDatabase", "m_Categories": [{"m_Name": "Tools", "m_Items": [
        {"m_Name": "Saw", "m_Id": 7}, {"m_Name": "Saw", "m_Id": 7}, {"m_Name": "Rope"}]}]})");
    const ItemInfo* saw = ItemDatabase::GetItemByName("Saw");
    const ItemInfo* twin = ItemDatabase::GetItemAtIndex(1);
    // Indices are held to the valid range: 99 gives the last item, and -3 below gives the first.
    const ItemInfo* rope = ItemDatabase::GetItemAtIndex(99);
    ASSERT_TRUE(saw && twin && rope);
    EXPECT_NE(twin, saw) << "a name is found at its first definition";
    EXPECT_EQ(saw->Id(), 7);
    EXPECT_EQ(ItemDatabase::GetItemById(7), saw);
    // The first item with id 7 keeps it; the duplicate and the one without an id get new ones,
    // different from 0, from 7 and from each other.
    for (const ItemInfo* renewed : {twin, rope}) {
        EXPECT_NE(renewed->Id(), 0);
        EXPECT_NE(renewed->Id(), 7);
        EXPECT_FALSE(ItemDatabase::GetItemById(renewed->Id())) << "until the database is prepared again";
    }
    EXPECT_NE(twin->Id(), rope->Id());
    EXPECT_EQ(ItemDatabase::GetItemAtIndex(-3), saw);
    EXPECT_EQ(rope->Name(), "Rope");
    EXPECT_EQ(ItemDatabase::GetItemNamesFull(), (std::vector<std::string>{"Tools/Saw", "Tools/Saw", "Tools/Rope"}));
}

TEST_F(RangeTest, StacksSpillIntoTheNextSlotAndWhatDoesNotFitIsRefused) {
    ItemContainer& pouch = Container("Pouch");
    // The pouch already holds 20, so 40 of the 50 fit and the return value is what was really
    // added.
    EXPECT_EQ(pouch.AddItem("Ammo", 50), 40);
    EXPECT_EQ(pouch.RemoveItem("Ammo", 35), 35);
    // Removal starts at the first slot: 60 - 35 leaves 25, which sit in the second slot.
    EXPECT_FALSE(pouch[0].HasItem());
    EXPECT_EQ(Count("Ammo"), 25);
    // The selection is held to the last slot, index 1.
    pouch.SelectedSlot.Set(99);
    EXPECT_EQ(pouch.SelectedSlot.Get(), 1);
}

} // namespace framework
