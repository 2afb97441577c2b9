#include "framework/scenes/game_manager.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/system/application.h"
#include "framework/entities/player.h"
#include "framework/interface/ui_manager.h"
#include "framework/scenes/player_spawn_points.h"

namespace framework {

ENGINE_REGISTER(GameManager)

void GameManager::StartGame(int index) {
    Input::SetCursorLocked(true);
    Scenes::LoadAsync(index == -1 ? Scenes::Active().Name() : m_GameScenes.at(index).name, ELoadMode::Single);
}

void GameManager::SetPlayerPosition() const {
    if (m_CurrentPlayer) m_CurrentPlayer->GetTransform().SetPose(GetSpawnPoint(), GetSpawnRotation());
}

Vector3 GameManager::GetSpawnPoint() const {
    const PlayerSpawnPoints* spawnPoints = Scenes::FindComponent<PlayerSpawnPoints>();
    const Vector3 point = spawnPoints ? spawnPoints->GetRandomSpawnPoint() : Math::Zero;
    return Math::Approximately(point, Math::Zero) ? m_CurrentPlayer->GetTransform().Position() : point;
}

Quaternion GameManager::GetSpawnRotation() const {
    const PlayerSpawnPoints* spawnPoints = Scenes::FindComponent<PlayerSpawnPoints>();
    return spawnPoints ? spawnPoints->GetRandomRotation() : m_CurrentPlayer->GetTransform().Rotation();
}

void GameManager::Quit() const { Application::Current().Quit(); }

void GameManager::OnCreate() {
    if (const GameManager* first = Instance(); first && first != this) return GetObject().Destroy();
    if (m_CustomCursorTex) Graphics::SetCursor(m_CustomCursorTex->Decode());
    GetObject().MoveToScene(Scenes::Persistent());
}

// Switched off again, it still follows the loads until it goes; switched on again, it follows each only once.
void GameManager::OnEnable() {
    Scenes::SceneLoaded().Remove(this, &GameManager::OnSceneLoaded);
    Scenes::SceneLoaded().Add(this, &GameManager::OnSceneLoaded);
}

// All at once, as there is no loading screen to cover it: a variant that the driver built as it was first drawn would
// stall a frame of play instead.
void GameManager::OnStart() {
    Graphics::BeginWarmUp();
    Graphics::WarmUp(std::numeric_limits<int>::max());
}

void GameManager::OnSceneLoaded() {
    m_CurrentPlayer = Scenes::FindComponent<Player>();
    m_CurrentInterface = Scenes::FindComponent<UIManager>();
    if (m_CurrentInterface) m_CurrentInterface->AttachToPlayer(m_CurrentPlayer);
}

} // namespace framework
