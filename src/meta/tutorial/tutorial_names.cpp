/*
 * Checks names written in configuration against the content they refer to: flow nodes against the
 * loaded flow graph, element ids against the templates. A name that is not found fails a Require
 * whose message lists the valid ones.
 */
#include "meta/tutorial/tutorial_names.h"

#include "engine/core/format.h"
#include "engine/ui/flow/flow_graph.h"

namespace meta {
namespace {

constexpr std::string_view GAME_FLOW = "configs/ui/flow_graph";

} // namespace

void FlowNodeName::Resolve(std::string_view name) {
    std::vector<std::string> names;
    for (const FlowNodeConfig& node : Assets::Load<FlowGraph>(std::string(GAME_FLOW)).Nodes())
        names.push_back(node.name);
    Require(std::ranges::count(names, name) > 0,
            fmt::format("there is no node \"{}\" in {}; the nodes are {}", name, GAME_FLOW, Join(names, ", ")));
}

void TutorialElementId::Resolve(std::string_view id) {
    // Both button components are searched. A further kind of tutorial button has to be added here,
    // or its ids would be refused.
    const auto ids = ContentNames::InTemplates({"UITutorialButtonDefault", "UITutorialButtonAdvanced"}, "_id");
    Require(ids.contains(id), fmt::format("no template has a UITutorialButton of the _id \"{}\"; the ids are {}", id,
                                          Join(std::vector<std::string>(ids.begin(), ids.end()), ", ")));
}

} // namespace meta
