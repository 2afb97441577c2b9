#include "bot/shopper.h"

#include "bot/taps.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "foundation/currency/currencies_controller.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/currencies_keys.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_level_config.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store.h"
#include "meta/store/ui_store_item.h"
#include "player/upgrades/guns_upgrades_controller.h"

namespace playtest {
namespace {

constexpr int SWIPE_FRAMES = 12;
/// Of the screen's height, each frame.
constexpr float SWIPE_STEP = 0.008f;

const game::LevelConfig& ComingLevel() { return *GameProbe::Find<game::LevelsController>()->CurrentLevelConfig(); }

/// The later a gun unlocks, the better the bot takes it to be.
int RankOf(const meta::ISkin& skin) {
    return GameProbe::Find<meta::SkinsLevelConfig>()->TryGetLevelNumber(skin).value_or(-1);
}

bool CanAfford(const meta::WeaponSkin& gun) {
    const int price = GameProbe::Find<player::GunsUpgradesController>()
                          ->GetUpgradeController(gun.GunId())
                          .GetCurrentUpgrade()
                          ->Price();
    const auto money = GameProbe::Find<foundation::CurrenciesController>()->GetCurrency(meta::CurrenciesKeys::SOFT);
    // A gun without a price is only to be had for a video.
    return price > 0 && money->IsEnough(static_cast<float>(price));
}

/// An affordable gun for the coming level that is better than the one in hand.
meta::WeaponSkin* ChooseGunToBuy() {
    const meta::SkinState& state = *GameProbe::Find<meta::SkinState>();
    const meta::Catalog& catalog =
        *GameProbe::Find<meta::SkinSystem>()->GetCatalogFromId(ComingLevel().GunsCatalogId());
    meta::WeaponSkin* best = nullptr;
    for (const Ref<meta::ISkin>& skin : catalog.Skins()) {
        meta::WeaponSkin* gun = skin->Cast<meta::WeaponSkin>();
        if (state.IsAvailable(*skin) || !state.IsUnlocked(*skin) || !CanAfford(*gun)) continue;
        if (RankOf(*skin) > RankOf(best ? *best : *catalog.Current())) best = gun;
    }
    return best;
}

Ref<meta::UIStoreItem> FindItem(const meta::ISkin& skin) {
    for (const auto& item : GameProbe::FindComponents<meta::UIStoreItem>()) {
        if (item->GetSkinData().Skin == &skin) return item;
    }
    return {};
}

} // namespace

bool Shopper::Act() {
    const bool isInStore = Views::IsVisible("Game/Store");
    if (!isInStore && !GameProbe::IsInMenu()) return false;
    if (meta::WeaponSkin* wish = ChooseGunToBuy()) return isInStore ? BuyInStore(*wish) : TapFirst({"Store"});
    // The upgrade button only responds while the money is there.
    return !isInStore && TapFirst({"Upgrade"});
}

bool Shopper::ContinueSwipe() {
    if (!_finger) return false;
    _finger->y += _swipeDirection * SWIPE_STEP * Screen::Size().y;
    const bool isOver = --_swipeFramesLeft == 0;
    Input::FeedTouch(isOver ? ETouchPhase::Ended : ETouchPhase::Moved, *_finger);
    if (isOver) _finger.reset();
    return true;
}

bool Shopper::BuyInStore(meta::WeaponSkin& wish) {
    const meta::ISkin& skin = wish;
    if (GameProbe::Find<meta::Store>()->SelectedSkin() == &skin) return TapFirst({"Unlock"});
    const Ref<meta::UIStoreItem> item = FindItem(skin);
    if (!item) return TapFirst({ComingLevel().LevelType() == game::ELevelType::Sniper ? "SniperTab" : "AssaultTab"});

    if (const std::optional<Vector2> point = Inspector::ScreenPointOf(item->GetObject())) {
        Input::FeedTap(*point);
        return true;
    }
    _finger = Inspector::ScreenPointOf(*Inspector::FindVisible("List"));
    _swipeDirection = Math::Sign(_finger->y - item->GetTransform().Position().y);
    _swipeFramesLeft = SWIPE_FRAMES;
    Input::FeedTouch(ETouchPhase::Began, *_finger);
    return true;
}

} // namespace playtest
