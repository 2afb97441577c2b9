#pragma once

#include "prelude.h"

namespace game {

class Checkpoint;
class LevelSegment;

/// Has each checkpoint's civilians and placed zombies made when it becomes current, then marks it initialised.
class LevelSegmentLoader final : public Object, public IInitializable, public IDisposable {
public:
    explicit LevelSegmentLoader(LevelSegment& levelSegment) : _levelSegment(levelSegment) {}

    void Initialize() override;
    void Dispose() override;

    bool IsCheckpointReady() const { return _areNpcReady && _areZombiesReady; }

private:
    void OnCheckpointChanged(Checkpoint& checkpoint);
    template <class T>
    void Load(bool& isReady, Callback<T&> onOneSpawned);
    void MarkReady(bool& isReady);

    // The segment may go before its context does.
    Ref<LevelSegment> _levelSegment;
    Ref<Checkpoint> _currentCheckpoint;
    bool _areNpcReady = false;
    bool _areZombiesReady = false;
};

} // namespace game
