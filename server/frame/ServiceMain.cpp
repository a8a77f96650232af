#include "frame/ServiceMain.h"

#include "frame/StopSignal.h"
#include "store/OpenStore.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <vector>

namespace xb::server {

int RunServiceMain(int argc, char** argv, const std::string& name, const std::string& storeFile,
                   MissingKeys missingKeys, const ServiceFactory& makeService) {
    // A write to a client that went away fails with EPIPE instead of ending
    // the service, whatever call made it.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        std::fputs(ServiceConfig::Usage(name).c_str(), stdout);
        return 0;
    }
    StopSignal stopSignal;
    try {
        auto config = ServiceConfig::FromArguments(arguments);
        if (missingKeys == MissingKeys::Made) config.CompleteKeys();
        ServiceClock clock;
        const auto store = OpenStore(config, storeFile);
        HttpService http(config, clock);
        const auto service = makeService(http, *store);
        stopSignal.OnSignal([&http] { http.Stop(); });
        // Ends the stop's calls before the service they reach goes.
        const struct FinishStop {
            StopSignal& signal;
            ~FinishStop() { signal.Finish(); }
        } finishStop{stopSignal};
        http.Run();
        std::fprintf(stderr, "%s stopped\n", name.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return 1;
    }
}

} // namespace xb::server
