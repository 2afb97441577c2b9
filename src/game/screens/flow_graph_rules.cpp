/*
 * Walks the screen graph along the signals of the main loop and throws if a step leads nowhere.
 * The walk goes from the first node to loading, menu and gameplay, and through each outcome back
 * to a load. The nodes found on the way are then checked for the views they must show, and the
 * whole graph is searched for the pause views and the shop signal.
 */
#include "game/screens/flow_graph_rules.h"

#include "engine/ui/flow/flow_graph.h"
#include "game/flow/game_pause_controller.h"

namespace game {
namespace {

const FlowNodeConfig& Follow(const FlowGraph& graph, const FlowNodeConfig& node, std::string_view signal,
                             std::optional<bool> value = {}) {
    // The node's own transitions are tried before the global ones, so a local match wins.
    for (const auto* transitions : {&node.transitions, &graph.GlobalTransitions()}) {
        for (const FlowTransition& transition : *transitions) {
            // A transition without a value accepts any value. One with a value needs the same
            // value, so it is passed over when the caller gives none.
            if (transition.signal != signal || (transition.value && transition.value != value)) continue;
            const auto target = std::ranges::find(graph.Nodes(), transition.to, &FlowNodeConfig::name);
            // A transition to an unknown node name does not end the search; a later match may
            // still lead somewhere.
            if (target != graph.Nodes().end()) return *target;
        }
    }
    throw std::runtime_error(fmt::format("the flow's node \"{}\" does not follow \"{}\"", node.name, signal));
}

bool Shows(const FlowNodeConfig& node, std::string_view view) {
    return std::ranges::count(node.views, view, &ViewId::Name) > 0;
}

} // namespace

void ValidateMainLoopFlow(const FlowGraph& graph) {
    // The walk begins at the first listed node, and at() throws if the graph has none.
    const FlowNodeConfig& loading = Follow(graph, graph.Nodes().at(0), "gameplay/loading", true);
    const FlowNodeConfig& menu = Follow(graph, loading, "gameplay/loading", false);
    const FlowNodeConfig& gameplay = Follow(graph, menu, "gameplay/levelstart");
    for (const char* outcome : {"gameplay/levelwin", "gameplay/levelfail"})
        Follow(graph, Follow(graph, gameplay, outcome), "gameplay/loading", true);

    Require(Shows(loading, "Game/Loading"), "a load waits for its node to show \"Game/Loading\"");
    Require(Shows(Follow(graph, menu, "common/rateus"), "Common/RateUs"),
            "\"common/rateus\" must lead to the view \"Common/RateUs\"");
    for (const auto& [category, name] : GamePauseController::PAUSE_VIEWS) {
        const std::string view = fmt::format("{}/{}", category, name);
        const auto showsIt = [&view](const FlowNodeConfig& node) { return Shows(node, view); };
        // Any node will do here; whether the main loop can reach it is not checked.
        Require(std::ranges::any_of(graph.Nodes(), showsIt), fmt::format("no node shows the pause view \"{}\"", view));
    }

    const auto reportsShopClosed = [](const FlowNodeConfig& node) {
        constexpr std::string_view SIGNAL = "gameplay/winviewshopclosed";
        // Sending the signal on entering or on leaving a node counts equally.
        return std::ranges::count(node.sendOnEnter, SIGNAL) + std::ranges::count(node.sendOnExit, SIGNAL) > 0;
    };
    Require(std::ranges::any_of(graph.Nodes(), reportsShopClosed),
            "the flow never sends \"gameplay/winviewshopclosed\"");
}

} // namespace game
