// The data folder's online setting points the client at the local services
// and their certificate, and names the community chat's invite link; a
// missing or unreadable one changes nothing.

#include "online/HttpTransport.h"
#include "online/MakerServer.h"
#include "online/OnlineSetting.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace xb {
namespace {

TEST(OnlineSetting, TheRunScriptsSettingPointsTheClientAtTheLocalServices) {
    const test::TempDir folder;
    EXPECT_FALSE(OnlineSetting::Load(folder.Path()));
    std::ofstream(folder.Path() / OnlineSetting::FILE_NAME) << "{\"makerUrl\": 7}";
    EXPECT_FALSE(OnlineSetting::Load(folder.Path())) << "a wrong type reads as no setting";

    std::ofstream(folder.Path() / OnlineSetting::FILE_NAME)
        << R"({"backendUrl":"https://127.0.0.1:8443","makerUrl":"https://127.0.0.1:9443/","titleId":"XB21",)"
           R"("trustFile":"/tmp/xb/cert.pem","communityChatUrl":"https://chat.example.org/invite/road"})";
    const auto setting = OnlineSetting::Load(folder.Path());
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->titleId, "XB21");
    setting->Apply();
    EXPECT_EQ(MakerServer::BaseUrl(), "https://127.0.0.1:9443");
    EXPECT_EQ(HttpTransport::TrustFile(), "/tmp/xb/cert.pem");
    EXPECT_EQ(OnlineSetting::CommunityChatUrl(), "https://chat.example.org/invite/road");
    OnlineSetting{}.Apply();
    EXPECT_EQ(OnlineSetting::CommunityChatUrl(), "") << "a setting without the link hides its button";
    MakerServer::SetBaseUrl("");
    HttpTransport::SetTrustFile("");
}

} // namespace
} // namespace xb
