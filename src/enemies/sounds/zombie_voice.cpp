/*
 * Works through a list of cues, each with its start delay, plays and gaps. Start only queues a
 * cue; Advance, meant to be called on each tick, begins the plays, counts them down and removes
 * cues that have ended. A second list remembers the latest play of each sound, through which a new
 * play or a stop reaches the old one.
 */
#include "enemies/sounds/zombie_voice.h"

#include <algorithm>

#include "enemies/zombie/zombie.h"
#include "engine/core/random.h"

namespace enemies {
namespace {

constexpr size_t EXPECTED_CUES = 16;

} // namespace

ZombieVoice::ZombieVoice(Zombie& zombie, foundation::SFXManager& sfxManager)
    : _zombie(zombie), _sfxManager(sfxManager) {
    _cues.reserve(EXPECTED_CUES);
    _sounds.reserve(ENUMERATORS<SoundType>.size());
}

void ZombieVoice::Start(const ZombieSoundsConfig::SoundEntity& row, std::optional<SoundType> next) {
    using enum ZombieSoundsConfig::RepeatType;
    if (row.RepeatType == Infinite && FindLoop(row.Type) != _cues.end()) return;
    // A negative count becomes 0, since -1 would be taken for ENDLESS. With 0 the cue waits out
    // its delay and ends without a sound.
    const int plays = row.RepeatType == Single     ? 1
                      : row.RepeatType == Infinite ? ENDLESS
                                                   : std::max(row.RepeatCount, 0);
    // Drawn once for each cue, so all of its gaps have the same length.
    const float gap = row.RepeatType == Single ? 0 : Random::Range(row.Interval);
    _cues.push_back({&row, plays, gap, Time::Now() + Random::Range(row.StartDelay), next, std::nullopt});
}

void ZombieVoice::StopLoop(SoundType type) {
    const auto loop = FindLoop(type);
    if (loop == _cues.end()) return;
    LatestPlayOf(loop->row->Sound).Stop();
    _cues.erase(loop);
}

// Dropped cues don't raise Chained, so a sound that was to follow is dropped with them.
void ZombieVoice::StopAll() {
    _cues.clear();
    for (const TrackedSound& tracked : _sounds) tracked.play.Stop();
    _sounds.clear();
}

void ZombieVoice::Advance() {
    // A Chained handler may call Start and make the list grow, which can move it in memory. An
    // index survives that, where an iterator would not.
    for (size_t index = 0; index < _cues.size();) {
        if (Advance(_cues[index])) {
            ++index;
            continue;
        }
        const std::optional<SoundType> next = _cues[index].next;
        _cues.erase(_cues.begin() + static_cast<std::ptrdiff_t>(index));
        if (next) Chained(*next);
    }
}

// With two plays of 1 second, a gap of 3 and no delay, a cue started at 10 plays at 10 and at 14
// and ends at 18, as the last play has its gap too.
bool ZombieVoice::Advance(Cue& cue) {
    if (cue.play) {
        // While sounds are switched off, an inactive play holds its cue in place, so repeats
        // aren't used up in silence.
        const bool waitsForSoundsSwitch = !cue.play->IsActive && !_sfxManager.IsSoundsEnabled();
        if (!cue.play->IsFinished() || waitsForSoundsSwitch) return true;
        cue.play.reset();
        cue.waitsUntil = Time::Now() + cue.gap;
    }
    if (Time::Now() < cue.waitsUntil) return true;
    if (cue.playsLeft == 0) return false;
    if (cue.playsLeft != ENDLESS) --cue.playsLeft;
    cue.play = Play(*cue.row);
    return true;
}

ZombieVoice::SoundPlayer ZombieVoice::Play(const ZombieSoundsConfig::SoundEntity& row) {
    SoundPlayer& latest = LatestPlayOf(row.Sound);
    latest.Stop();
    const auto play = row._followTransform ? _sfxManager.TryPlaySound3DFollowTransform(row.Sound, _zombie.Root())
                                           : _sfxManager.TryPlaySound3DAtVector3(row.Sound, _zombie.CurrentPosition());
    // Stored as well as returned, so that StopLoop and StopAll can reach it. If the manager gives
    // no player, a default one takes the place of the old.
    return latest = play.value_or(SoundPlayer());
}

ZombieVoice::SoundPlayer& ZombieVoice::LatestPlayOf(std::string_view sound) {
    const auto found = std::ranges::find(_sounds, sound, &TrackedSound::sound);
    return found != _sounds.end() ? found->play : _sounds.emplace_back(sound, SoundPlayer()).play;
}

std::vector<ZombieVoice::Cue>::iterator ZombieVoice::FindLoop(SoundType type) {
    return std::ranges::find_if(_cues,
                                [&](const Cue& cue) { return cue.playsLeft == ENDLESS && cue.row->Type == type; });
}

} // namespace enemies
