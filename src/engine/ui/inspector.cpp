/*
 * Answers what is visible and touchable from the rectangles that CanvasSystem collects and the
 * hits that Pointers reports. Look makes the list of sightings afresh for each query, and the
 * canvas functions filter it by name, component or obstacle. Tap chains these queries and ends in
 * a fed touch, so it takes the same input path as a player. The functions for immediate-mode
 * controls read the list that GuiSystem noted in its latest pass instead.
 */
#include "engine/ui/inspector.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/gui/gui_system.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"

namespace engine::Inspector {
namespace {

// An object with the centre of its visible part, in screen pixels. The pointer is not owned, and a
// sighting is meant to be used at once.
struct Sighting {
    GameObject* object;
    Vector2 point;
};

std::vector<Sighting> Look() {
    std::vector<Sighting> sightings;
    for (const auto& [rect, inheritance, order] : Global<CanvasSystem>().Collect()) {
        // Without a clip the screen stands in for it. An object half off the left edge, from -100
        // to 100, is seen from 0 to 100, so its point is at x 50 and can still be touched.
        const Rect seen =
            rect->WorldBounds().Intersection(inheritance.clip.value_or(Screen::Area())).Intersection(Screen::Area());
        if (inheritance.tint.a > 0 && seen.width > 0 && seen.height > 0)
            sightings.push_back({&rect->GetObject(), seen.Center()});
    }
    return sightings;
}

// Matches the last segment against the object and the rest against any ancestor, not just the
// parent: "Shop/Next" finds a Next inside a Footer inside Shop. Without a slash, npos + 1 wraps to
// 0 and the whole path is the name.
bool IsNamed(const Transform& transform, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (transform.GetObject().Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Transform* above = transform.Parent(); above; above = above->Parent()) {
        // A mismatch further up doesn't end the search, since a higher ancestor may carry the same
        // name and have the right ones above it.
        if (IsNamed(*above, path.substr(0, slash))) return true;
    }
    return false;
}

/// The touch lands on the object itself, on a part of it, or on what holds it (a label on the button round it).
bool IsSameTarget(const GameObject& hit, const GameObject& object) {
    return hit.GetTransform().IsChildOf(object.GetTransform()) || object.GetTransform().IsChildOf(hit.GetTransform());
}

/// What a real touch at the point would land on, if not the object.
GameObject* ObstacleAt(const Sighting& sighting) {
    GameObject* hit = Pointers::Cast(sighting.point);
    // Null also covers a point where nothing is hit at all, so callers that need a hit must ask
    // Pointers::Cast themselves.
    if (!hit || IsSameTarget(*hit, *sighting.object)) return nullptr;
    for (const auto& component : hit->Components()) {
        const auto* relay =
            component->IsActiveAndEnabled() ? dynamic_cast<const IPointerRelay*>(component.get()) : nullptr;
        if (!relay) continue;
        // An object in front may pass its touches on. If one of the receivers at this point is the
        // target, the touch arrives and the front object is no obstacle.
        for (const Ref<GameObject>& relayed : relay->RelayedAt(sighting.point)) {
            if (relayed && IsSameTarget(*relayed, *sighting.object)) return nullptr;
        }
    }
    return hit;
}

const Text* ShownText(const GameObject& object) {
    const Text* text = object.GetComponent<Text>();
    return text && text->IsEnabled() && text->Alpha() > 0 && !text->GetText().empty() ? text : nullptr;
}

std::string DescribeWidget(const Widget& widget, const Sighting& sighting) {
    const GameObject* obstacle = ObstacleAt(sighting);
    return fmt::format("  {} {} at {:.0f} {:.0f}{}{}\n", dynamic_cast<const Button*>(&widget) ? "button" : "widget",
                       sighting.object->Name(), sighting.point.x, sighting.point.y, widget.Responds() ? "" : " (off)",
                       obstacle ? " (under " + obstacle->Name() + ")" : "");
}

} // namespace

GameObject* FindVisible(std::string_view name) {
    GameObject* front = nullptr;
    for (const Sighting& sighting : Look()) {
        // The sightings run from back to front, so the last match is the one in front.
        if (IsNamed(sighting.object->GetTransform(), name)) front = sighting.object;
    }
    return front;
}

std::optional<Vector2> ScreenPointOf(const GameObject& object) {
    for (const Sighting& sighting : Look()) {
        if (sighting.object == &object) return sighting.point;
    }
    return {};
}

GameObject* FindObstacle(const GameObject& object) {
    for (const Sighting& sighting : Look()) {
        if (sighting.object == &object) return ObstacleAt(sighting);
    }
    return nullptr;
}

void Tap(std::string_view name) {
    const GameObject* object = FindVisible(name);
    if (!object) throw std::runtime_error(fmt::format("No \"{}\" is visible", name));
    // The name is resolved once and the object is then looked up by address, so another object of
    // the same name can't take its place.
    if (const GameObject* obstacle = FindObstacle(*object))
        throw std::runtime_error(fmt::format("\"{}\" is in the way of \"{}\"", obstacle->Name(), name));
    Input::FeedTap(*ScreenPointOf(*object));
}

void TapGui(std::string_view path) {
    const std::vector<GuiControl>& controls = Global<GuiSystem>().Controls();
    auto control = controls.begin();
    for (const std::string& text : Split(path, '/'))
        control = std::ranges::find(control, controls.end(), text, &GuiControl::text);
    if (control == controls.end() || !control->point)
        throw std::runtime_error(fmt::format("No \"{}\" is visible", path));
    Input::FeedTap(*control->point);
}

std::vector<std::string> GuiTexts() {
    std::vector<std::string> texts;
    // Controls scrolled out of sight are included, since their point is not checked.
    for (const GuiControl& control : Global<GuiSystem>().Controls()) texts.push_back(control.text);
    return texts;
}

std::vector<Ref<Button>> ReachableButtons() {
    std::vector<Ref<Button>> buttons;
    for (const Sighting& sighting : Look()) {
        Button* button = sighting.object->GetComponent<Button>();
        // The separate cast rules out buttons whose point hits nothing, for which ObstacleAt
        // returns null as well.
        if (button && button->Responds() && Pointers::Cast(sighting.point) && !ObstacleAt(sighting))
            buttons.push_back(button);
    }
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Sighting& sighting : Look()) {
        if (const Text* text = ShownText(*sighting.object)) texts.push_back(text->GetText());
    }
    return texts;
}

std::string DescribeVisible() {
    std::string lines;
    for (const Sighting& sighting : Look()) {
        // One object can add up to three lines, as its view, widget and text are checked
        // independently.
        const GameObject& object = *sighting.object;
        if (const UIView* view = object.GetComponent<UIView>())
            lines += fmt::format("view {} ({})\n", view->Id(), EnumName(view->State()));
        if (const Widget* widget = object.GetComponent<Widget>()) lines += DescribeWidget(*widget, sighting);
        if (const Text* text = ShownText(object))
            lines += fmt::format("    text {} \"{}\"\n", object.Name(), text->GetText());
    }
    return lines;
}

} // namespace engine::Inspector
