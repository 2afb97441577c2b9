/*
 * Shows the widget gallery on four screen sizes, opens its popup on each and counts the batches of
 * the drawn interface, so a change that breaks batching fails here.
 */
#include "engine/render/draw_list_2d.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/views/views.h"

namespace {

using GalleryTest = CanvasTest;

TEST_F(GalleryTest, EveryWidgetTogetherWorksOnEveryScreenInAFewDraws) {
    const std::string content = Application::DefaultContentFolder();
    Restart({.contentFolders = {content, content + "/../tests/content"}});
    // Repeated for the restarted application, before the gallery with its buttons is loaded.
    SilenceButtons();
    Instantiate(Assets::Load<GameObject>("fixtures/widget_gallery"));
    for (const Vector2Int& size : {Vector2Int(540, 960), {1080, 2400}, {768, 1024}, {1600, 900}}) {
        Screen::Resize(size.x, size.y);
        RunSeconds(0.5f);
        Tap("Open");
        ASSERT_TRUE(RunUntil([] { return Views::IsVisible("Test/Popup"); }));

        DrawList2D list;
        Graphics::DrawingInterface()(list);
        // The picture, the atlas, the clipped list and the popup over it.
        EXPECT_EQ(list.Batches().size(), 4u);
        // Leaves "Open" uncovered for the next size.
        Tap("CloseButton");
    }
}

} // namespace
