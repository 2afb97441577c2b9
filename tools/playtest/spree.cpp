#include "spree.h"

#include <thread>

#include "bot/taps.h"
#include "engine/input/input.h"
#include "engine/system/preferences_store.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "foundation/currency/currencies_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "meta/economy/currencies_keys.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store.h"
#include "meta/store/ui_store_item.h"
#include "platform/stand_ins/service_journal.h"
#include "platform/stand_ins/stand_in_settings.h"
#include "platform/stand_ins/stand_in_sheet.h"
#include "player/upgrades/gun_upgrade_config.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "services/purchases/iap_manager.h"
#include "session.h"

namespace playtest {
namespace {

/// In the menu, for the store to deliver what has been paid for and to have it confirmed.
constexpr double SECONDS_TO_SETTLE = 1.5;
constexpr double SECONDS_TO_BUY = 2;
/// From payment to delivery; long, so that many kills fall between them.
constexpr float DELIVERY_SECONDS = 0.8f;
constexpr double SECONDS_BEFORE_LOSING = 5;
/// After a video's coins have come, the frames take as long as they would on a phone, so that kills fall within what
/// used to be the store's write delay while the disk has the time that a write takes.
constexpr double REAL_TIME_SECONDS = 0.5;

/// A screen whose rewarded video pays coins, a gun or an upgrade, and the button that offers it.
struct VideoOffer {
    std::string_view view;
    std::string_view button;
    /// The placement under which analytics hears of what it gave.
    std::string_view placement;
    /// What shows only while the video is on offer: the win screen's gun, and the store's gun or upgrade.
    std::string_view shownBy = {};
};

/// The first of a screen's that is on offer is taken.
constexpr VideoOffer VIDEO_OFFERS[] = {{"Game/Win", "ClaimWithVideo", "win_view weapon", "ClaimWithVideo"},
                                       {"Game/Win", "Multiply", "win_view"},
                                       {"Game/Lose", "Prize", "lose_view"},
                                       {"Offer/Soft", "Video", "offer_view"},
                                       {"Offer/ShortOfCash", "Video", "short_of_cash"},
                                       {"Game/Store", "Video", "store weapon", "UnlockPair/Video"},
                                       {"Game/Store", "Video", "store upgrade", "UpgradePair/Video"}};
/// In the store, the time that the list of guns takes to come in, and that a gun's buttons take once it is selected.
constexpr double SECONDS_FOR_THE_STORE = 1;
constexpr double SECONDS_FOR_A_GUN = 0.1;

/// Watches to their end, or not, the videos that pay coins or give a gun or an upgrade; the bot alone would close them.
class VideoWatcher {
public:
    VideoWatcher(std::mt19937& random, std::string_view aim) : _random(random), _aim(aim) {}

    /// Decides once for each showing of an offer; with an aim, it takes that video whenever it is offered, and no
    /// other. True while it keeps the bot's hands off the screen.
    bool Act() {
        const VideoOffer* offer = Offered();
        if (offer != _offer) {
            _offer = offer;
            const bool isTaken = offer && (_aim.empty() ? _random() % 4 != 0 : offer->placement == _aim);
            _step = isTaken ? EStep::Pressing : EStep::None;
            _deadline = Time::RealNow() + SECONDS_FOR_THE_BUTTON;
        }
        const bool isCardUp = !GameProbe::FindComponents<platform::StandInSheet>().empty();
        switch (_step) {
            case EStep::None: return false;
            case EStep::Pressing:
                // The button responds once a video has loaded.
                if (!isCardUp && TapFirst({_offer->button})) {
                    _step = EStep::Opening;
                    _deadline = Time::RealNow() + SECONDS_FOR_THE_CARD;
                }
                break;
            case EStep::Opening:
                if (isCardUp) _step = EStep::Watching;
                break;
            case EStep::Watching:
                // The card's own button, which it shows once the video has run to its end.
                if (isCardUp) {
                    TapFirst({"Continue"});
                } else {
                    _step = EStep::None;
                }
                break;
        }
        if (Time::RealNow() > _deadline) _step = EStep::None;
        return _step != EStep::None;
    }

private:
    enum class EStep { None, Pressing, Opening, Watching };

    static constexpr double SECONDS_FOR_THE_BUTTON = 3;
    static constexpr double SECONDS_FOR_THE_CARD = 10;

    static const VideoOffer* Offered() {
        for (const VideoOffer& offer : VIDEO_OFFERS) {
            if (!Views::IsVisible(offer.view)) continue;
            if (offer.shownBy.empty() || Inspector::FindVisible(offer.shownBy)) return &offer;
        }
        return nullptr;
    }

    std::mt19937& _random;
    std::string_view _aim;
    const VideoOffer* _offer = nullptr;
    EStep _step = EStep::None;
    double _deadline = 0;
};

class Spree : public Object {
public:
    Spree(Session& session, unsigned seed, std::string_view aim) : _session(session), _random(seed), _aim(aim) {
        if (!aim.empty() &&
            std::ranges::none_of(VIDEO_OFFERS, [&](const VideoOffer& offer) { return offer.placement == aim; }))
            throw std::invalid_argument(fmt::format("no video is watched at {:?}", aim));
        // Coins paid for a video, and a gun or an upgrade given for one, as analytics hears of them.
        platform::ServiceJournal::Recorded().Add(this, [this](const Json& line) {
            const Json* name = line.Find("name");
            if (!name || line.Find("service")->AsString() != "AppMetrica") return;
            const Json& parameters = *line.Find("parameters");
            if (name->AsString() == "currency_earn" && parameters.Find("reason")->AsString() == "ads_r")
                _videos.push_back(Json::Array{*parameters.Find("placement"), *parameters.Find("amount")});
            if (name->AsString() != "item_receive" || parameters.Find("cost_type")->AsString() != "ads") return;
            const std::string& type = parameters.Find("type")->AsString();
            const Json* placement = parameters.Find("placement");
            if (type == "weapon" || type == "upgrade")
                _videos.push_back(Json::Array{fmt::format("{} {}", placement ? placement->AsString() : "", type), 0});
        });
    }

    void Run(int seconds) {
        ActUntil(GameProbe::IsInMenu, &Bot::ActUntilMenu);
        ActFor(SECONDS_TO_SETTLE, &Bot::Rest);
        _hasSettled = true;
        platform::StandInSettings::Get().billing.delay = DELIVERY_SECONDS;
        while (_session.GameSeconds() < seconds) {
            // Before any coins are bought, while the player may still be short of them: the store offers an upgrade
            // for a video only then. Going after either video, it buys none.
            if (Aims("short_of_cash") || _random() % 3 == 0) AskForAGunBeyondTheMoney();
            if (Aims("store upgrade")) VisitStore();
            if (!Aims("short_of_cash") && !Aims("store upgrade"))
                for (int count = _random() % 3; count > 0; --count) BuyProduct();
            if (Aims("offer_view") || _random() % 2 == 0) TakeSoftOffer();
            if (Aims("store weapon") || _random() % 2 == 0) VisitStore();
            ActUntil(GameProbe::IsRunActive, &Bot::Act);
            const bool isWinAimed = Aims("win_view") || Aims("win_view weapon");
            if (Aims("lose_view") || (!isWinAimed && _random() % 3 == 0)) LoseRun();
            ActUntil(std::not_fn(GameProbe::IsRunActive), &Bot::Act);
            ActUntil(GameProbe::IsInMenu, &Bot::ActUntilMenu);
        }
    }

private:
    bool Aims(std::string_view placement) const { return _aim == placement; }

    void ActUntil(const std::function<bool()>& isDone, void (Bot::*act)()) {
        _session.RunUntil(isDone, [&] {
            PrintFrame();
            if (!_hasSettled || !_watcher.Act()) (_session.GetBot().*act)();
        });
    }

    void ActFor(double seconds, void (Bot::*act)()) {
        ActUntil([end = Time::RealNow() + seconds] { return Time::RealNow() >= end; }, act);
    }

    /// The bot hardly ever loses by itself, so a run is lost a few seconds in, for the lose screen and its prize.
    void LoseRun() {
        ActFor(std::uniform_real_distribution(0.5, SECONDS_BEFORE_LOSING)(_random), &Bot::Act);
        if (GameProbe::IsRunActive() && Time::Scale() > 0)
            GameProbe::Find<game::GameLevelFinisherController>()->StopWithLose();
    }

    /// Whichever one the screens are offering or not; the bot accepts the store's sheet.
    void BuyProduct() {
        services::IAPManager& store = *GameProbe::Find<services::IAPManager>();
        std::vector<std::string> onSale;
        for (const auto& item : store.AllProductCatalogItems()) {
            if (!store.IsNonConsumablePurchased(item.id)) onSale.push_back(item.id);
        }
        // On a slow disk every product can still hold the receipt of an order that waits for its confirmation.
        if (onSale.empty()) return;
        store.InitializePurchase(onSale[_random() % onSale.size()], "spree");
        ActFor(SECONDS_TO_BUY, &Bot::ActUntilMenu);
    }

    /// The menu offers soft coins for a video from time to time.
    void TakeSoftOffer() {
        GameObject* button = Inspector::FindVisible("SoftOffer/Open");
        const std::optional<Vector2> point = button ? Inspector::ScreenPointOf(*button) : std::nullopt;
        if (!point || Inspector::FindObstacle(*button)) return;
        Input::FeedTap(*point);
        ActFor(SECONDS_TO_BUY, &Bot::Rest);
        ActUntil([] { return !Views::IsVisible("Offer/Soft"); }, &Bot::ActUntilMenu);
    }

    /// Selects the guns in the store, in some order, until one offers its unlock or its upgrade for a video, which
    /// the watcher then takes or not, and leaves.
    void VisitStore() {
        if (!GameProbe::IsInMenu() || !TapFirst({"Store"})) return;
        ActFor(SECONDS_FOR_THE_STORE, &Bot::Rest);
        meta::Store* store = GameProbe::Find<meta::Store>();
        std::vector<Ref<meta::ISkin>> guns;
        for (const auto& item : GameProbe::FindComponents<meta::UIStoreItem>())
            guns.push_back(item->GetSkinData().Skin);
        std::ranges::shuffle(guns, _random);
        const std::string_view wanted = Aims("store weapon")    ? "UnlockPair/Video"
                                        : Aims("store upgrade") ? "UpgradePair/Video"
                                                                : "Video";
        for (const Ref<meta::ISkin>& gun : guns) {
            if (!store || !Views::IsVisible("Game/Store") || Inspector::FindVisible(wanted)) break;
            store->SelectSkin(gun);
            ActFor(SECONDS_FOR_A_GUN, &Bot::Rest);
        }
        ActFor(SECONDS_TO_BUY, &Bot::Rest);
        ActUntil(GameProbe::IsInMenu, &Bot::ActUntilMenu);
    }

    /// Asks the store for a gun that costs more coins than the player has, whose short-of-cash offer gives coins for
    /// a video, which the watcher then takes or not.
    void AskForAGunBeyondTheMoney() {
        if (!GameProbe::IsInMenu() || !TapFirst({"Store"})) return;
        ActFor(SECONDS_FOR_THE_STORE, &Bot::Rest);
        meta::Store* store = GameProbe::Find<meta::Store>();
        const meta::SkinState* state = GameProbe::Find<meta::SkinState>();
        const auto money = GameProbe::Find<foundation::CurrenciesController>()->GetCurrency(meta::CurrenciesKeys::SOFT);
        const auto isBeyondTheMoney = [&](const Ref<meta::UIStoreItem>& item) {
            auto* gun = item->GetSkinData().Skin->Cast<meta::WeaponSkin>();
            if (!state || !gun || state->IsAvailable(*gun) || !state->IsUnlocked(*gun)) return false;
            const auto* unlock = GameProbe::Find<player::GunsUpgradesController>()
                                     ->GetUpgradeController(gun->GunId())
                                     .GetCurrentUpgrade();
            return unlock && unlock->Price() > 0 && !money->IsEnough(static_cast<float>(unlock->Price()));
        };
        for (const char* tab : {"AssaultTab", "SniperTab"}) {
            if (!store || !TapFirst({tab})) continue;
            ActFor(SECONDS_FOR_A_GUN, &Bot::Rest);
            const auto items = GameProbe::FindComponents<meta::UIStoreItem>();
            const auto item = std::ranges::find_if(items, isBeyondTheMoney);
            if (item == items.end()) continue;
            store->SelectSkin((*item)->GetSkinData().Skin);
            ActFor(SECONDS_FOR_A_GUN, &Bot::Rest);
            TapFirst({"Unlock"});
            ActFor(SECONDS_TO_BUY, &Bot::Rest);
            break;
        }
        ActUntil(GameProbe::IsInMenu, &Bot::ActUntilMenu);
    }

    void PrintFrame() {
        const std::chrono::duration<double> real = std::chrono::steady_clock::now() - _startedAt;
        Json frame = Json::Members{{"time", _session.GameSeconds()},
                                   {"real", real.count()},
                                   {"wins", _session.Wins()},
                                   {"settled", _hasSettled}};
        if (const PreferenceValues& values = PreferencesStore::Current().Values(); values != _printed) {
            frame.Set("saved", Json::Parse(PrintPreferences(values)));
            _printed = values;
        }
        // While the game waits for a save that it asked for, its frames take as long as a phone's, so that it measures
        // the disk's time and not the virtual clock's.
        const PreferencesStore& store = PreferencesStore::Current();
        const bool isSaveAwaited = store.SavedRevision() < store.RequestedRevision();
        const bool isInRealTime = _session.GameSeconds() - _realTimeFrom.first < REAL_TIME_SECONDS || _wasSaveAwaited;
        if (!_videos.empty() || (isSaveAwaited && !isInRealTime))
            _realTimeFrom = {_session.GameSeconds(), std::chrono::steady_clock::now()};
        _wasSaveAwaited = isSaveAwaited;
        if (!_videos.empty()) frame.Set("videos", Json(std::exchange(_videos, {})));
        fmt::print("{}\n", frame.Dump());
        std::fflush(stdout);
        // Time for a kill to fall between this change and whatever the next frame does about it.
        if (frame.Find("saved")) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (const double since = _session.GameSeconds() - _realTimeFrom.first;
            since < REAL_TIME_SECONDS || isSaveAwaited) {
            std::this_thread::sleep_until(_realTimeFrom.second + std::chrono::duration<double>(since));
        }
    }

    Session& _session;
    const std::chrono::steady_clock::time_point _startedAt = std::chrono::steady_clock::now();
    std::mt19937 _random;
    std::optional<PreferenceValues> _printed;
    bool _hasSettled = false;
    std::string _aim;
    VideoWatcher _watcher{_random, _aim};
    Json::Array _videos;
    /// A game time, and the moment that it is to be reached again.
    std::pair<double, std::chrono::steady_clock::time_point> _realTimeFrom{-REAL_TIME_SECONDS, {}};
    bool _wasSaveAwaited = false;
};

} // namespace

void RunSpree(Session& session, int seconds, unsigned seed, const std::string& video) {
    Spree(session, seed, video).Run(seconds);
}

} // namespace playtest
