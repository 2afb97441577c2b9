#pragma once

#include "prelude.h"

namespace devtools {

/// A component of the widget panel, which logs under its type's name.
class DebugToolBehaviour : public Component {
protected:
    void Log(std::string_view message) const { Write(ELogLevel::Info, message); }
    void Warn(std::string_view message) const { Write(ELogLevel::Warning, message); }
    void Err(std::string_view message) const { Write(ELogLevel::Error, message); }

private:
    void Write(ELogLevel level, std::string_view message) const;

    ENGINE_COMPONENT(DebugToolBehaviour, (Component), ())
};

} // namespace devtools
