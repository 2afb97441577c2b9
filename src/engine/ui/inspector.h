#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Button;
class GameObject;

/// What a player can see and reach, for tests and the playtester. It needs no drawing.
namespace Inspector {

/// The visible object of that name which is furthest in front, or null. "Parent/Name" narrows it down by ancestors.
GameObject* FindVisible(std::string_view name);
/// The middle of the part of the object that is on the screen; none when nothing of it is.
std::optional<Vector2> ScreenPointOf(const GameObject& object);
/// What a touch in the object's middle would land on instead of it or one of its descendants; null when it arrives.
GameObject* FindObstacle(const GameObject& object);
/// Feeds a real tap on the visible object of that name. Throws when there is none, or something is in the way.
void Tap(std::string_view name);

/// The same for the immediate-mode control with that text. "GUNS:/Next" is the first "Next" after "GUNS:".
void TapGui(std::string_view path);
/// The immediate-mode labels and controls of the latest frame, in the order drawn.
std::vector<std::string> GuiTexts();

/// Those that are visible, respond and have nothing in the way, back to front.
std::vector<Ref<Button>> ReachableButtons();
/// Back to front, with their tags.
std::vector<std::string> VisibleTexts();
/// The visible views, widgets and texts, one a line, back to front.
std::string DescribeVisible();

} // namespace Inspector
} // namespace engine
