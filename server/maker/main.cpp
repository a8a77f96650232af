// xb-maker: the maker server. See scripts/serve.sh.

#include "frame/ServiceMain.h"
#include "maker/MakerService.h"
#include "model/Resources.h"

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace xb::server;
    // The bots' teams are drawn from the game's packaged names and cities.
    const char* assets = std::getenv("XB_ASSETS_DIR");
    xb::Resources::SetRoot(assets && *assets ? assets : XB_DEFAULT_ASSETS_DIR);
    return RunServiceMain(argc, argv, "xb-maker", "maker.sqlite", MissingKeys::LeftOut,
                          [](HttpService& http, IStore& store) { return std::make_shared<MakerService>(http, store); });
}
