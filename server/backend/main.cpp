// xb-backend: the game-backend stand-in. See scripts/serve.sh.

#include "backend/BackendService.h"
#include "frame/StopSignal.h"
#include "store/OpenStore.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    using namespace xb::server;
    StopSignal stopSignal;
    try {
        auto config = ServiceConfig::FromArguments({argv + 1, argv + argc});
        config.CompleteKeys();
        ServiceClock clock;
        const auto store = OpenStore(config, "backend.sqlite");
        HttpService http(config, clock);
        BackendService backend(http, *store);
        stopSignal.OnSignal([&http] { http.Stop(); });
        // Ends the stop's calls before the service they reach goes.
        const struct FinishStop {
            StopSignal& signal;
            ~FinishStop() { signal.Finish(); }
        } finishStop{stopSignal};
        http.Run();
        std::fprintf(stderr, "xb-backend stopped\n");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xb-backend: %s\n", error.what());
        return 1;
    }
}
