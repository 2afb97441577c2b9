/*
 * Builds small canvases from JSON and compares the resulting rectangles with positions worked out
 * by hand. Sizes in the JSON are canvas units and the expected bounds are pixels, half as many,
 * with y growing upwards.
 */
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/layout/layout_group.h"

namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScreen) {
    Build(R"({"name": "Group", "children": [
        {"name": "Corner", "RectTransform": {"_anchor": "TopRight", "_position": [-20, -40], "_size": [200, 100]}},
        {"name": "Inset", "RectTransform": {"_margins": [10, 20, 30, 40]}},
        {"name": "Outside", "RectTransform": {"_anchorMin": [-1, 0], "_anchorMax": [0, 1]}},
        {"name": "Column", "SafeAreaFitter": {"_maxAspectRatio": 0.75}}]})");
    // For Corner, the right edge is 540 - 10 = 530 and the top 960 - 20 = 940; taking off 100 by
    // 50 leaves 430, 890. The margins of Inset run left, bottom, right, top.
    EXPECT_THAT(BoundsOf("Corner"), Covers(430, 890, 100, 50));
    EXPECT_THAT(BoundsOf("Inset"), Covers(5, 10, 520, 930));
    EXPECT_THAT(BoundsOf("Outside"), Covers(-540, 0, 540, 960));

    Screen::Resize(1920, 960);
    Screen::SetSafeInsets({0, 0, 0, 160});
    RunFrames();
    EXPECT_THAT(BoundsOf("Corner"), Covers(1810, 890, 100, 50));
    // The inset takes 160 off the top, leaving a height of 800; 800 × 0.75 gives a width of 600,
    // centred at (1920 - 600) / 2 = 660.
    EXPECT_THAT(BoundsOf("Column"), Covers(660, 0, 600, 800));
}

TEST_F(LayoutTest, TransformAndRectangleKeepInStep) {
    Build(R"({"name": "Box", "RectTransform": {"_anchor": "BottomLeft", "_size": [100, 100]}},
             {"name": "Other", "RectTransform": {"_size": [400, 400]}})");
    RectTransform& box = Get("Box");
    box.GetTransform().SetPosition({50, 70, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vector2(100, 140));

    const RectTransform& copy = Instantiate(box, canvas->GetTransform());
    EXPECT_EQ(copy.WorldBounds(), box.WorldBounds());

    box.GetTransform().SetParent(&Get<Transform>("Other"), EKeep::WorldPose);
    EXPECT_THAT(box.WorldBounds(), Covers(50, 70, 50, 50));

    box.SetAnchoredPosition({0, 0});
    Get("Other").SetSizeDelta({200, 200});
    // No frame runs in between, so the position must be right as soon as it is read. Other is now
    // 100 pixels wide around (270, 480), which puts its lower left corner at (220, 430).
    EXPECT_EQ(box.GetTransform().Position(), Vector3(220, 430, 0));
}

// Turned, the bar covers x 260 to 280 and y 380 to 580. The second point would hit it only if it
// still lay flat. At zero scale not even its centre is hit.
TEST_F(LayoutTest, ATurnedRectangleIsHitWhereItIs) {
    Build(R"({"name": "Bar", "rotation": [0, 0, 90], "RectTransform": {"_size": [400, 40]}})");
    EXPECT_TRUE(Get("Bar").ContainsScreenPoint({270, 570}));
    EXPECT_FALSE(Get("Bar").ContainsScreenPoint({360, 480}));
    Get<Transform>("Bar").SetLocalScale(Math::Zero);
    EXPECT_FALSE(Get("Bar").ContainsScreenPoint({270, 480}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndSkipsInactiveChildren) {
    Build(R"({"RectTransform": {"_anchor": "BottomLeft", "_size": [500, 100]}, "name": "Row",
              "LinearLayout": {"_spacing": 20}, "children": [
        {"name": "Fixed", "RectTransform": {"_size": [100, 60]}},
        {"name": "Rest", "RectTransform": {}}]})");
    // Of the row's 250 pixels, Fixed takes 50 and the spacing 10, so Rest, which gives no size,
    // gets 190.
    EXPECT_THAT(BoundsOf("Fixed"), Covers(0, 10, 50, 30));
    EXPECT_THAT(BoundsOf("Rest"), Covers(60, 0, 190, 50));

    Get<GameObject>("Rest").SetActive(false);
    Get<LayoutGroup>("Row").Rebuild();
    // Alone, Fixed is centred: (250 - 50) / 2 = 100.
    EXPECT_THAT(BoundsOf("Fixed"), Covers(100, 10, 50, 30));
}

// Two cells of 100 and a spacing of 20 just fill the width of 220, so the third wraps. Two rows
// make the height 220 as well, or 110 pixels down from the top at 960.
TEST_F(LayoutTest, AGridWrapsAndGrows) {
    Build(R"({"name": "Grid", "RectTransform": {"_anchor": "TopLeft", "_size": [220, 0]},
              "GridLayout": {"_spacing": 20, "_fitContent": true},
              "children": [{"Image": {}}, {"Image": {}}, {"name": "Third", "Image": {}}]})");
    EXPECT_THAT(BoundsOf("Grid"), Covers(0, 850, 110, 110));
    EXPECT_THAT(BoundsOf("Third"), Covers(0, 850, 50, 50));
}

} // namespace
