// The content pictures the maker serves, the weekly events' headers among
// them: by a plain name only, with their content type; and a weekly event
// that names its picture by file gets the address it is served at.

#include "MakerFixture.h"
#include "RawConnection.h"
#include "maker/MakerSettings.h"

#include <fstream>

namespace xb::server::test {
namespace {

using Api = VelkornApiHelper;
constexpr const char* kHeader = "harbor-week_1.png";

// A folder that holds the pictures' folder beside a file no request may reach.
const std::filesystem::path& OuterFolder() {
    static const xb::test::TempDir outer;
    return outer.Path();
}

std::filesystem::path PicturesFolder() {
    std::filesystem::create_directories(OuterFolder() / "pictures");
    return OuterFolder() / "pictures";
}

// The seed's weekly events with their pictures named: one by its file, one by a whole address.
nlohmann::json HeaderRules() {
    auto events = nlohmann::json::parse(MakerSeedJson()).at("weeklyEvents");
    for (auto& event : events) {
        event["HeaderImage"] = kHeader;
        event["HeaderImageBlurred"] = "https://pictures.example/blurred.png";
    }
    return {{"weeklyEvents", events}};
}

class PicturesTest : public MakerTest {
protected:
    PicturesTest() : MakerTest(HeaderRules(), {}, {"--pictures-dir", PicturesFolder().string()}) {}

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::optional<RawAnswer> Fetch(const std::string& path) const {
        RawConnection connection(maker.Port());
        connection.Send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        return connection.Read();
    }
};

TEST_F(PicturesTest, APictureIsServedByItsPlainNameWithItsTypeAndNothingElseIs) {
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\x01\x02", 3);
    Write(PicturesFolder() / kHeader, png);
    Write(PicturesFolder() / "harbor-week.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    Write(PicturesFolder() / "notes.txt", "not a picture");
    Write(OuterFolder() / "secret.png", "outside");

    const auto picture = Fetch(std::string("/xb21/api/pictures/") + kHeader);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->body, png) << "bytes as they are";
    EXPECT_EQ(picture->Header("content-type"), "image/png");
    const auto drawing = Fetch("/xb21/api/pictures/harbor-week.svg");
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->Header("content-type"), "image/svg+xml");

    for (const char* refused : {"/xb21/api/pictures/..%2Fsecret.png", "/xb21/api/pictures/../secret.png",
                                "/xb21/api/pictures/%2E%2E%2Fsecret.png", "/xb21/api/pictures/.%2E/secret.png",
                                "/xb21/api/pictures/notes.txt", "/xb21/api/pictures/missing.png",
                                "/xb21/api/pictures/%2Fetc%2Fpasswd", "/xb21/api/pictures/harbor-week_1.png%00.txt"}) {
        const auto answer = Fetch(refused);
        ASSERT_TRUE(answer) << refused;
        EXPECT_EQ(answer->status, 404) << refused;
        EXPECT_EQ(answer->body.find("outside"), std::string::npos) << refused;
    }
}

TEST_F(PicturesTest, AWeeklyEventsPictureNamedByItsFileIsAddressedWhereItIsServed) {
    const Coach coach = Joined("pictures", "A1B2C3D");
    const auto weekly = Await(Api::GetWeeklyLiveEvent(coach.ticket));
    ASSERT_TRUE(weekly && weekly->WeeklyLiveEvent);
    EXPECT_EQ(weekly->WeeklyLiveEvent->HeaderImage,
              "http://127.0.0.1:" + std::to_string(maker.Port()) + "/xb21/api/pictures/" + kHeader);
    EXPECT_EQ(weekly->WeeklyLiveEvent->HeaderImageBlurred, "https://pictures.example/blurred.png")
        << "a whole address is kept";
}

} // namespace
} // namespace xb::server::test
