/*
 * Hands out texture regions for sprites, glyphs and a disc, copying a picture into a shared page
 * when it is first asked for and answering from a cache afterwards. Cached regions point into the
 * pages, so lookups begin with StartAgainIfLost, which drops pages and caches together; pictures
 * then return as they are asked for. Add does the packing, for all of them alike.
 */
#include "engine/ui/drawing/atlas.h"

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/sprite_atlas.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/text/typeface.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* PREPACKED_ATLAS = "configs/ui/atlas";
constexpr int PAGE_SIDE = 2048;
constexpr float LARGEST_PACKED_SIDE = 512;
/// A packed picture stays for as long as the atlas does, so one as large as a gun's icon, which comes and goes with the
/// gun, keeps a texture of its own and leaves the graphics driver with its asset.
constexpr float LARGEST_PACKED_AREA = 256 * 256;
constexpr int DISC_SIDE = 64;

/// Repeats the outermost pixels, so that filtering never reaches a neighbour in the atlas.
Picture WithMargin(const Picture& picture) {
    Picture framed{picture.width + 2, picture.height + 2};
    framed.pixels.reserve(static_cast<size_t>(framed.width * framed.height));
    // Runs one row past each end and clamps: a picture 3 high gives rows 0, 0, 1, 2, 2. It takes
    // at least one pixel each way, as the edge pixels are read unconditionally.
    for (int y = -1; y <= picture.height; ++y) {
        const auto row = picture.pixels.begin() + Math::Clamp(y, 0, picture.height - 1) * picture.width;
        framed.pixels.push_back(row[0]);
        framed.pixels.insert(framed.pixels.end(), row, row + picture.width);
        framed.pixels.push_back(row[picture.width - 1]);
    }
    return framed;
}

} // namespace

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

void Atlas::RequestPrepacked() {
    const auto pack = [this](const SpriteAtlas& atlas) {
        // Called for its caching alone; the region returned is not needed yet. Sprites too large
        // to pack are passed over.
        for (const Ref<Sprite>& sprite : atlas.Sprites()) RegionOf(*sprite);
    };
    SpriteAtlas::Requested()(PREPACKED_ATLAS, {this, pack});
}

void Atlas::StartAgainIfLost() {
    if (std::ranges::none_of(_pages, [](const Page& page) { return page.texture->HasLostWrites(); })) return;
    // One lost page empties everything, since a region kept in a cache would point to a destroyed
    // texture. Glyph references handed out earlier end here too.
    _pages.clear();
    _files.clear();
    _madeAtRunTime.clear();
    _glyphs.clear();
    _disc = {};
}

TextureRegion Atlas::RegionOf(const Sprite& sprite) {
    StartAgainIfLost();
    if (!Packs(sprite)) return {&sprite.GetTexture()};
    const Texture& texture = sprite.GetTexture();
    if (texture.Path().empty()) {
        auto found = _madeAtRunTime.find(&texture);
        if (found == _madeAtRunTime.end()) found = _madeAtRunTime.emplace(&texture, Add(texture.Decode())).first;
        return found->second;
    }
    auto found = _files.find(texture.Path());
    if (found == _files.end()) found = _files.emplace(texture.Path(), Add(texture.Decode())).first;
    return found->second;
}

bool Atlas::Packs(const Sprite& sprite) {
    const Vector2 size = sprite.Size();
    // Both limits count: 512 by 128 is exactly the largest area and is packed, while 300 by 300 is
    // short enough but too large in area.
    return Math::Max(size.x, size.y) <= LARGEST_PACKED_SIDE && size.x * size.y <= LARGEST_PACKED_AREA;
}

const AtlasGlyph& Atlas::GlyphOf(const Typeface& typeface, unsigned index) {
    StartAgainIfLost();
    // The entry goes in before the glyph is rendered. A map keeps its entries in place, so the
    // reference holds while others are added.
    const auto [entry, isNew] = _glyphs.try_emplace({&typeface, index});
    if (!isNew) return entry->second;

    const GlyphField field = typeface.RenderField(index);
    // A blank keeps its empty entry, so it is not rendered again.
    if (field.distances.empty()) return entry->second;
    Picture picture{field.width, field.height};
    // The distance goes into alpha over white, which leaves the colour to the vertices.
    for (const std::uint8_t distance : field.distances) picture.pixels.emplace_back(255, 255, 255, distance);
    const Vector2 farCorner = field.offset + Vector2(field.width, field.height);
    const float pixelsPerEm = Typeface::PIXELS_PER_EM;
    return entry->second = {Add(picture), Rect::FromMinMax(field.offset / pixelsPerEm, farCorner / pixelsPerEm)};
}

const TextureRegion& Atlas::Disc() {
    StartAgainIfLost();
    if (_disc.texture) return _disc;
    Picture picture{DISC_SIDE, DISC_SIDE};
    // The field works out to 0.5 at 0.25 from the middle, which is the circle's outline, to 1.125
    // in the middle, and to 0 at 0.45, just inside the region's sides at 0.5.
    for (int i = 0; i < DISC_SIDE * DISC_SIDE; ++i) {
        const Vector2 point = (Vector2(i % DISC_SIDE, i / DISC_SIDE) + 0.5f) / float{DISC_SIDE};
        // Steep enough to be fully opaque round the middle.
        picture.pixels.emplace_back(
            Color::White.WithAlpha(FIELD_EDGE + (0.25f - Math::Distance(point, Vector2(0.5f))) * 2.5f));
    }
    return _disc = Add(picture);
}

// A region without size in the disc's opaque middle, so all corners sample the same spot, and
// plain shapes share a page with the rest.
TextureRegion Atlas::Blank() { return Disc().Part({0.5f, 0.5f, 0, 0}); }

TextureRegion Atlas::Add(const Picture& picture) {
    // No pages means a new atlas or one just emptied, so the prepacked sprites are requested in
    // both cases.
    if (_pages.empty()) RequestPrepacked();
    const Picture framed = WithMargin(picture);
    // Tries the pages in order and adds one when none has room. The loop ends only when the
    // picture fits, so with its margin it must be no larger than a page; a packed sprite takes 514
    // a side at most.
    for (size_t i = 0;; ++i) {
        if (i == _pages.size())
            _pages.push_back(
                {std::make_unique<Texture>(PAGE_SIDE, PAGE_SIDE, ETextureFormat::Rgba, Texture::ECopy::DriverOnly),
                 ShelfPacker(PAGE_SIDE)});
        const std::optional<Vector2Int> corner = _pages[i].packer.Place({framed.width, framed.height});
        if (!corner) continue;

        const auto* bytes = reinterpret_cast<const std::uint8_t*>(framed.pixels.data());
        _pages[i].texture->Write(corner->x, corner->y, framed.width, framed.height, {bytes, framed.pixels.size() * 4});
        // Steps over the margin, and takes the bottom from the larger y because rows run
        // downwards. A picture 62 by 30 placed at 0, 0 goes from 1, 31 to 63, 1, which gives the
        // negative height that TextureRegion expects.
        const Vector2 bottomLeft(corner->x + 1, corner->y + 1 + picture.height);
        const Vector2 topRight(corner->x + 1 + picture.width, corner->y + 1);
        return {_pages[i].texture.get(), Rect::FromMinMax(bottomLeft / float{PAGE_SIDE}, topRight / float{PAGE_SIDE})};
    }
}

} // namespace engine
