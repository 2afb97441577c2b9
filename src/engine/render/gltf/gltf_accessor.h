#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

/// Checked reading of a glTF file's arrays. Everything here throws when the file contradicts itself.
namespace engine::gltf {

template <class T>
const T& Element(const std::vector<T>& elements, int index, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= elements.size()) {
        throw std::runtime_error(std::string("there is no ") + what + " " + std::to_string(index));
    }
    return elements[index];
}

std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int view);

/// Finite numbers, `width` to an element; components that the file lacks are 1.
std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, int width);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor);

template <class Vector>
std::vector<Vector> ReadVectors(const tinygltf::Model& file, int accessor) {
    constexpr int WIDTH = Vector::length();
    const std::vector<float> numbers = ReadFloats(file, accessor, WIDTH);
    std::vector<Vector> vectors(numbers.size() / WIDTH);
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / WIDTH][static_cast<int>(i % WIDTH)] = numbers[i];
    return vectors;
}

/// glTF is right-handed; the engine sees it mirrored in x.
inline Vector3 Mirrored(Vector3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Quaternion Mirrored(Quaternion rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }
Matrix4 Mirrored(Matrix4 matrix);

} // namespace engine::gltf
