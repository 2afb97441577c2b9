/*
 * Photographs subjects in a live engine without running their game logic. The constructor sets up
 * the screen, the stage and the camera once; each call to Photograph then adds a subject, hides
 * parts of it, aims the camera, steps the engine to each time and takes a picture, and finally
 * destroys the subject so that the next one stands alone. Copies arrive with their components
 * held, and just the ones that draw are released. Times must come in ascending order, since frames
 * run only forwards.
 */
#include "studio.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/volume.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/progress_bar.h"

#include <chrono>
#include <fstream>
#include <sstream>

namespace viewer {
namespace {

using namespace engine;

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr const char* PLAIN_STAGE = R"({
    "rotation": [40, 150, 0], "Light": {"_type": "Directional", "_color": "#fff2dd", "_intensity": 0.9}})";

Application::Options ApplicationOptions(const ViewerOptions& options) {
    Application::Options result;
    if (!options.content.empty()) result.contentFolders.push_back(options.content);
    return result;
}

// The counter gives each definition a name of its own, viewer/1, viewer/2 and so on, so no
// template replaces an earlier one. The name returned leaves out the folder and the extension,
// which is how Assets::Load is given template names here.
std::string Define(const std::string& json) {
    static int count = 0;
    const std::string name = fmt::format("viewer/{}", ++count);
    Content::Define("templates/" + name + ".json", json);
    return name;
}

// A model is wrapped in a template with the single member "model", a .json file is read from disk
// and defined as it stands, and any other name passes through as that of an existing template.
std::string TemplateFor(const std::string& name) {
    if (name.ends_with(".glb")) return Define(Json(Json::Members{{"model", name}}).Dump());
    if (!name.ends_with(".json")) return name;
    const std::ifstream file(name);
    if (!file) throw std::runtime_error(name + " cannot be read");
    return Define((std::ostringstream() << file.rdbuf()).str());
}

/// The game's own components stay held: without their services they could only fail.
GameObject& Show(const std::string& name) {
    GameObject& copy = Assets::Load<GameObject>(TemplateFor(name)).CopyHeld({});
    // Inactive nodes are included, so a part that is switched on later draws too.
    for (const Ref<Component> each : copy.GetComponentsInChildren<Component>(EInactive::Include)) {
        if (each.As<Renderer>() || each.As<Light>() || each.As<Volume>() || each.As<SceneEnvironment>()) {
            each->GetObject().Release(*each);
        }
    }
    return copy;
}

/// Puts the subject on a canvas and shows its outermost view. Views further in stay hidden, unless they start visible.
void ShowInterface(GameObject& subject) {
    // A subject without interface elements stays where it is, in the scene. For the rest, Show has
    // released only what draws in the scene, so the widgets are released here, once they hang
    // under the canvas.
    if (!subject.GetComponentInChildren<UIElement>(EInactive::Include)) return;
    GameObject& canvas = Instantiate(Assets::Load<GameObject>("ui/kit/canvas"));
    subject.GetTransform().SetParent(&canvas.GetTransform(), EKeep::LocalPose);
    for (const Ref<Component> each : subject.GetComponentsInChildren<Component>(EInactive::Include)) {
        if (each.As<UIElement>() || each.As<ProgressBar>()) each->GetObject().Release(*each);
    }
    if (UIView* view = subject.GetComponentInChildren<UIView>()) view->InstantShow();
}

Bounds BoundsOf(const GameObject& subject) {
    const auto renderers = subject.GetComponentsInChildren<MeshRenderer>();
    if (renderers.empty()) return {Math::Zero, Math::One};
    // Starts from the first renderer's box, not from an empty one, so that the origin doesn't
    // count as part of the subject.
    Bounds bounds = renderers.front()->WorldBounds();
    for (const MeshRenderer* renderer : renderers) bounds.Encapsulate(renderer->WorldBounds());
    return bounds;
}

/// To every node of the track's name, since a gun and the arms that hold it each have their own hands.
void Apply(const AnimationTrack& track, float time, Transform& node) {
    // The walk goes on below and beside a match, so every node of that name takes the value.
    for (Transform* child : node.Children()) Apply(track, time, *child);
    if (node.GetObject().Name() != track.node) return;
    const Vector4 value = track.Sample(time);
    if (track.property == EAnimatedProperty::Position) node.SetLocalPosition(Vector3(value));
    // The sample holds a quaternion as x, y, z, w, while the constructor takes w first.
    if (track.property == EAnimatedProperty::Rotation) node.SetLocalRotation({value.w, value.x, value.y, value.z});
    if (track.property == EAnimatedProperty::Scale) node.SetLocalScale(Vector3(value));
    // Keeps only the height of the root: a position of (2, 1, 5) becomes (0, 1, 0). A clip that
    // walks therefore stays in front of the camera, which Aim places once, before any pose.
    if (track.node == "Root") node.SetLocalPosition(node.LocalPosition() * Math::Up);
}

} // namespace

// Keeps a reference to the options, which must outlive the studio. The application is a member
// initialised before the body runs, since everything in the body needs a running engine.
Studio::Studio(const ViewerOptions& options) : _options(options), _application(ApplicationOptions(options)) {
    Screen::Resize(options.size.x, options.size.y);
    Graphics::SetQualityLevel(options.quality);
    // The stage comes before the camera, because its environment decides the background: the fog's
    // colour if it has fog, else a dark grey.
    Show(options.stage.empty() ? Define(PLAIN_STAGE) : options.stage);
    _camera = GameObject::Create("Camera").AddComponent<Camera>();
    _camera->SetBackgroundColor(Environment::Current().fog ? Environment::Current().fogColor
                                                           : Color{0.2f, 0.21f, 0.25f});
    _camera->SetFieldOfView(options.fieldOfView.value_or(options.eye ? 65 : 30));
}

std::vector<Picture> Studio::Photograph(const std::string& name) {
    GameObject& subject = Show(name);
    ShowInterface(subject);
    // Parts are hidden before the camera is aimed, and the camera is aimed before the first frame
    // runs.
    Hide(subject);
    Aim(subject);
    // This frame isn't counted in `frame`, so even a picture at time 0 is taken after the engine
    // has run once.
    _application.Frame(FRAME_SECONDS);

    std::vector<Picture> pictures;
    int frame = 0;
    for (const float time : _options.times) {
        // Runs only the frames still missing: for times 0 and 0.5 it runs none, then 30. The pose
        // is set after them, right before the screenshot, so that no frame comes between the two.
        for (; frame < Math::RoundToInt(time / FRAME_SECONDS); ++frame) _application.Frame(FRAME_SECONDS);
        if (!_options.clip.empty()) Pose(subject, name, time);
        pictures.push_back(Graphics::Screenshot());
        if (_options.timedFrames > 0) Measure(name);
    }
    subject.Destroy();
    return pictures;
}

void Studio::Hide(GameObject& object) const {
    for (const std::string& part : _options.hidden) {
        // Matches any part of the name. The search stops at a hidden node, as its children
        // disappear with it.
        if (object.Name().find(part) != std::string::npos) return object.SetActive(false);
    }
    for (const Transform* child : object.GetTransform().Children()) Hide(child->GetObject());
}

void Studio::Aim(const GameObject& subject) {
    Transform& camera = _camera->GetTransform();
    if (_options.eye) {
        camera.SetPosition(*_options.eye);
        return camera.LookAt(_options.target.value_or(*_options.eye + Math::Forward));
    }
    constexpr float MARGIN = 1.1f;
    // The half turn puts the camera on the subject's positive z side at yaw 0, looking back along
    // negative z.
    const Quaternion rotation = Math::Euler(_options.pitch, 180 + _options.yaw, 0);
    const Bounds bounds = BoundsOf(subject);
    // The box is turned into the camera's own axes, so x and y are the half sizes across the
    // picture and z is the depth.
    const Vector3 seen = bounds.Transformed(Math::TRS(Math::Zero, Math::Inverse(rotation), Math::One)).extents;
    // Takes whichever needs more room, height or width. At 540x960 a half width of 1 needs a half
    // height of 960 / 540 = 1.78, or 1.96 with the margin; a field of view of 30 degrees then puts
    // the camera 1.96 / tan 15° = 7.3 away, plus the share for depth.
    const float halfHeight = Math::Max(seen.y, seen.x * _options.size.y / _options.size.x) * MARGIN;
    const float distance = halfHeight / std::tan(_camera->FieldOfView() / 2 * Math::Deg2Rad) + seen.z / 2;
    camera.SetPose(_options.target.value_or(bounds.center) - rotation * Math::Forward * distance, rotation);
    // The far clip only ever grows, so it stays large for later subjects once a big one has needed
    // it.
    _camera->SetFarClip(Math::Max(_camera->FarClip(), distance + seen.z * 2));
}

void Studio::Pose(GameObject& subject, const std::string& name, float time) const {
    const std::string& file = _options.clipFile.empty() ? name : _options.clipFile;
    const AnimationClip* clip = Assets::Load<ModelClips>(file).FindClip(_options.clip);
    if (!clip) throw std::runtime_error(fmt::format("{} has no clip \"{}\"", file, _options.clip));
    // A looping clip wraps: with a length of 2, time 5 shows time 1. The check on the length keeps
    // a clip of length zero out of the wrap, and other clips are sampled at the time as given.
    if (clip->isLooping && clip->length > 0) time = Math::Repeat(time, clip->length);
    for (const AnimationTrack& track : clip->tracks) Apply(track, time, subject.GetTransform());
}

// Draws the same moment again and again, with no application frame in between. Photograph calls it
// only for a positive frame count, which the division relies on.
void Studio::Measure(const std::string& name) const {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < _options.timedFrames; ++frame) Graphics::Draw();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const DrawStatistics statistics = Graphics::Statistics();
    fmt::print("{}: {:.1f} ms a frame, {} draw calls, {} triangles\n", name, spent.count() / _options.timedFrames,
               statistics.drawCalls, statistics.triangles);
}

} // namespace viewer
