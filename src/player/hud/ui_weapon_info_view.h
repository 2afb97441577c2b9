#pragma once

#include <vector>

#include "prelude.h"

namespace engine {
class GridLayout;
class Image;
class Sprite;
} // namespace engine
namespace game {
class PlayerSpawner;
}

namespace player {

class ArmsActor;
class Weapon;

/// Pictures the magazine of the held gun, one image for each round.
class UIWeaponInfoView final : public Component {
public:
    struct AmmoAmountDisplayer {
        /// The images made at first; a larger magazine adds to them.
        int MaxMagSize = 30;
        float LowAmmoPercent = 30;
        Ref<GridLayout> BulletsLayoutGroup;
        Ref<Image> BulletTemplateImg;
        Color NormalBulletColor = Color::White;
        Color LowAmmoBulletColor = Color::Red;
        Color BulletConsumedColor = Color::Black;

        ENGINE_RECORD(AmmoAmountDisplayer, (MaxMagSize, LowAmmoPercent, BulletsLayoutGroup, BulletTemplateImg,
                                            NormalBulletColor, LowAmmoBulletColor, BulletConsumedColor))
    };

    void Construct(game::PlayerSpawner& playerSpawner);
    void Validate() const override;

    /// Takes over one load of the sprite.
    void SetAmmoIcon(Ref<Sprite> sprite);

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnActorSpawned(ArmsActor& actor);
    void OnGunChanged(Weapon& gun);
    void BuildBulletImages(int magazineSize);
    void UpdateAmmoAmountUI();

    AmmoAmountDisplayer m_AmmoDisplayer;

    Ref<game::PlayerSpawner> _playerSpawner;
    Ref<ArmsActor> _actor;
    Ref<Weapon> _gun;
    Ref<Sprite> _loadedAmmoSprite;
    std::vector<Ref<Image>> _bulletImages;

    ENGINE_COMPONENT(UIWeaponInfoView, (Component), (m_AmmoDisplayer))
};

} // namespace player
