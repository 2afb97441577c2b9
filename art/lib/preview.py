"""A small software rasteriser, for judging models without starting the game and for rendering icons."""
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

from . import space
from .color import linear, mix, srgb
from .mesh import Mesh, merge
from .model import LIT, Node, posed

NEAR = 0.02
FRAGMENTS_PER_BATCH = 2_000_000


@dataclass
class Camera:
    position: tuple
    target: tuple
    fov: float = 60  # vertical, degrees


@dataclass
class Lighting:
    ambient: tuple = (0.5, 0.5, 0.55)
    sun: tuple = (0.75, 0.7, 0.62)
    to_sun: tuple = (0.45, 0.8, 0.4)
    background: str = "#3a3d48"  # also the fog's colour; None is transparent
    fog: tuple = None  # start and end, metres


def orbit(subject, yaw=30, pitch=15, fov=25, zoom=1.0):
    """A camera that frames the subject. Yaw 0 looks at its front (+z), yaw 90 at its right side."""
    low, high = merge(mesh for mesh, _ in _parts(subject)).bounds()
    distance = np.linalg.norm(high - low) / 2 / np.sin(np.radians(fov / 2)) / zoom
    center = (low + high) / 2
    return Camera(center + space.rotation_matrix((-pitch, yaw, 0))[:, 2] * distance, center, fov)


def render(subject, camera=None, size=(540, 540), lighting=Lighting(), samples=2, backdrop=None):
    """`subject` is a Mesh, a Node, or a list of those or of (mesh, material) pairs as `posed` gives. Returns RGBA.

    `backdrop` is a picture to show in place of the background colour.
    """
    camera = camera or orbit(subject)
    width, height = size[0] * samples, size[1] * samples
    image, depths = np.zeros((height * width, 4)), np.full(height * width, np.inf)
    if backdrop is not None:
        image[:] = np.asarray(backdrop.convert("RGBA").resize((width, height))).reshape(-1, 4) / 255
    elif lighting.background is not None:
        image[:] = np.append(srgb(linear(lighting.background)), 1)
    solid, blended = ([part for part in _parts(subject) if part[1].blend == blend] for blend in (False, True))
    if solid:
        pixels, values = _rasterise(*_project(solid, camera, lighting, width, height), width, height)
        image[pixels] = np.column_stack([srgb(_fogged(values, lighting)), np.ones(len(pixels))])
        depths[pixels] = values[:, 2]
    if blended:
        _blend(image, depths, *_project(blended, camera, lighting, width, height), lighting, width, height)
    return Image.fromarray((image * 255).round().astype(np.uint8).reshape(height, width, 4)).resize(size, Image.LANCZOS)


def save_sheet(path, images, columns=None):
    columns = columns or len(images)
    width, height = images[0].size
    sheet = Image.new("RGBA", (width * columns, height * -(-len(images) // columns)))
    for index, image in enumerate(images):
        sheet.paste(image, (index % columns * width, index // columns * height))
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)


def _parts(subject):
    if isinstance(subject, Mesh):
        return [(subject, LIT)]
    if isinstance(subject, Node):
        return posed(subject)
    if isinstance(subject, tuple):
        return [subject]
    if all(isinstance(item, Node) for item in subject):
        return posed(subject)
    return [part for item in subject for part in _parts(item)]


def _project(parts, camera, lighting, width, height):
    corners = _clip_near(np.vstack([_corners(*part, camera, lighting) for part in parts]))
    focal = height / 2 / np.tan(np.radians(camera.fov / 2))
    screen = corners[..., :2] / corners[..., 2:3] * (focal, -focal) + (width / 2, height / 2)
    homogeneous = np.concatenate([screen, np.ones_like(screen[..., :1])], axis=2)
    kept = np.abs(np.linalg.det(homogeneous)) > 1e-6
    # Row i holds the screen-space plane of corner i's weight divided by depth.
    planes = np.linalg.inv(homogeneous[kept]).transpose(0, 2, 1) / corners[kept][..., 2:3]
    return screen[kept], planes, corners[kept]


def _blend(image, depths, screen, planes, corners, lighting, width, height):
    """Layers are not sorted, which is close enough for glass and glare."""
    for triangles, x, y in _fragments(screen, planes, width, height):
        pixels = y * width + x
        values = _interpolate(planes[triangles], corners[triangles], x, y)
        values[values[:, 2] > depths[pixels], 6] = 0
        colors = np.column_stack([srgb(_fogged(values, lighting)), np.ones(len(pixels))])
        np.add.at(image, pixels, (colors - image[pixels]) * values[:, 6:])
    np.clip(image, 0, 1, out=image)


def _interpolate(planes, corners, x, y):
    weights = np.einsum("pij,pj->pi", planes, np.column_stack([x + 0.5, y + 0.5, np.ones(len(x))]))
    return np.einsum("pi,pik->pk", weights / weights.sum(axis=1, keepdims=True), corners)


def _fogged(values, lighting):
    if not lighting.fog:
        return values[:, 3:6]
    start, end = lighting.fog
    return mix(values[:, 3:6], lighting.background, (np.linalg.norm(values[:, :3], axis=1) - start) / (end - start))


def _corners(mesh, material, camera, lighting):
    """View-space position, lit colour and alpha of each corner of the triangles that face the camera."""
    mesh = mesh.two_sided() if material.double_sided else mesh
    color = np.clip(mesh.colors, 0, 1) * material.color[:3]
    if not material.unlit:
        sunlight = np.maximum(mesh.normals @ space.unit(lighting.to_sun), 0)[:, None] * linear(lighting.sun)
        color = color * (linear(lighting.ambient) + sunlight) + material.emissive
    view = (mesh.positions - camera.position) @ space.basis(np.subtract(camera.target, camera.position))
    alphas = material.color[3] * (np.ones((len(view), 1)) if mesh.alphas is None else mesh.alphas)
    corners = np.hstack([view, color, alphas])[mesh.triangles]
    return corners[np.linalg.det(corners[..., :3]) < 0]


def _clip_near(corners):
    behind = corners[..., 2] < NEAR
    pieces = [corners[~behind.any(axis=1)]]
    for count in (1, 2):
        chosen = behind.sum(axis=1) == count
        odd_one = (behind[chosen] == (count == 1)).argmax(axis=1)
        a, b, c = (corners[chosen][np.arange(len(odd_one)), (odd_one + step) % 3] for step in range(3))
        ab, ac = (a + (other - a) * (NEAR - a[:, 2:3]) / (other[:, 2:3] - a[:, 2:3]) for other in (b, c))
        pieces += [np.stack(piece, axis=1) for piece in ([(ab, b, c), (ab, c, ac)] if count == 1 else [(a, ab, ac)])]
    return np.vstack(pieces)


def _rasterise(screen, planes, corners, width, height):
    """The covered pixels, and the corner values of the nearest triangle interpolated at each."""
    depth_planes = planes.sum(axis=1)
    nearest = np.zeros(width * height, np.int64)
    for triangles, x, y in _fragments(screen, planes, width, height):
        plane = depth_planes[triangles]
        nearness = (plane[:, 0] * (x + 0.5) + plane[:, 1] * (y + 0.5) + plane[:, 2]).astype(np.float32)
        keys = nearness.view(np.int32).astype(np.int64) << 32 | triangles
        pixels = y * width + x
        while len(keys):
            nearer = keys > nearest[pixels]
            keys, pixels = keys[nearer], pixels[nearer]
            nearest[pixels] = keys
    pixels = np.flatnonzero(nearest)
    triangles = nearest[pixels] & 0xFFFFFFFF
    return pixels, _interpolate(planes[triangles], corners[triangles], pixels % width, pixels // width)


def _fragments(screen, planes, width, height):
    rows = np.clip(np.ceil(screen[..., 1] - 0.5), 0, height).astype(int)
    triangles, y = _ranges(rows.min(axis=1), rows.max(axis=1))
    slopes = planes[triangles, :, 0]
    offsets = planes[triangles, :, 1] * (y[:, None] + 0.5) + planes[triangles, :, 2]
    crossings = np.clip(np.ceil(-offsets / np.where(slopes == 0, 1e-30, slopes) - 0.5), 0, width).astype(int)
    left = np.where(slopes >= 0, crossings, 0).max(axis=1)
    right = np.maximum(np.where(slopes < 0, crossings, width).min(axis=1), left)
    for batch in np.array_split(np.arange(len(y)), (right - left).sum() // FRAGMENTS_PER_BATCH + 1):
        spans, x = _ranges(left[batch], right[batch])
        yield triangles[batch][spans], x, y[batch][spans]


def _ranges(starts, ends):
    """For all the integers of all the ranges: which range, and the integer."""
    lengths = ends - starts
    owners = np.repeat(np.arange(len(starts)), lengths)
    return owners, np.arange(len(owners)) - (np.cumsum(lengths) - lengths - starts)[owners]
