#pragma once

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "framework/camera/player_camera.h"
#include "framework/equipment/equipment_item.h"
#include "framework/inventory/inventory.h"
#include "support/engine_test.h"

namespace framework {

/// The framework's player on an empty range, facing +z with a pistol drawn. A test is the player's input.
class RangeTest : public EngineTest {
protected:
    /// Drawn, the graphics driver is at work before the range loads, as under a window.
    explicit RangeTest(bool isDrawn = false) {
        const std::string content = Application::DefaultContentFolder();
        Restart({.contentFolders = {content, content + "/../tests/content"}});
        Screen::Resize(540, 960);
        if (isDrawn) Graphics::Draw();
        Scenes::Load("framework_range");
        player = Scenes::FindComponent<Player>();
        RunSeconds(1);
    }

    GameObject& Place(const std::string& name, Vector3 position) {
        return Instantiate(Assets::Load<GameObject>("framework/" + name), {position, Math::Identity});
    }

    void LookAt(Vector3 point) {
        const Vector3 eye = player->GetCamera()->GetTransform().Position();
        const Vector3 angles = Math::EulerAngles(Math::LookRotation(point - eye));
        player->GetCamera()->SetLookAngles({Math::DeltaAngle(0, angles.x), angles.y});
        RunSeconds(0.1f);
    }

    /// Puts a new item in the holster, which draws it.
    template <class Equipment>
    Equipment& Draw(std::string_view name) {
        Container("Holster").AddItem(name, 1);
        RunSeconds(0.6f);
        return Held<Equipment>();
    }

    template <class Equipment>
    Equipment& Held() {
        return *player->ActiveEquipmentItem.Get().As<Equipment>();
    }

    void UseAndWait(float seconds = 0.6f) {
        player->UseItem.Try(false, 0);
        RunSeconds(seconds);
    }

    ItemContainer& Container(std::string_view name) { return *player->GetInventory()->GetContainerWithName(name); }
    int Count(std::string_view item) { return player->GetInventory()->GetItemCount(item); }
    std::string HeldName() { return Held<EquipmentItem>().Name(); }
    Vector3 Position() { return player->GetTransform().Position(); }

    Ref<Player> player;
};

} // namespace framework
