// xb-backend: the game-backend stand-in. See scripts/serve.sh.

#include "backend/BackendService.h"
#include "frame/ServiceMain.h"

int main(int argc, char** argv) {
    using namespace xb::server;
    return RunServiceMain(argc, argv, "xb-backend", "backend.sqlite", MissingKeys::Made,
                          [](HttpService& http, IStore& store) { return std::make_shared<BackendService>(http, store); });
}
