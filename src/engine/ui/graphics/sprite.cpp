/*
 * Loads a sprite by short name or path: Load settles the file, fetches its texture and looks up
 * its borders, which are zero when the file is outside the folder or has no entry.
 */
#include "engine/ui/graphics/sprite.h"

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view FOLDER = "textures/ui/";
constexpr std::string_view ENDING = ".png";
constexpr const char* BORDERS_FILE = "textures/ui/borders.json";

Vector4 ReadBorders(std::string_view file) {
    if (!file.starts_with(FOLDER) || !Content::Exists(BORDERS_FILE)) return Vector4(0);
    // The key is the path without folder and ending: "textures/ui/panel/box.png" is looked up as
    // "panel/box".
    const std::string_view name = file.substr(FOLDER.size(), file.size() - FOLDER.size() - ENDING.size());
    Vector4 borders(0);
    if (const Json* entry = Content::ReadJson(BORDERS_FILE).Find(name)) {
        FieldReader reader(BORDERS_FILE);
        ReadValue(*entry, borders, reader);
    }
    return borders;
}

} // namespace

std::unique_ptr<Sprite> Sprite::Load(const std::string& name) {
    const std::string file = name.ends_with(ENDING) ? name : fmt::format("{}{}{}", FOLDER, name, ENDING);
    return std::make_unique<Sprite>(Assets::Load<Texture>(file), ReadBorders(file));
}

// Only a reference to the texture is kept, so the texture has to outlive the sprite.
Sprite::Sprite(const Texture& texture, Vector4 borders) : _texture(texture), _borders(borders) {}

Vector2 Sprite::Size() const { return _texture.Size(); }

} // namespace engine
