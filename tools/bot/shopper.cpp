/*
 * Turns the bot's money into taps. The guns for the coming level are filtered and ranked, and the
 * best affordable one is pursued over many calls: open the store, find the tab, bring the item
 * into view, select it, unlock it. Each call takes one such step and reads from the game how far
 * it has come, so only a swipe is remembered. A swipe outlives the call that starts it, and
 * ContinueSwipe has to run each frame, ahead of Act, until it ends.
 */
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
    // A gun without a level number gets -1 and so falls behind those unlocked at level 0 or later.
    return GameProbe::Find<meta::SkinsLevelConfig>()->TryGetLevelNumber(skin).value_or(-1);
}

/// Zero for a gun that is only to be had for a video.
int PriceOf(const meta::WeaponSkin& gun) {
    return GameProbe::Find<player::GunsUpgradesController>()
        ->GetUpgradeController(gun.GunId())
        .GetCurrentUpgrade()
        ->Price();
}

bool CanAfford(const meta::WeaponSkin& gun) {
    const auto money = GameProbe::Find<foundation::CurrenciesController>()->GetCurrency(meta::CurrenciesKeys::SOFT);
    return money->IsEnough(static_cast<float>(PriceOf(gun)));
}

/// The guns on sale for the coming level that are better than the one in hand, the best first.
std::vector<meta::WeaponSkin*> BetterGunsOnSale() {
    const meta::SkinState& state = *GameProbe::Find<meta::SkinState>();
    const meta::Catalog& catalog =
        *GameProbe::Find<meta::SkinSystem>()->GetCatalogFromId(ComingLevel().GunsCatalogId());
    std::vector<meta::WeaponSkin*> guns;
    for (const Ref<meta::ISkin>& skin : catalog.Skins()) {
        meta::WeaponSkin* gun = skin->Cast<meta::WeaponSkin>();
        if (state.IsAvailable(*skin) || !state.IsUnlocked(*skin) || PriceOf(*gun) == 0) continue;
        // The comparison is strict, so the gun in hand is not a wish itself.
        if (RankOf(*skin) > RankOf(*catalog.Current())) guns.push_back(gun);
    }
    std::ranges::sort(guns, std::greater(), [](const meta::WeaponSkin* gun) { return RankOf(*gun); });
    return guns;
}

Ref<meta::UIStoreItem> FindItem(const meta::ISkin& skin) {
    for (const auto& item : GameProbe::FindComponents<meta::UIStoreItem>()) {
        if (item->GetSkinData().Skin == &skin) return item;
    }
    return {};
}

} // namespace

// In the store with nothing affordable the result is false, which lets the bot go on to the
// buttons that close it.
bool Shopper::Act() {
    const bool isInStore = Views::IsVisible("Game/Store");
    if (!isInStore && !GameProbe::IsInMenu()) return false;
    const std::vector<meta::WeaponSkin*> wishes = BetterGunsOnSale();
    for (meta::WeaponSkin* wish : wishes) {
        // With wishes priced at 900 and 400 and money for 500, the second one is bought.
        if (CanAfford(*wish)) return isInStore ? BuyInStore(*wish) : TapFirst({"Store"});
    }
    // It saves up while a better gun is on sale. The upgrade button only responds while the money is there.
    return wishes.empty() && !isInStore && TapFirst({"Upgrade"});
}

bool Shopper::ContinueSwipe() {
    if (!_finger) return false;
    // Twelve such steps carry the finger about a tenth of the screen's height, and the last of
    // them ends the touch.
    _finger->y += _swipeDirection * SWIPE_STEP * Screen::Size().y;
    const bool isOver = --_swipeFramesLeft == 0;
    Input::FeedTouch(isOver ? ETouchPhase::Ended : ETouchPhase::Moved, *_finger);
    if (isOver) _finger.reset();
    return true;
}

bool Shopper::BuyInStore(meta::WeaponSkin& wish) {
    const meta::ISkin& skin = wish;
    // Unlock is tapped only once the store's selection is the wish. The steps below work towards
    // that.
    if (GameProbe::Find<meta::Store>()->SelectedSkin() == &skin) return TapFirst({"Unlock"});
    const Ref<meta::UIStoreItem> item = FindItem(skin);
    // No active item for the gun is taken to mean that the wrong tab is open.
    if (!item) return TapFirst({ComingLevel().LevelType() == game::ELevelType::Sniper ? "SniperTab" : "AssaultTab"});

    if (const std::optional<Vector2> point = Inspector::ScreenPointOf(item->GetObject())) {
        Input::FeedTap(*point);
        return true;
    }
    _finger = Inspector::ScreenPointOf(*Inspector::FindVisible("List"));
    // An item below the list's point gives +1: with the list at 500 and the item at 200, the
    // finger moves towards higher y, the way the item has to go.
    _swipeDirection = Math::Sign(_finger->y - item->GetTransform().Position().y);
    _swipeFramesLeft = SWIPE_FRAMES;
    Input::FeedTouch(ETouchPhase::Began, *_finger);
    return true;
}

} // namespace playtest
