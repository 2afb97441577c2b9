#pragma once

#include <filesystem>
#include <string>

/// A disk that stops a save at one of its slow steps until released, as a busy or worn one can for a second or more,
/// and that notes whether every file renamed into place as a save had been synced before. A kill while it holds finds
/// the data folder as `Kill` copies it. The thread that made it is never held; without one, the disk is as it is.
class HeldDisk {
public:
    enum class EStep {
        /// Every fsync.
        Sync,
        /// The rename of a file onto preferences.json.
        PutInPlace,
    };

    explicit HeldDisk(EStep step);
    /// Releases what it holds.
    ~HeldDisk();
    HeldDisk(const HeldDisk&) = delete;
    HeldDisk& operator=(const HeldDisk&) = delete;

    /// False when no save came to the step in that many seconds.
    [[nodiscard]] bool WaitUntilHeld(double seconds = 5) const;
    /// The files of the folder as a SIGKILL now would leave them, copied into a folder of their own.
    static std::filesystem::path Kill(const std::filesystem::path& folder);
    void Release();

    /// Files renamed onto preferences.json that had not been synced, since the process began.
    static int UnsyncedSavesPutInPlace();
};
