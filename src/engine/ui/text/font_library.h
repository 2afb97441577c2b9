#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/ui/text/font.h"

struct FT_LibraryRec_;

namespace engine {

/// Every font falls back to the others' scripts, so any of them can show any supported language.
enum class EFont { Display, Bold, Regular };
ENGINE_ENUM(EFont, Display, Bold, Regular)

/// Opens the font files that the build puts beside the program.
class FontLibrary {
public:
    static std::string PathOf(std::string_view file);

    FontLibrary();
    ~FontLibrary();

    const Font& Get(EFont font);

private:
    const Typeface* Open(const std::string& file);

    FT_LibraryRec_* _library = nullptr;
    std::map<std::string, std::unique_ptr<Typeface>> _typefaces;
    std::map<EFont, Font> _fonts;
};

} // namespace engine
