#pragma once

#include <span>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine {

enum class EMouseButton { Left, Right, Middle };
enum class EInputAxis { Horizontal, Vertical };

/// Fingers, mouse and keys as they stand in this frame. Positions are screen pixels with y up.
namespace Input {

/// Oldest first. A finger that was lifted is listed for one more frame.
std::span<const Touch> Touches();
/// What has come in but waits for a later frame, since a finger begins or ends at most once a frame. Oldest first.
std::span<const Touch> WaitingTouches();
/// Off: a finger that lands while another is down is ignored.
void SetMultiTouchEnabled(bool isEnabled);
bool IsMultiTouchEnabled();
/// On: the first finger also acts as the mouse and its left button.
void SetSimulateMouseWithTouches(bool isEnabled);

Vector2 MousePosition();
bool IsMouseHeld(EMouseButton button = EMouseButton::Left);
bool WasMousePressed(EMouseButton button = EMouseButton::Left);
bool WasMouseReleased(EMouseButton button = EMouseButton::Left);
/// A real mouse has been seen, so the pointer hovers while no finger is down.
bool HasMouse();
/// A locked cursor is hidden and cannot leave the window.
void SetCursorLocked(bool isLocked);
bool IsCursorLocked();

bool IsKeyHeld(EKeyCode key);
bool WasKeyPressed(EKeyCode key);
bool WasAnyKeyPressed();
/// -1, 0 or 1, from the arrows and WASD.
float Axis(EInputAxis axis);
std::string_view TypedText();

// What is fed, by the window's events or by a test, shows from the next frame on.

void FeedTouch(ETouchPhase phase, Vector2 position, int fingerId = 0);
/// The finger is down for one frame.
void FeedTap(Vector2 position);
void FeedMousePosition(Vector2 position);
void FeedMouseButton(EMouseButton button, bool isDown);
void FeedKey(EKeyCode key, bool isDown);
/// Presses and releases the back key.
void FeedBack();
void FeedText(std::string_view text);
/// Cancels every touch and lets go of every key and button.
void ReleaseAll();

/// Called by the frame loop before anything reads input.
void BeginFrame();

} // namespace Input
} // namespace engine
