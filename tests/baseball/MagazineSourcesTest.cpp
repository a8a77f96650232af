// The article writer the game makes reads the save's own engines: an issue
// whose only kind is the farm team is published with the user's farm team,
// where a writer without its sources refuses it; the front office, the
// players' private lives and the ballpark are read the same way, and the
// universities' own names through the career engines.

#include "baseball/HeadlessSeasonFixture.h"
#include "careers/CareerEngines.h"
#include "careers/UniversityEngine.h"
#include "franchise/MirelEngine.h"
#include "model/GenericNpc.h"
#include "model/MinorCoach.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "stadium/StadiumChef.h"
#include "stadium/StadiumEngine.h"
#include "state/ControllerEngines.h"
#include "state/GameTextEngineFactory.h"
#include "state/HubEngineWiring.h"
#include "support/UniversityCatalogue.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Type = QuilloMagazineSample::ArticleType;

class MagazineSourcesTest : public test::HeadlessSeasonTest {
protected:
    // The issue has a single article kind with a single sample, so a writer that cannot fill it
    // has nothing to fall back on and must return no article.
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
    // The farm team goes into the shared container before the writer is made, since the test never
    // hands it to the writer directly.
    hub.SetMinorTeam(farm);
    GameTextEngineFactory factory(saver);
    const auto engine = factory.CreateQuilloEngine(GameType::Baseball);
    engine->Init(FarmIssue());
    const auto id = engine->CreateArticleForMagazine(*season, *feed, *postman, 1);
    ASSERT_TRUE(id.has_value());
    // The words in capitals are replaced: the team's name gets its article, and a farm team that
    // has not played reads 0-0. The coach's name is left out of the search.
    EXPECT_NE(engine->GetArticleById(*id)->Content.find("has the Pine Cones at 0-0."), std::string::npos);

    // Built by hand with the same feed and text engine but a null last argument. The issue is the
    // same as before, so the refusal comes from that missing argument alone.
    BaseballQuilloEngine unsourced(
        saver, hub.ProceduralTextEngine, [this] { return feed; }, nullptr);
    unsourced.Init(FarmIssue());
    EXPECT_FALSE(unsourced.CreateArticleForMagazine(*season, *feed, *postman, 1).has_value());
}

TEST_F(MagazineSourcesTest, TheGamesWriterReadsTheFrontOfficeTheBallparkAndThePlayersPrivateLives) {
    NewLeague();
    const auto userTeam = season->GetTeamById(DataContainer::Instance().getPlayerTeamId());
    ASSERT_TRUE(userTeam);

    auto leader = std::make_shared<MinorCoach>();
    leader->Name = "Quennell";
    // The office, the stadiums and the private lives are single instances shared with the other
    // tests of the process, so they are restarted around this test.
    auto& office = FrontOfficeEngine::GetInstance();
    office.RestartGame();
    office.GetCoaches()->SetNewLeader(leader);

    auto& stadiums = StadiumEngine::GetInstance();
    // Kept so that the catalogue in use before can be put back at the end.
    const auto previousCatalogue = stadiums.StadiumData;
    // The packaged catalogue is loaded because the expected sentences quote its own names for the
    // dishes and the guest.
    stadiums.InitStadiumData(std::make_shared<const StadiumData>(
        JsonConverter::FromResFile<StadiumData>(StadiumData::RESOURCE_PATH)));
    auto park = std::make_shared<Stadium>(userTeam->Id, userTeam->Name);
    park->Name = "Harbor Field";
    park->Chef = std::make_shared<StadiumChef>();
    park->Chef->Name = "Marchetti";
    // The dish on sale and the specialty have different numbers on purpose: the chef's article
    // must name item 1 and the tourist's item 3, so reading the wrong field shows as the wrong
    // dish.
    park->ListFoodItems = {1};
    park->SpecialtyFoodItem = 3;
    park->StadiumGuestId = "GUEST01";
    stadiums.ImportGameSave(
        std::make_shared<IStadiumContainer::StadiumList>(IStadiumContainer::StadiumList{park}));

    auto& people = MirelEngine::GetInstance();
    people.RestartGame();
    // A reference to a player whom the user's team owns; his id ties the chronicle entry added for
    // each issue to the marriage recorded below.
    const auto& groom = *userTeam->GetListAllPlayers().front();
    GenericNpc partner;
    partner.FirstName = "Maren";
    partner.Name = "Holt";
    people.GetNpcPersonnality(groom, true)
        ->ListRelationships.emplace_back(NpcRelationship::RelationshipType::Married, partner);

    // Each sample is paired with a fragment that holds only values set here or named by the
    // catalogue. Generated ones, such as the team's and the groom's names, are left out of the
    // search.
    const struct {
        Type type;
        std::string text;
        std::string expected;
    } kinds[] = {
        {Type::FrontOfficeInterview, "ASSISTANT speaks for TEAM.", "Quennell speaks for"},
        {Type::StadiumChef, "CHEF serves FOOD at PARK.",
         "Marchetti serves Classic Cheeseburger at Harbor Field."},
        {Type::TouristSpecialty, "FOOD is the pride of PARK.",
         "Foot-Long Hot Dog is the pride of Harbor Field."},
        {Type::StadiumTouristGuest, "FNAME NAME sat behind the dugout at PARK.",
         "Dara Whitlock sat behind the dugout at Harbor Field."},
        {Type::MirelWedding, "PLAYER married PARTNER.", "married Maren Holt."},
    };
    GameTextEngineFactory factory(saver);
    for (const auto& kind : kinds) {
        // Every issue empties the chronicle it read.
        ChroniclerEngine::GetInstance().AddChronicleForMirel(Chronicle::ChronicleType::MirelWedding,
                                                             groom.Id);
        // New data for each kind, with that kind alone, so the article created can only be the one
        // under test.
        auto data = std::make_shared<QuilloData>();
        data->QuilloMagazineData.ListIssuesData = {{1, {"Summer"}, {kind.type}}};
        data->QuilloMagazineData.ListMagazineSamples = {{"Inside", kind.type, kind.text}};
        data->QuilloMagazineData.ListPostmanTexts = {"A new issue is out."};
        const auto engine = factory.CreateQuilloEngine(GameType::Baseball);
        engine->Init(data);
        const auto id = engine->CreateArticleForMagazine(*season, *feed, *postman, 1);
        ASSERT_TRUE(id.has_value()) << kind.text;
        EXPECT_NE(engine->GetArticleById(*id)->Content.find(kind.expected), std::string::npos)
            << engine->GetArticleById(*id)->Content;
    }

    // Puts the shared engines back: the earlier catalogue first, then the ballparks, the office
    // and the private lives are restarted.
    stadiums.InitStadiumData(previousCatalogue);
    stadiums.StadiumContainer->RestartGame();
    office.RestartGame();
    people.RestartGame();
}

// The draft's sub-article names the first prospect's university as the
// user renamed it, which only the career engines know; a writer made while
// none is attached falls back on the catalogue's name.
TEST_F(MagazineSourcesTest, TheGamesWriterNamesTheUniversityAsTheSlotCallsIt) {
    NewLeague();
    auto& universities = UniversityEngine::GetInstance();
    // The university engine is shared as well, so its catalogue is remembered here and given back
    // at the end.
    const auto previous = universities.UniversityMetadatas;
    universities.RestartGame();
    universities.InitMetadata(test::TwentyUniversities());
    universities.GenerateUniversitiesForTeams({"Hale", "Moreno", "Quist"});
    // The rename is made on the generated university and then saved; the catalogue itself still
    // says University 3, which is what lets the two names be told apart.
    universities.GetUniversityById(3)->OverrideName = "Harwick Tech";
    universities.SaveListUniversities();

    auto draftClass = std::make_shared<BaseballDraftClass>();
    auto prospect = std::make_shared<BaseballBatter>();
    prospect->UniversityId = 3;
    draftClass->listBatters.push_back(prospect);
    // The ranking holds ids, not players, so this must be the id of the batter added above; as the
    // only entry he is the first prospect.
    draftClass->listRankedPlayers = {prospect->Id};
    DataContainer::Instance().SaveDraftClass(draftClass);

    auto data = std::make_shared<QuilloData>();
    data->QuilloMagazineData.ListIssuesData = {{1, {"Spring"}, {Type::Draft}}};
    data->QuilloMagazineData.ListMagazineSamples = {
        {"Draft watch", Type::Draft, "The pick studies at UNIVERSITY."}};
    data->QuilloMagazineData.ListPostmanTexts = {"A new issue is out."};
    // Makes a new writer on every call, because the engines attached at that moment decide which
    // name it finds. Without an article it returns an empty string, so the search below fails as
    // an ordinary expectation and no empty id is dereferenced.
    const auto written = [&] {
        const auto engine = GameTextEngineFactory(saver).CreateQuilloEngine(GameType::Baseball);
        engine->Init(data);
        const auto id = engine->CreateArticleForMagazine(*season, *feed, *postman, 1);
        return id ? engine->GetArticleById(*id)->Content : std::string();
    };

    ControllerEngines::Attach({.careers = std::make_shared<CareerEngines>(GameCareerHost())});
    EXPECT_NE(written().find("studies at Harwick Tech."), std::string::npos);
    // Attaching an empty set removes the career engines. The renamed university is still in its
    // engine, so the change of name in the second article comes from this line alone, and nothing
    // stays attached for later tests.
    ControllerEngines::Attach({});
    EXPECT_NE(written().find("studies at University 3."), std::string::npos);

    universities.RestartGame();
    universities.InitMetadata(previous);
}

} // namespace
} // namespace xb
