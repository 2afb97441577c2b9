#pragma once

#include "prelude.h"

namespace services {

class FirebaseInitializer;

/// Sends two fixed events to Firebase, once for each installation.
class FirebaseFibsTracker final : public Object, public IInitializable, public IDisposable {
public:
    explicit FirebaseFibsTracker(FirebaseInitializer& initializer) : _initializer(initializer) {}

    void Initialize() override;
    void Dispose() override;

private:
    void TrackFibs() const;

    FirebaseInitializer& _initializer;
};

} // namespace services
