/*
 * Runs the map of locations inside the launched game. The fixture raises the level number while
 * the store is open, returns to the menu and then reads the states of the map's points and the
 * lines between them. One test walks level by level into the repeat cycle and watches the
 * transition from one location to the next. The other two stay on the map of level 0, for a slide
 * by anchors and for the change of a point from one look to the other.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/flow/flow_controller.h"
#include "game/locations/locations_levels_system.h"
#include "meta/level_map/ui_level_map_fog.h"
#include "meta/level_map/ui_level_map_label.h"
#include "meta/level_map/ui_level_map_line_data_renderer.h"
#include "meta/level_map/ui_level_map_point.h"
#include "meta/level_map/ui_location_level_map_view.h"
#include "meta/level_map/ui_locations_level_map_element.h"
#include "meta/level_map/ui_locations_level_map_element_container.h"
#include "meta/level_map/ui_locations_level_map_view.h"
#include "meta/meta_test.h"

namespace meta {
namespace {

class LevelMapTest : public MetaTest {
protected:
    game::LocationsLevelsSystem& Levels() { return Resolve<game::LocationsLevelsSystem>(); }
    UILocationsLevelMapView& Map() { return Resolve<UILocationsLevelMapView>(); }

    // Raises the number away from the menu, so that the map meets the new level on the way back.
    // It can only go up: a level at or below the present one changes nothing.
    void ShowMapAt(int level) {
        Resolve<FlowController>().GoToNode("Store");
        RunSeconds(0.5f, 0.1f);
        while (Levels().LevelNumber() < level) Levels().IncrementLevelNumber();
        Resolve<FlowController>().GoToNode("Menu");
    }

    // The step counts from 0 and must be below the number of points. Step 2 of 5 asks for two
    // completed points, one current and two upcoming.
    void ExpectSettledAt(int step) {
        const auto points = Map().GetComponentsInChildren<UILocationsLevelMapElement>();
        ASSERT_LT(step, std::ssize(points));
        for (int index = 0; index < std::ssize(points); ++index) {
            using enum EElementState;
            EXPECT_EQ(points[index]->State(), index < step ? Completed : index == step ? Current : Upcoming);
            EXPECT_TRUE(Inspector::ScreenPointOf(points[index]->GetObject()));
            // A line counts as starting at a point when its first end lies less than 1 unit away.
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
    // Were there 10 levels, this would run from 1 to 21: twice round the count and one more.
    for (int level = 1; level < 2 * Levels().LevelsCount() + 2; ++level) {
        SCOPED_TRACE(level);
        const game::LevelAddress address = Levels().GetLocationNumber(level);
        ShowMapAt(level);
        // Read before any time passes: a transition must already be under way where the location
        // number has grown, and nowhere else.
        EXPECT_EQ(Map().IsTransitionActive(),
                  address.locationNumber > Levels().GetLocationNumber(level - 1).locationNumber);
        RunSeconds(0.5f, 0.1f);
        // Half a second in, exactly one of the two holds: the menu is visible or the transition is
        // still running.
        EXPECT_NE(Views::IsVisible("Game/Menu"), Map().IsTransitionActive());
        RunSeconds(1.5f, 0.1f);
        EXPECT_FALSE(Map().IsTransitionActive());
        ExpectSettledAt(address.indexInLocation);
    }
}

TEST_F(LevelMapTest, ASlideWithoutADurationIsThereAtOnceWhateverItsDelay) {
    LaunchAt(0);
    RectTransform& rect = *Map().GetComponentInChildren<UILocationLevelMapView>()->GetComponent<RectTransform>();
    // The zero is the duration and 0.5 the delay. The result is false, and the rect is in place
    // before a frame has run.
    EXPECT_FALSE(MoveByAnchors(rect, {0, -1}, {1, 0}, 0, 0.5f));
    EXPECT_EQ(rect.AnchorMin().y, -1);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0));

    EXPECT_TRUE(MoveByAnchors(rect, {0, 0}, {1, 1}, 0.5f, 0.5f));
    // Delay and duration add up to 1 second: at 0.4 the slide has not begun, at 0.4 + 0.7 = 1.1 it
    // is over.
    RunSeconds(0.4f, 0.1f);
    EXPECT_EQ(rect.AnchorMin().y, -1) << "with a duration it waits for its delay";
    RunSeconds(0.7f, 0.1f);
    EXPECT_EQ(rect.AnchorMin().y, 0);
}

TEST_F(LevelMapTest, ALookGrowsOutOfTheOtherAndIsAsAuthoredAgainAfterAReset) {
    LaunchAt(0);
    UILocationsLevelMapElement& element = *Map().GetComponentsInChildren<UILocationsLevelMapElement>().front();
    ASSERT_EQ(element.State(), EElementState::Current);
    Ref<UILocationsLevelMapElementContainer> current, completed;
    // The look not in use is inactive, so the search must include inactive objects to find it.
    for (const auto& look : element.GetComponentsInChildren<UILocationsLevelMapElementContainer>(EInactive::Include)) {
        (look->GetObject().IsActiveInHierarchy() ? current : completed) = look;
    }
    ASSERT_TRUE(current && completed);
    const auto point = [](const auto& look) {
        return look->template GetComponentInChildren<UILevelMapPoint>()->Size();
    };
    const auto label = [](const auto& look) {
        return look->template GetComponentInChildren<UILevelMapLabel>()->FontSize();
    };
    // Measured before the state changes, as the authored values that the reset must bring back.
    const auto big = current->Measure();

    element.SetState(EElementState::Completed, 1);
    RunSeconds(0.5f, 0.1f);
    const auto small = completed->Measure();
    EXPECT_EQ(point(completed), point(current)) << "both looks take the same shape on the way";
    EXPECT_EQ(label(completed), label(current));
    EXPECT_LT(small.pointSize.x, big.pointSize.x);
    RunSeconds(0.6f, 0.1f);
    EXPECT_EQ(element.State(), EElementState::Completed);
    EXPECT_FALSE(current->GetObject().IsActiveInHierarchy());
    EXPECT_LT(point(completed).x, small.pointSize.x) << "it shrinks on to its own size";

    current->ResetSetup();
    const auto reset = current->Measure();
    EXPECT_EQ(reset.pointSize, big.pointSize);
    EXPECT_EQ(reset.labelSize, big.labelSize);
    EXPECT_EQ(reset.labelPosition, big.labelPosition);
    EXPECT_EQ(current->GetComponent<CanvasGroup>()->Alpha(), 1);
}

} // namespace
} // namespace meta
