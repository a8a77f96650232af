// The game backend's transports against a stand-in on this machine: what a
// hostile reply leaves of what the game held.

#include "online/GameBackendHttp.h"
#include "online/MakerServer.h"
#include "online/PlayfabService.h"
#include "state/VornEngine.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"
#include "support/MakerTestServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace xb {
namespace {

using namespace std::chrono_literals;

class GameBackendHttpTest : public ::testing::Test {
protected:
    GameBackendHttpTest() {
        VornEngine::SetTaskThreads(pool, mainThread);
        std::string api = backend.BaseUrl() + MakerServer::API_PATH;
        api.pop_back();
        GameBackendHttp::SetBaseUrl(api);
        GameBackendHttp::Install(service);
    }
    ~GameBackendHttpTest() override {
        PlayfabService::ResetInstance();
        GameBackendHttp::SetBaseUrl("");
        VornEngine::SetTaskThreads(nullptr, nullptr);
    }

    // The title data loaded from a backend that answers `reply`.
    std::optional<bool> LoadTitleData(const std::string& reply) {
        backend.Serve("title/data", reply);
        std::optional<bool> loaded;
        service.LoadTitleData([&loaded](bool success) { loaded = success; });
        for (int rounds = 0; !loaded && rounds < 50; ++rounds)
            if (mainThread->WaitForPending(100ms)) mainThread->RunPending();
        return loaded;
    }

    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    test::MakerTestServer backend;
    PlayfabService& service = (PlayfabService::ResetInstance(), PlayfabService::GetInstance());
};

TEST_F(GameBackendHttpTest, TitleDataNestedBeyondReasonIsRefusedAndTheHeldDataStays) {
    ASSERT_EQ(LoadTitleData(R"({"data": {"mp_ranks": "[10, 20]"}})"), true);
    // Writing the member out again would recurse once a level, past the stack's end.
    const std::string nested = std::string(500000, '[') + std::string(500000, ']');
    EXPECT_EQ(LoadTitleData(R"({"data": {"mp_ranks": )" + nested + "}}"), false);
    EXPECT_EQ(service.GetTitleDataValue("mp_ranks"), "[10, 20]");
}

} // namespace
} // namespace xb
