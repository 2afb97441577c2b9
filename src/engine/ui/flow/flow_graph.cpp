/*
 * Checks the content of a flow graph: it has a first node, node names are unique, and each
 * transition has one trigger, an existing target and a button that its views contain. Button names
 * are not stored in the graph, so ButtonsOf builds the templates of the views, collects the names
 * and destroys the trees again.
 */
#include "engine/ui/flow/flow_graph.h"

#include <algorithm>
#include <set>

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"

namespace engine {
namespace {

/// The names of the buttons below the views of these ids, in every template that gives a view one of them.
std::set<std::string> ButtonsOf(const std::vector<ViewId>& views) {
    std::set<std::string> names;
    std::set<std::string> built;
    for (const ViewId& id : views) {
        for (const std::string& file : ContentNames::TemplatesGiving({"UIView"}, "_id", id)) {
            // A template that gives several of the views is built once; that is enough, because
            // the loop below compares its views with the whole list.
            if (!built.insert(file).second) continue;
            GameObject& root = BuildTree(file, Scenes::Templates());
            for (const Ref<UIView>& view : root.GetComponentsInChildren<UIView>(EInactive::Include)) {
                // The template may hold other views as well, whose buttons do not count.
                if (std::ranges::count(views, view->Id(), &ViewId::Name) == 0) continue;
                for (const Ref<Button>& button : view->GetComponentsInChildren<Button>(EInactive::Include))
                    names.insert(button->GetObject().Name());
            }
            root.Destroy();
        }
    }
    return names;
}

} // namespace

ENGINE_REGISTER(FlowGraph)

void ViewId::Resolve(std::string_view id) {
    Require(ContentNames::InTemplates({"UIView"}, "_id").contains(id),
            fmt::format("no template has a UIView of the _id \"{}\"", id));
}

void FlowGraph::Validate() const {
    Require(!_nodes.empty(), "a flow graph needs a node to start at");
    std::vector<ViewId> allViews;
    // A global transition can be taken from any node, so its button is looked for in the views of
    // all nodes together.
    for (const FlowNodeConfig& node : _nodes) allViews.insert(allViews.end(), node.views.begin(), node.views.end());
    for (size_t index = 0; index < _globalTransitions.size(); ++index) {
        ValidateTransition(_globalTransitions[index], fmt::format("_globalTransitions[{}]", index), allViews,
                           "of the graph");
    }
    for (size_t nodeIndex = 0; nodeIndex < _nodes.size(); ++nodeIndex) {
        const FlowNodeConfig& node = _nodes[nodeIndex];
        // The count includes the node itself, hence 1. Transitions find their target by name and
        // take the first match, so a second node of that name could not be reached.
        Require(std::ranges::count(_nodes, node.name, &FlowNodeConfig::name) == 1,
                fmt::format("two nodes are named \"{}\"", node.name));
        for (size_t index = 0; index < node.transitions.size(); ++index) {
            ValidateTransition(node.transitions[index], fmt::format("_nodes[{}].transitions[{}]", nodeIndex, index),
                               node.views, fmt::format("of the node {}", node.name));
        }
    }
}

void FlowGraph::ValidateTransition(const FlowTransition& transition, const std::string& path,
                                   const std::vector<ViewId>& views, std::string_view whose) const {
    // Each bool adds 0 or 1: a signal together with `back` gives 2 and none of the three gives 0,
    // and both fail.
    Require(!transition.signal.empty() + !transition.button.empty() + transition.back == 1,
            fmt::format("{}: the transition to \"{}\" needs one of signal, button and back", path, transition.to));
    // The path leads to the field, for example "_nodes[2].transitions[0].to". An empty target
    // names no node, so it is neither noted nor looked up.
    if (!transition.to.empty()) Content::NoteChecked("flow node", Path(), path + ".to", transition.to);
    Require(transition.to.empty() || std::ranges::count(_nodes, transition.to, &FlowNodeConfig::name) > 0,
            fmt::format("{}.to: there is no node \"{}\"", path, transition.to));
    // Leaving here spares transitions without a button the building of templates.
    if (transition.button.empty()) return;
    // A button is known by its object's name, in the views that the transition leaves.
    Content::NoteChecked("flow button", Path(), path + ".button", transition.button);
    const std::set<std::string> buttons = ButtonsOf(views);
    // The set lists the button names in the message sorted and without repeats.
    Require(buttons.contains(transition.button),
            fmt::format("{}.button: the views {} have no button \"{}\"; their buttons are {}", path, whose,
                        transition.button, Join(std::vector<std::string>(buttons.begin(), buttons.end()), ", ")));
}

} // namespace engine
