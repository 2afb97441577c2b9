#pragma once

#include "engine/core/event.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/picture.h"

#include <string>

namespace engine {

class DrawList2D;

/// Draws the application's frames. Until a window is opened or a picture is asked for, OpenGL is never touched.
namespace Graphics {

/// A window of the screen's size. Throws, with a message for the player, when there are no usable graphics.
void OpenWindow(const std::string& title, const std::string& iconPath = {});
bool HasWindow();
/// Whether OpenGL has been touched, for a window or for a frame drawn off screen.
bool IsDrawing();
/// Replaces the mouse pointer's picture; without a window it does nothing.
void SetCursor(Picture cursor);

/// Draws a frame and shows it; without a window it does nothing.
void Present();
/// Draws a frame, off screen when there is no window, and waits until it is done.
DrawStatistics Draw();
/// Draws a frame and reads it back.
Picture Screenshot();
/// Of the last frame drawn.
DrawStatistics Statistics();
/// Has the driver build and take in, now, whatever the loaded scenes and templates may draw in the window, shown or
/// hidden, a skin also painted and fading, so that it is not first met in play. Slow: for a loading screen. Without a
/// window or a picture drawn so far it does nothing. Gives what it asked of the driver, which no frame counts.
DrawStatistics WarmUp();

/// While on, a texture that the interface draws for the first time since it was last freed is held on the driver (see
/// Texture::Hold), so that one a fight had to make stays for the rest of it and, if drawn again, for the next.
void HoldInterfacePictures(bool isOn);
bool IsHoldingInterfacePictures();

/// An index into the pipeline's quality levels. A window on a software driver always draws at the lowest.
int QualityLevel();
void SetQualityLevel(int level);

/// Raised for each frame that is drawn, to collect what lies over the cameras: first the interface, then the tools.
Event<DrawList2D&>& DrawingInterface();
Event<DrawList2D&>& DrawingTools();

} // namespace Graphics
} // namespace engine
