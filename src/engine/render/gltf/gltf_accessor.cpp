/*
 * Turns glTF accessors into plain vectors of floats or indices. An accessor leads to a buffer view
 * and that to a buffer; Locate and ViewBytes check each step before a byte is read and yield a
 * pointer with a stride. Convert then copies the elements out, whatever type they are stored in.
 * Float accessors may also have sparse replacements laid over them, and are checked for finite
 * values last.
 */
#include "engine/render/gltf/gltf_accessor.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine::gltf {
namespace {

// About 4.2 million. The limit is tested before the output is allocated, so a count in a damaged
// file cannot ask for huge memory.
constexpr size_t MAX_ELEMENTS = 1 << 22;

/// Where the elements of an array lie in the file, checked to be inside it.
struct Strided {
    // Borrowed from the model's buffer, so it must not outlive the model.
    const std::uint8_t* bytes = nullptr;
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int width = 0;
};

// Throws unless every element fits in the view. The last element needs no padding after it: 3
// elements of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes, not 48. A count of 0 is
// refused too, which keeps count - 1 from wrapping.
Strided Locate(const tinygltf::Model& file, int view, size_t offset, size_t count, int componentType, int width) {
    const int componentSize = tinygltf::GetComponentSizeInBytes(componentType);
    if (componentSize <= 0 || width <= 0) throw std::runtime_error("an accessor has an unknown type");
    const auto bytes = ViewBytes(file, view);
    const size_t size = static_cast<size_t>(componentSize) * width;
    // ViewBytes has already checked the view's index. A stride of 0 means tightly packed, and
    // becomes the element's size.
    const size_t stride = std::max(file.bufferViews[view].byteStride, size);
    // The offset is compared first so that the subtraction after it cannot wrap.
    if (count == 0 || count > MAX_ELEMENTS || offset > bytes.size() ||
        (count - 1) * stride + size > bytes.size() - offset) {
        throw std::runtime_error("an accessor reaches outside its buffer view");
    }
    return {bytes.data() + offset, stride, count, componentType, width};
}

// Writes only the components that both sides have and leaves the rest of `out` as it was.
// Normalized integers are divided by the largest value of their type, so an unsigned byte of 51
// becomes 51 / 255 = 0.2.
template <class Stored, class Number>
void Convert(const Strided& source, bool normalized, int width, Number* out) {
    const int shared = std::min(width, source.width);
    const auto largest = static_cast<Number>(std::numeric_limits<Stored>::max());
    const bool scaled = normalized && std::is_integral_v<Stored>;
    for (size_t element = 0; element < source.count; ++element) {
        for (int component = 0; component < shared; ++component) {
            Stored stored;
            // Copied bytewise, since the file may place a number at an address not aligned for its
            // type.
            std::memcpy(&stored, source.bytes + element * source.stride + component * sizeof stored, sizeof stored);
            const auto number = static_cast<Number>(stored);
            out[element * width + component] = scaled ? number / largest : number;
        }
    }
}

// Starts from ones, so a colour stored as three components and read with a width of 4 gets an
// alpha of 1. Components beyond the width are dropped.
std::vector<float> Floats(const Strided& source, bool normalized, int width) {
    std::vector<float> out(source.count * width, 1.0f);
    switch (source.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: Convert<float>(source, false, width, out.data()); break;
        case TINYGLTF_COMPONENT_TYPE_BYTE: Convert<std::int8_t>(source, normalized, width, out.data()); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: Convert<std::uint8_t>(source, normalized, width, out.data()); break;
        case TINYGLTF_COMPONENT_TYPE_SHORT: Convert<std::int16_t>(source, normalized, width, out.data()); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            Convert<std::uint16_t>(source, normalized, width, out.data());
            break;
        default: throw std::runtime_error("an accessor does not hold numbers of a supported kind");
    }
    return out;
}

std::vector<std::uint32_t> Indices(const Strided& source) {
    std::vector<std::uint32_t> out(source.count);
    switch (source.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: Convert<std::uint8_t>(source, false, 1, out.data()); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: Convert<std::uint16_t>(source, false, 1, out.data()); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: Convert<std::uint32_t>(source, false, 1, out.data()); break;
        default: throw std::runtime_error("indices are not unsigned integers");
    }
    return out;
}

int Width(const tinygltf::Accessor& accessor) { return tinygltf::GetNumComponentsInType(accessor.type); }

Strided Locate(const tinygltf::Model& file, const tinygltf::Accessor& accessor) {
    return Locate(file, accessor.bufferView, accessor.byteOffset, accessor.count, accessor.componentType,
                  Width(accessor));
}

// Overwrites single elements of `out`, which must already hold accessor.count * width floats. With
// a width of 3, place 5 replaces floats 15 to 17. If a place occurs twice, the later value stays.
void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, int width, std::vector<float>& out) {
    const auto& sparse = accessor.sparse;
    const auto places = Indices(Locate(file, sparse.indices.bufferView, sparse.indices.byteOffset, sparse.count,
                                       sparse.indices.componentType, 1));
    const Strided stored = Locate(file, sparse.values.bufferView, sparse.values.byteOffset, sparse.count,
                                  accessor.componentType, Width(accessor));
    const auto values = Floats(stored, accessor.normalized, width);
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i] >= accessor.count) throw std::runtime_error("a sparse accessor reaches outside its elements");
        std::copy_n(&values[i * width], width, &out[static_cast<size_t>(places[i]) * width]);
    }
}

} // namespace

// The bytes still belong to the model. The length is compared with what remains after the offset,
// as a sum of the two could overflow: in a buffer of 100 bytes, offset 60 allows up to 40.
std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int view) {
    const auto& range = Element(file.bufferViews, view, "buffer view");
    const auto& bytes = Element(file.buffers, range.buffer, "buffer").data;
    if (range.byteOffset > bytes.size() || range.byteLength > bytes.size() - range.byteOffset) {
        throw std::runtime_error("a buffer view reaches outside its buffer");
    }
    return std::span(bytes).subspan(range.byteOffset, range.byteLength);
}

std::vector<float> ReadFloats(const tinygltf::Model& file, int index, int width) {
    const auto& accessor = Element(file.accessors, index, "accessor");
    // Tested here as well as in Locate, which is not called for an accessor without a view.
    if (accessor.count > MAX_ELEMENTS) throw std::runtime_error("an accessor is too long");
    // Without a buffer view the elements are all zeros, not ones, and form the base for the sparse
    // values.
    auto numbers = accessor.bufferView < 0 ? std::vector<float>(accessor.count * width)
                                           : Floats(Locate(file, accessor), accessor.normalized, width);
    if (accessor.sparse.isSparse) ApplySparse(file, accessor, width, numbers);
    for (const float number : numbers) {
        if (!std::isfinite(number)) throw std::runtime_error("an accessor holds a value that is not a number");
    }
    return numbers;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& file, int accessor) {
    return Indices(Locate(file, Element(file.accessors, accessor, "accessor")));
}

// Equals S * M * S, where S negates x. The first row and the first column change sign, and the
// cell they share is negated twice, so it is left out. A translation, held in matrix[3], thus has
// only its x turned.
Matrix4 Mirrored(Matrix4 matrix) {
    for (int other = 1; other < 4; ++other) {
        matrix[0][other] = -matrix[0][other];
        matrix[other][0] = -matrix[other][0];
    }
    return matrix;
}

} // namespace engine::gltf
