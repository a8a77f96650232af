// xb-maker: the maker server. See scripts/serve.sh.

#include "frame/StopSignal.h"
#include "maker/MakerService.h"
#include "model/Resources.h"
#include "store/OpenStore.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    using namespace xb::server;
    StopSignal stopSignal;
    try {
        auto config = ServiceConfig::FromArguments({argv + 1, argv + argc});
        config.CompleteKeys();
        // The bots' teams are drawn from the game's packaged names and cities.
        const char* assets = std::getenv("XB_ASSETS_DIR");
        xb::Resources::SetRoot(assets && *assets ? assets : XB_DEFAULT_ASSETS_DIR);
        ServiceClock clock;
        const auto store = OpenStore(config, "maker.sqlite");
        HttpService http(config, clock);
        MakerService maker(http, *store);
        stopSignal.OnSignal([&http] { http.Stop(); });
        // Ends the stop's calls before the service they reach goes.
        const struct FinishStop {
            StopSignal& signal;
            ~FinishStop() { signal.Finish(); }
        } finishStop{stopSignal};
        http.Run();
        std::fprintf(stderr, "xb-maker stopped\n");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "xb-maker: %s\n", error.what());
        return 1;
    }
}
