#include "engine/system/preferences_store.h"

#include "engine/system/application.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// Gathers a burst of changes into one write, and leaves the disk the other half of the promised second.
constexpr double WRITE_DELAY = 0.5;

PreferencesStore* current = nullptr;

} // namespace

/// Stages each snapshot on the thread that submits it, so that what the frame hands over is in the kernel's hands,
/// where a kill cannot lose it, before the frame is drawn; writing a text unsynced takes no longer than printing it.
/// A thread of its own syncs and installs the newest staged one, so that no frame waits for the disk, and a snapshot
/// is staged while an earlier one is being synced, however long the disk takes for that.
class PreferencesStore::Writer {
public:
    explicit Writer(const std::string& folder) : file(folder), _installer([this] { InstallAll(); }) {}

    ~Writer() {
        std::unique_lock lock(_mutex);
        _isStopping = true;
        _changed.notify_all();
        lock.unlock();
        _installer.join();
    }

    void Submit(const PreferenceValues& values, std::uint64_t revision) {
        const bool isStaged = file.Stage(values, revision);
        const std::error_code error = isStaged ? std::error_code() : LastError();
        const std::scoped_lock lock(_mutex);
        _isInstallDue = _isInstallDue || isStaged;
        hasFailed = !isStaged;
        _stageFault = isStaged ? std::nullopt : std::optional(error);
        _changed.notify_all();
    }

    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return !_isInstallDue && !_isInstalling; });
    }

    std::optional<std::error_code> Fault() {
        const std::scoped_lock lock(_mutex);
        return _stageFault ? _stageFault : _installFault;
    }

    PreferencesFile file;
    std::atomic<std::uint64_t> savedRevision = 0;
    std::atomic<bool> hasFailed = false;

private:
    /// Why the step that has just failed did, read before anything else can change it.
    static std::error_code LastError() {
        return errno != 0 ? std::error_code(errno, std::generic_category()) : std::make_error_code(std::errc::io_error);
    }

    void InstallAll() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _isInstallDue || _isStopping; });
            if (!_isInstallDue) return;
            _isInstallDue = false;
            _isInstalling = true;
            lock.unlock();
            const std::optional<std::uint64_t> installed = file.Install();
            const std::error_code error = installed ? std::error_code() : LastError();
            lock.lock();
            if (installed) savedRevision = *installed;
            _installFault = installed ? std::nullopt : std::optional(error);
            hasFailed = hasFailed || !installed;
            _isInstalling = false;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    /// A snapshot has been staged since the installing thread last looked.
    bool _isInstallDue = false;
    bool _isInstalling = false;
    bool _isStopping = false;
    /// Why the last staging or installing failed, while the next one has not worked.
    std::optional<std::error_code> _stageFault;
    std::optional<std::error_code> _installFault;
    std::thread _installer;
};

PreferencesStore::PreferencesStore(const std::string& dataFolder, SavedRanges ranges) {
    if (!dataFolder.empty()) {
        _writer = std::make_unique<Writer>(dataFolder);
        _writer->file.HoldOnly(std::move(ranges));
        _values = _writer->file.Read();
        // What still reads of a damaged save is soon written whole, in place of the damaged file.
        if (_writer->file.IsCurrentDamaged()) ++_revision;
    }
    current = this;
}

PreferencesStore::~PreferencesStore() {
    WaitForDisk();
    if (NeedsWrite()) StartWrite();
    if (current == this) current = nullptr;
}

PreferencesStore& PreferencesStore::Current() {
    if (!current) throw std::logic_error("Preferences were used without a running application");
    return *current;
}

const PreferenceValue* PreferencesStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void PreferencesStore::Set(std::string_view key, PreferenceValue value) {
    const PreferenceValue* stored = Find(key);
    if (stored && *stored == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    ++_revision;
}

void PreferencesStore::Delete(std::string_view key) { _revision += _values.erase(std::string(key)); }

void PreferencesStore::DeleteAll() {
    _values.clear();
    ++_revision;
}

std::uint64_t PreferencesStore::RequestSave() {
    _isSaveRequested = true;
    _requestedRevision = _revision;
    return _revision;
}

std::uint64_t PreferencesStore::SavedRevision() const {
    return _writer ? _writer->savedRevision.load() : _submittedRevision;
}

std::optional<std::error_code> PreferencesStore::SaveFault() const { return _writer ? _writer->Fault() : std::nullopt; }

void PreferencesStore::EndFrame(double realSeconds) {
    // Reports leave in the frame that made them, so what they tell of is staged now.
    const bool isRequested = std::exchange(_isSaveRequested, false) || !_reports.empty();
    if (!NeedsWrite()) return;
    if (!_writeTime) _writeTime = realSeconds + WRITE_DELAY;
    if (isRequested || realSeconds >= *_writeTime) StartWrite();
}

void PreferencesStore::WaitForDisk() {
    if (_writer) _writer->Wait();
}

bool PreferencesStore::NeedsWrite() const {
    return !_isAbandoned && (_revision != _submittedRevision || (_writer && _writer->hasFailed));
}

bool PreferencesStore::MustReportsWait() {
    return Application::IsMainThread() && current &&
           (!current->_reports.empty() || current->_revision != current->_submittedRevision);
}

void PreferencesStore::ReportAfterStaging(std::function<void()> report) {
    if (!MustReportsWait()) return report();
    current->_reports.emplace_back(current->_revision, std::move(report));
}

// A write that fails to stage sends them too: the game keeps trying to save, and the reports would otherwise wait for
// as long as the disk is full, piling up.
void PreferencesStore::StartWrite() {
    if (_writer) _writer->Submit(_values, _revision);
    _submittedRevision = _revision;
    _writeTime.reset();
    SendReports();
}

void PreferencesStore::SendReports() {
    // A report may make another, which goes after it; one of a change made meanwhile waits for that change's write.
    size_t sent = 0;
    while (sent < _reports.size() && _reports[sent].first <= _submittedRevision) {
        const std::function<void()> report = std::move(_reports[sent++].second);
        report();
    }
    _reports.erase(_reports.begin(), _reports.begin() + static_cast<std::ptrdiff_t>(sent));
}

} // namespace engine
