#include "engine/ui/text/font_library.h"

#include <stdexcept>

#include <SDL.h>
#include <freetype/freetype.h>

#include "engine/assets/assets.h"
#include "engine/ui/text/typeface.h"

namespace engine {
namespace {

std::vector<std::string> FilesOf(EFont font) {
    const std::string weight = font == EFont::Regular ? "-Regular.ttf" : "-Bold.ttf";
    std::vector<std::string> files;
    if (font == EFont::Display) files.push_back("BebasNeue-Bold.otf");
    for (const char* family :
         {"RobotoCondensed", "NotoSansArabic", "NotoSansHebrew", "NotoSansThai", "NotoSansDevanagari"})
        files.push_back(family + weight);
    // For symbols, and for the replacement mark.
    files.push_back("DejaVuSans-Bold.ttf");
    return files;
}

} // namespace

std::string FontLibrary::PathOf(std::string_view file) {
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return std::string(programFolder ? programFolder.get() : "").append("fonts/").append(file);
}

FontLibrary::FontLibrary(std::string folder) : _folder(folder.empty() ? PathOf("") : std::move(folder) + "/") {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("Cannot start FreeType");
}

FontLibrary::~FontLibrary() {
    _typefaces.clear();
    FT_Done_FreeType(_library);
}

const Font& FontLibrary::Get(EFont font) {
    if (const auto found = _fonts.find(font); found != _fonts.end()) return found->second;
    std::vector<const Typeface*> typefaces;
    for (const std::string& file : FilesOf(font)) {
        if (const Typeface* typeface = Open(file)) typefaces.push_back(typeface);
    }
    // With none left, each file has been reported, and the font sets no text at all.
    return _fonts.emplace(font, std::move(typefaces)).first->second;
}

const Typeface* FontLibrary::Open(const std::string& file) {
    if (const auto found = _typefaces.find(file); found != _typefaces.end()) return found->second.get();
    std::unique_ptr<Typeface>& typeface = _typefaces[file];
    try {
        typeface = std::make_unique<Typeface>(_library, _folder + file);
    } catch (const std::runtime_error& error) {
        // The font is a file of the install. Told once, the text is set in the fonts that are left meanwhile.
        Assets::Report(error.what());
    }
    return typeface.get();
}

} // namespace engine
