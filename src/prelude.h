#pragma once

// Every header above the engine starts from this one, so that it can name engine types without a prefix.

#include "engine/engine.h"

// clang-format off
namespace platform { using namespace engine; }
namespace foundation { using namespace engine; }
namespace services { using namespace engine; }
namespace game { using namespace engine; }
namespace player { using namespace engine; }
namespace enemies { using namespace engine; }
namespace ui { using namespace engine; }
namespace meta { using namespace engine; }
namespace analytics { using namespace engine; }
namespace framework { using namespace engine; }
namespace devtools { using namespace engine; }
// clang-format on
