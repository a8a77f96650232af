/*
 * Checks how team pictures are named, drawn, cropped, cached and downloaded, and how colour texts
 * are parsed and adjusted. The picture tests run on a temporary data folder that is put in place
 * before each test and taken away after it. Files are written there through the same helpers that
 * later read them, and the size or pixels of the result tell which source was used. Loads that
 * need no network report through a callback before the call returns, so their outcome is read
 * directly.
 */
#include "sports/baseball/BaseballTeam.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/PictureDownload.h"
#include "ui/framework/TeamArtwork.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/Varnel.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::Scene;

// A picture whose columns are told apart by their red value.
QImage Striped(int width, int height) {
    // Red holds the column and green the row, both modulo 256, so a pixel of a cropped copy tells
    // where it came from. Positions repeat from 256 on: column 256 has red 0 again.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            picture.setPixelColor(x, y, QColor(x % 256, y % 256, 0));
    }
    return picture;
}

// The data folder is a setting shared by the whole process, so it is saved and restored around
// each test.
class TeamVisualsTest : public ::testing::Test {
protected:
    void SetUp() override { UiEnvironment::Instance().SetDataFolder(data.Path()); }
    void TearDown() override { UiEnvironment::Instance().SetDataFolder(previous); }
    test::TempDir data;
    // Initialised when the fixture is constructed, before SetUp changes the folder; reading it any
    // later would save the temporary one.
    std::filesystem::path previous = UiEnvironment::Instance().DataFolder();
};

TEST_F(TeamVisualsTest, PackagedPicturePathsFollowTheNames) {
    // Replaces the shared list of cities with two known ones.
    TeamUiUtils::SetPackagedCities({"San Jose", "Portland"});
    EXPECT_EQ(TeamUiUtils::LogoPicturePath("New York"), "gfx/teams/ic_team_new_york");
    // A background named by the team wins over its city, and a city that is not in the list gets
    // the general picture.
    EXPECT_EQ(TeamUiUtils::BackgroundPicturePath("", "San Jose"), "gfx/cities/city_san_jose");
    EXPECT_EQ(TeamUiUtils::BackgroundPicturePath("Portland", "San Jose"), "gfx/cities/city_portland");
    EXPECT_EQ(TeamUiUtils::BackgroundPicturePath("", "Atlantis"), "gfx/cities/epic_game_background");
    // Puts the real packaged data back for the tests that follow, so it has to stay last.
    AppHost::LoadPackagedData(test::AssetsDir());
}

TEST_F(TeamVisualsTest, DrawnLogosUseTheTeamsInitialsAndColour) {
    EXPECT_EQ(TeamArtwork::InitialsOf("New York"), "NY");
    EXPECT_EQ(TeamArtwork::InitialsOf("Fogcutters"), "F");
    // At most three initials are taken: the fourth word, "Owls", adds none. A blank name falls
    // back to "XB".
    EXPECT_EQ(TeamArtwork::InitialsOf("Salt Lake City Owls"), "SLC");
    EXPECT_EQ(TeamArtwork::InitialsOf("  "), "XB");
    EXPECT_EQ(TeamUiUtils::StyleOfLogo("logo_canyon_wrens").name, "Canyon Wrens") << "from the catalogue";
    EXPECT_EQ(TeamUiUtils::StyleOfLogo("Logo_Canyon_Wrens").color, QColor("#C8553D")) << "its city's colour";
    // A logo missing from the catalogue gets a name made from its own, with underscores turned
    // into spaces.
    EXPECT_EQ(TeamUiUtils::StyleOfLogo("no_such_logo").name, "no such logo");
    const QImage logo = TeamUiUtils::GetTeamLogo("logo_fogcutters");
    ASSERT_EQ(logo.size(), QSize(256, 256));
    EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0) << "round crest on a clear ground";
    // Colours chosen from a name do not depend on its case.
    EXPECT_EQ(TeamArtwork::ColorForName("Omaha"), TeamArtwork::ColorForName("omaha"));

    // A world-cup team's logo is none of the catalogue's: its crest reads its name, "TC".
    BaseballTeam cupTeam("Latin America", "Tropic Comets", "#2a9d8f");
    cupTeam.Logo = "logo_wc_tropic_comets";
    const QColor teal = TeamUiUtils::GetTeamColor(cupTeam.Color);
    EXPECT_EQ(TeamUiUtils::GetTeamLogo(cupTeam), TeamArtwork::DrawLogo("TC", teal, 256));
    BaseballTeam leagueTeam("Tacoma", "Canyon Wrens", "#2a9d8f");
    leagueTeam.Logo = "logo_canyon_wrens";
    EXPECT_EQ(TeamUiUtils::GetTeamLogo(leagueTeam), TeamUiUtils::GetTeamLogo("logo_canyon_wrens", teal))
        << "a catalogue logo keeps its own letters";
}

TEST_F(TeamVisualsTest, StoresTheTopSquareOfADownloadedPicture) {
    const auto path = data.Path() / "Varnel" / "wide.png";
    // The square is as wide as the shorter side, 200, and centred across: (300 - 200) / 2 = 50, so
    // the first column kept has red 50. Downwards nothing is cut. PNG keeps pixels exactly, which
    // allows comparing single values.
    ASSERT_TRUE(TeamUiUtils::SaveTextureToFile(Striped(300, 200), path));
    const QImage stored(QString::fromStdString(path.string()));
    ASSERT_EQ(stored.size(), QSize(200, 200));
    EXPECT_EQ(stored.pixelColor(0, 0).red(), 50) << "starts 50 pixels from the left edge";
    EXPECT_EQ(stored.pixelColor(0, 199).green(), 199) << "keeps the top rows";
    // A tall picture is cropped to its width instead.
    EXPECT_EQ(TeamUiUtils::SquareCrop(Striped(100, 260)).size(), QSize(100, 100));
}

TEST_F(TeamVisualsTest, CacheNamesAreStableHyphenatedSha1s) {
    const std::string name = Varnel::Sha1("https://pictures.example/a.png");
    // A SHA-1 has 20 bytes: 40 hexadecimal digits plus 19 hyphens between the pairs make 59
    // characters.
    EXPECT_EQ(name.size(), 59u);
    EXPECT_EQ(name, Varnel::Sha1("https://pictures.example/a.png"));
    EXPECT_NE(name, Varnel::Sha1("https://pictures.example/b.png"));
    EXPECT_EQ(Varnel::Sha1("abc"), "A9-99-3E-36-47-06-81-6A-BA-3E-25-71-78-50-C2-6C-9C-D0-D8-9D");
    // The accented letter takes two bytes in UTF-8 but counts as a single "?", so the replacement
    // goes by character and not by byte.
    EXPECT_EQ(Varnel::Sha1("caf\xC3\xA9"), Varnel::Sha1("caf?")) << "characters outside ASCII hash as ?";
    EXPECT_EQ(Varnel::CachePathOf("abc").filename().string(), Varnel::Sha1("abc") + ".jpg");
}

TEST_F(TeamVisualsTest, FileNamesFromIdsAreCheckedFirst) {
    // The id becomes part of a file name, so separators, dots, colons, an empty id and one of 65
    // characters are refused. Letters, digits, hyphens and underscores pass, as the id below
    // shows.
    for (const std::string& bad :
         std::vector<std::string>{"", "../../etc/passwd", "a/b", "avatar.png", "C:", std::string(65, 'a')}) {
        EXPECT_FALSE(TeamUiUtils::GetAvatarFilePath(bad)) << bad;
        EXPECT_FALSE(TeamUiUtils::GetCustomLogoFilePath(bad)) << bad;
    }
    const auto avatar = TeamUiUtils::GetAvatarFilePath("P-12_a");
    ASSERT_TRUE(avatar);
    EXPECT_EQ(*avatar, data.Path() / "XB21" / "Avatars" / "avatar_P-12_a.png");
}

TEST_F(TeamVisualsTest, CustomLogosFallBackAsTheirKindRequires) {
    const QColor color("#C8102E");
    // The tag means the logo is the team's avatar, looked up by the team's id; any other value is
    // itself the id of a custom logo.
    EXPECT_TRUE(
        TeamUiUtils::GetTeamLogo("T1", "Austin", TeamUiUtils::TEAM_CUSTOM_LOGO_AVATAR_TAG, color).isNull())
        << "a team avatar that is missing shows no logo";
    EXPECT_EQ(TeamUiUtils::GetTeamLogo("T1", "Austin", "ABC1234", color).size(), QSize(256, 256))
        << "a missing custom logo shows the packaged one";

    // Each stored picture has its own size, 64 or 32, and the fallback has 256, so the size alone
    // tells which one was returned.
    ASSERT_TRUE(
        TeamUiUtils::SaveTextureToFile(Striped(64, 64), *TeamUiUtils::GetCustomLogoFilePath("LOGO001")));
    EXPECT_EQ(TeamUiUtils::GetTeamLogo("T1", "Austin", "LOGO001", color).size(), QSize(64, 64));

    ASSERT_TRUE(TeamUiUtils::SavePngTextureToAvatarFile(Striped(32, 32), "T2"));
    EXPECT_EQ(
        TeamUiUtils::GetTeamLogo("T2", "Austin", TeamUiUtils::TEAM_CUSTOM_LOGO_AVATAR_TAG, color).size(),
        QSize(32, 32));
    // Clearing must remove the file and whatever was kept of it, so the next request finds no
    // avatar and returns a null picture.
    TeamUiUtils::ClearAvatarCache("T2");
    EXPECT_FALSE(std::filesystem::exists(*TeamUiUtils::GetAvatarFilePath("T2")));
    EXPECT_TRUE(
        TeamUiUtils::GetTeamLogo("T2", "Austin", TeamUiUtils::TEAM_CUSTOM_LOGO_AVATAR_TAG, color).isNull());
}

TEST_F(TeamVisualsTest, DownloadsOnlyOverHttps) {
    for (const char* url :
         {"http://pictures.example/a.png", "file:///etc/hosts", "ftp://x/y.png", "https://", "nonsense"}) {
        EXPECT_FALSE(PictureDownload::IsAllowedUrl(url)) << url;
    }
    EXPECT_TRUE(PictureDownload::IsAllowedUrl("https://pictures.example/a.png"));

    QObject caller;
    // Empty until the callback runs, which tells "never called" from "called with false". A
    // refused address reports at once, with no event loop run in between.
    std::optional<bool> outcome;
    const auto path = data.Path() / "never.png";
    TeamUiUtils::DownloadImageAtUrl(&caller, "http://pictures.example/a.png", path,
                                    [&](bool done) { outcome = done; });
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TeamVisualsTest, RefusesDataThatIsNoPictureOfAnAcceptableSize) {
    EXPECT_TRUE(PictureDownload::Decode("not a picture").isNull());
    QByteArray huge;
    {
        // One pixel too wide and a single pixel high: the data is tiny and valid PNG, so the side
        // length must be what gets it refused.
        QImage wide(PictureDownload::MAX_SIDE + 1, 1, QImage::Format_RGB32);
        wide.fill(Qt::white);
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        wide.save(&buffer, "PNG");
    }
    EXPECT_TRUE(PictureDownload::Decode(huge).isNull());
}

TEST_F(TeamVisualsTest, ACorruptedCacheFileIsDeletedAndAGoodOneShown) {
    Scene scene("Item { Image { objectName: \"Picture\" } }");
    const QString url = "https://pictures.example/broken.png";
    const auto path = Varnel::CachePathOf(url.toStdString());
    // Placed where the cache would keep this address, so the loader finds a file and does not go
    // to the network. The temporary stream closes at the end of the statement, before the file is
    // read.
    std::ofstream(path) << "garbage";
    std::optional<bool> outcome;
    Varnel::LoadSpriteIntoImage(scene.Root(), scene.Item("Picture"), url, [&](bool done) { outcome = done; });
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(std::filesystem::exists(path));

    const QString good = "https://pictures.example/good.png";
    ASSERT_TRUE(TeamUiUtils::SaveTextureToFile(Striped(40, 40), Varnel::CachePathOf(good.toStdString())));
    Varnel::LoadSpriteIntoImage(scene.Root(), scene.Item("Picture"), good,
                                [&](bool done) { outcome = done; });
    // The outcome was false from the first load, so true can only come from this one.
    EXPECT_EQ(outcome, true);
    // Lets a frame's time pass before the picture's size is read from the item.
    test::TestClock::Instance().Advance(16);
    EXPECT_EQ(scene.Item("Picture")->property("sourceSize").toSize(), QSize(40, 40));
}

TEST(ColorUtilsTest, ParsesColourTextsOrGivesTransparentBlack) {
    // A doubled hash is accepted. Eight digits are read with the alpha last, so "#11223344" has
    // alpha 0x44, whereas Qt's own parser takes it first. "abc" without a hash is neither a colour
    // name nor hexadecimal, and five digits fit no form.
    const std::pair<const char*, QColor> cases[] = {
        {"##ff0000", QColor(255, 0, 0)}, {"#00ff00", QColor(0, 255, 0)},
        {"#00f", QColor(0, 0, 255)},     {"#11223344", QColor(0x11, 0x22, 0x33, 0x44)},
        {"red", QColor(255, 0, 0)},      {"abc", QColor(0, 0, 0, 0)},
        {"", QColor(0, 0, 0, 0)},        {"#12345", QColor(0, 0, 0, 0)},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ColorUtils::ParseColor(std::string(text)).rgba(), expected.rgba()) << text;
    }
}

TEST(ColorUtilsTest, DarkerAndLighterAvoidColoursTooDarkToRead) {
    // Scaling black leaves it black, so white is given instead.
    EXPECT_EQ(ColorUtils::Lighter(QColor(0, 0, 0), 1.5f, true), QColor(255, 255, 255)) << "black";
    EXPECT_EQ(ColorUtils::Darker(QColor(0, 0, 255), 0.5f, true), QColor(255, 255, 255)) << "pure blue";
    // Bright enough after halving: 200 * 0.5 = 100 is kept.
    EXPECT_EQ(ColorUtils::Darker(QColor(200, 200, 200), 0.5f, true).rgb(), QColor(100, 100, 100).rgb());
    // Halved, the green would be 50 and too dark to read, so it is raised instead: 100 * 1.5 =
    // 150.
    EXPECT_EQ(ColorUtils::Darker(QColor(0, 100, 0), 0.5f, true).rgb(), QColor(0, 150, 0).rgb())
        << "a dark colour is lit by half instead";
    // Raised by half this red is 240, yet red adds little to luminance, so it still counts as too
    // dark and becomes white.
    EXPECT_EQ(ColorUtils::Darker(QColor(160, 0, 0), 0.5f, true), QColor(255, 255, 255))
        << "still too dark when lit";
    // The factor is added to the colour's own share, so 1.5 multiplies by 2.5: 40 gives 100, 80
    // gives 200, and 120 would give 300 but stops at 255.
    EXPECT_EQ(ColorUtils::Lighter(QColor(40, 80, 120), 1.5f, false).rgb(), QColor(100, 200, 255).rgb());
    // Darkness goes by luminance, not by the largest channel: blue at full strength is very dark,
    // while yellow is not.
    EXPECT_TRUE(ColorUtils::IsColorVeryDark(QColor(0, 0, 255)));
    EXPECT_FALSE(ColorUtils::IsColorVeryDark(QColor(255, 255, 0)));
}

} // namespace
} // namespace xb
