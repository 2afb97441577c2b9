#pragma once

#include "engine/render/picture.h"
#include "engine/system/application.h"
#include "viewer_options.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace viewer {

/// A running engine with a stage and a camera, in which subjects are photographed one after another.
class Studio {
public:
    explicit Studio(const ViewerOptions& options);

    /// One picture for each of the times.
    std::vector<engine::Picture> Photograph(const std::string& name);

private:
    void Hide(engine::GameObject& object) const;
    void Aim(const engine::GameObject& subject);
    void Pose(engine::GameObject& subject, const std::string& name, float time) const;
    void Measure(const std::string& name) const;

    const ViewerOptions& _options;
    engine::Application _application;
    engine::Ref<engine::Camera> _camera;
};

} // namespace viewer
