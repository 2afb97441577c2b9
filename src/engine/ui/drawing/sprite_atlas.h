#pragma once

#include "engine/assets/assets.h"

namespace engine {

class Sprite;

/// Sprites that are packed ahead of their first use, so that showing one never stalls a frame.
class SpriteAtlas final : public Asset {
public:
    using Answer = Callback<const SpriteAtlas&>;

    /// Raised with an atlas's tag, which is its name in the content, when the interface is first drawn.
    static Event<const std::string&, const Answer&>& Requested();

    const std::vector<Ref<Sprite>>& Sprites() const { return _sprites; }

private:
    std::vector<Ref<Sprite>> _sprites;

    ENGINE_ASSET(SpriteAtlas, (Asset), (_sprites))
};

} // namespace engine
