/*
 * Covers what surrounds the player: the game manager and its spawn points, things that break,
 * burst or leak, highlighted materials, and the holster's view on the screen. Objects and small
 * scenes are written as JSON, set going by component calls or fed input, and read after some
 * frames, because destruction, physics and the interface do their work there. The GameManagerTest
 * cases build their own scenes in an empty engine, as a second manager does not survive beside the
 * first; the others start from the loaded range.
 */
#include "engine/assets/content.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/draw_state.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/effects/material_changer.h"
#include "framework/interface/ui_item_container_interface.h"
#include "framework/interface/ui_manager.h"
#include "framework/scenes/game_manager.h"
#include "framework/scenes/player_spawn_points.h"
#include "framework/world/destructible_object.h"
#include "framework/world/explosive.h"
#include "framework/world/trigger_hitbox.h"
#include "framework/world/water_barrel.h"
#include "range_test.h"

namespace framework {

// The manager starts while the base constructor loads the range, so a test body would come too
// late to have the graphics driver running by then.
class DrawnRangeTest : public RangeTest {
protected:
    DrawnRangeTest() : RangeTest(true) {}
};

TEST_F(DrawnRangeTest, TheGameManagerReadiesWhatTheRangeDrawsBeforeItsFirstFrame) {
    EXPECT_GT(Graphics::WarmedUp().programsBuilt, 0) << "the manager warmed up as it started";
    // Recording spans a single Draw, so the states taken below belong to that frame alone.
    Graphics::RecordDrawStates(true);
    const DrawStatistics first = Graphics::Draw();
    Graphics::RecordDrawStates(false);
    // A frame that draws nothing would build no programs either, and the next check would then
    // mean nothing.
    EXPECT_GT(first.drawCalls, 0);
    EXPECT_EQ(first.programsBuilt, 0);
    for (const DrawState& state : Graphics::TakeRecordedDrawStates()) {
        EXPECT_TRUE(Graphics::WasWarmedUp(state)) << DrawStates::Text(std::span(&state, 1));
    }
}

using GameManagerTest = EngineTest;

TEST_F(GameManagerTest, JoinsTheScenesThatLoadFromItsFirstEnablingAndLeavesThemToNoSecondManager) {
    Content::Define("scenes/hub.json", R"({"children": [{"Player": {}}]})");
    // Spawned apart from the scene, so it lives on through both loads of the hub.
    const Ref<GameManager> manager = Spawn(R"({"GameManager": {"_enabled": false}})").GetComponent<GameManager>();
    Scenes::Load("hub");
    EXPECT_FALSE(manager->CurrentPlayer()) << "a manager placed switched off has not started to follow loads";

    // On and off again with no frame between: one enabling is enough, and the manager goes on
    // following loads while it is disabled.
    manager->SetEnabled(true);
    manager->SetEnabled(false);
    Scenes::Load("hub");
    EXPECT_TRUE(manager->CurrentPlayer()) << "once enabled, it follows them until it goes";

    const Ref<GameObject> second = Spawn(R"({"GameManager": {}})");
    // The second manager removes itself, and is gone after a frame.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameManager::Instance(), manager);
}

TEST_F(GameManagerTest, TakesASpawnPointAboveTheGroundAndTheOriginForNoneAtAll) {
    Content::Define("scenes/hub.json", R"({"children": [{"GameManager": {}}, {"position": [3, 0, 4], "Player": {}},
        {"name": "Floor", "layer": "Ground", "position": [0, -1.5, 9], "BoxCollider": {"_size": [2, 1, 2]}},
        {"PlayerSpawnPoints": {"m_GroundLayerMask": ["Ground"]}}]})");
    Scenes::Load("hub");
    const GameManager& manager = *GameManager::Instance();
    // The spawn points sit at the origin while the floor spans z 8 to 10, so the answer is the
    // place the scene gave the player.
    EXPECT_EQ(manager.GetSpawnPoint(), Vector3(3, 0, 4)) << "the origin with no ground below is no spawn point";

    Scenes::FindComponent<PlayerSpawnPoints>()->GetTransform().SetPosition({0, 0, 9});
    // The floor is one high around y -1.5, so its top is at -1, and a tenth above that is -0.9.
    EXPECT_TRUE(Math::Approximately(manager.GetSpawnPoint(), {0, -0.9f, 9})) << "a tenth above the ground in reach";
}

TEST_F(RangeTest, ABrokenPropThrowsItsDebrisByTheBlowOrByItsOwnForces) {
    for (const bool byOwnForces : {false, true}) {
        // The doubled braces are literal ones for fmt; the single pair takes the flag, which is
        // written as true or false.
        const Ref<GameObject> prop = Spawn(fmt::format(R"({{"position": [0, 1, 5], "BoxCollider": {{}},
            "DestructibleObject": {{"m_InitialHealth": 10, "m_DestroyedVersion": "Broken",
                "m_ApplyDefaultDebrisForce": {}, "m_DebrisFragments": [
                    {{"m_Piece": "Left", "m_DefaultForceMin": [-3, 0, 0], "m_DefaultForceMax": [-3, 0, 0]}},
                    {{"m_Piece": "Right", "m_DefaultForceMin": [3, 0, 0], "m_DefaultForceMax": [3, 0, 0]}}]}},
            "children": [{{"name": "Broken", "active": false, "children": [
                {{"name": "Left", "position": [-0.3, 0, 0], "BoxCollider": {{"_size": 0.3}}, "Rigidbody": {{}}}},
                {{"name": "Right", "position": [0.3, 0, 0], "BoxCollider": {{"_size": 0.3}}, "Rigidbody": {{}}}}]}}]}})",
                                                       byOwnForces));
        // Looked up while the prop still exists. The broken version outlives the prop, so this
        // reference stays usable after the prop is destroyed.
        Transform& broken = *prop->GetTransform().Find("Broken");
        RunFrames();
        prop->GetComponent<DestructibleObject>()->TakeDamage(
            {.Delta = 50, .HitDirection = Math::Forward, .HitImpulse = 4});
        RunFrames(2);
        EXPECT_FALSE(prop) << "any change of health breaks it";
        const Vector3 left = broken.Find("Left")->GetObject().GetComponent<Rigidbody>()->Velocity();
        const Vector3 right = broken.Find("Right")->GetObject().GetComponent<Rigidbody>()->Velocity();
        // The pieces part sideways in both rounds, so x cannot tell the blow from the default
        // forces. Only z can: the blow of 4 along +z is shared by two pieces, while the default
        // forces have no z at all.
        EXPECT_LT(left.x, -0.5f) << byOwnForces;
        EXPECT_GT(right.x, 0.5f) << byOwnForces;
        EXPECT_NEAR(left.z, byOwnForces ? 0 : 2, 0.3f) << "half the blow each, along it";
        // The pieces no longer go with the prop, and would lie in the way of the next round's.
        broken.GetObject().Destroy();
        RunFrames();
    }
}

TEST_F(RangeTest, TheRangeTargetFallsToAShotOrABlast) {
    // Also checks that exactly one of the two versions is shown, so a target with both or neither
    // fails here, whatever the caller expects.
    const auto isStanding = [](const Transform& target) {
        EXPECT_NE(target.Find("Standing")->GetObject().IsActiveSelf(),
                  target.Find("Fallen")->GetObject().IsActiveSelf());
        return target.Find("Standing")->GetObject().IsActiveSelf();
    };
    // The hitbox is a child of the target; Standing and Fallen are looked up from its parent.
    const Transform& inScene = *Scenes::FindComponent<TriggerHitbox>()->GetTransform().Parent();
    EXPECT_TRUE(isStanding(inScene));
    // The shot goes where the camera looks, so the aim has to be set and settled before the
    // trigger is pulled.
    LookAt(inScene.Position() + Vector3{0, 1.05f, 0});
    UseAndWait();
    EXPECT_FALSE(isStanding(inScene));

    const Transform& placed = Place("target", {3, 0, 8}).GetTransform();
    RunFrames();
    EXPECT_TRUE(isStanding(placed));
    // Two metres in front of the target, well within the radius of 4, and set to affect only the
    // layer of the props.
    Spawn(R"({"position": [3, 0, 6], "Explosion": {"m_DetonateOnStart": true, "m_Radius": 4,
        "m_AffectedLayers": ["Props"]}})");
    RunFrames(2);
    EXPECT_FALSE(isStanding(placed));
}

TEST_F(RangeTest, AGrenadeGoesOffOnceAfterItsDelay) {
    const Ref<GameObject> crate = Place("crate", {5, 0, 5});
    // The explosion waits in an inactive child until the grenade goes off. The crate is one metre
    // away and serves as the witness.
    const Ref<Explosive> grenade = Spawn(R"({"position": [5, 0, 6], "Explosive": {}, "children": [
        {"active": false, "Explosion": {"m_AffectedLayers": ["Props"]}}]})")
                                       .GetComponent<Explosive>();
    grenade->Launch(player);
    RunSeconds(1.4f);
    // Still whole at 1.4 seconds and gone at 1.6, so the default delay lies between the two.
    EXPECT_TRUE(crate);
    RunSeconds(0.2f);
    EXPECT_FALSE(crate || grenade);
}

TEST_F(RangeTest, AWaterBarrelWithTwoLeaksEmptiesInHalfTheTime) {
    GameObject& barrel = Spawn(R"({"position": [9, 1, 9], "BoxCollider": {}, "Rigidbody": {"_mass": 55},
        "WaterBarrel": {"m_Rigidbody": ".", "m_WaterFX": "effects/water_leak"}})");
    RunFrames();
    // Both blows strike the same point and must still count as two leaks.
    for (int hit = 0; hit < 2; ++hit)
        barrel.GetComponent<WaterBarrel>()->TakeDamage({.HitPoint = {9, 1, 8.5f}, .HitDirection = Math::Forward});
    RunSeconds(2.5f);
    // The body gets lighter as the water runs out: 20 of its 55 are gone after 2.5 seconds.
    EXPECT_NEAR(barrel.GetComponent<Rigidbody>()->Mass(), 35, 0.5f);
}

TEST_F(RangeTest, HighlightedObjectsShareTheirCopiedMaterials) {
    // Each call spawns another crate and leaves it alive, so the first crate's material cannot be
    // freed and its address reused before the two are compared.
    const auto highlight = [this] {
        GameObject& crate =
            Spawn(R"({"extends": "props/shapes/crate", "MaterialChanger": {"m_EnableHighlight": true}})");
        crate.GetComponent<MaterialChanger>()->SetMaterialWithEffects();
        return crate.GetComponentInChildren<MeshRenderer>()->SharedMaterial();
    };
    const Material* first = highlight();
    EXPECT_EQ(first->GetFloat("_LineTransparency"), 1);
    // Compares addresses: the second crate has to show the very same copy, not an equal one.
    EXPECT_EQ(highlight(), first);
}

// A changer finds its copies by the materials' addresses, and a material that is freed leaves its address to the next.
TEST_F(RangeTest, AHighlightedCopyIsOfTheMaterialsOfItsOwnObject) {
    // Each round frees its materials at the end, so a later round may get the same addresses. The
    // colours differ so that a copy kept from an earlier round would show.
    for (const Color color : {Color::Red, Color::Green, Color::Blue, Color::White}) {
        GameObject& original = Spawn(R"({"MaterialChanger": {"m_EnableHighlight": true},
            "MeshRenderer": {"_mesh": "Quad", "_materials": [{}]}})");
        // OwnMaterial gives this renderer a material of its own, so the colour does not reach
        // other objects.
        original.GetComponent<MeshRenderer>()->OwnMaterial().SetColor("_BaseColor", color);
        GameObject& copy = Instantiate(original);
        copy.GetComponent<MaterialChanger>()->SetMaterialWithEffects();
        const Material* shown = copy.GetComponent<MeshRenderer>()->SharedMaterial();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetColor("_BaseColor"), color);
        EXPECT_EQ(shown->GetFloat("_LineTransparency"), 1);
        copy.GetComponent<MaterialChanger>()->SetDefaultMaterial();
        EXPECT_TRUE(copy.GetComponent<MeshRenderer>()->SharedMaterial());
        copy.Destroy();
        original.Destroy();
        // Lets both objects and their materials go before the next round makes new ones.
        RunFrames();
    }
}

// A copy shares the original's own material, which goes with the original while the copy's changer lives on; the
// next changer forgets the setups of freed materials, and the copy's changer must still switch.
TEST_F(RangeTest, AChangerSwitchesOnAfterOneOfItsMaterialsIsFreed) {
    GameObject& original = Spawn(R"({"MaterialChanger": {"m_EnableHighlight": true},
        "MeshRenderer": {"_mesh": "Quad", "_materials": [{}]}})");
    original.GetComponent<MeshRenderer>()->OwnMaterial().SetColor("_BaseColor", Color::Red);
    GameObject& copy = Instantiate(original);
    // Takes the shared material with it, though the copy's renderer and changer were set up with
    // it.
    original.Destroy();
    RunFrames();
    // Another changer has to appear at this point, after the material is freed and before the copy
    // switches, since its arrival is what clears out the old setups.
    Spawn(R"({"extends": "props/shapes/crate", "MaterialChanger": {"m_EnableHighlight": true}})");

    auto& changer = *copy.GetComponent<MaterialChanger>();
    changer.SetMaterialWithEffects();
    const Material* shown = copy.GetComponent<MeshRenderer>()->SharedMaterial();
    ASSERT_TRUE(shown) << "the highlighted copy lives with the changer that shows it";
    EXPECT_EQ(shown->GetColor("_BaseColor"), Color::Red);
    EXPECT_EQ(shown->GetFloat("_LineTransparency"), 1);
    changer.SetDefaultMaterial();
    EXPECT_FALSE(copy.GetComponent<MeshRenderer>()->SharedMaterial()) << "its plain material is gone";
}

TEST_F(RangeTest, ScrollingSkipsEmptySlotsAndTheCompassPointsNorth) {
    Transform& rose = *Draw<EquipmentItem>("Compass").GetTransform().Find("Rose");
    // Level with the eyes and along +x, a quarter turn to the right of the +z that the player
    // starts out facing.
    LookAt({10, 1.6f, 0});
    // Wipes what the compass has shown so far, so the 90 below can only come from the next frame.
    rose.SetLocalRotation(Math::Identity);
    RunFrames();
    EXPECT_NEAR(rose.LocalEulerAngles().z, 90, 0.1f);

    for (int notch = 0; notch < 2; ++notch) {
        player->ScrollValue.Set(-0.3f);
        RunFrames();
        // Back to rest between notches, as a wheel would be, with time for the change of weapon to
        // finish.
        player->ScrollValue.Set(0);
        RunSeconds(0.5f);
    }
    EXPECT_EQ(HeldName(), "Pistol");
}

TEST_F(RangeTest, ScrollingFromAnEmptySlotChosenByNumberFindsTheOnlyWeapon) {
    // A number key on a keyboard sends both a key and a character, so the test feeds both.
    Input::FeedKey(EKeyCode::Alpha3, true);
    Input::FeedText("3");
    RunSeconds(0.6f);
    // HeldName reads an equipment item even here, so choosing an empty slot still leaves one in
    // the hands, just not the pistol.
    ASSERT_NE(HeldName(), "Pistol");

    player->ScrollValue.Set(-0.3f);
    RunFrames();
    player->ScrollValue.Set(0);
    RunSeconds(0.6f);
    EXPECT_EQ(HeldName(), "Pistol");
}

TEST_F(RangeTest, ANumberKeyTakesUpWhatLiesInThatSlot) {
    Draw<EquipmentItem>("Knife");
    ASSERT_EQ(HeldName(), "Knife");
    // Keys count from one and slots from zero: this is slot 0, where the pistol lies, while the
    // knife went to slot 1.
    Input::FeedKey(EKeyCode::Alpha1, true);
    Input::FeedText("1");
    RunSeconds(0.6f);
    EXPECT_EQ(HeldName(), "Pistol");
}

TEST_F(RangeTest, AttachingTheInterfaceAgainBuildsItsSlotViewsAfresh) {
    Scenes::FindComponent<UIManager>()->AttachToPlayer(player);
    // Gives the views of the first attachment a frame to go.
    RunFrames();
    const UI_ItemContainerInterface& holster = *Scenes::FindComponent<UI_ItemContainerInterface>();
    // Three slots and the template make 4; old views left behind would raise the number.
    EXPECT_EQ(holster.GetTransform().Children().size(), 4u) << "the template and a view for each slot";
    Container("Holster").AddItem("Knife", 1);
    RunFrames();
    const Transform& icon = *holster.SlotInterfaces()[1]->GetTransform().Find("Icon");
    // The new views must also follow the container, which they show by the icon of an item added
    // after the second attachment.
    EXPECT_TRUE(icon.GetObject().GetComponent<Image>()->IsEnabled());
}

TEST_F(RangeTest, ATapOnASlotReachesItsContainerView) {
    UI_ItemContainerInterface& holster = *Scenes::FindComponent<UI_ItemContainerInterface>();
    UI_ItemSlotInterface* tapped = nullptr;
    holster.SlotPointerUp.AddListener(this, [&](UI_ItemSlotInterface& slot, const PointerEvent&) { tapped = &slot; });
    Input::FeedTap(holster.SlotInterfaces()[1]->GetComponent<RectTransform>()->WorldBounds().Center());
    // A tap is a press and a release, so it gets a few frames to pass through the interface.
    RunFrames(3);
    EXPECT_EQ(tapped, holster.SlotInterfaces()[1].Get());
}

TEST_F(RangeTest, ASlotFollowsThePointerButStaysLitWhileSelected) {
    UI_ItemContainerInterface& holster = *Scenes::FindComponent<UI_ItemContainerInterface>();
    UI_ItemSlotInterface& slot = *holster.SlotInterfaces()[0];
    const Vector2 centre = slot.GetComponent<RectTransform>()->WorldBounds().Center();
    std::vector<UI_Slot::State> states;
    slot.StateChanged.AddListener(this, [&](UI_Slot::State state) { states.push_back(state); });
    int presses = 0;
    holster.SlotPointerDown.AddListener(this, [&](UI_ItemSlotInterface&, const PointerEvent&) { ++presses; });
    // The tint changes gradually, so it is read after 0.2 seconds. Those frames also deliver the
    // touch or mouse input fed just before the call.
    const auto tint = [&] {
        RunSeconds(0.2f);
        return slot.GetComponent<Image>()->Tint();
    };
    const Color normal{0.5f, 0.5f, 0.5f, 1}, highlighted{1, 1, 1, 1};
    using enum UI_Slot::State;

    EXPECT_EQ(tint(), normal);
    holster.Select(0);
    Input::FeedTouch(ETouchPhase::Began, centre);
    EXPECT_EQ(tint(), highlighted) << "selected";
    EXPECT_EQ(states.back(), Pressed);
    // One past the last slot, an index that selects nothing and leaves slot 0 selected. Selecting
    // slot 0 again is no change either, so no state is announced.
    holster.Select(static_cast<int>(holster.SlotInterfaces().size()));
    holster.Select(0);
    EXPECT_EQ(states.back(), Pressed) << "neither is a new selection";
    Input::FeedTouch(ETouchPhase::Ended, centre);
    // The release ends the press but not the selection, so the tint stays while the state goes
    // back to Normal.
    EXPECT_EQ(tint(), highlighted);
    EXPECT_EQ(states.back(), Normal) << "the finger has gone";
    holster.DeselectAll();
    EXPECT_EQ(tint(), normal);

    // A mouse, as on a desktop.
    Input::FeedMousePosition(centre);
    EXPECT_EQ(tint(), highlighted);
    // Forgets the states that the hover brought, so that the list shows only what the right button
    // causes.
    states.clear();
    Input::FeedMouseButton(EMouseButton::Right, true);
    RunFrames();
    // One press from the touch and one from the right button: the container hears of either,
    // though only the touch changed the slot's state.
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(states.empty()) << "only the primary button presses";
    Input::FeedMouseButton(EMouseButton::Right, false);
    Input::FeedMousePosition({0, 0});
    EXPECT_EQ(tint(), normal);
}

TEST_F(RangeTest, ADragOnASlotReachesItsContainerViewWhichCanPictureTheItem) {
    UI_ItemContainerInterface& holster = *Scenes::FindComponent<UI_ItemContainerInterface>();
    UI_ItemSlotInterface& dragged = *holster.SlotInterfaces()[0];
    std::vector<std::pair<std::string, UI_ItemSlotInterface*>> heard;
    // Makes a listener that notes the event's name and its slot. The name is captured by value,
    // since the parameter is gone by the time the listener runs.
    const auto hear = [&](std::string what) {
        return [&heard, what](const PointerEvent&, UI_ItemSlotInterface& slot) { heard.emplace_back(what, &slot); };
    };
    holster.SlotBeginDrag.AddListener(this, hear("begin"));
    holster.SlotDrag.AddListener(this, hear("drag"));
    holster.SlotEndDrag.AddListener(this, hear("end"));
    const Vector2 start = dragged.GetComponent<RectTransform>()->WorldBounds().Center();
    Input::FeedTouch(ETouchPhase::Began, start);
    RunFrames();
    // The first move starts the drag and already counts as one, and the second adds another, hence
    // two entries of "drag" after "begin".
    for (const float rise : {150.0f, 300.0f}) {
        Input::FeedTouch(ETouchPhase::Moved, start + Vector2(0, rise));
        RunFrames();
    }
    // Ends where the last move left the finger, so the release adds no further drag.
    Input::FeedTouch(ETouchPhase::Ended, start + Vector2(0, 300));
    RunFrames();
    using Heard = decltype(heard);
    EXPECT_EQ(heard, (Heard{{"begin", &dragged}, {"drag", &dragged}, {"drag", &dragged}, {"end", &dragged}}));

    // The picture is made from the slot's own view, so it has to be kept from acting as one: its
    // slot component is off and its group takes no input.
    RectTransform& picture = dragged.GetItemUI(*dragged.GetItem(), 0.5f);
    const CanvasGroup& group = *picture.GetComponent<CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0.5f);
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_FALSE(picture.GetComponent<UI_ItemSlotInterface>()->IsEnabled()) << "the picture is not a slot";
    EXPECT_TRUE(picture.GetTransform().Find("Icon")->GetObject().GetComponent<Image>()->IsEnabled());
    // A count is shown only where there is more than one to count.
    EXPECT_FALSE(picture.GetTransform().Find("Count")->GetObject().GetComponent<Text>()->IsEnabled()) << "one pistol";
}

} // namespace framework
