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
    /// In the folder beside the program.
    static std::string PathOf(std::string_view file);

    /// Of the fonts in `folder`, the one beside the program when empty.
    explicit FontLibrary(std::string folder = {});
    ~FontLibrary();

    /// Of the files that can be read; of none, and so showing nothing, when none can.
    const Font& Get(EFont font);

private:
    const Typeface* Open(const std::string& file);

    std::string _folder;
    FT_LibraryRec_* _library = nullptr;
    /// Null for a file that cannot be read.
    std::map<std::string, std::unique_ptr<Typeface>> _typefaces;
    std::map<EFont, Font> _fonts;
};

} // namespace engine
