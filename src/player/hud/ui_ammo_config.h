/*
 * Holds the layout figures and the icon for drawing a gun's rounds, filled in as asset data and
 * readable only through getters, so that users of the asset cannot change it.
 */
#pragma once

#include "prelude.h"

namespace engine {
// The declaration is enough for a reference to the icon; the .cpp includes the full class before
// it registers the asset.
class Sprite;
}

namespace player {

/// How the rounds of one gun are pictured.
class UIAmmoConfig final : public Asset {
public:
    Vector2 BulletSpriteSize() const { return _bulletSpriteSize; }
    Vector2 LayoutGroupSpacing() const { return _layoutGroupSpacing; }
    int XOffset() const { return _xOffset; }
    float BulletLineWidth() const { return _bulletLineWidth; }
    const AssetRef<Sprite>& Icon() const { return _icon; }

private:
    Vector2 _bulletSpriteSize{0};
    Vector2 _layoutGroupSpacing{0};
    int _xOffset = 0;
    float _bulletLineWidth = 0;
    AssetRef<Sprite> _icon;

    ENGINE_ASSET(UIAmmoConfig, (), (_bulletSpriteSize, _layoutGroupSpacing, _xOffset, _bulletLineWidth, _icon))
};

} // namespace player
