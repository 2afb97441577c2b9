"""Vectors, quaternions (x, y, z, w) and 4x4 matrices. Euler angles are degrees, applied z, then x, then y."""
import numpy as np

IDENTITY = (0.0, 0.0, 0.0, 1.0)


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def axis_angle(axis, degrees):
    half = np.radians(degrees) / 2
    return np.append(unit(axis) * np.sin(half), np.cos(half))


def multiply(first, second):
    """The rotation `second` followed by `first`."""
    first, second = np.asarray(first, float), np.asarray(second, float)
    vector = first[3] * second[:3] + second[3] * first[:3] + np.cross(first[:3], second[:3])
    return np.append(vector, first[3] * second[3] - first[:3] @ second[:3])


def euler(x=0.0, y=0.0, z=0.0):
    """Positive x pitches forward down, positive y turns forward to the right, positive z rolls right up."""
    return multiply(axis_angle((0, 1, 0), y), multiply(axis_angle((1, 0, 0), x), axis_angle((0, 0, 1), z)))


def quaternion(rotation):
    """Accepts either Euler degrees or a quaternion."""
    return euler(*rotation) if len(rotation) == 3 else np.asarray(rotation, float)


def rotation_matrix(rotation):
    x, y, z, w = quaternion(rotation)
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def matrix(position=(0, 0, 0), rotation=IDENTITY, scale=1.0):
    result = np.eye(4)
    result[:3, :3] = rotation_matrix(rotation) * scale
    result[:3, 3] = position
    return result


def basis(forward, up=(0, 1, 0)):
    """The 3x3 matrix whose columns are right, up and forward."""
    forward = unit(forward)
    if abs(forward @ unit(up)) > 0.999:
        up = np.roll(up, 1)
    right = unit(np.cross(up, forward))
    return np.column_stack([right, np.cross(forward, right), forward])


def transform_points(transform, points):
    return np.asarray(points, float) @ transform[:3, :3].T + transform[:3, 3]
