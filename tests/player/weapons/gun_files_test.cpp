/*
 * Breaks the game's content one mistake at a time and checks that the content check names the
 * place and the cause. Each case pairs text replacements with a fragment of the complaint they
 * should raise. The loops restart, apply the edits and look for that fragment among the results of
 * Content::Check. The fragments repeat real ids and file paths, so renaming a gun, a skin or a
 * catalog means changing the cases too.
 */
#include "support/content_edit.h"
#include "support/engine_test.h"

namespace player {
namespace {

using GunFilesTest = EngineTest;
using Edit = ContentEdit;

// The mistakes of one who adds a gun by copying another's files: each fails the check, which names the file.
TEST_F(GunFilesTest, AMistakeInTheFilesOfAGunIsReportedWithItsFile) {
    // An edit names a file, the text to find and the text to put in its place. A mismatch between
    // a template and its skin is tried from both sides, which swaps the two ids in the complaint.
    // The case with the skin of the pump needs three edits in order: the file is given the text of
    // another gun's skin, then an _overrideId of its own, and is then listed with the weapons, so
    // that the gun is what the two skins share.
    const std::pair<std::vector<Edit>, std::string> cases[]{
        {{{"configs/guns/handling/pump.json", "\"rack_pump\"", "\"rack_pmp\""}},
         "configs/guns/handling/pump.json: Shooting.HandlingAudio[0].Sound.SoundGroup: there is no sound \"rack_pmp\""},
        {{{"templates/guns/hw_shotgun_02.json", "HW_SHOTGUN_02", "HW_SHOTGUN_01"}},
         "configs/skins/guns/hw_shotgun_02.json: its template, templates/guns/hw_shotgun_02.json, is a gun of the "
         "_gunId HW_SHOTGUN_01, and the skin's _gunId is HW_SHOTGUN_02"},
        {{{"configs/skins/guns/hw_shotgun_02.json", "\"_gunId\": \"HW_SHOTGUN_02\"", "\"_gunId\": \"HW_SHOTGUN_01\""}},
         "configs/skins/guns/hw_shotgun_02.json: its template, templates/guns/hw_shotgun_02.json, is a gun of the "
         "_gunId HW_SHOTGUN_02, and the skin's _gunId is HW_SHOTGUN_01"},
        {{{"configs/skins/guns/pump.json", "", Content::Read("configs/skins/guns/hw_shotgun_01.json")},
          {"configs/skins/guns/pump.json", "\"_overrideId\": \"HW_SHOTGUN_01\"", "\"_overrideId\": \"PUMP\""},
          {"configs/skins/weapons.json", "\"configs/skins/guns/m1911\"",
           "\"configs/skins/guns/m1911\", \"configs/skins/guns/pump\""}},
         "SkinsComponentInstaller: configs/skins/guns/pump.json and configs/skins/guns/hw_shotgun_01.json are both "
         "skins of "
         "HW_SHOTGUN_01"},
        {{{"configs/guns/hw_shotgun_02.json", "HW_SHOTGUN_02", "HW_SHOTGUN_01"}},
         "configs/guns.json: configs/guns/hw_shotgun_01.json and configs/guns/hw_shotgun_02.json both have the _gunId "
         "HW_SHOTGUN_01, and no config is listed for HW_SHOTGUN_02"},
        {{{"configs/guns.json", "\"configs/guns/mp5\",", ""}}, "configs/guns.json: no config is listed for MP5"},
        {{{"configs/skins/weapons.json", "\"RECURVEBOW\"", "\"RECURVE_BOW\""}},
         "configs/skins/weapons.json: the free skin RECURVE_BOW is not one of the catalog's"},
    };
    for (const auto& [edits, fault] : cases) {
        // Edits of the case before must be gone, or their complaints would mix with those of this
        // one.
        Restart();
        for (const Edit& edit : edits) Apply(edit);
        // One mistake may raise several complaints, so it is enough that one of them contains the
        // fragment.
        EXPECT_THAT(Content::Check(), testing::Contains(testing::HasSubstr(fault)));
    }
    // Without edits the check must find nothing; otherwise the cases above could match a complaint
    // that the content raises anyway.
    Restart();
    EXPECT_THAT(Content::Check(), testing::IsEmpty());
}

// The store, its badges and the tutorial name the catalogs and the skins of guns by their ids, and the menu and the
// offer screens name the offers by their types.
TEST_F(GunFilesTest, AnIdOfACatalogSkinOrOfferThatContentLacksIsReportedWithItsFile) {
    // Each case has a single edit that misspells or renames one id. Places inside lists are given
    // by index from zero, so _skinsCatalogIds[1] is the second catalog of the badge, and adding an
    // entry ahead of it changes the expected text. Some complaints also list the ids that exist,
    // and those fragments have to grow with the content. Renaming the sniper catalog itself is
    // reported from the other end, by the levels that take guns from it.
    const std::pair<Edit, std::string> cases[]{
        {{"configs/tutorial/starter.json", "\"MP5\"", "\"MP_5\""},
         "configs/tutorial/starter.json: _targetSkinId: no catalog has a skin of the id \"MP_5\""},
        {{"configs/tutorial/tutorials.json", "\"WEAPON_UNLOCK\", \"_parameter\": \"MP5\"",
          "\"WEAPON_UNLOCK\", \"_parameter\": \"MP_5\""},
         "configs/tutorial/tutorials.json: _configs[0]._steps[2]._endTrigger: no catalog has a skin of the id "
         "\"MP_5\""},
        {{"templates/ui/store/store.json", "\"_skinsCatalogId\": \"Weapons_Sniper\"",
          "\"_skinsCatalogId\": \"Snipers\""},
         "store/Content/Tabs/SniperTab: UIWeaponStoreTabView._skinsCatalogId: there is no catalog \"Snipers\"; the "
         "catalogs are Weapons, Weapons_Sniper"},
        {{"templates/ui/store/badge.json", "\"Weapons_Sniper\"]", "\"Weapons_Snipr\"]"},
         "templates/ui/store/badge.json: badge: UICatalogsSkinNotifier._skinsCatalogIds[1]: there is no catalog "
         "\"Weapons_Snipr\""},
        {{"configs/skins/sniper_weapons.json", "\"Weapons_Sniper\"", "\"Snipers\""},
         "SkinsComponentInstaller: levels take guns from the catalog Weapons_Sniper, which is not among the _catalogs"},
        {{"templates/ui/offers/buttons.json", "\"_offerType\": \"soft\"", "\"_offerType\": \"sofft\""},
         "templates/ui/offers/buttons.json: buttons: UIOfferButtonsView._buttonsContainers[2]._offerType: there is no "
         "offer of the type \"sofft\"; the types are weapon, weapon_noads and soft"},
        {{"templates/ui/offers/weapon.json", "\"_type\": \"weapon\"", "\"_type\": \"weapons\""},
         "templates/ui/offers/weapon.json: weapon: UIIapWeaponOfferView._type: there is no offer of the type "
         "\"weapons\""},
    };
    for (const auto& [edit, fault] : cases) {
        Restart();
        Apply(edit);
        EXPECT_THAT(Content::Check(), testing::Contains(testing::HasSubstr(fault)));
    }
}

} // namespace
} // namespace player
