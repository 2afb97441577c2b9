/*
 * Edits the shipped content one place at a time and holds Content::Check to the message, or the
 * silence, that must follow. A case pairs an edit, which names a file, the text to find and the
 * text to put there, with a fragment of the expected fault. Three tests hand such tables to
 * ExpectEachFault, and the last one turns the question round with edits that must pass. The cases
 * quote the shipped files by text, index and line, so a change to that content can call for a
 * change here even when no rule has changed.
 */
#include "support/content_edit.h"
#include "support/engine_test.h"

namespace meta {
namespace {

// Holds the loop that the three tables of faults share. It takes a span, so a table can have any
// length and stays an array in its own test.
class AuthoredContentTest : public EngineTest {
protected:
    /// Each edit, made alone on the shipped content, is a fault of the check that contains the text.
    void ExpectEachFault(std::span<const std::pair<ContentEdit, std::string>> cases) {
        for (const auto& [edit, fault] : cases) {
            // Puts the shipped content back before each edit. Without it the cases would depend on
            // their order: several edits of mp5.json look for the same step, {"_price": 60,
            // "_damage": 2.74}, and after the first of them that text would be gone.
            Restart();
            Apply(edit);
            // One matching message is enough, because a single edit may cause further faults, for
            // instance in files that extend the edited one. A failure prints the file and the new
            // text, which tell the cases of a table apart.
            EXPECT_THAT(Content::Check(), testing::Contains(testing::HasSubstr(fault))) << edit.file << ": " << edit.to;
        }
    }
};

// A name that content writes in one file and another file must hold: a misspelt one would leave a screen without its
// button or tile, or hold the player, with nothing said.
TEST_F(AuthoredContentTest, ANameThatContentLacksIsReportedWithItsFileAndField) {
    // Many edits carry some text around the name, such as the UI_NODE before Store, which ties
    // them to that one use of it. Names are compared in their letter case, so soft is refused
    // where Soft is known. Indices count from 0: _nodes[1] is the node Menu. Some fragments go on
    // to list the known names, as with the four products; renaming one of these, or listing
    // another between them, breaks the match and the case has to follow.
    const std::pair<ContentEdit, std::string> cases[]{
        {{"configs/tutorial/tutorials.json", "\"UI_NODE\", \"_parameter\": \"Store\"",
          "\"UI_NODE\", \"_parameter\": \"Stor\""},
         "configs/tutorial/tutorials.json: _configs[0]._steps[0]._endTrigger: there is no node \"Stor\" in "
         "configs/ui/flow_graph; the nodes are Loading, Menu,"},
        {{"configs/tutorial/starter.json", "\"Menu\"", "\"Menus\""},
         "configs/tutorial/starter.json: _startTrigger: there is no node \"Menus\""},
        {{"configs/tutorial/tutorials.json", "\"store_button\"", "\"store_buton\""},
         "configs/tutorial/tutorials.json: _configs[0]._steps[0]._uiElements[0]._id: no template has a "
         "UITutorialButton of the _id \"store_buton\"; the ids are store_button, store_close_button, store_item, "
         "unlock_button"},
        {{"configs/tutorial/tutorials.json", "\"store_item\", \"_parameter\": \"MP5\"",
          "\"store_item\", \"_parameter\": \"MP_5\""},
         "configs/tutorial/tutorials.json: _configs[0]._steps[1]._uiElements[0]._parameter: no catalog has a skin of "
         "the id \"MP_5\""},
        {{"configs/purchases/catalog.json", "\"Soft\", \"quantity\": 3000", "\"soft\", \"quantity\": 3000"},
         "configs/purchases/catalog.json: _products[1].payouts[0]: subtype: there is no currency \"soft\"; the "
         "currencies are Soft"},
        {{"configs/purchases/catalog.json", "\"subtype\": \"NoAds\"}]", "\"subtype\": \"NoAd\"}]"},
         "configs/purchases/catalog.json: _products[0].payouts[0]: subtype: there is no item payout \"NoAd\""},
        {{"configs/purchases/catalog.json", "\"HW_TOMMY_GUN\"", "\"HW_TOMY_GUN\""},
         "configs/purchases/catalog.json: _products[2].payouts[0]: data: no catalog has a skin of the id "
         "\"HW_TOMY_GUN\""},
        {{"templates/ui/offers/bundle.json", "{\"_subtype\": \"Soft\"", "{\"_subtype\": \"soft\""},
         "UICurrenciesPayoutsWidget._rewards[0]._subtype: there is no currency \"soft\""},
        {{"templates/ui/widgets/currency_counter.json", "\"_currencyId\": \"Soft\"", "\"_currencyId\": \"Coins\""},
         "templates/ui/widgets/currency_counter.json: currency_counter: UICurrencyUpdater._currencyId: there is no "
         "currency \"Coins\""},
        {{"configs/remote/iap_weapon_offer.json", "\"_value\": \"\"", "\"_value\": \"bundle_weapn\""},
         "configs/remote/iap_weapon_offer.json: _default._stringElements[0]: _value: there is no product "
         "\"bundle_weapn\" in configs/purchases/catalog; the products are no_ads, soft_pack, bundle_weapon, "
         "bundle_weapon_noads"},
        {{"configs/remote/weapons.json", "\"_value\": \"\"", "\"_value\": \"MP_5\""},
         "configs/remote/weapons.json: _default._stringElements[0]: _value: no catalog has a skin of the id \"MP_5\""},
        {{"templates/ui/game_menu.json", "\"_productId\": \"no_ads\"", "\"_productId\": \"no_add\""},
         "UINoAdsButton._productId: there is no product \"no_add\""},
        {{"configs/offers/installer.json", "{\"_type\": \"weapon\"}",
          "{\"_type\": \"weapon\", \"_bundleId\": \"bundle\"}"},
         "configs/offers/installer.json: _offersConfigs._weaponOfferConfig._bundleId: there is no product \"bundle\""},
        {{"configs/flow/pop_ups.json", "{ \"_type\": \"weapon\" }", "{ \"_type\": \"weapons\" }"},
         "configs/flow/pop_ups.json: _offers[0]._type: there is no offer of the type \"weapons\""},
        {{"configs/ui/flow_graph.json", "\"Game/Background\", \"Game/Menu\"", "\"Game/Background\", \"Game/Manu\""},
         "configs/ui/flow_graph.json: _nodes[1].views[1]: no template has a UIView of the _id \"Game/Manu\""},
        {{"templates/ui/offers/bundle.json", "\"_storeButtonId\": \"store_button\"", "\"_storeButtonId\": \"store\""},
         "UIIapOfferCollectionView._storeButtonId: no template has a UIAnimationTarget of the _id \"store\""},
        // A button is known by its object's name, in its letter case, and only the views that the transition leaves
        // hold the one that takes it.
        {{"configs/ui/flow_graph.json", "{\"button\": \"Store\", \"to\": \"Store\"}",
          "{\"button\": \"store\", \"to\": \"Store\"}"},
         "configs/ui/flow_graph.json: _nodes[1].transitions[1].button: the views of the node Menu have no button "
         "\"store\"; their buttons are "},
        {{"configs/ui/flow_graph.json", "{\"button\": \"Legal\", \"to\": \"Privacy\"}",
          "{\"button\": \"Store\", \"to\": \"Privacy\"}"},
         "configs/ui/flow_graph.json: _nodes[10].transitions[0].button: the views of the node Settings have no button "
         "\"Store\""},
    };
    // Some fragments begin at the component, such as UINoAdsButton._productId, and so leave open
    // which file the message names.
    ExpectEachFault(cases);
}

// Values that no author means: each names its file and field, and the change to make where that is not plain.
TEST_F(AuthoredContentTest, AValueThatCannotBeMeantIsReportedWithItsFileAndField) {
    // The limits can be read from the numbers. Level 9999 is 9957 past the gun before it, which is
    // thus at level 42; beyond 100 levels a win would fill less than 1% of the box. A wait must
    // lie within 0 to 30, so both 496 and -4 fail. The edit to -4 includes the line break after
    // the 4, which keeps it from matching the 4.96 in the same file. An upgrade's damage is
    // refused below 0, while a bullet's must be above 0.
    const std::pair<ContentEdit, std::string> cases[]{
        {{"configs/guns/mp5.json", "{\"_price\": 60, \"_damage\": 2.74}", "{\"_damage\": 2.74}"},
         "configs/guns/mp5.json: _upgradesConfigs._grades[0]._configs[1] has no _price, which the other steps have, "
         "so it would be free; a free step says \"_price\": 0"},
        {{"configs/guns/mp5.json", "{\"_price\": 60, \"_damage\": 2.74}", "{\"_price\": 999}"},
         "configs/guns/mp5.json: _upgradesConfigs._grades[0]._configs[1] changes no stat, so the player pays 999 for "
         "nothing"},
        // Setting a stat to what it is already changes nothing either.
        {{"configs/guns/mp5.json", "{\"_price\": 170, \"_damage\": 3.64}", "{\"_price\": 0, \"_damage\": 3.32}"},
         "configs/guns/mp5.json: _upgradesConfigs._grades[1]._configs[1] costs nothing and changes no stat"},
        {{"configs/guns/mp5.json", "{\"_price\": 60, \"_damage\": 2.74}", "{\"_price\": 60, \"_damage\": -2.74}"},
         "configs/guns/mp5.json: _upgradesConfigs._grades[0]._configs[1]: _damage is -2.74, below 0"},
        {{"configs/guns/mp5.json", "\"_bulletConfig\": {\"_damage\": 2.4", "\"_bulletConfig\": {\"_damage\": -2.4"},
         "configs/guns/mp5.json: _bulletConfig: _damage is -2.4, and must be above 0"},
        {{"configs/skins/unlock_levels.json", "{\"_levelNumber\": 44,", "{\"_levelNumber\": 9999,"},
         "configs/skins/unlock_levels.json: _skinsCatalog[24]._levelNumber: level 9999 lies 9957 levels past the gun "
         "before it, so that a won level would fill the box by less than 1%; the most is 100"},
        {{"configs/skins/guns/mp5.json", "\"_overrideId\": \"MP5\",", ""},
         "configs/skins/guns/mp5.json: _isOverrideId is set, so _overrideId must give the id"},
        {{"configs/skins/weapons.json", "\"_overrideId\": \"Weapons\",", ""},
         "configs/skins/weapons.json: _isOverrideId is set, so _overrideId must give the id"},
        {{"configs/guns/mp5.json", "\"_gunId\": \"MP5\",", "\"_gunId\": \"MP5\",\n  \"_gunId\": \"AKM\","},
         "configs/guns/mp5.json: line 4: \"_gunId\" is written twice in one object"},
        {{"templates/ui/game_menu.json", "\"_button\": \".\", \"_canvasGroup\": \".\"",
          "\"_button\": \".\", \"_button\": \".\", \"_canvasGroup\": \".\""},
         "templates/ui/game_menu.json: line 80: \"_button\" is written twice in one object"},
        // A boss scaled to nothing is not drawn and neither walks nor attacks.
        {{"templates/zombies/zombie_fat.json", "\"scale\": 1.3", "\"scale\": 0"},
         "templates/zombies/zombie_fat.json: zombie_fat/Model: scale: is 0, and must be above 0 on every axis"},
        {{"templates/zombies/base.json", "\"scale\": 1.4,", "\"scale\": [1.4, -1.4, 1.4],"},
         "templates/zombies/base.json: police/WalkShadow: scale: is [1.4,-1.4,1.4], and must be above 0"},
        // 4.96 s written without its point: the player would wait 8 minutes for zombies that do not come.
        {{"templates/levels/hospital/quarantine.json", "\"_activationDelay\": 4.96", "\"_activationDelay\": 496"},
         "templates/levels/hospital/quarantine.json over templates/levels/parts/checkpoint.json: "
         "quarantine/checkpoint[1]: Checkpoint._activationDelay: a wait of a level in seconds is 496, outside 0 to 30"},
        {{"templates/levels/hospital/quarantine.json", "\"_activationDelay\": 4\n", "\"_activationDelay\": -4\n"},
         "quarantine/checkpoint/spawner: ZombieTimeSpawner._activationDelay: a wait of a level in seconds is -4, "
         "outside 0 to 30"},
    };
    // The two cases of a key written twice also hold the line number. It is 4 for _gunId because
    // the edit puts the second one on the line below the first. It is 80 for _button, so lines
    // added or removed above that place in game_menu.json shift the expected number.
    ExpectEachFault(cases);
}

// Where the fault is in one file and the mending in another, the message names both.
TEST_F(AuthoredContentTest, AMessageNamesTheFileAndFieldToEdit) {
    // A missing file is reported at the field that refers to it, with the ending that the
    // reference leaves out; for a sprite the folder is added too, so aim_zon becomes
    // textures/ui/aim_zon.png. The pattern case removes the last of six offsets, and the message
    // sets the remaining 5 against the 6 levels of harbour.json. The last case edits weapons.json
    // but expects the message to begin with unlock_levels.json, where the skin is still unlocked,
    // and to name the catalogs that could list it.
    const std::pair<ContentEdit, std::string> cases[]{
        {{"configs/skins/unlock_levels.json", "\"configs/skins/guns/mp5\"", "\"configs/skins/guns/mp55\""},
         "configs/skins/unlock_levels.json: _skinsCatalog[1]._skin: there is no file \"configs/skins/guns/mp55.json\""},
        {{"configs/skins/guns/mp5.json", "\"textures/guns/mp5.png\"", "\"textures/guns/mp55.png\""},
         "configs/skins/guns/mp5.json: _icon: there is no file \"textures/guns/mp55.png\""},
        {{"templates/zombies/police.json", "\"models/zombies/police.glb\"", "\"models/zombies/polic.glb\""},
         "templates/zombies/police.json: police/rig: model: there is no file \"models/zombies/polic.glb\""},
        {{"configs/guns/akm.json", "\"extends\": \"configs/guns/base\"", "\"extends\": \"configs/guns/bas\""},
         "configs/guns/akm.json: extends: there is no file \"configs/guns/bas.json\""},
        // The skin that gives another's id, not the catalog in which they meet.
        {{"configs/skins/guns/akm.json", "\"_overrideId\": \"AKM\"", "\"_overrideId\": \"MP5\""},
         "configs/skins/guns/akm.json: _overrideId: \"MP5\" is the id of configs/skins/guns/mp5.json too, in the "
         "catalog configs/skins/weapons.json"},
        // A sprite named without its folder and ending.
        {{"templates/ui/hud/sniper_view.json", "\"_sprite\": \"aim_zone\"", "\"_sprite\": \"aim_zon\""},
         "templates/ui/hud/sniper_view.json: sniper_view/Content/Mode/Hint/Container/Zone: Image._sprite: there is no "
         "file \"textures/ui/aim_zon.png\""},
        // The pattern serves every location, and is what is short.
        {{"configs/locations/map_patterns.json", "[-0.45, 0.35, -0.25, 0.5, -0.4, 0.1]",
          "[-0.45, 0.35, -0.25, 0.5, -0.4]"},
         "configs/locations/map_patterns.json: _deltaXPatterns[0]._pattern has 5 offsets, and "
         "configs/locations/harbour.json has 6 levels"},
        {{"configs/skins/weapons.json", "\"configs/skins/guns/mp5\",", ""},
         "configs/skins/unlock_levels.json unlocks configs/skins/guns/mp5.json at level 2, and no catalog lists that "
         "skin: add it to the _skins of configs/skins/weapons.json or configs/skins/sniper_weapons.json"},
    };
    // Here the fragments start with the file to open, which is the point of this table; a message
    // that named only the place where the fault was noticed would not match.
    ExpectEachFault(cases);
}

// A free step said outright, and a gun a hundred levels after the one before, are what an author may mean.
TEST_F(AuthoredContentTest, AValueThatMayBeMeantPasses) {
    // Both edits sit right beside a fault of the tables above. The first is the step without a
    // _price, but with the 0 written out, and its damage still changes a stat. The second puts the
    // gun at level 142, which is 142 - 42 = 100 past the one before it: exactly the most that is
    // allowed, so one level more would be a fault.
    const ContentEdit cases[]{
        {"configs/guns/mp5.json", "{\"_price\": 60, \"_damage\": 2.74}", "{\"_price\": 0, \"_damage\": 2.74}"},
        {"configs/skins/unlock_levels.json", "{\"_levelNumber\": 44,", "{\"_levelNumber\": 142,"},
    };
    for (const ContentEdit& edit : cases) {
        // As in ExpectEachFault, every edit starts from the shipped content, so that a fault can
        // be put down to the edit just made.
        Restart();
        Apply(edit);
        // The whole report has to be empty, not just free of a certain message. The shipped
        // content must therefore pass every rule itself: a fault anywhere in it fails this test
        // too, whatever the edit printed beside it.
        EXPECT_THAT(Content::Check(), testing::IsEmpty()) << edit.file << ": " << edit.to;
    }
}

} // namespace
} // namespace meta
