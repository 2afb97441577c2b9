#include "engine/ui/drawing/atlas.h"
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

} // namespace
