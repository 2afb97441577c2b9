#pragma once

// The callbacks of a container. A class gets them when it is bound by its interfaces.
namespace engine {

/// After all bindings of the context exist, in binding order.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

class ITickable {
public:
    virtual void Tick() = 0;

protected:
    ~ITickable() = default;
};

/// Each physics step.
class IFixedTickable {
public:
    virtual void FixedTick() = 0;

protected:
    ~IFixedTickable() = default;
};

class ILateTickable {
public:
    virtual void LateTick() = 0;

protected:
    ~ILateTickable() = default;
};

/// When the context ends, in reverse binding order.
class IDisposable {
public:
    virtual void Dispose() = 0;

protected:
    ~IDisposable() = default;
};

/// After every Dispose.
class ILateDisposable {
public:
    virtual void LateDispose() = 0;

protected:
    ~ILateDisposable() = default;
};

} // namespace engine
