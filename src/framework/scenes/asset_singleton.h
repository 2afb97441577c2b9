#pragma once

#include "prelude.h"

namespace framework {

/// The first config directly in configs/ whose "$type" names that class, or none.
Asset* LoadRootConfig(const std::type_info& type);

/// Base of a config T of which there is one, directly in configs/.
template <class T>
class AssetSingleton : public Asset {
public:
    static Ref<T> Instance() {
        Ref<T>& instance = Global<Holder>().m_Instance;
        if (!instance) instance = static_cast<T*>(LoadRootConfig(typeid(T)));
        return instance;
    }

private:
    struct Holder {
        Ref<T> m_Instance;
    };
};

} // namespace framework
