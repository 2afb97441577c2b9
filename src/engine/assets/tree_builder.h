#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Scene;

std::string TemplateFile(std::string_view name);

/// Makes the objects that a template or scene file describes, with their components held. `early` is set before any
/// field is read, so that content may refer back to the template being built.
GameObject& BuildTree(const std::string& file, Scene& scene, Ref<GameObject>* early = nullptr);

/// BuildTree a component at a time, for content that is made over several frames: the objects are made at once, and
/// their components' fields are read one by one. A build that is dropped unfinished destroys what it made.
class TreeBuild {
public:
    TreeBuild(const std::string& file, Scene& scene, Ref<GameObject>* early = nullptr);
    ~TreeBuild();
    TreeBuild(const TreeBuild&) = delete;
    TreeBuild& operator=(const TreeBuild&) = delete;

    bool IsRead() const;
    /// The share of the components whose fields are read, from 0 to 1.
    float Progress() const;
    /// Reads the fields of the next component; nothing once all are read.
    void ReadNext();
    /// Reads what is left, checks the components when content is being checked, and gives the root.
    GameObject& Finish();

private:
    struct State;

    std::unique_ptr<State> _state;
    Ref<GameObject> _root;
    bool _isFinished = false;
};

} // namespace engine
