#pragma once

#include "prelude.h"

namespace engine {
class FlowGraph;
}

namespace game {

/// The main loop waits for its screens without a time-out, so the graph must follow every signal that it sends.
void ValidateMainLoopFlow(const FlowGraph& graph);

} // namespace game
