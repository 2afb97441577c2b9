#pragma once

#include "prelude.h"

namespace services {

/// One text, and the code of its language.
struct UTUDLocalization {
    std::string Code;
    std::string LocalizedText;

    ENGINE_RECORD(UTUDLocalization, (Code, LocalizedText))
};

/// One text in all its languages. The consent flow does not read it.
class UTUDLocalizationSettings final : public Asset {
public:
    const std::vector<UTUDLocalization>& Localization() const { return _localizations; }

private:
    std::vector<UTUDLocalization> _localizations;

    ENGINE_ASSET(UTUDLocalizationSettings, (Asset), (_localizations))
};

} // namespace services
