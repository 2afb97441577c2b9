/*
 * Draws buttons that unlock every skin of every catalog, or step through the guns of the current
 * level's catalog. Stepping looks up the level, its catalog and the current skin afresh at each
 * press, and does nothing when one of them is missing.
 */
#include "player/loadout/player_guns_skins_dev_tool.h"

#include "engine/ui/gui/gui.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"

#include <algorithm>

namespace player {

namespace {

constexpr std::string_view PLACEMENT = "DEV";

} // namespace

PlayerGunsSkinsDevTool::PlayerGunsSkinsDevTool(meta::SkinSystem& skinSystem, game::LevelsController& levelsController,
                                               meta::SkinState& skinState,
                                               devtools::DevToolController* devToolController)
    : BaseDevTool(devToolController, "GAME", "GUNS"),
      _skinSystem(skinSystem),
      _levelsController(levelsController),
      _skinState(skinState) {}

void PlayerGunsSkinsDevTool::UnlockAll() {
    for (const Ref<meta::Catalog>& catalog : _skinSystem.Catalogs()) {
        for (const Ref<meta::ISkin>& skin : catalog->Skins()) _skinState.SetAvailable(*skin, true, PLACEMENT);
    }
}

void PlayerGunsSkinsDevTool::SwitchGun(int delta) {
    const game::LevelConfig* level = _levelsController.CurrentLevelConfig();
    const meta::Catalog* catalog = level ? _skinSystem.GetCatalogFromId(level->GunsCatalogId()) : nullptr;
    if (!catalog) return;
    // One local list, since the iterator from find and the end it is compared with must belong to
    // the same vector.
    const std::vector<Ref<meta::ISkin>> skins = catalog->Skins();
    const auto current = std::ranges::find(skins, catalog->Current().Get(), &Ref<meta::ISkin>::Get);
    if (current == skins.end()) return;

    const auto count = std::ssize(skins);
    // The signed count keeps negative offsets negative, and adding it once more brings the
    // remainder into range: of 5 guns, -1 from the first gives -1 % 5 = -1, then 4, the last. The
    // list can't be empty here, as the current skin was found in it.
    meta::ISkin* skin = skins[((current - skins.begin() + delta) % count + count) % count];
    if (!skin) return;
    _skinState.SetAvailable(*skin, true, PLACEMENT);
    _skinState.SetCurrent(*skin);
}

void PlayerGunsSkinsDevTool::DrawGUI() {
    if (Gui::Button("Unlock All")) UnlockAll();
    const Gui::Row row;
    if (Gui::Button("Next")) SwitchToNextGun();
    if (Gui::Button("Previous")) SwitchToPreviousGun();
}

} // namespace player
