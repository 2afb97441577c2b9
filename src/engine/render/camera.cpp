/*
 * Turns a camera's transform, lens settings and the screen size into projections both ways: world
 * points to viewport or pixels, and viewport or pixels to rays. Both directions and the matrix in
 * View rest on HalfExtents, so they agree on what the picture covers. Enabling and disabling keeps
 * the shared camera list that Main searches.
 */
#include "engine/render/camera.h"

#include "engine/assets/register.h"
#include "engine/input/screen.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_scene.h"
#include "engine/scene/transform.h"

namespace engine {

ENGINE_REGISTER(Camera)

Camera* Camera::Main() {
    for (Camera* camera : Global<RenderScene>().cameras) {
        if (camera->_isMain) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { Global<RenderScene>().cameras.Add(this); }
void Camera::OnDisable() { Global<RenderScene>().cameras.Remove(this); }

Vector2 Camera::PixelSize() const { return Screen::Size(); }

Vector2 Camera::HalfExtents() const {
    const Vector2 pixels = PixelSize();
    // The clamp keeps the tangent finite and above zero. At 60 degrees the half height is tan(30°)
    // = 0.577, and a 1920 by 1080 picture gives a half width of 1.026.
    const float halfHeight = std::tan(Math::Clamp(_fieldOfView, 0.1f, 179) * 0.5f * Math::Deg2Rad);
    return {halfHeight * pixels.x / pixels.y, halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = Math::Inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    // Keeps the divisor at least 1e-6 in size for points close to the camera's plane, yet with its
    // sign, which mirrors points behind the camera. The returned z is the unclamped depth.
    const float depth = Math::Sign(local.z) * Math::Max(std::abs(local.z), 1e-6f);
    return {Vector2(local) / (HalfExtents() * depth) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Vector3 ahead = GetTransform().Rotation() * Vector3((point * 2.0f - 1.0f) * HalfExtents(), 1);
    // `ahead` has a local z of 1, so scaling it by the near distance lands on the near plane even
    // off the axis. Normalizing it first would put the start on a sphere instead.
    return {GetTransform().Position() + ahead * _nearClip, Math::Normalized(ahead)};
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const { return ViewportPointToRay(pixel / PixelSize()); }

Viewpoint Camera::View() const {
    const Vector2 half = HalfExtents();
    // Keeps the far plane beyond the near one, so that the divisions by their difference hold.
    const float far = Math::Max(_farClip, _nearClip + 0.01f);
    Matrix4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    projection[2][2] = (far + _nearClip) / (far - _nearClip);
    // Copies z into w, for a view along positive z. With the terms around it, depth runs from -1
    // at the near plane to 1 at the far one.
    projection[2][3] = 1;
    projection[3][2] = -2 * far * _nearClip / (far - _nearClip);

    const Vector3 eye = GetTransform().Position();
    const Quaternion rotation = GetTransform().Rotation();
    // The scale is fixed at one, so a scaled transform does not stretch the view.
    return {.viewProjection = projection * Math::Inverse(Math::TRS(eye, rotation, Math::One)),
            .eye = eye,
            .right = rotation * Math::Right,
            .up = rotation * Math::Up,
            .fieldOfView = _fieldOfView,
            .layers = _cullingMask.bits,
            .foregroundLayers = _foregroundLayers.bits};
}

} // namespace engine
