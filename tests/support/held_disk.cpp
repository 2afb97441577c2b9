/*
 * Defines fsync and rename for the whole process, so that a save can be stopped at either step
 * before the real function runs. A thread that reaches the held step counts itself as waiting,
 * wakes WaitUntilHeld and sleeps until Release. All of this shares one Disk under one mutex, so a
 * second HeldDisk would overwrite the step and holder of the first.
 */
#include "held_disk.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <utility>

namespace {

struct Disk {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<HeldDisk::EStep> held;
    /// The test's own thread, which reads what a kill left, is never held.
    std::thread::id holder;
    int waiting = 0;
    // Device and inode identify a file whatever it is called, so one synced through a descriptor
    // is recognised later by the path given to rename.
    std::set<std::pair<dev_t, ino_t>> synced;
    int unsyncedPutInPlace = 0;
};

Disk& TheDisk() {
    static Disk disk;
    return disk;
}

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT looks past this definition to the next one; finding our own function instead would
    // make it call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void HoldAt(HeldDisk::EStep step) {
    Disk& disk = TheDisk();
    std::unique_lock lock(disk.mutex);
    // An empty `held` equals no step, so without a HeldDisk every thread passes straight through.
    if (disk.held != step || std::this_thread::get_id() == disk.holder) return;
    ++disk.waiting;
    disk.changed.notify_all();
    // Waiting gives up the mutex, which lets WaitUntilHeld and Release take it meanwhile.
    disk.changed.wait(lock, [&] { return disk.held != step; });
    --disk.waiting;
}

} // namespace

extern "C" int fsync(int descriptor) {
    static auto* const real = Real<int(int)>("fsync");
    HoldAt(HeldDisk::EStep::Sync);
    const int result = real(descriptor);
    struct stat file{};
    // Noted only after the real call has succeeded, so a failed sync leaves the file counted as
    // unsynced.
    if (result == 0 && fstat(descriptor, &file) == 0) {
        const std::scoped_lock lock(TheDisk().mutex);
        TheDisk().synced.emplace(file.st_dev, file.st_ino);
    }
    return result;
}

extern "C" int rename(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    if (std::string_view(to).ends_with("/preferences.json")) {
        HoldAt(HeldDisk::EStep::PutInPlace);
        struct stat file{};
        // Looked up before the real rename, after which `from` no longer names the file.
        if (stat(from, &file) == 0) {
            const std::scoped_lock lock(TheDisk().mutex);
            TheDisk().unsyncedPutInPlace += !TheDisk().synced.contains({file.st_dev, file.st_ino});
        }
    }
    return real(from, to);
}

HeldDisk::HeldDisk(EStep step) {
    const std::scoped_lock lock(TheDisk().mutex);
    TheDisk().held = step;
    TheDisk().holder = std::this_thread::get_id();
}

HeldDisk::~HeldDisk() { Release(); }

bool HeldDisk::WaitUntilHeld(double seconds) const {
    std::unique_lock lock(TheDisk().mutex);
    return TheDisk().changed.wait_for(lock, std::chrono::duration<double>(seconds),
                                      [] { return TheDisk().waiting > 0; });
}

std::filesystem::path HeldDisk::Kill(const std::filesystem::path& folder) {
    std::filesystem::path copy = folder;
    copy += ".killed";
    // An earlier copy is cleared away so that none of its files mix with this one. For a folder
    // data, the copy is data.killed beside it.
    std::filesystem::remove_all(copy);
    std::filesystem::create_directory(copy);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // A file renamed away meanwhile is not missed: its new name is then listed too, or the write is still held.
        std::error_code vanished;
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), copy / entry.path().filename(), vanished);
    }
    return copy;
}

void HeldDisk::Release() {
    const std::scoped_lock lock(TheDisk().mutex);
    TheDisk().held.reset();
    TheDisk().changed.notify_all();
}

int HeldDisk::UnsyncedSavesPutInPlace() {
    const std::scoped_lock lock(TheDisk().mutex);
    return TheDisk().unsyncedPutInPlace;
}
