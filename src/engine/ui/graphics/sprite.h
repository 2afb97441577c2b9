#pragma once

#include <memory>
#include <string>

#include "engine/assets/assets.h"

namespace engine {

class Texture;

/// A PNG for the interface, named by its path or, for textures/ui/NAME.png, by NAME alone.
/// Its pixels are not decoded until it is drawn.
class Sprite : public Asset {
public:
    static std::unique_ptr<Sprite> Load(const std::string& name);

    Sprite(const Texture& texture, Vector4 borders);

    const Texture& GetTexture() const { return _texture; }
    /// In pixels.
    Vector2 Size() const;
    /// Left, bottom, right and top pixels that keep their size when an image is stretched; from borders.json.
    Vector4 Borders() const { return _borders; }

private:
    const Texture& _texture;
    Vector4 _borders;
};

} // namespace engine
