#pragma once

#include "engine/assets/content_name.h"
#include "prelude.h"

namespace services {

/// Names a product of the catalog that the game sells from, by its id; "" names none.
class ProductId : public ContentName<ProductId> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view id);
};

} // namespace services
