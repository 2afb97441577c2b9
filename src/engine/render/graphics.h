#pragma once

#include "engine/core/event.h"
#include "engine/render/draw_state.h"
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
/// Whether the last frame drawn drew all of its interface: not when the shader of a part is broken.
bool DrewWholeInterface();
/// Starts a warm-up: the driver is to build, and take in, whatever play draws, so that it is not first met in play.
/// That is each mix of program and render state in configs/draw_states.json, in the window or in a picture as it was
/// seen (and in the picture too where the quality draws every camera into it), then whatever the loaded scenes and
/// templates may draw in the window (and in such a picture), shown or hidden, a skin also painted and fading, and the
/// picture's copy to the window. Without a window or a picture drawn so far, a warm-up does nothing.
void BeginWarmUp();
/// Goes on with the warm-up until the driver has been asked for that many mixes that it has not met since its context
/// was made, each of which it may have to build (a program of ours counting as four), and gives whether the warm-up is
/// over. For a loading screen, a frame
/// at a time.
bool WarmUp(int newMixes);
/// How far the warm-up that began last has gone through the listed mixes, the loaded renderers counting as one more,
/// from 0 to 1; 1 once it is over, and when there is nothing to warm up.
float WarmUpProgress();
/// What the warm-up asked of the driver since it began, which no frame counts.
DrawStatistics WarmedUp();

/// While on, every mix of program and render state that frames draw is kept, for configs/draw_states.json.
void RecordDrawStates(bool isOn);
std::vector<DrawState> TakeRecordedDrawStates();
/// Whether a warm-up drew the mix since the driver's context was made.
bool WasWarmedUp(const DrawState& state);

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
