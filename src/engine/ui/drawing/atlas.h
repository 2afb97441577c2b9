#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/drawing/shelf_packer.h"

namespace engine {

class Sprite;
class Typeface;
struct Picture;

/// A glyph's distance field in the atlas.
struct AtlasGlyph {
    TextureRegion region;
    /// In ems from the pen; without area for a blank.
    Rect box;
};

/// Packs sprites and glyphs together when they are first drawn, so that a whole screen shares a texture or two. Its
/// pages are kept only by the graphics driver, and packed again from their sources once they are lost with the
/// graphics context.
class Atlas final : public Object {
public:
    Atlas();
    ~Atlas() override;

    /// A large picture stays in a texture of its own, which leaves with its asset.
    TextureRegion RegionOf(const Sprite& sprite);
    static bool Packs(const Sprite& sprite);
    const AtlasGlyph& GlyphOf(const Typeface& typeface, unsigned index);
    /// The distance field of a circle whose diameter is half the region.
    const TextureRegion& Disc();
    /// Plain white.
    TextureRegion Blank();

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        ShelfPacker packer;
    };

    void StartAgainIfLost();
    void RequestPrepacked();
    TextureRegion Add(const Picture& picture);

    std::vector<Page> _pages;
    /// A texture from a file by its path, so that one freed and loaded again finds its place.
    std::map<std::string, TextureRegion, std::less<>> _files;
    std::map<const Texture*, TextureRegion> _madeAtRunTime;
    std::map<std::pair<const Typeface*, unsigned>, AtlasGlyph> _glyphs;
    TextureRegion _disc;
};

} // namespace engine
