/*
 * Turns a command line into one PNG. The parsed options build a single studio, which photographs
 * the subjects in turn; their pictures are collected subject by subject and laid out row by row on
 * a sheet. Anything thrown on the way, from a bad option to a missing clip, ends the run with a
 * message on stderr and exit code 1.
 */
#include "studio.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using engine::Picture;

/// Pictures of one size, row by row.
Picture Sheet(const std::vector<Picture>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size()), width = pictures[0].width, height = pictures[0].height;
    // Rounds the rows up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows, and the cells left
    // over stay black.
    Picture sheet{width * columns, height * ((count + columns - 1) / columns)};
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height, engine::Color::Black);
    for (int index = 0; index < count; ++index) {
        const size_t left = index % columns * width, top = index / columns * height;
        for (size_t row = 0; row < static_cast<size_t>(height); ++row) {
            std::copy_n(&pictures[index].pixels[row * width], width, &sheet.pixels[(top + row) * sheet.width + left]);
        }
    }
    return sheet;
}

int Columns(const viewer::ViewerOptions& options) {
    if (options.columns > 0) return options.columns;
    // With several times each row holds one subject through time; with one time up to six subjects
    // share a row.
    return static_cast<int>(options.times.size() > 1 ? options.times.size()
                                                     : std::min<size_t>(options.subjects.size(), 6));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        fmt::print("{}", viewer::Usage);
        return argc < 2;
    }
    try {
        const auto options = viewer::ViewerOptions::Parse({argv + 1, argv + argc});
        viewer::Studio studio(options);
        std::vector<Picture> pictures;
        for (const std::string& subject : options.subjects) {
            for (Picture& picture : studio.Photograph(subject)) pictures.push_back(std::move(picture));
        }
        Sheet(pictures, Columns(options)).SavePng(options.output);
        return 0;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "viewer: {}\n", exception.what());
        return 1;
    }
}
