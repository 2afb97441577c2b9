/*
 * Sends a press of the back key to one receiver: the last enabled catcher among the live rects or,
 * with none, the back action that the flow controller listens for.
 */
#include "engine/ui/flow/back_key_catcher.h"

#include "engine/engine.h"
#include "engine/system/application.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/widgets/button.h"

namespace engine {

ENGINE_REGISTER(BackKeyCatcher)

void BackKeyCatcher::DispatchBackKey() {
    const BackKeyCatcher* front = nullptr;
    for (const LiveRect& live : Global<CanvasSystem>().Collect()) {
        const BackKeyCatcher* catcher = live.rect->GetComponent<BackKeyCatcher>();
        // Each match replaces the one before, so the last in the order of Collect wins.
        if (catcher && catcher->IsEnabled()) front = catcher;
    }
    if (!front) return Signals::FireBack();
    front->TakeKey();
}

void BackKeyCatcher::TakeKey() const {
    if (_button) _button->Click();
    // A screen that is on its way out no longer counts as the first.
    if (_leavesProgram && Inherited().isInteractable) Application::Current().RequestBackground();
}

} // namespace engine
