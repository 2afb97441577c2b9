#pragma once

#include "engine/ui/drawing/sprite_atlas.h"
#include "prelude.h"

namespace foundation {

/// Answers the engine's requests for sprite atlases. What it loads stays for the whole run.
class SpriteAtlasesLoader final : public Object, public IInitializable, public IDisposable {
public:
    void Initialize() override { SpriteAtlas::Requested().Add(this, &SpriteAtlasesLoader::RequestAtlas); }
    void Dispose() override { SpriteAtlas::Requested().RemoveAll(this); }

private:
    void RequestAtlas(const std::string& tag, const SpriteAtlas::Answer& answer);
};

} // namespace foundation
