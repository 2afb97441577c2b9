/*
 * Draws frames with one window and one renderer, held in a single State that the functions here
 * share through Global. Present, Draw and Screenshot all go through DrawFrame, which brings window
 * and screen to one size, collects the flat drawing from the two events and hands it to the
 * renderer. With no visible window, DrawFrame opens an offscreen one. The warm-up functions never
 * open a window and give a plain answer while there is no renderer.
 */
#include "engine/render/graphics.h"

#include "engine/core/global.h"
#include "engine/input/screen.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/gl/bound_state.h"
#include "engine/render/gl/frame_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/system/window.h"

namespace engine::Graphics {
namespace {

struct State {
    Event<DrawList2D&> drawingInterface;
    Event<DrawList2D&> drawingTools;
    DrawList2D flat;
    DrawStatistics statistics;
    int qualityLevel = 1;
    bool isVisible = false;
    bool isHeldAtLowest = false;
    bool isHoldingInterfacePictures = false;
    // Declared before the renderer, so that on destruction the renderer goes first, while its
    // window still exists.
    std::optional<Window> window;
    std::optional<FrameRenderer> renderer;
};

Vector2Int ScreenSize() { return {Screen::Width(), Screen::Height()}; }

void Open(State& state, const std::string& title, Window::Mode mode) {
    // The old renderer is dropped before its window is replaced, and the new one is made only once
    // the new window exists.
    state.renderer.reset();
    state.window.emplace(title, ScreenSize(), mode);
    state.renderer.emplace();
    state.isVisible = mode == Window::Mode::Visible;
    // An offscreen window is not held back, so its pictures keep the chosen quality on a software
    // driver too.
    state.isHeldAtLowest = state.isVisible && state.window->IsSoftwareDriver();
}

void FollowWindow(const State& state) {
    const Vector2Int size = state.window->Size();
    // A width or height of zero is ignored, so the screen keeps its last usable size.
    if (size != ScreenSize() && size.x > 0 && size.y > 0) Screen::Resize(size.x, size.y);
}

/// A window on a software driver draws at the lowest.
engine::QualityLevel QualityInUse(const State& state) {
    return RenderPipeline::Current().Quality(state.isHeldAtLowest ? 0 : state.qualityLevel);
}

void DrawFrame(State& state) {
    // A visible window sets the screen's size, while an offscreen one follows it: when the screen
    // goes from 800x600 to 1024x768, the next frame opens a new window and renderer.
    if (state.isVisible) {
        FollowWindow(state);
    } else if (!state.window || state.window->Size() != ScreenSize()) {
        Open(state, {}, Window::Mode::Offscreen);
    }
    // The list is reused, so without this the last frame's drawing would stay in it.
    state.flat.Clear();
    Guarded([&] { state.drawingInterface(state.flat); });
    Guarded([&] { state.drawingTools(state.flat); });
    state.statistics = state.renderer->Draw(ScreenSize(), QualityInUse(state), state.flat);
}

} // namespace

void OpenWindow(const std::string& title, const std::string& iconPath) {
    State& state = Global<State>();
    Open(state, title, Window::Mode::Visible);
    FollowWindow(state);
    if (!iconPath.empty()) state.window->SetIcon(Assets::Load<Texture>(iconPath).Decode());
}

bool HasWindow() { return Global<State>().isVisible; }
bool IsDrawing() { return Global<State>().renderer.has_value(); }

void SetCursor(Picture cursor) {
    if (HasWindow()) Global<State>().window->SetCursor(std::move(cursor));
}

void Present() {
    State& state = Global<State>();
    if (!state.isVisible) return;
    DrawFrame(state);
    state.window->Present();
}

DrawStatistics Draw() {
    DrawFrame(Global<State>());
    glFinish();
    return Statistics();
}

Picture Screenshot() {
    State& state = Global<State>();
    DrawFrame(state);
    // DrawFrame has seen to it that there is a renderer, so none is checked for.
    return state.renderer->Read(ScreenSize());
}

DrawStatistics Statistics() { return Global<State>().statistics; }

bool DrewWholeInterface() {
    const State& state = Global<State>();
    return !state.renderer || state.renderer->DrewWholeInterface();
}

void BeginWarmUp() {
    if (State& state = Global<State>(); state.renderer) state.renderer->BeginWarmUp();
}

bool WarmUp(int newMixes) {
    State& state = Global<State>();
    // Counts as over, so that a loop waiting for the warm-up ends.
    if (!state.renderer) return true;
    return state.renderer->WarmUp(ScreenSize(), QualityInUse(state), newMixes);
}

float WarmUpProgress() {
    const State& state = Global<State>();
    if (!state.renderer) return 1;
    return state.renderer->WarmUpProgress();
}

DrawStatistics WarmedUp() {
    const State& state = Global<State>();
    return state.renderer ? state.renderer->WarmedUp() : DrawStatistics{};
}

void RecordDrawStates(bool isOn) { BoundState::RecordDraws(isOn); }
std::vector<DrawState> TakeRecordedDrawStates() { return BoundState::TakeRecordedDraws(); }
bool WasWarmedUp(const DrawState& state) { return BoundState::HasMet(state); }

void HoldInterfacePictures(bool isOn) { Global<State>().isHoldingInterfacePictures = isOn; }
bool IsHoldingInterfacePictures() { return Global<State>().isHoldingInterfacePictures; }

int QualityLevel() { return Global<State>().qualityLevel; }
// Read again for each frame. A window held at the lowest leaves the choice as it is, and
// QualityLevel still gives it.
void SetQualityLevel(int level) { Global<State>().qualityLevel = level; }

Event<DrawList2D&>& DrawingInterface() { return Global<State>().drawingInterface; }
Event<DrawList2D&>& DrawingTools() { return Global<State>().drawingTools; }

} // namespace engine::Graphics
