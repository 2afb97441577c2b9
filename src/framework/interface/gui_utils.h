#pragma once

#include <string>

#include "engine/ui/canvas/anchor.h"
#include "prelude.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace framework::GUIUtils {

/// As large as its parent.
Text& CreateTextUnder(std::string name, RectTransform& parent, EAlignment anchor, Vector2 offset);
/// Touches pass through it.
Image& CreateImageUnder(std::string name, RectTransform& parent, Vector2 offset, Vector2 size);

} // namespace framework::GUIUtils
