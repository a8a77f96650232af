// The article writer the game makes reads the save's own engines: an issue
// whose only kind is the farm team is published with the user's farm team,
// where a writer without its sources refuses it.

#include "baseball/BaseballMinorTeam.h"
#include "baseball/HeadlessSeasonFixture.h"
#include "state/GameTextEngineFactory.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Type = QuilloMagazineSample::ArticleType;

class MagazineSourcesTest : public test::HeadlessSeasonTest {
protected:
    std::shared_ptr<QuilloData> FarmIssue() const {
        auto data = std::make_shared<QuilloData>();
        data->QuilloMagazineData.ListIssuesData = {{1, {"Spring"}, {Type::MinorTeam}}};
        data->QuilloMagazineData.ListMagazineSamples = {
            {"Down on the farm", Type::MinorTeam, "COACH has TEAM at RECORD."}};
        data->QuilloMagazineData.ListPostmanTexts = {"A new issue is out."};
        return data;
    }
};

TEST_F(MagazineSourcesTest, TheGamesWriterReadsTheFarmTeam) {
    NewLeague();
    auto& hub = DataContainer::Instance();
    auto farm = std::make_shared<BaseballMinorTeam>();
    farm->Name = "Pine Cones";
    hub.SetMinorTeam(farm);
    GameTextEngineFactory factory(saver);
    const auto engine = factory.CreateQuilloEngine(GameType::Baseball);
    engine->Init(FarmIssue());
    const auto id = engine->CreateArticleForMagazine(*season, *feed, *postman, 1);
    ASSERT_TRUE(id.has_value());
    EXPECT_NE(engine->GetArticleById(*id)->Content.find("has the Pine Cones at 0-0."), std::string::npos);

    BaseballQuilloEngine unsourced(
        saver, hub.ProceduralTextEngine, [this] { return feed; }, nullptr);
    unsourced.Init(FarmIssue());
    EXPECT_FALSE(unsourced.CreateArticleForMagazine(*season, *feed, *postman, 1).has_value());
}

} // namespace
} // namespace xb
