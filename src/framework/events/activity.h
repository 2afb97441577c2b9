/*
 * Models a state that others may veto and observe. TryStart and TryStop ask the approvers, and on
 * agreement switch the flag and tell the listeners; the Force variants go straight to the switch.
 * The start's parameters are stored, so that stop approvers receive them too. Without an approver
 * for a change, the matching Try method fails.
 */
#pragma once

#include <algorithm>
#include <tuple>
#include <vector>

#include "framework/events/tryer.h"

namespace framework {

/// A state that starts and stops when all its approvers agree. It may have one parameter, given at the start.
template <class... Parameters>
class Activity {
public:
    using Approver = Tryer<Parameters...>;

    // Each is only kept while there are listeners for that change.
    float LastStartTime = 0;
    float LastEndTime = 0;

    bool Active() const { return m_Active; }
    // Keeps the value of the latest start even after a stop. Using it on an activity without
    // parameters does not compile.
    const auto& Parameter() const { return std::get<0>(m_Parameters); }

    // These two drop all approvers that were added before.
    void SetStartTryer(Approver approver) { m_StartTryers = {std::move(approver)}; }
    void SetStopTryer(Approver approver) { m_StopTryers = {std::move(approver)}; }
    void AddStartTryer(Approver approver) { m_StartTryers.push_back(std::move(approver)); }
    void AddStopTryer(Approver approver) { m_StopTryers.push_back(std::move(approver)); }
    void RemoveStartTryers(const Object* owner) { RemoveOwned(m_StartTryers, owner); }
    void RemoveStopTryers(const Object* owner) { RemoveOwned(m_StopTryers, owner); }

    template <class Owner, class Listener>
    void AddStartListener(Owner* owner, Listener listener) {
        m_StartCallbacks.Add(owner, std::move(listener));
    }
    template <class Owner, class Listener>
    void AddStopListener(Owner* owner, Listener listener) {
        m_StopCallbacks.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveStartListener(Owner* owner, Method method) {
        m_StartCallbacks.Remove(owner, method);
    }
    template <class Owner, class Method>
    void RemoveStopListener(Owner* owner, Method method) {
        m_StopCallbacks.Remove(owner, method);
    }
    // Drops the owner's listeners for both changes; its approvers stay until removed by their own
    // methods.
    void RemoveListeners(const Object* owner) {
        m_StartCallbacks.RemoveAll(owner);
        m_StopCallbacks.RemoveAll(owner);
    }

    bool TryStart(Parameters... parameters) { return !m_Active && StartIfApproved(parameters...); }
    /// With `bypassState`, an active one starts again.
    bool TryStart(bool bypassState)
        requires(sizeof...(Parameters) == 0)
    {
        // Bypassing skips the check of the flag, not the approvers. A restart announces a start
        // with no stop before it.
        return (bypassState || !m_Active) && StartIfApproved();
    }

    /// Fails without a stop approver.
    bool TryStop() {
        if (!m_Active || !HasAny(m_StopTryers) || !CallStopApprovers()) return false;
        Stop();
        return true;
    }

    void ForceStart(Parameters... parameters) {
        // An activity already running keeps its parameters, and its listeners hear nothing.
        if (!m_Active) Start(parameters...);
    }
    void ForceStop() {
        if (m_Active) Stop();
    }

    // Asks without starting. An empty list approves here, whereas TryStart refuses it.
    bool CallStartApprovers(Parameters... parameters) const { return AllApprove(m_StartTryers, {parameters...}); }
    bool CallStopApprovers() const { return AllApprove(m_StopTryers, m_Parameters); }

private:
    using Approvers = std::vector<Approver>;

    // Empty approvers do not count, so a list made up of them is treated as having none.
    static bool HasAny(const Approvers& approvers) { return std::ranges::any_of(approvers, &Approver::operator bool); }

    static void RemoveOwned(Approvers& approvers, const Object* owner) {
        std::erase_if(approvers, [owner](const Approver& each) { return each.IsOwnedBy(owner); });
    }

    /// Takes a copy of the list, which an approver may change.
    static bool AllApprove(Approvers approvers, const std::tuple<Parameters...>& parameters) {
        // Stops at the first refusal, so later approvers may not be asked; an approver should not
        // rely on being called. Empty ones are passed over.
        return std::ranges::all_of(approvers,
                                   [&](const Approver& each) { return !each || std::apply(each, parameters); });
    }

    static void Announce(const Event<>& callbacks, float& stamp) {
        if (!callbacks.HasSubscribers()) return;
        // The stamp follows the callbacks, so listeners still read the previous time: if starts at
        // 5 and 9 are announced, those called at 9 see 5 in LastStartTime.
        callbacks();
        stamp = Time::Now();
    }

    bool StartIfApproved(Parameters... parameters) {
        if (!HasAny(m_StartTryers)) {
            Log::Warning(
                "[Activity] - You tried to start an activity which has no tryer (if no one checks if the activity can "
                "start, it won't start).");
            return false;
        }
        if (!CallStartApprovers(parameters...)) return false;
        Start(parameters...);
        return true;
    }

    void Start(Parameters... parameters) {
        // Flag and parameters are set before the announcement, so that listeners see the activity
        // as active and can read its parameter.
        m_Active = true;
        m_Parameters = {parameters...};
        Announce(m_StartCallbacks, LastStartTime);
    }

    void Stop() {
        // Cleared before the announcement, so a stop listener can already start the activity
        // again.
        m_Active = false;
        Announce(m_StopCallbacks, LastEndTime);
    }

    Approvers m_StartTryers;
    Approvers m_StopTryers;
    Event<> m_StartCallbacks;
    Event<> m_StopCallbacks;
    std::tuple<Parameters...> m_Parameters;
    bool m_Active = false;
};

} // namespace framework
