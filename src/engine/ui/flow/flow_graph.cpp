#include "engine/ui/flow/flow_graph.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(FlowGraph)

void ViewId::Resolve(std::string_view id) {
    Require(ContentNames::InTemplates({"UIView"}, "_id").contains(id),
            fmt::format("no template has a UIView of the _id \"{}\"", id));
}

void FlowGraph::Validate() const {
    Require(!_nodes.empty(), "a flow graph needs a node to start at");
    for (const FlowTransition& transition : _globalTransitions) ValidateTransition(transition);
    for (const FlowNodeConfig& node : _nodes) {
        Require(std::ranges::count(_nodes, node.name, &FlowNodeConfig::name) == 1,
                fmt::format("two nodes are named \"{}\"", node.name));
        for (const FlowTransition& transition : node.transitions) ValidateTransition(transition);
    }
}

void FlowGraph::ValidateTransition(const FlowTransition& transition) const {
    Require(!transition.signal.empty() + !transition.button.empty() + transition.back == 1,
            fmt::format("the transition to \"{}\" needs one of signal, button and back", transition.to));
    Require(transition.to.empty() || std::ranges::count(_nodes, transition.to, &FlowNodeConfig::name) > 0,
            fmt::format("there is no node \"{}\"", transition.to));
}

} // namespace engine
