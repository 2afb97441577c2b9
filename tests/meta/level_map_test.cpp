#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/flow/flow_controller.h"
#include "game/locations/locations_levels_system.h"
#include "meta/level_map/ui_level_map_line_data_renderer.h"
#include "meta/level_map/ui_locations_level_map_element.h"
#include "meta/level_map/ui_locations_level_map_view.h"
#include "meta/meta_test.h"

namespace meta {
namespace {

class LevelMapTest : public MetaTest {
protected:
    game::LocationsLevelsSystem& Levels() { return Resolve<game::LocationsLevelsSystem>(); }
    UILocationsLevelMapView& Map() { return Resolve<UILocationsLevelMapView>(); }

    void ShowMapAt(int level) {
        Resolve<FlowController>().GoToNode("Store");
        RunSeconds(0.5f, 0.1f);
        while (Levels().LevelNumber() < level) Levels().IncrementLevelNumber();
        Resolve<FlowController>().GoToNode("Menu");
    }

    void ExpectSettledAt(int step) {
        const auto points = Map().GetComponentsInChildren<UILocationsLevelMapElement>();
        ASSERT_LT(step, std::ssize(points));
        for (int index = 0; index < std::ssize(points); ++index) {
            using enum EElementState;
            EXPECT_EQ(points[index]->State(), index < step ? Completed : index == step ? Current : Upcoming);
            EXPECT_TRUE(Inspector::ScreenPointOf(points[index]->GetObject()));
            const auto startsHere = [&](const Ref<UILevelMapLine>& line) {
                return Math::Distance(line->GetEnds().first, points[index]->Position()) < 1;
            };
            EXPECT_TRUE(std::ranges::any_of(Map().GetComponentsInChildren<UILevelMapLine>(), startsHere));
        }
    }
};

TEST_F(LevelMapTest, ItFollowsThePlayerThroughEveryLocationAndIntoTheRepeatCycle) {
    LaunchAt(0);
    ExpectSettledAt(0);
    for (int level = 1; level < 2 * Levels().LevelsCount() + 2; ++level) {
        SCOPED_TRACE(level);
        const game::LevelAddress address = Levels().GetLocationNumber(level);
        ShowMapAt(level);
        EXPECT_EQ(Map().IsTransitionActive(),
                  address.locationNumber > Levels().GetLocationNumber(level - 1).locationNumber);
        RunSeconds(0.5f, 0.1f);
        EXPECT_NE(Views::IsVisible("Game/Menu"), Map().IsTransitionActive());
        RunSeconds(1.5f, 0.1f);
        EXPECT_FALSE(Map().IsTransitionActive());
        ExpectSettledAt(address.indexInLocation);
    }
}

} // namespace
} // namespace meta
