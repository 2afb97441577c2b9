/*
 * Forwards the GUI pass to OnGUICallback and keeps a canvas with two touch blockers, one the size
 * of the show button and one the size of the open panel. ConfigureCanvas builds them, and
 * ChangeShownState then activates one and deactivates the other. ChangeVisible switches only the
 * canvas, so the callback still runs while the panel is hidden and can catch the tap that reveals
 * it.
 */
#include "devtools/panel/dev_tool_view.h"

#include "devtools/panel/dev_tool_config.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/gui/gui.h"
#include "engine/ui/layout/safe_area_fitter.h"

namespace devtools {

ENGINE_REGISTER(DevToolView)

namespace {

constexpr int SORTING_ORDER = 32766;
constexpr Color BACK_COLOR{0, 0, 0, 0.25f};

GameObject& CreateFilling(std::string name, GameObject& parent) {
    GameObject& object = GameObject::Create(std::move(name), parent.GetTransform());
    object.AddComponent<RectTransform>();
    return object;
}

GameObject& CreateTouchBlocker(GameObject& parent, const Rect& area) {
    GameObject& container = CreateFilling("Container", parent);
    RectTransform& rect = *container.GetComponent<RectTransform>();
    rect.SetAnchor(EAnchor::TopLeft);
    // Areas count y downwards from the top and the canvas counts it upwards, so a y of 40 becomes
    // -40.
    rect.SetAnchoredPosition({area.x, -area.y});
    rect.SetSizeDelta(area.Size());

    Image& back = CreateFilling("Back_Image", container).AddComponent<Image>();
    back.SetColor(BACK_COLOR);
    back.SetBlocksPointer(true);
    return container;
}

} // namespace

void DevToolView::ConfigureCanvas(const DevToolConfig& config) {
    // A repeated call replaces the former blockers instead of stacking new ones over them.
    if (_container) _container->Destroy();
    CanvasScaler& scaler = GetObject().GetOrAddComponent<CanvasScaler>();
    scaler.SetReferenceResolution(config.TargetScreenSize());
    scaler.SetMatch(1);
    _canvas = GetObject().GetOrAddComponent<Canvas>();
    _canvas->SetSortingOrder(SORTING_ORDER);

    _container = CreateFilling("Container", GetObject());
    // Fits the common parent, so both blockers move with the safe area.
    if (config.UseSafeArea()) _container->AddComponent<SafeAreaFitter>();
    _inactiveContainer = CreateTouchBlocker(*_container, config.ShowButtonAreaRect());
    _activeContainer = CreateTouchBlocker(*_container, config.AreaRect());
}

void DevToolView::ChangeShownState(bool isShown) {
    // Does nothing before ConfigureCanvas, so the caller has to pass the state again afterwards.
    if (_inactiveContainer) _inactiveContainer->SetActive(!isShown);
    if (_activeContainer) _activeContainer->SetActive(isShown);
}

void DevToolView::ChangeVisible(bool isVisible) {
    if (_canvas) _canvas->SetEnabled(isVisible);
}

void DevToolView::OnCreate() {
    GetObject().GetOrAddComponent<RectTransform>();
    ChangeShownState(false);
}

void DevToolView::OnEnable() { Gui::Drawing().Add(this, &DevToolView::OnGUI); }

void DevToolView::OnDisable() { Gui::Drawing().Remove(this, &DevToolView::OnGUI); }

} // namespace devtools
