#include "foundation/sounds/sound_id.h"

#include "engine/audio/sound_library.h"

namespace foundation {

bool SoundIdAttribute::IsInLibrary(std::string_view group) {
    return Assets::Load<SoundLibrary>("configs/sound_library.json").Find(group) != nullptr;
}

} // namespace foundation
