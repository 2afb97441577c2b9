/*
 * Provides a yard scanned for paths and a figure to walk in it. BuildYard comes before WalkTo,
 * which asks the seeker for a path from where the body stands. Once that path is complete, each
 * movement the animator reports turns the figure towards the next point and carries the body
 * along.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/paths/pathfinder.h"
#include "engine/paths/seeker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/system/application.h"

namespace fixtures {

using namespace engine;

/// The game's content, and behind it that of the tests.
inline Application::Options WithTestContent() {
    const std::string content = Application::DefaultContentFolder();
    return {.contentFolders = {content, content + "/../tests/content"}};
}

/// A floor with a block in its middle, scanned for paths.
inline GameObject& BuildYard() {
    GameObject& yard = Instantiate(Assets::Load<GameObject>("fixtures/yard"));
    Pathfinder::Active()->BeginScan();
    while (Pathfinder::Active()->AdvanceScan()) continue;
    return yard;
}

/// A rigged figure that walks its paths by root motion, as a zombie does.
class Walker : public Object {
public:
    explicit Walker(Vector3 position)
        : figure(Instantiate(Assets::Load<GameObject>("fixtures/figure"), {position, Math::Identity})),
          animator(*figure.GetComponent<Animator>()),
          body(*figure.GetComponent<Rigidbody>()) {
        animator.Moved.Add(this, &Walker::OnMoved);
        // Stored in reverse, so the next point is at the back and is cheap to remove. A new path
        // replaces what was left of the old one.
        figure.GetComponent<Seeker>()->PathCompleted.Add(
            this, [this](const Path& path) { _points.assign(path.points.rbegin(), path.points.rend()); });
        _points.reserve(32);
    }

    void WalkTo(Vector3 target) { figure.GetComponent<Seeker>()->StartPath(body.Position(), target); }

    void Die() {
        animator.SetEnabled(false);
        // Only the root body stays kinematic; the others are handed to physics, with the animator
        // already off so that it no longer poses them.
        for (Rigidbody* each : figure.GetComponentsInChildren<Rigidbody>()) each->SetKinematic(each == &body);
    }

    GameObject& figure;
    Animator& animator;
    Rigidbody& body;

private:
    void OnMoved(Vector3 travel) {
        while (!_points.empty() && Math::Distance(_points.back(), body.Position()) < 0.3f) _points.pop_back();
        // With no point left the travel is dropped, so the figure stays in place even if its
        // animation goes on.
        if (_points.empty()) return;
        // The factor removes the height difference, so a higher or lower point does not tilt the
        // figure.
        const Quaternion heading = Math::LookRotation((_points.back() - body.Position()) * Vector3{1, 0, 1});
        // Turns at most 300 degrees a second: 5 degrees in a frame of 1/60 s, so a quarter turn
        // takes 18 frames.
        figure.GetTransform().SetRotation(Math::RotateTowards(body.Rotation(), heading, 300 * Time::Delta()));
        body.MovePosition(body.Position() + travel);
    }

    /// The next one last.
    std::vector<Vector3> _points;
};

} // namespace fixtures
