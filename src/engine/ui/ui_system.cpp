/*
 * Ties the canvases and GuiSystem to the frame loop: the constructor hooks each into its own
 * drawing pass, HandleInput opens the frame and Update lays things out for drawing.
 */
#include "engine/ui/ui_system.h"

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/flow/back_key_catcher.h"
#include "engine/ui/gui/gui_system.h"

namespace engine {

UISystem::UISystem() {
    Graphics::DrawingInterface().Add(this,
                                     [](DrawList2D& list) { Guarded([&] { Global<CanvasSystem>().Draw(list); }); });
    Graphics::DrawingTools().Add(this, [](DrawList2D& list) { Global<GuiSystem>().Draw(list); });
}

void UISystem::HandleInput() {
    // Comes first, since the pointers and the key test below read this frame's input.
    Input::BeginFrame();
    _pointers.Update();
    if (Input::WasKeyPressed(EKeyCode::Escape)) Guarded(BackKeyCatcher::DispatchBackKey);
}

void UISystem::Update() {
    Global<GuiSystem>().Update();
    Guarded([] { Global<CanvasSystem>().LayOut(); });
}

} // namespace engine
