// A generated league plays a season with the people engines attached: the
// moods of the user's players move with his results, relationships form and
// change, story events are drawn after the days and answered, traits come
// and go, and the spring training's end forgets the players who left. Every
// record of these engines reloads as it was saved.

#include "baseball/LeagueSeasonFixture.h"
#include "franchise/FranchiseEngines.h"
#include "franchise/MirelEngine.h"
#include "franchise/RandomEvents.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/WillEngine.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/SeasonTransition.h"
#include "state/ControllerEngines.h"
#include "state/HubMinorTeamKeeper.h"
#include "state/VornEngine.h"
#include "store/RecordCodec.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

// A high chance, so that a season sees many events.
constexpr int kEventProbability = 60;

class PeopleSeasonTest : public test::LeagueSeasonTest {
protected:
    PeopleSeasonTest() {
        mirel.RestartGame();
        will.RestartGame();
        mirel.SetMetadata(std::make_shared<const MirelMetadata>(
            JsonConverter::FromResFile<MirelMetadata>(MirelMetadata::RESOURCE_PATH)));
        auto traits = std::make_shared<WillData>();
        traits->RefreshTraits();
        will.InitMetadata(traits);
        events = JsonConverter::FromResFile<RandomEvents>(RandomEvents::RESOURCE_PATH);
        events.BindTraits(*traits);
        ControllerEngines::Attach({.franchise = franchise});
    }
    ~PeopleSeasonTest() override {
        ControllerEngines::Attach({});
        mirel.RestartGame();
        will.RestartGame();
        mirel.SetMetadata(nullptr);
        will.InitMetadata(nullptr);
    }

    GameDayContext Day() override {
        auto day = LeagueSeasonTest::Day();
        day.franchise = franchise.get();
        day.minorTeams = &farm;
        franchise->AttachToDay(day);
        return day;
    }

    double MeanPleasure() {
        double sum = 0;
        const auto players = UserTeam().GetListAllPlayers();
        for (const auto& player : players)
            if (const auto person = mirel.GetNpcPersonnality(*player, false)) sum += person->Pleasure;
        return players.empty() ? 0 : sum / static_cast<double>(players.size());
    }

    // The hub's draw after a day, and the user's answer: the first choice,
    // then any follow-up event as the popup opens it.
    void DrawAndAnswer() {
        auto& hub = DataContainer::Instance();
        const auto profile = hub.GetPlayer();
        RandomEvent* event = events.GetRandomEvent(*profile, *season, UserTeam(), farm.GetMinorTeam(), will,
                                                   kEventProbability, hub.SlotServices());
        while (event) {
            ++eventsAnswered;
            const auto player = event->SelectedPlayer;
            const std::string text = event->GetTransformedText(*hub.ProceduralTextEngine, event->Text,
                                                               UserTeam(), farm.GetMinorTeam());
            EXPECT_EQ(text.find("PLAYER"), std::string::npos) << text;
            const auto followUp = BaseballVornEngine::ApplyRandomEventRewards(*event, 0, season);
            event = followUp ? events.GetEventById(*followUp) : nullptr;
            if (event) events.PrepareRandomEvent(*event, *profile, player, hub.SlotServices());
        }
        for (const auto& [id, traits] : will.GetMapPlayerIdAndTraits())
            for (const auto& trait : traits)
                traitsSeen.insert(id + "/" + trait.MetadataId);
    }

    std::vector<std::string> PeopleRecords() {
        return {RecordCodec::Encode(std::make_shared<MirelEngine::PersonalityMap>(mirel.GetPersonnalities())),
                RecordCodec::Encode(std::make_shared<WillEngine::TraitMap>(will.GetMapPlayerIdAndTraits())),
                RecordCodec::Encode(DataContainer::Instance().GetPlayer())};
    }

    void ExpectPeopleReloadEqual() {
        mirel.SaveMirel();
        will.SaveWillTraits();
        DataContainer::Instance().SavePlayer();
        const auto saved = PeopleRecords();
        saver->WaitForPendingSaves();
        mirel.RestartGame();
        will.RestartGame();
        EXPECT_EQ(PeopleRecords(), saved);
    }

    std::set<std::string> CurrentTraits() {
        std::set<std::string> current;
        for (const auto& [id, traits] : will.GetMapPlayerIdAndTraits())
            for (const auto& trait : traits)
                current.insert(id + "/" + trait.MetadataId);
        return current;
    }

    MirelEngine& mirel = MirelEngine::GetInstance();
    WillEngine& will = WillEngine::GetInstance();
    std::shared_ptr<FranchiseEngines> franchise =
        std::make_shared<FranchiseEngines>(ScoutingEngine::GetInstance());
    HubMinorTeamKeeper farm{DataContainer::Instance()};
    RandomEvents events;
    int eventsAnswered = 0;
    std::set<std::string> traitsSeen;
};

TEST_F(PeopleSeasonTest, ThePeopleOfTheUserTeamLiveTheirSeasonAndReloadAsSaved) {
    RandomExtension::Seed(8080);
    const auto results = [&] {
        const auto& team = UserTeam();
        return std::pair(team.OverallWins + team.OverallPlayoffsWins,
                         team.OverallLosses + team.OverallPlayoffsLosses);
    };
    // The mean change of pleasure over the days the user's team only won, and only lost.
    double afterWins = 0;
    double afterLosses = 0;
    int winDays = 0;
    int lossDays = 0;
    auto before = results();
    double pleasureBefore = MeanPleasure();
    std::size_t mostRelationships = 0;
    PlayToTheEnd([&] {
        const auto now = results();
        const double pleasure = MeanPleasure();
        if (now.first > before.first && now.second == before.second) {
            afterWins += pleasure - pleasureBefore;
            ++winDays;
        } else if (now.second > before.second && now.first == before.first) {
            afterLosses += pleasure - pleasureBefore;
            ++lossDays;
        }
        before = now;
        std::size_t relationships = 0;
        for (const auto& [id, person] : mirel.GetPersonnalities())
            relationships += person->ListRelationships.size();
        mostRelationships = std::max(mostRelationships, relationships);
        DrawAndAnswer();
        pleasureBefore = MeanPleasure();
    });
    ASSERT_TRUE(season->IsSeasonComplete());

    // Every player of the user's team has a personality, whose mood rose with wins and fell with losses.
    for (const auto& player : UserTeam().GetListAllPlayers())
        EXPECT_TRUE(mirel.GetNpcPersonnality(*player, false)) << player->Name;
    ASSERT_GT(winDays, 0);
    ASSERT_GT(lossDays, 0);
    EXPECT_GT(afterWins / winDays, 0);
    EXPECT_LT(afterLosses / lossDays, 0);
    EXPECT_GT(mostRelationships, 0u);
    std::set<NpcRelationship::RelationshipType> types;
    for (const auto& [id, person] : mirel.GetPersonnalities())
        for (const auto& relationship : person->ListRelationships)
            types.insert(relationship.Type);
    EXPECT_TRUE(types.count(NpcRelationship::RelationshipType::Teammates));

    // Story events were drawn and answered, some gave traits and the profile remembers the unique ones.
    EXPECT_GT(eventsAnswered, 5);
    EXPECT_FALSE(traitsSeen.empty());
    const auto profile = DataContainer::Instance().GetPlayer();
    for (const auto& id : profile->ListUniqueEvents)
        EXPECT_TRUE(events.GetEventById(id) && events.GetEventById(id)->IsUnique) << id;
    ExpectPeopleReloadEqual();

    // The season change and spring training: memories cleared at the playoffs' end, leavers forgotten.
    SeasonTransition::StartNextSeason(season, Day(), rings);
    PlayOffseasonAndSpringTraining();
    std::set<std::string> kept;
    for (const auto& player : UserTeam().GetListAllPlayers())
        kept.insert(player->Id);
    if (const auto* minor = farm.GetMinorTeam())
        for (const auto& player : minor->GetListPlayers())
            kept.insert(player->Id);
    for (const auto& [id, person] : mirel.GetPersonnalities())
        EXPECT_TRUE(kept.count(id)) << id;
    const auto current = CurrentTraits();
    const bool anyTraitGone = std::any_of(traitsSeen.begin(), traitsSeen.end(),
                                          [&](const std::string& trait) { return !current.count(trait); });
    EXPECT_TRUE(anyTraitGone);
    ExpectPeopleReloadEqual();
    ExpectReloadsEqual();
}

} // namespace
} // namespace xb
