// Every route the two services add is named in server/README.md, each as
// "`METHOD path`", so that the list there stays whole as routes are added.

#include "backend/BackendService.h"
#include "maker/MakerService.h"
#include "model/Resources.h"
#include "store/OpenStore.h"
#include "support/TestEnvironment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace xb::server::test {
namespace {

std::string ServerReadme() {
    std::ifstream file(std::string(XB_TEST_SOURCE_DIR) + "/../server/README.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

template <class Service> std::vector<std::string> RoutesOf(ServiceConfig config) {
    xb::test::TempDir folder;
    config.data = folder.Path();
    config.plainHttp = true;
    config.CompleteKeys();
    ServiceClock clock;
    HttpService http(config, clock);
    const auto store = OpenStore(config, "routes.sqlite");
    Service service(http, *store);
    return http.RouteNames();
}

TEST(ServerReadme, NamesEveryRouteOfBothServices) {
    // The maker seeds its bots from the packaged names.
    Resources::SetRoot(xb::test::AssetsDir());
    const std::string readme = ServerReadme();
    ASSERT_FALSE(readme.empty());
    ServiceConfig maker;
    maker.serverKey = "route-list";
    maker.backendUrl = "http://127.0.0.1:1";
    for (const auto& [service, routes] :
         {std::pair{"backend", RoutesOf<BackendService>({})}, std::pair{"maker", RoutesOf<MakerService>(maker)}}) {
        EXPECT_GT(routes.size(), 20u) << service;
        for (const auto& route : routes)
            EXPECT_NE(readme.find("`" + route + "`"), std::string::npos) << service << ": " << route;
    }
}

} // namespace
} // namespace xb::server::test
