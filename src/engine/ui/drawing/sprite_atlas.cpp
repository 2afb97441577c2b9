/*
 * Gives access to one shared event, through which an atlas is requested by name with a callback.
 */
#include "engine/ui/drawing/sprite_atlas.h"

#include "engine/engine.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

ENGINE_REGISTER(SpriteAtlas)

Event<const std::string&, const SpriteAtlas::Answer&>& SpriteAtlas::Requested() {
    return Global<Event<const std::string&, const Answer&>>();
}

} // namespace engine
