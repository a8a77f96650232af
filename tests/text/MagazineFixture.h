/*
 * Supplies the common ground for tests of the magazine. Fakes answer from plain public fields, so
 * a test scripts a subject by assigning one, and a fixture wires them to one BaseballQuilloEngine.
 * The constructor prepares process-wide singletons (hub, chronicler, university engine) and a
 * two-team season; a test then calls AttachEveryEngine, or passes Sources to the engine itself,
 * and loads content with UseMagazine. Because the singletons outlive a test, the destructor puts
 * back the university catalogue and restarts the chronicler and the hub.
 */
#pragma once
// A small league for the magazine: two clubs with the user's first, the hub
// pointed at the test store with a profile, an empty chronicle, and feature
// engines the test fills in and attaches when it wants them.

#include "baseball/BaseballFixtures.h"
#include "careers/UniversityEngine.h"
#include "franchise/IFrontOfficeStaff.h"
#include "franchise/IPersonalityRecords.h"
#include "franchise/IScoutingStaff.h"
#include "model/GenericNpc.h"
#include "model/MinorCoach.h"
#include "model/PlayerProfile.h"
#include "model/Resources.h"
#include "model/Scout.h"
#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/IDraftRanking.h"
#include "stadium/IExpeditionRecords.h"
#include "stadium/IStadiumRecords.h"
#include "stadium/Stadium.h"
#include "state/DataContainer.h"
#include "state/IMinorTeamKeeper.h"
#include "text/BasePersonaEngine.h"
#include "text/ChroniclerEngine.h"
#include "text/TextStoreFixture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb::test {

// The prospect is null until a test assigns one, which is how a draft without candidates looks to
// the caller.
struct FakeDraft : IDraftRanking {
    std::shared_ptr<SportsPlayer> GetFirstRankedProspect() override { return prospect; }
    std::shared_ptr<SportsPlayer> prospect;
};

// The raw pointer comes from the shared team, so it is null while no team is set and valid only as
// long as something still holds that team.
struct FakeFarm : IMinorTeamKeeper {
    MinorTeam* GetMinorTeam() override { return team.get(); }
    // Throws instead of inventing an object to refer to, so a magazine path that starts to read
    // the generators fails loudly.
    const IdleGeneratorsData& GetIdleGeneratorsData() override { throw std::logic_error("not read"); }
    void SaveMinorTeam() override {}
    std::shared_ptr<BaseballMinorTeam> team;
};

struct FakeScouting : IScoutingStaff {
    std::vector<std::shared_ptr<Scout>> GetListScouts() override { return scouts; }
    std::shared_ptr<const ScoutingMetadata> GetScoutingMetadata() override { return metadata; }
    std::vector<std::shared_ptr<Scout>> scouts;
    // Starts as an empty object and not as null, so a test can size ListContinents without
    // creating the metadata first.
    std::shared_ptr<ScoutingMetadata> metadata = std::make_shared<ScoutingMetadata>();
};

struct FakeFrontOffice : IFrontOfficeStaff {
    std::shared_ptr<MinorCoach> GetLeaderCoach() override { return leader; }
    std::shared_ptr<MinorCoach> leader;
};

struct FakePersonalities : IPersonalityRecords {
    // The key is the player's Id, not the name. With the map empty, as in a new fixture, no player
    // has a partner.
    std::optional<std::string> GetLovePartnerName(const SportsPlayer& player) override {
        const auto found = partners.find(player.Id);
        return found == partners.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::map<std::string, std::string> partners;
};

// Each lookup reports a miss as null or nullopt. It uses find, because operator[] would insert an
// empty entry for the missing key and turn the next miss into a hit.
struct FakeStadiums : IStadiumRecords {
    std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) override {
        const auto found = stadiums.find(teamId);
        return found == stadiums.end() ? nullptr : found->second;
    }
    std::optional<std::string> GetFoodName(int foodId) override {
        const auto found = foods.find(foodId);
        return found == foods.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::shared_ptr<const Npc> GetGuestById(const std::string& guestId) override {
        const auto found = guests.find(guestId);
        return found == guests.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<Stadium>> stadiums;
    std::map<int, std::string> foods;
    std::map<std::string, std::shared_ptr<const Npc>> guests;
};

// City and crew are independent: filling the crew alone still reports no current city.
struct FakeExpeditions : IExpeditionRecords {
    std::optional<std::string> GetCurrentExpeditionCity() override { return city; }
    std::vector<std::shared_ptr<const Npc>> GetListCrewArcheologists() override { return crew; }
    std::optional<std::string> city;
    std::vector<std::shared_ptr<const Npc>> crew;
};

inline std::shared_ptr<GenericNpc> Person(const std::string& firstName, const std::string& name, int gender) {
    auto person = std::make_shared<GenericNpc>();
    person->FirstName = firstName;
    person->Name = name;
    person->Gender = gender;
    return person;
}

class MagazineTest : public TextStoreTest {
public:
    MagazineTest() {
        // The resource root comes first, because FromResFile below reads the packaged text
        // metadata from under it.
        Resources::SetRoot(AssetsDir());
        textEngine->InitMetadata(std::make_shared<const ProceduralTextMetadata>(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH)));
        postman->Init();
        feed->Init();
        // The saver goes in before SavePlayer, so that the profile lands in this test's store.
        hub.DataSaver = saver;
        hub.SavePlayer(std::make_shared<PlayerProfile>(coachTeam->Id));
        // Chronicles left by an earlier test would otherwise still be in the singleton when this
        // one starts.
        ChroniclerEngine::GetInstance().RestartGame();
        // The names differ by club, Hitter0 to Hitter2 against Rival0 to Rival2, so a printed name
        // shows which side it came from.
        for (int i = 0; i < 3; ++i) {
            coachTeam->listBatters.push_back(MakeBatter("Hitter" + std::to_string(i)));
            rivalTeam->listBatters.push_back(MakeBatter("Rival" + std::to_string(i)));
        }
        coachTeam->listPitchers.push_back(MakePitcher("Arm"));
        coachTeam->CoachName = "Ada Brook";
        season.ListTeams = {coachTeam, rivalTeam};
        season.freeAgentsTeam = std::make_shared<BaseballTeam>();
        // Taken before a test can install its own catalogue; the destructor hands this same
        // pointer back.
        previousCatalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    }
    // The hub restarts while it still has its saver and only then lets go of it, so the singleton
    // does not keep this test's store alive.
    ~MagazineTest() override {
        UniversityEngine::GetInstance().InitMetadata(previousCatalogue);
        ChroniclerEngine::GetInstance().RestartGame();
        hub.RestartGame();
        hub.DataSaver.reset();
    }

    // Every engine attached, each holding one subject of its own.
    void AttachEveryEngine() {
        // The entry starts with 0 and the prospect's UniversityId below is 0 as well; the two have
        // to stay equal for him to have a university.
        auto catalogue = std::make_shared<UniversityMetadatas>();
        catalogue->ListMetadatas = {UniversityMetadata{0, "Riverside", "Fresno", "", "", "#224466", -1}};
        UniversityEngine::GetInstance().InitMetadata(catalogue);
        draft->prospect = MakeBatter("Prospect");
        draft->prospect->UniversityId = 0;
        farm->team = std::make_shared<BaseballMinorTeam>();
        farm->team->Name = "Gulls";
        farm->team->Wins = 12;
        farm->team->Losses = 7;
        farm->team->ListPitchers.push_back(MakePitcher("Farmhand"));
        auto scout = std::make_shared<Scout>("Pike", 1, "Oslo");
        // Continent 1 is the second entry below, Europe. Each entry sits at the index equal to its
        // own first value, so a lookup by position and one by id agree.
        scout->CurrentContinentId = 1;
        scout->Gender = Scout::GENDER_FEMALE;
        scouting->scouts = {scout};
        scouting->metadata->ListContinents.resize(2);
        scouting->metadata->ListContinents[0] = {0, "Oceania", "", {}, {}, "", "", ""};
        scouting->metadata->ListContinents[1] = {1, "Europe", "", {}, {}, "", "", ""};
        frontOffice->leader = std::make_shared<MinorCoach>();
        frontOffice->leader->Name = "Garrow";
        auto stadium = std::make_shared<Stadium>();
        stadium->Name = "Tide Park";
        stadium->Chef = std::make_shared<StadiumChef>();
        stadium->Chef->FirstName = "Mina";
        stadium->Chef->Name = "Sole";
        stadium->Chef->Gender = Npc::GENDER_FEMALE;
        // Food 4 is both on the menu and the specialty, and the foods map must hold the same key
        // or the dish has no name. The guest id likewise has to match its key in the guests map.
        stadium->ListFoodItems = {4};
        stadium->SpecialtyFoodItem = 4;
        stadium->StadiumGuestId = "guest";
        // Stored under the user's club alone, so asking for the rival's stadium still gives null.
        stadiums->stadiums[coachTeam->Id] = stadium;
        stadiums->foods[4] = "clam chowder";
        stadiums->guests["guest"] = Person("Lou", "Varga", Npc::GENDER_MALE);
        expeditions->city = "Lima";
        expeditions->crew = {Person("Ines", "Moll", Npc::GENDER_FEMALE)};
        quillo.SetMagazineSources(Sources());
    }
    // The result shares the fakes with the fixture. A field changed after attaching, such as the
    // draft's prospect, is visible through it, while a new fake assigned to a fixture pointer
    // needs another SetMagazineSources call.
    BaseballMagazineSources Sources() const {
        BaseballMagazineSources sources;
        sources.draft = draft;
        sources.minorTeams = farm;
        sources.scouting = scouting;
        sources.frontOffice = frontOffice;
        sources.personalities = personalities;
        sources.stadiums = stadiums;
        sources.expeditions = expeditions;
        return sources;
    }

    // Content with the given issues and one template per kind given.
    void UseMagazine(std::vector<QuilloMagazineIssueData> issues, std::vector<QuilloMagazineSample> samples) {
        // A second call hands over new content instead of adding to the first. With a single
        // postman text the letter's body is predictable.
        auto data = std::make_shared<QuilloData>();
        data->QuilloMagazineData.ListIssuesData = std::move(issues);
        data->QuilloMagazineData.ListMagazineSamples = std::move(samples);
        data->QuilloMagazineData.ListPostmanTexts = {"A new issue is out."};
        quillo.Init(data);
    }

    DataContainer& hub = DataContainer::Instance();
    // Members are initialised in the order of declaration, and the postman's initialiser reads
    // textEngine, so this one has to stay above it.
    std::shared_ptr<BaseProceduralTextEngine> textEngine = std::make_shared<BaseProceduralTextEngine>();
    std::shared_ptr<BaseballPostmanEngine> postman =
        std::make_shared<BaseballPostmanEngine>(saver, textEngine);
    std::shared_ptr<BasePersonaEngine> feed = std::make_shared<BasePersonaEngine>(saver);
    // The lambda looks feed up through this each time it is called, so assigning another persona
    // engine to feed changes what it returns.
    BaseballQuilloEngine quillo{saver, textEngine, [this] { return feed; }, {}};
    std::shared_ptr<BaseballTeam> coachTeam = std::make_shared<BaseballTeam>("Tacoma", "Tides", "#114477");
    std::shared_ptr<BaseballTeam> rivalTeam = std::make_shared<BaseballTeam>("Reno", "Rattlers", "#771144");
    BaseballSeason season;
    std::shared_ptr<FakeDraft> draft = std::make_shared<FakeDraft>();
    std::shared_ptr<FakeFarm> farm = std::make_shared<FakeFarm>();
    std::shared_ptr<FakeScouting> scouting = std::make_shared<FakeScouting>();
    std::shared_ptr<FakeFrontOffice> frontOffice = std::make_shared<FakeFrontOffice>();
    std::shared_ptr<FakePersonalities> personalities = std::make_shared<FakePersonalities>();
    std::shared_ptr<FakeStadiums> stadiums = std::make_shared<FakeStadiums>();
    std::shared_ptr<FakeExpeditions> expeditions = std::make_shared<FakeExpeditions>();
    std::shared_ptr<const UniversityMetadatas> previousCatalogue;
};

} // namespace xb::test
