#include "engine/ui/drawing/atlas.h"
#include "engine/input/screen.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/sprite.h"
#include "support/engine_test.h"

#include <set>

namespace {

class AtlasTest : public EngineTest {};

// Packed pictures never leave the atlas, so all of them together must not need a second page, whatever a run shows.
TEST_F(AtlasTest, EverySmallPictureOfTheGameFitsOnOnePageAndLargeOnesKeepTheirOwnTexture) {
    Atlas atlas;
    std::set<const Texture*> pages;
    int largeOnes = 0;
    for (const std::string_view folder : {"textures/ui", "textures/guns"}) {
        for (const std::string& path : Content::List(folder)) {
            if (!path.ends_with(".png")) continue;
            const Sprite& sprite = Assets::Load<Sprite>(path);
            const TextureRegion region = atlas.RegionOf(sprite);
            if (region.texture == &sprite.GetTexture()) {
                ++largeOnes;
                EXPECT_GT(sprite.Size().x * sprite.Size().y, 256 * 256) << path;
            } else {
                pages.insert(region.texture);
            }
        }
    }
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_GT(largeOnes, 0);
}

// Only the driver keeps the pages, and a window opened afresh, as for a new size, starts with nothing.
TEST_F(AtlasTest, PicturesAndShapesLostWithTheGraphicsContextArePackedAgain) {
    Screen::Resize(64, 64);
    Atlas atlas;
    const Sprite& sprite = Assets::Load<Sprite>("textures/ui/bar_back.png");
    Graphics::DrawingInterface().Add(this, [&](DrawList2D& list) {
        const Painter painter{list, atlas, Matrix4(1), Color::White};
        painter.Quad({0, 0, 32, 64}, atlas.RegionOf(sprite), Color::White);
        painter.Quad({32, 0, 32, 64}, atlas.Disc(), Color::White, FIELD_EDGE);
    });
    const Picture before = Graphics::Screenshot();
    ASSERT_NE(before.At(48, 32), before.At(48, 2)) << "the disc shows";
    Screen::Resize(65, 64);
    Graphics::Draw();
    Screen::Resize(64, 64);
    EXPECT_EQ(Graphics::Screenshot().pixels, before.pixels);
}

} // namespace
