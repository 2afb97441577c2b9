#pragma once

#include "engine/assets/content_name.h"
#include "prelude.h"

namespace foundation {

/// Names a kind of money by its type, one of the currencies of the project context's CurrenciesComponentInstaller.
/// Letter case counts, as it does where the money is kept.
class CurrencyId : public ContentName<CurrencyId> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view type);
};

} // namespace foundation
