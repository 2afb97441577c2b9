#pragma once

#include "engine/core/global.h"

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Light;
class PaintableSurface;
class Renderer;
class StaticScenery;
class Volume;

/// The enabled components of one kind, in the order in which they were enabled.
template <class T>
class Roster {
public:
    void Add(T* member) { _members.push_back(member); }
    void Remove(T* member) { std::erase(_members, member); }

    std::span<T* const> All() const { return _members; }
    auto begin() const { return _members.begin(); }
    auto end() const { return _members.end(); }

private:
    std::vector<T*> _members;
};

/// Everything that takes part in drawing, across all loaded scenes.
struct RenderScene {
    /// A level brings thousands, so each keeps its own place in this list and leaves it without a search.
    std::vector<Renderer*> renderers;
    Roster<Camera> cameras;
    Roster<Light> lights;
    Roster<Volume> volumes;
    Roster<StaticScenery> sceneries;
    Roster<PaintableSurface> paintables;
};

} // namespace engine
