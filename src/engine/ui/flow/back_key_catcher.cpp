#include "engine/ui/flow/back_key_catcher.h"

#include "engine/engine.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/widgets/button.h"

namespace engine {

ENGINE_REGISTER(BackKeyCatcher)

void BackKeyCatcher::DispatchBackKey() {
    const BackKeyCatcher* front = nullptr;
    for (const LiveRect& live : Global<CanvasSystem>().Collect()) {
        const BackKeyCatcher* catcher = live.rect->GetComponent<BackKeyCatcher>();
        if (catcher && catcher->IsEnabled()) front = catcher;
    }
    if (!front) return Signals::FireBack();
    if (front->_button) front->_button->Click();
}

} // namespace engine
