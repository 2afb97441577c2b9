/*
 * Answers network calls from the local settings and makes no connection: a request is journaled,
 * waits one frame and then reports success unless the settings say offline.
 */
#include "platform/network/network.h"

#include "platform/stand_ins/stand_in.h"
#include "platform/stand_ins/stand_in_sheet.h"

namespace platform {

namespace {

class NetworkStandIn final : public StandIn, public INetwork {
public:
    NetworkStandIn() : StandIn("Network") {}

    bool IsReachable() const override { return !Settings().offline; }

    Task<bool> Request(std::string address) override {
        Record("Request", address);
        co_await NextFrame();
        co_return IsReachable();
    }

    void OpenUrl(const std::string& address) override {
        if (!address.starts_with("https://") && !address.starts_with("market://")) {
            Log::Error("Refusing to open \"{}\": only https and store addresses are opened", address);
            return;
        }
        Record("OpenUrl", address);
        Routines::Start(ShowPage(address));
    }

private:
    // The address is taken by value because the routine goes on waiting after OpenUrl has
    // returned.
    Routine ShowPage(std::string address) {
        StandInSheet& sheet = StandInSheet::Open("ui/stand_ins/browser");
        sheet.SetBody(address);
        co_await sheet.WaitForAnswer();
    }
};

} // namespace

INetwork& INetwork::Instance() { return Global<NetworkStandIn>(); }

} // namespace platform
