/*
 * Builds a roadmap strip and a skin preview from templates defined in the tests, then drives them
 * with the launched game's levels and a skin made for the purpose. The roadmap is read as a string
 * with a letter for each marker, so one comparison covers the whole strip.
 */
#include "game/levels/levels_system.h"
#include "meta/fillbox/fillbox.h"
#include "meta/meta_test.h"
#include "meta/roadmap/ui_roadmap.h"
#include "meta/store/ui_store_previewers.h"

namespace meta {
namespace {

/// Widgets that no screen of the game has, on templates of the test's own.
class OptionalWidgetsTest : public MetaTest {
protected:
    /// One letter for each marker, whose part of that name is off, to be done or done.
    static std::string Describe(const GameObject& strip, std::string_view part) {
        // Every marker must have the named part, with a child Done under it, as both are used
        // without a check.
        std::string letters;
        for (const auto& marker : strip.GetComponentsInChildren<UIRoadmapElement>()) {
            const Transform& node = *marker->GetTransform().Find(part);
            const bool isDone = node.Find("Done")->GetObject().IsActiveSelf();
            // Whether the part is on is asked first, so a part that is off reads as a dot even if
            // its Done image is on. Only the objects' own flags count, not those of their parents.
            letters += !node.GetObject().IsActiveSelf() ? '.' : isDone ? 'X' : 'o';
        }
        return letters;
    }
};

TEST_F(OptionalWidgetsTest, TheRoadmapMarksWinsRewardsAndSniperLevels) {
    LaunchAt(3);
    DefineTemplate("test/icon", R"({"UIRoadmapElementIcon": {"_uncompletedImage": "Open", "_completedImage": "Done"},
        "children": [{"name": "Open", "RectTransform": {}, "Image": {}}, {"name": "Done", "RectTransform": {}, "Image": {}}]})");
    // Each path passes through a child into the icon template: Step/Open is the image Open of the
    // icon placed as Step.
    DefineTemplate("test/marker", R"({
        "UIRoadmapElement": {"_uncompletedImage": "Step/Open", "_completedImage": "Step/Done", "_nextPanel": "Next",
                             "_nextUncompletedImage": "Next/Open", "_nextCompletedImage": "Next/Done",
                             "_rewardIcon": "Gift", "_sniperIcon": "Aim"},
        "children": [{"name": "Step", "template": "test/icon"}, {"name": "Next", "template": "test/icon"},
                     {"name": "Gift", "template": "test/icon"}, {"name": "Aim", "template": "test/icon"}]})");
    GameObject& strip = Spawn(R"({"UIRoadmap": {"_container": ".", "_elementTemplate": "test/marker"}})");
    game::ILevelsSystem& levels = Resolve<game::ILevelsSystem>();
    strip.GetComponent<UIRoadmap>()->Construct(Resolve<IFillbox>(), levels);
    // Construct alone makes no markers; they appear with the first change of level.
    EXPECT_EQ(Describe(strip, "Step"), "");

    levels.IncrementLevelNumber();
    // The number is now 4: four markers done and two to come. The last has no panel towards a next
    // one, the done ones show no gift, and the fourth is a sniper level.
    EXPECT_EQ(Describe(strip, "Step"), "XXXXoo");
    EXPECT_EQ(Describe(strip, "Next"), "XXXXo.");
    EXPECT_EQ(Describe(strip, "Gift").substr(0, 4), "....");
    EXPECT_EQ(Describe(strip, "Aim"), "...X..");
    levels.IncrementLevelNumber();
    // At 5 the strip keeps its six markers and one more of them is done.
    EXPECT_EQ(Describe(strip, "Step"), "XXXXXo");
}

TEST_F(OptionalWidgetsTest, ThePreviewRendererTurnsOneCopyOfAnObjectSkin) {
    ObjectSkin& hat = *DefineTemplate("test/hat", R"({"ObjectSkin": {}})").GetComponent<ObjectSkin>();
    GameObject& stage = Spawn(R"({"StorePreviewRenderer": {"_container": "Table"}, "children": [{"name": "Table"}]})");
    StorePreviewRenderer& renderer = *stage.GetComponent<StorePreviewRenderer>();
    const Transform& table = *stage.GetTransform().Find("Table");
    renderer.SetSkin(&hat);
    // The same skin again must not put a second copy on the table.
    renderer.SetSkin(&hat);
    RunSeconds(2);
    EXPECT_EQ(table.Children().size(), 1u);
    // The table itself turns, 10 degrees a second: 20 after 2 seconds, give or take half a degree.
    EXPECT_NEAR(table.LocalEulerAngles().y, 20, 0.5f);
    renderer.Clear();
    // The children are counted after frames have run, which leaves time for a removal that is not
    // immediate.
    RunFrames();
    EXPECT_TRUE(table.Children().empty());
}

} // namespace
} // namespace meta
