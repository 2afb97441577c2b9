#pragma once

#include <vector>

#include "framework/scenes/singleton.h"

namespace engine {
class Texture;
} // namespace engine

namespace framework {

class Player;
class UIManager;

using SceneField = SceneRef;

/// Outlives scenes, joins each one's interface to its player, chooses where the player spawns, and at its start has
/// the graphics driver ready every shader that the loaded scenes draw.
class GameManager final : public Singleton<GameManager> {
public:
    Ref<Player> CurrentPlayer() const { return m_CurrentPlayer; }
    Ref<UIManager> CurrentInterface() const { return m_CurrentInterface; }

    /// Loads that one of the game's scenes; -1 reloads the active scene.
    void StartGame(int index);
    void SetPlayerPosition() const;
    Vector3 GetSpawnPoint() const;
    Quaternion GetSpawnRotation() const;
    void Quit() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnSceneLoaded();

    std::vector<SceneField> m_GameScenes;
    Ref<Texture> m_CustomCursorTex;
    // It keeps no list of materials to draw once as it is made: that served an editor, which this game does not have,
    // and the warm-up at its start readies whatever the loaded scenes draw.

    Ref<Player> m_CurrentPlayer;
    Ref<UIManager> m_CurrentInterface;

    ENGINE_COMPONENT(GameManager, (Singleton<GameManager>), (m_GameScenes, m_CustomCursorTex))
};

} // namespace framework
