#pragma once

#include "engine/system/preferences_file.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

/// The running application's preferences: holds the values and decides when they are written.
class PreferencesStore {
public:
    /// Throws when another game holds the folder. With no folder the values live in memory only. A stored number
    /// outside `ranges` is damage.
    explicit PreferencesStore(const std::string& dataFolder = {}, SavedRanges ranges = {});
    /// Writes what is unsaved, and waits for it.
    ~PreferencesStore();

    static PreferencesStore& Current();

    const PreferenceValues& Values() const { return _values; }
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Returns the present revision, a number that every change raises.
    std::uint64_t RequestSave();
    std::uint64_t SavedRevision() const;
    /// The revision of the last save asked for.
    std::uint64_t RequestedRevision() const { return _requestedRevision; }
    /// Why saving fails, from the first failed write until one works again.
    std::optional<std::error_code> SaveFault() const;

    /// The only place where a write starts, so that no frame is saved by halves. A write that it starts is staged
    /// before it returns, and synced on a thread of the store's own. `realSeconds` is a clock reading.
    void EndFrame(double realSeconds);
    /// Blocks until the write under way has ended: before the process is suspended, or to keep a run repeatable.
    void WaitForDisk();
    /// Writes nothing more, as if the process had been killed.
    void Abandon() { _isAbandoned = true; }

    /// Whether a report to the world outside, such as analytics, that is made now must wait for ReportAfterStaging: on
    /// the main thread of a running store, while a change made before it is not staged yet, or an earlier report waits.
    static bool MustReportsWait();
    /// Sends what the game tells the world outside of its changes only once they are staged, so that nothing is counted
    /// that a kill can take back: `report` runs at once when nothing must wait, else right after the frame's end has
    /// staged what was changed before it, in the order of the calls. A kill drops it with the change.
    static void ReportAfterStaging(std::function<void()> report);

private:
    class Writer;

    bool NeedsWrite() const;
    void StartWrite();
    /// Runs the reports whose changes are staged.
    void SendReports();

    PreferenceValues _values;
    std::unique_ptr<Writer> _writer;
    std::uint64_t _revision = 0;
    std::uint64_t _submittedRevision = 0;
    std::uint64_t _requestedRevision = 0;
    std::optional<double> _writeTime;
    /// Each with the revision that has to be staged before it is sent.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _reports;
    bool _isSaveRequested = false;
    bool _isAbandoned = false;
};

} // namespace engine
