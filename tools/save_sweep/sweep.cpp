#include "save_sweep/sweep.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/system/preferences_store.h"
#include "foundation/currency/currencies_config.h"
#include "foundation/currency/currencies_controller.h"
#include "game/record/unpaid_level_reward.h"

namespace save_sweep {
namespace {

constexpr std::string_view COINS = "Currency_Soft";
constexpr std::string_view OWED = "unpaid_level_reward";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

/// What is printed on the standard error while it lives.
class ErrorCapture {
public:
    ErrorCapture() {
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        _file = std::tmpfile();
        if (_saved < 0 || !_file) throw std::runtime_error("cannot capture the standard error");
        dup2(fileno(_file), STDERR_FILENO);
    }

    ~ErrorCapture() {
        Restore();
        if (_file) std::fclose(_file);
    }

    std::string Take() {
        Restore();
        std::string text;
        std::rewind(_file);
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, _file)) > 0;) text.append(buffer, read);
        return text;
    }

private:
    void Restore() {
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
        _saved = -1;
    }

    int _saved = -1;
    std::FILE* _file = nullptr;
};

/// Whether a report names the key as the game quotes it.
bool IsNamed(const std::string& reports, std::string_view key) {
    return reports.find(fmt::format("{:?}", key)) != std::string::npos;
}

/// Each line with its line end.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t begin = 0; begin < text.size();) {
        const size_t end = std::min(text.find('\n', begin), text.size() - 1) + 1;
        lines.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    return lines;
}

std::string Joined(const std::vector<std::string_view>& lines) {
    std::string text;
    for (std::string_view line : lines) text += line;
    return text;
}

/// Calls `take` for about `most` of `count` cases, the first among them.
void Spread(size_t count, std::optional<size_t> most, const std::function<void(size_t)>& take) {
    const size_t stride = most && *most > 0 ? std::max<size_t>(1, count / *most) : 1;
    for (size_t index = 0; index < count; index += stride) take(index);
}

std::string Listed(const std::vector<std::string>& keys) {
    constexpr size_t MOST = 4;
    std::string listed;
    for (size_t index = 0; index < std::min(keys.size(), MOST); ++index)
        listed += fmt::format("{}{:?}", index == 0 ? "" : ", ", keys[index]);
    if (keys.size() > MOST) listed += fmt::format(" and {} more", keys.size() - MOST);
    return listed;
}

} // namespace

Subject Subject::Load(const std::filesystem::path& folder, const std::string& name,
                      const std::filesystem::path& scratch) {
    std::filesystem::remove_all(scratch);
    std::vector<std::string> written;
    {
        engine::PreferencesFile file(scratch.string());
        for (const char* suffix : {".before_payout.json", ".before.json", ".json"}) {
            const std::filesystem::path path = folder / (name + suffix);
            const std::optional<engine::PreferenceValues> values = engine::ParsePreferences(ReadFile(path));
            if (!values || !file.Write(*values))
                throw std::runtime_error(fmt::format("cannot write the save of {} again", path.string()));
            written.push_back(ReadFile(scratch / "preferences.json"));
        }
    }
    std::filesystem::remove_all(scratch);
    return {name, written[2], written[1], written[0]};
}

std::string_view NameOf(EOlder older) {
    switch (older) {
        case EOlder::None: return "none";
        case EOlder::Before: return "the save before";
        case EOlder::BeforePayout: return "before a payout";
    }
    return {};
}

void ForEachDamage(std::string_view text, std::optional<size_t> most, const std::function<void(const Damage&)>& take) {
    const size_t size = text.size();
    Spread(size * 8, most, [&](size_t bit) {
        std::string damaged(text);
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        take({KINDS[0], fmt::format("bit {} of byte {}", bit % 8, bit / 8), std::move(damaged)});
    });
    Spread(size, most,
           [&](size_t length) { take({KINDS[1], fmt::format("at {}", length), std::string(text, 0, length)}); });
    for (const auto& [kind, block] : {std::pair(KINDS[2], 64), {KINDS[3], 512}, {KINDS[4], 4096}}) {
        Spread(size, most, [&](size_t offset) {
            std::string damaged(text);
            std::fill_n(damaged.begin() + offset, std::min<size_t>(block, size - offset), '\0');
            take({kind, fmt::format("from {}", offset), std::move(damaged)});
        });
    }
    const std::vector<std::string_view> lines = LinesOf(text);
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t first = 0; first < lines.size(); ++first)
        for (size_t second = first + 1; second < lines.size(); ++second) pairs.emplace_back(first, second);
    Spread(pairs.size(), most, [&](size_t index) {
        const auto [first, second] = pairs[index];
        std::vector<std::string_view> damaged = lines;
        std::swap(damaged[first], damaged[second]);
        take({KINDS[5], fmt::format("lines {} and {}", first + 1, second + 1), Joined(damaged)});
    });
    Spread(lines.size(), most, [&](size_t line) {
        std::vector<std::string_view> damaged = lines;
        damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(line));
        take({KINDS[6], fmt::format("line {}", line + 1), Joined(damaged)});
    });
    Spread(pairs.size(), most, [&](size_t index) {
        const auto [first, second] = pairs[index];
        std::vector<std::string_view> damaged = lines;
        damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(second));
        damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(first));
        take({KINDS[7], fmt::format("lines {} and {}", first + 1, second + 1), Joined(damaged)});
    });
    Spread(lines.size(), most, [&](size_t line) {
        std::vector<std::string_view> damaged = lines;
        damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(line), lines[line]);
        take({KINDS[8], fmt::format("line {}", line + 1), Joined(damaged)});
    });
}

Launcher::Launcher(std::filesystem::path folder) : _folder(std::move(folder)) {}

Launcher::~Launcher() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

engine::PreferenceValues Launcher::Read(std::string_view newest, const std::string* older, std::string& reports) {
    // Emptied rather than made afresh: removing a folder waits for the file system's journal.
    std::filesystem::create_directories(_folder);
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) std::filesystem::remove_all(entry.path());
    WriteFile(_folder / "preferences.json", newest);
    if (older) WriteFile(_folder / "preferences.previous.json", *older);
    ErrorCapture capture;
    engine::PreferenceValues values;
    {
        engine::PreferencesFile file(_folder.string());
        values = file.Read();
    }
    reports = capture.Take();
    return values;
}

// The game's own payout at launch, on a store that holds these values.
double Launcher::CoinsAfterPayout(const engine::PreferenceValues& values) {
    engine::PreferencesStore& store = engine::PreferencesStore::Current();
    store.DeleteAll();
    for (const auto& [key, value] : values) store.Set(key, value);
    foundation::CurrenciesController currencies(
        engine::Assets::Load<foundation::CurrenciesConfig>("configs/foundation/currencies"));
    game::UnpaidLevelReward reward(currencies);
    reward.Initialize();
    const engine::PreferenceValue* coins = store.Find(COINS);
    return coins && std::holds_alternative<float>(*coins) ? std::get<float>(*coins) : 0;
}

Outcome Launcher::Run(const engine::PreferenceValues& undamaged, double undamagedCoins, std::string_view damaged,
                      const std::string* older) {
    std::string reports;
    const engine::PreferenceValues values = Read(damaged, older, reports);
    Outcome outcome{.undamagedCoins = undamagedCoins};
    std::optional<engine::PreferenceValues> olderValues;
    if (older) olderValues = engine::ParsePreferences(*older);
    // Where nothing of the newest save reads, the launch says that it goes on from the save before, whole: a value
    // that differs is then one that no copy on disk holds, and told so, not a wrong one.
    const bool isOlderTaken = reports.find("continuing from the previous save") != std::string::npos;
    for (const auto& [key, value] : undamaged) {
        const auto found = values.find(key);
        if (found == values.end()) {
            outcome.lost.push_back(key);
            if (olderValues && olderValues->contains(key)) outcome.lostHeld.push_back(key);
            if (IsNamed(reports, key)) continue;
            outcome.lostUnreported.push_back(key);
            const std::string quoted = fmt::format("{:?}", key);
            if (damaged.find(quoted) != std::string_view::npos || (older && older->find(quoted) != std::string::npos))
                outcome.lostUnnamed.push_back(key);
        } else if (found->second != value && !isOlderTaken && !IsNamed(reports, key)) {
            outcome.wrong.push_back(key);
        }
    }
    for (const auto& [key, value] : values)
        if (!undamaged.contains(key) && !isOlderTaken && !IsNamed(reports, key)) outcome.wrong.push_back(key);
    const auto owed = [](const engine::PreferenceValues& of) {
        const auto found = of.find(OWED);
        return found != of.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
    };
    outcome.coins = CoinsAfterPayout(values);
    outcome.isPaidTwice = owed(values) > owed(undamaged) && outcome.coins > undamagedCoins;
    return outcome;
}

void Tally::Add(const Outcome& outcome, const std::string& where) {
    ++cases;
    lost += outcome.lost.size();
    lostHeld += outcome.lostHeld.size();
    lostUnreported += outcome.lostUnreported.size();
    lostUnnamed += outcome.lostUnnamed.size();
    wrong += outcome.wrong.size();
    paidTwice += outcome.isPaidTwice;
    const auto note = [&](const char* column, bool isSeen, const std::string& what) {
        if (isSeen) examples.try_emplace(column, fmt::format("{}: {}", where, what));
    };
    note("lost", !outcome.lost.empty(), Listed(outcome.lost));
    note("held before", !outcome.lostHeld.empty(), Listed(outcome.lostHeld));
    note("unreported", !outcome.lostUnreported.empty(), Listed(outcome.lostUnreported));
    note("unnamed", !outcome.lostUnnamed.empty(), Listed(outcome.lostUnnamed));
    note("wrong", !outcome.wrong.empty(), Listed(outcome.wrong));
    note("paid twice", outcome.isPaidTwice,
         fmt::format("{} coins after the payout, not {}", outcome.coins, outcome.undamagedCoins));
}

Tallies Sweep(const std::vector<Subject>& subjects, std::optional<size_t> most, Launcher& launcher) {
    Tallies tallies;
    for (const Subject& subject : subjects) {
        std::string reports;
        const engine::PreferenceValues undamaged = launcher.Read(subject.newest, nullptr, reports);
        if (undamaged.empty() || !reports.empty())
            throw std::runtime_error(fmt::format("the save {} does not read whole: {}", subject.name, reports));
        const double coins = launcher.CoinsAfterPayout(undamaged);
        ForEachDamage(subject.newest, most, [&](const Damage& damage) {
            for (const EOlder older : OLDERS) {
                const std::string* beside = older == EOlder::None     ? nullptr
                                            : older == EOlder::Before ? &subject.before
                                                                      : &subject.beforePayout;
                const Outcome outcome = launcher.Run(undamaged, coins, damage.text, beside);
                tallies[{std::string(damage.kind), older}].Add(outcome,
                                                               fmt::format("{}, {}", subject.name, damage.where));
            }
        });
    }
    return tallies;
}

std::string PrintTable(const Tallies& tallies) {
    const auto row = [](auto kind, auto older, auto cases, auto lost, auto held, auto unreported, auto unnamed,
                        auto wrong, auto twice) {
        return fmt::format("| {:<17} | {:<15} | {:>7} | {:>6} | {:>11} | {:>10} | {:>7} | {:>6} | {:>10} |\n", kind,
                           older, cases, lost, held, unreported, unnamed, wrong, twice);
    };
    std::string table =
        row("damage", "save beside it", "cases", "lost", "held before", "unreported", "unnamed", "wrong", "paid twice");
    table +=
        "|-------------------|-----------------|---------|--------|-------------|------------|---------|--------|"
        "------------|\n";
    Tally all;
    std::string examples;
    for (std::string_view kind : KINDS) {
        for (const EOlder older : OLDERS) {
            const auto found = tallies.find({std::string(kind), older});
            if (found == tallies.end()) continue;
            const Tally& tally = found->second;
            table += row(kind, NameOf(older), tally.cases, tally.lost, tally.lostHeld, tally.lostUnreported,
                         tally.lostUnnamed, tally.wrong, tally.paidTwice);
            all.cases += tally.cases;
            all.lost += tally.lost;
            all.lostHeld += tally.lostHeld;
            all.lostUnreported += tally.lostUnreported;
            all.lostUnnamed += tally.lostUnnamed;
            all.wrong += tally.wrong;
            all.paidTwice += tally.paidTwice;
            for (const auto& [column, example] : tally.examples)
                if (column != "lost" && column != "unreported")
                    examples += fmt::format("- {}, {} beside it, {}: {}\n", kind, NameOf(older), column, example);
        }
    }
    table += row("all", "", all.cases, all.lost, all.lostHeld, all.lostUnreported, all.lostUnnamed, all.wrong,
                 all.paidTwice);
    return table + "\nThe first case of each fault:\n" + examples;
}

} // namespace save_sweep
