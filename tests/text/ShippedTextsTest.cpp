// Every letter, storyline letter and feature article written from the shipped
// content, stored and read back: nothing fails, and no token is left behind.

#include "baseball/BaseballFixtures.h"
#include "careers/UniversityEngine.h"
#include "franchise/RandomEvents.h"
#include "model/DraftScout.h"
#include "model/GenericNpc.h"
#include "model/MinorCoach.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "state/DataContainer.h"
#include "text/BasePersonaEngine.h"
#include "text/ContentChecks.h"
#include "text/TextStoreFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

// Writes texts with the engines of the game over shipped content and a small invented league, then
// checks the stored result for leftover tokens. The fixture loads the content, fills two teams and
// four universities, and sets two pieces of global state that its destructor clears or puts back.
// Letters go through the postman and are read again by a second postman on the same saver;
// articles are fetched by the id their creation returned. The storyline engine sends its letters
// through the same postman. The last test expands the challenge events straight from the data,
// without storing anything.
class NoExistingBatters : public IExistingBattersSource {
public:
    // Hands out a reference to the member, so this source must outlive whoever keeps the result.
    // Nothing here fills it: it stays as it was constructed.
    const ExistingBatters& GetExistingBatters() override { return batters; }
    void ResetExistingBatters() override {}
    ExistingBatters batters;
};

class ShippedTextsTest : public test::TextStoreTest {
protected:
    ShippedTextsTest() {
        // Has to come before the first FromResFile call below, because the resource paths are
        // looked up under this root.
        Resources::SetRoot(test::AssetsDir());
        textEngine->InitMetadata(std::make_shared<const ProceduralTextMetadata>(
            JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH)));
        postman->Init();
        feed->Init();
        // The engines take their data as a shared pointer to const. Each is given its own freshly
        // parsed copy, so one test cannot leave changed content to the next.
        quillo.Init(std::make_shared<const QuilloData>(
            JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH)));
        story.Init(std::make_shared<const NeverendingData>(
            JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE_PATH)));

        // The tests reach into these lists by fixed position. The highest batter used is number 6,
        // the draft prospect of the article test, so at least seven are needed on the coach's
        // team.
        for (int i = 0; i < 12; ++i) {
            coachTeam->listBatters.push_back(test::MakeBatter("Hitter" + std::to_string(i), "SS"));
            rivalTeam->listBatters.push_back(test::MakeBatter("Rival" + std::to_string(i), "CF"));
        }
        // Six is the least that works: the world ranking letter takes pitchers.begin() + 6, which
        // with fewer would point past the end of the vector.
        for (int i = 0; i < 6; ++i)
            coachTeam->listPitchers.push_back(test::MakePitcher("Arm" + std::to_string(i)));
        coachTeam->CoachName = "Ada Brook";
        rivalTeam->CoachName = "Sol Ketter";
        season.ListTeams = {coachTeam, rivalTeam};
        // The constructor supplies an empty team here, so the letters that receive the season find
        // a free agents' team and not a null pointer.
        season.freeAgentsTeam = std::make_shared<BaseballTeam>();
        // The ids 0 to 3 equal the positions in the list. The tests rely on it when they pair
        // universities[2] with ListMetadatas[2], and when they set a player's UniversityId.
        catalogue->ListMetadatas = {UniversityMetadata{0, "Riverside", "Fresno", "", "", "#224466", -1},
                                    UniversityMetadata{1, "Hillcrest", "Boise", "", "", "#664422", -1},
                                    UniversityMetadata{2, "Bayview", "Tampa", "", "", "#446622", -1},
                                    UniversityMetadata{3, "Northfield", "Duluth", "", "", "#226644", -1}};
        // The engine is a singleton that outlives the fixture. Its catalogue has to be saved
        // before InitMetadata replaces it, or the destructor would have nothing to put back.
        previousCatalogue = UniversityEngine::GetInstance().UniversityMetadatas;
        UniversityEngine::GetInstance().InitMetadata(catalogue);
        // Follows the catalogue's order, so universities[i] and ListMetadatas[i] describe the same
        // place; the coach of entry 1 becomes "Dean Hillcrest".
        for (const auto& metadata : catalogue->ListMetadatas) {
            auto university = std::make_shared<UniversityData>();
            university->Id = metadata.Id;
            university->CoachName = "Dean " + metadata.Name;
            universities.push_back(university);
        }
        // The story events read the scouts through the state hub.
        DataContainer::Instance().DataSaver = saver;
    }
    // Undoes the changes to the two singletons, so that tests run later in the same process do not
    // see this league. The catalogue gets its former value back, while the saver pointer in the
    // hub is left empty.
    ~ShippedTextsTest() override {
        UniversityEngine::GetInstance().InitMetadata(previousCatalogue);
        DataContainer::Instance().DataSaver.reset();
    }

    // Every upper-case word left in a shown text must be plain text: an
    // acronym, or the position letters of the all-star preview.
    static void ExpectNoTokenLeft(const std::string& where, const std::string& text) {
        // Extends the shared list of acronyms for this fixture. A new position code in a shown
        // text has to be added here, or it is reported as a token left behind.
        static const std::set<std::string> positions = {"SS", "CF", "SP"};
        for (const auto& word : test::UpperCaseWords(text)) {
            // EXPECT and not ASSERT, so one text reports each of its leftover words in a single
            // run.
            EXPECT_TRUE(test::PLAIN_ACRONYMS.count(word) || positions.count(word))
                << where << ": \"" << word << "\" left in: " << text;
        }
        // This marker holds no upper-case letter, so it gets a search of its own besides the check
        // of upper-case words.
        EXPECT_EQ(text.find("0zq"), std::string::npos) << where << ": a sealed name left in: " << text;
    }

    // Members are initialised in the order they are declared. The text engine must stay above the
    // postman and quillo, whose initialisers copy this pointer.
    std::shared_ptr<BaseProceduralTextEngine> textEngine = std::make_shared<BaseProceduralTextEngine>();
    std::shared_ptr<BaseballPostmanEngine> postman =
        std::make_shared<BaseballPostmanEngine>(saver, textEngine);
    std::shared_ptr<BasePersonaEngine> feed = std::make_shared<BasePersonaEngine>(saver);
    // The first lambda returns the feed when it is called, not a copy taken now. It captures this,
    // which holds as long as quillo lives inside the fixture. The second builds a player's label,
    // such as "Shortstop Hitter0".
    BaseballQuilloEngine quillo{saver, textEngine, [this] { return feed; },
                                [](const SportsPlayer& player) { return "Shortstop " + player.Name; }};
    BaseballNeverendingEngine story{std::make_shared<NoExistingBatters>()};
    std::shared_ptr<BaseballTeam> coachTeam = std::make_shared<BaseballTeam>("Tacoma", "Tides", "#114477");
    std::shared_ptr<BaseballTeam> rivalTeam = std::make_shared<BaseballTeam>("Reno", "Rattlers", "#771144");
    BaseballSeason season;
    std::shared_ptr<UniversityMetadatas> catalogue = std::make_shared<UniversityMetadatas>();
    // Filled in the constructor body and read in the destructor; it keeps the former catalogue
    // alive while the test's own is in use.
    std::shared_ptr<const UniversityMetadatas> previousCatalogue;
    IPostmanEngine::UniversityList universities;
};

// Calls each letter function with arguments that reach its variants, twice over, then reads the
// whole store back. A letter added to the postman is covered once it has an entry in the list
// below.
TEST_F(ShippedTextsTest, EveryLetterIsWrittenAndReadBack) {
    using PlayerList = IPostmanEngine::PlayerList;
    const auto& batters = coachTeam->listBatters;
    const auto& pitchers = coachTeam->listPitchers;
    const SportsPlayer& star = *batters[0];
    // Three players, for the letters that name a group. The copy is made from the batters' shared
    // pointers, so the changes made to those players further down show up here too.
    const PlayerList someBatters(batters.begin(), batters.begin() + 3);
    IPostmanEngine::TeamAndPlayerList pairs = {{coachTeam, batters[0]},
                                               {rivalTeam, rivalTeam->listBatters[0]}};
    IPostmanEngine::TeamAndPlayerList allStarPitchers = {{coachTeam, pitchers[0]}};
    // The extension and the free agent offer differ in the third argument alone. With the same
    // length and amount in both, a different letter can come only from that flag.
    const SportsContract extension(3, 9.0, true, false);
    const SportsContract freeAgentOffer(3, 9.0, false, false);
    // The rival's offer: the same three years at 11.5 against 9.0, so that the refusal letters
    // have a better contract to mention.
    const SportsContract best(3, 11.5, false, false);
    GenericNpc chef;
    chef.FirstName = "Mina";
    chef.Name = "Sole";
    BaseballMinorTeam farm;
    farm.Name = "Gulls";
    DraftScout draftScout("Ferro", 0, 45, "Lima");
    draftScout.FirstName = "Ana";
    const Scout scout("Pike", 1, "Oslo");
    MinorCoach farmCoach;
    farmCoach.Name = "Duvall";
    batters[1]->changeMorale(5);
    batters[2]->changeMorale(95);
    // The nickname letter and the injury report below both use this player, so the name and the
    // nine days must be set before the letters run.
    batters[3]->Nickname = "The Wall";
    batters[3]->InjuryDays = 9;
    // The star of most letters is batters[0], so this contract reaches each letter that is passed
    // star.
    batters[0]->CurrentContract = std::make_shared<SportsContract>(2, 14.0, false, false);
    // Id 1 is in the catalogue, so the post-draft ranking letter, which is given this player and
    // the catalogue, can find a matching university.
    batters[5]->UniversityId = 1;
    const std::vector<std::shared_ptr<BaseballBatter>> contestants(batters.begin(), batters.begin() + 5);
    const std::vector<std::shared_ptr<BaseballPitcher>> arms(pitchers.begin(), pitchers.begin() + 5);
    BaseballPostmanEngine::BatterCandidates race;
    // The first four batters, all listed under the coach's team. The cast gives the vector an
    // unsigned index from the signed counter.
    for (int i = 0; i < 4; ++i)
        race.push_back({coachTeam, batters[static_cast<std::size_t>(i)]});

    // The lambdas capture by reference and run further down in this same function, while the
    // locals they use still exist. Each entry must add exactly one message, as the loop checks, so
    // a call that sends two does not belong here.
    const std::vector<std::function<void()>> letters = {
        [&] { postman->SendContractOfferAcceptation(star, "", *coachTeam, extension); },
        [&] { postman->SendContractOfferAcceptation(star, "", *coachTeam, freeAgentOffer); },
        [&] { postman->SendContractOfferRefusal(star, "", *coachTeam, extension, nullptr, nullptr, false); },
        [&] {
            // No rival offer: the contract and the team are both null. The refusals with a rival
            // pass both, and each form is sent with the last flag false and then true.
            postman->SendContractOfferRefusal(star, "", *coachTeam, freeAgentOffer, nullptr, nullptr, false);
        },
        [&] {
            postman->SendContractOfferRefusal(star, "", *coachTeam, freeAgentOffer, nullptr, nullptr, true);
        },
        [&] {
            postman->SendContractOfferRefusal(star, "", *coachTeam, freeAgentOffer, &best, rivalTeam.get(),
                                              false);
        },
        [&] {
            postman->SendContractOfferRefusal(star, "", *coachTeam, freeAgentOffer, &best, rivalTeam.get(),
                                              true);
        },
        [&] { postman->SendContractExpiringMessage(*coachTeam, star); },
        [&] { postman->SendFreeAgencyOpeningMessage(someBatters); },
        [&] { postman->SendNewFreeAgentsMessage(*coachTeam, someBatters); },
        [&] { postman->SendFreeAgentsFromWatchlistMessage(*coachTeam, someBatters); },
        [&] { postman->SendBiggestFaSignedMessage(pairs, false); },
        [&] { postman->SendCupChampionMessage(*coachTeam); },
        [&] { postman->AddCupMvpMessage(*coachTeam, star); },
        [&] { postman->SendFolwenAwardMessage(*coachTeam); },
        [&] { postman->SendBremmikAwardMessage(*coachTeam); },
        [&] { postman->SendCoachOfTheYearAwardMessage(*coachTeam); },
        [&] { postman->SendPositionPlayersOfYearMessage("article"); },
        [&] { postman->SendLegendsContestMessage("article"); },
        [&] { postman->SendLegendsContestCityMessage("Omaha"); },
        [&] { postman->SendInternationalBestMessage(star, *coachTeam); },
        [&] { postman->SendBestPlayerOfAllTimeMessage(star); },
        [&] { postman->SendJeuxDeParisMessage(*batters[0], *batters[1], *pitchers[0], *pitchers[1]); },
        [&] { postman->SendXbCoverMessage(star, *coachTeam); },
        [&] {
            postman->SendNicknameMessage(*batters[3],
                                         {PersonaNickname{"The Wall", ""}, {0, "Never moves.", {}}});
        },
        [&] {
            postman->SendPowerRankingsMessage({coachTeam, rivalTeam}, "article");
        },
        [&] { postman->SendTradeDeadlineMessages(*coachTeam); },
        [&] { postman->SendPlayoffsMessage(); },
        [&] { postman->SendAllStarPreview(pairs, allStarPitchers); },
        [&] { postman->SendYearProjectionsMessage(season, coachTeam->Id); },
        [&] { postman->SendSpringTrainingBeginningMessage(); },
        [&] { postman->SendSpringTrainingEndMessage(); },
        [&] { postman->SendInjuryReport(*coachTeam, *batters[3]); },
        [&] { postman->SendSoonRetiringPlayerMessage(*coachTeam, star); },
        [&] { postman->SendRetiringPlayersMessage(*coachTeam, someBatters); },
        [&] { postman->SendHofMessage(*coachTeam, star); },
        [&] { postman->SendNewHofNewPlayersMessage(pairs); },
        [&] { postman->AddWorldCupChampionMessage(*coachTeam); },
        [&] { postman->SendSuperstarGoalAchieved(*coachTeam, star); },
        [&] { postman->SendRateTheAppMessage(); },
        [&] { postman->SendTutorialMessage(*coachTeam, {"Garrow"}); },
        [&] { postman->SendDraftBeginningMessage(*coachTeam, &draftScout); },
        [&] { postman->SendDraftProjectionsMessage("article"); },
        [&] { postman->SendDraftFirstProspectMessage("article"); },
        [&] { postman->SendDraftHofChildMessage(star, *batters[4]); },
        [&] { postman->SendPostDraftScoutingReport(*coachTeam, "Ferro", true, 61, 58); },
        [&] { postman->SendPostDraftScoutingReport(*coachTeam, "Ferro", false, 41, 58); },
        [&] {
            // The drafted player is batters[5], the one given university 1 above. The call also
            // takes the feed and quillo, yet must still add a single letter.
            postman->SendPostDraftRankingMessage(*feed, quillo, {{coachTeam->Id, {batters[5]}}},
                                                 {coachTeam, rivalTeam}, {60, 52}, coachTeam->Id,
                                                 catalogue.get());
        },
        [&] { postman->SendCollegePreDraftMessage(*coachTeam, pairs); },
        [&] { postman->SendCollegeCoachTeamDraftedPlayersMessage(*coachTeam, someBatters, someBatters); },
        [&] { postman->SendHighSchoolGraduatingMessage(someBatters); },
        [&] { postman->SendUniversitiesNudgeMessage(); },
        [&] {
            // The four universities are split two and two over the lists, so no place appears in
            // both.
            postman->SendUniversityRankingMessages(catalogue->ListMetadatas,
                                                   {universities[0], universities[1]},
                                                   {universities[2], universities[3]});
        },
        [&] {
            postman->SendUniversityBestPlayerMessage(*universities[0], catalogue->ListMetadatas[0], star);
        },
        [&] {
            postman->SendUniversityBestFriendFiredMessage(*coachTeam, *universities[1],
                                                          catalogue->ListMetadatas[1]);
        },
        [&] {
            postman->SendMyUniversityReminderMessage(*coachTeam, *universities[2],
                                                     catalogue->ListMetadatas[2]);
        },
        [&] {
            postman->SendMyUniversityFiredMessage(*coachTeam, *universities[2], catalogue->ListMetadatas[2]);
        },
        [&] {
            postman->SendMyUniversityHiringMessage(*coachTeam, *universities[3], catalogue->ListMetadatas[3]);
        },
        [&] { postman->SendScoutRetiringMessage("Ferro", 66); },
        [&] { postman->SendScoutOfYearMessage(*coachTeam, draftScout); },
        [&] { postman->SendScoutLevelUpMessage(draftScout); },
        [&] { postman->SendScoutLevelUpMessage(scout); },
        [&] { postman->SendMinorTeamReportMessage(*coachTeam, farm); },
        [&] { postman->SendMinorCoachLevelUpMessage(*coachTeam, farm); },
        [&] { postman->SendMinorCoachRetireMessage(farm, farmCoach); },
        [&] { postman->SendCoachRetireMessage(farmCoach); },
        [&] { postman->SendStadiumBeginningMessage(*coachTeam, "Tide Park", "Ines Moll"); },
        [&] { postman->SendStadiumExtensionsMessage("Tide Park", "Ines Moll"); },
        [&] { postman->SendStadiumAwardsMessage("article"); },
        [&] {
            postman->SendStadiumAfterEventMessage("Tide Park", "Ines Moll", "Fireworks Night",
                                                  "the fireworks", 28000);
        },
        [&] { postman->SendChefRetiringMessage(chef, "The Salt Shed"); },
        [&] { postman->SendSpecialGuestMessage("Tide Park", chef); },
        [&] { postman->SendRenewStadiumMenuMessage(*coachTeam, "Tide Park", chef); },
        [&] { postman->SendCoachChangedTeamCareerModeMessage(*rivalTeam, *coachTeam); },
        [&] { postman->SendNewCoachTeamWelcomeCareerModeMessage(*rivalTeam, *coachTeam); },
        [&] { postman->SendProdigyNudgeMessage(*coachTeam); },
        [&] { postman->SendHighSchoolSeasonEndMessage(*coachTeam, 7, 3, 2); },
        [&] { postman->SendHighSchoolNudgeMessage(*coachTeam); },
        [&] { postman->SendDuzevuridiWinMessage(*coachTeam); },
        [&] { postman->SendDuzevuridiLossMessage(*coachTeam); },
        [&] { postman->SendUnlockedSecretMessage(*coachTeam); },
        [&] { postman->SendAngryPlayerMessage(*coachTeam); },
        [&] { postman->SendHappyPlayerMessage(*coachTeam); },
        [&] { postman->SendDefendersOfYearMessage("article"); },
        [&] { postman->SendMpMessage(); },
        [&] { postman->AddMvpRaceBatterMessage(race); },
        [&] { postman->AddPowerContestMessage(contestants, *contestants[0], *coachTeam); },
        [&] { postman->AddPitchingContestMessage(arms, *arms[0], *coachTeam); },
        [&] {
            // Takes the first six batters as a new list; the other six are left out.
            postman->SendBestBattersWorldRankingMessage(season, {batters.begin(), batters.begin() + 6});
        },
        [&] {
            // Takes the whole staff, since the fixture creates exactly six pitchers.
            postman->SendBestPitchersWorldRankingMessage(season, {pitchers.begin(), pitchers.begin() + 6});
        },
    };
    // Each template may draw differently: write every letter a few times.
    for (int round = 0; round < 2; ++round) {
        // The index is kept for the failure message: "letter 7" points to the eighth entry of the
        // list.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Read before the call, so that the check compares one letter's effect and is not
            // thrown off by an earlier entry that added too many or too few.
            const std::size_t before = postman->GetListAllMessages().size();
            letters[i]();
            EXPECT_EQ(postman->GetListAllMessages().size(), before + 1) << "letter " << i;
        }
    }
    // A second postman on the same saver sees what was stored, not what the first one holds in
    // memory. That is what makes this a test of reading back.
    const auto stored = std::make_shared<BaseballPostmanEngine>(saver, textEngine)->GetListAllMessages();
    // Two rounds give two letters for each entry. Equality also requires that the store was empty
    // at the start and that building the fixture sent nothing.
    ASSERT_EQ(stored.size(), 2 * letters.size());
    // Body, subject and sender are checked apart, and a leftover in a body is reported with the
    // sender and subject that identify the letter.
    for (const auto& letter : stored) {
        ExpectNoTokenLeft(letter->sender + " / " + letter->subject, letter->body);
        ExpectNoTokenLeft("subject", letter->subject);
        ExpectNoTokenLeft("sender", letter->sender);
    }
}

// Creates the articles through the fixture's quillo, collects the returned ids, and fetches each
// article again by id to check its title and content.
TEST_F(ShippedTextsTest, EveryFeatureArticleIsWrittenAndReadBack) {
    // One player with a nickname and others without, so both ways of naming a player can occur. He
    // is listed under the rival team in two of the sides below, though he belongs to the coach's
    // batters.
    auto nicknamed = coachTeam->listBatters[1];
    nicknamed->Nickname = "Rocket";
    const BaseballQuilloEngine::BatterSide young = {{coachTeam, coachTeam->listBatters[0]},
                                                    {rivalTeam, nicknamed}};
    const BaseballQuilloEngine::BatterSide veterans = {{rivalTeam, rivalTeam->listBatters[0]}};
    const BaseballQuilloEngine::PitcherSide arms = {{coachTeam, coachTeam->listPitchers[0]}};
    const IQuilloEngine::TeamAndPlayerList winners = {{coachTeam, coachTeam->listBatters[2]},
                                                      {rivalTeam, nicknamed}};
    const PersonaCommentator reporter = feed->GetRandomReporter();
    // Gives the rankings article an earlier place to work with. The rival stands second in the
    // list passed below, while the coach's team keeps its default value.
    rivalTeam->PreviousPowerRanking = 1;
    auto prospect = coachTeam->listBatters[6];
    // Id 2 is Bayview, present both in the catalogue and in the universities passed to the
    // first-prospect article.
    prospect->UniversityId = 2;

    // The calls inside the braces run from left to right, so the articles are created in the order
    // written. The two all-star calls cover both values of the last flag.
    std::vector<std::string> ids = {
        quillo.CreateArticleAboutAllStarGame(reporter, young, arms, veterans, arms, "7-5", "the Brilmonts",
                                             "Omaha", "Ada Brook", "Sol Ketter", false),
        quillo.CreateArticleAboutAllStarGame(reporter, young, arms, veterans, arms, "3-2", "the Legends",
                                             "Omaha", "Ada Brook", "Sol Ketter", true),
        quillo.CreateArticleAboutPositionPlayersOfYear(reporter, winners),
        quillo.CreateArticleAboutDefendersOfYear(reporter, winners),
        quillo.CreateArticleAboutPowerRankings(reporter, {coachTeam, rivalTeam}, coachTeam->Id),
        quillo.CreateArticleAboutStadiumAwards(reporter, "Tide Park", "Rattler Yard", "Tide Park",
                                               "Rattler Yard", std::string("Tide Park"),
                                               std::string("Rattler Yard")),
        quillo.CreateArticleAboutDraftProjections(test::FixedStrings(), reporter, {prospect}, nullptr,
                                                  {coachTeam, rivalTeam}),
        quillo.CreateArticleForDraftFirstProspect(reporter, {prospect}, universities, catalogue.get()),
        quillo.CreateArticleForDraftSummary(winners, *feed, *postman),
        quillo.CreateCollegeArticleForDraftSummary(winners, coachTeam->Id, *feed, *postman),
    };
    for (const auto& id : ids) {
        const auto article = quillo.GetArticleById(id);
        // ASSERT stops the test on a null article, because the next lines dereference it. The id
        // in the message tells which one was not found.
        ASSERT_NE(article, nullptr) << id;
        ExpectNoTokenLeft("title", article->Title);
        ExpectNoTokenLeft(article->Title, article->Content);
    }
}

// Drives the story engine through its chapters and the end of a season, without naming the letters
// it expects. It checks the chapter reached, the dialog, and that the stored letters hold no
// token.
TEST_F(ShippedTextsTest, TheStorylineWritesItsLetters) {
    PlayerProfile profile;
    // Creates the rival before a day passes, so the days below run on a profile that already has
    // one.
    story.CreateNewRival(profile, *coachTeam, *rivalTeam, *postman);
    // Nine chapters of twelve days make 108 calls. The chapter is set before the inner loop and
    // not for each day, so a change made by the engine lasts until the next chapter begins.
    for (int chapter = 1; chapter <= 9; ++chapter) {
        profile.CurrentChapter = chapter;
        for (int day = 1; day <= 12; ++day)
            story.OnSeasonDayPassed(profile, *coachTeam, rivalTeam.get(), day, false, *postman);
    }
    // The loop above ended on chapter 9 or later values set by the engine, so the chapter is put
    // back to 5 for the one day that has a constant of its own.
    profile.CurrentChapter = 5;
    story.OnSeasonDayPassed(profile, *coachTeam, rivalTeam.get(), GameConsts::MORVATH_DAY, false, *postman);
    for (int game = 0; game < 60; ++game) {
        // Cleared before each of the sixty calls, so that each begins with the same value whatever
        // the one before left in it.
        coachTeam->HasRecentlyWonAgainstRival = false;
        story.OnSeasonDayPassed(profile, *coachTeam, rivalTeam.get(), 81, false, *postman);
    }
    story.OnSeasonFinished(profile, *coachTeam, rivalTeam.get(), false, *postman);
    // The season ends twice, first with the wins as they stand and then with 200, so that both a
    // low and a high tally pass through the same function.
    coachTeam->RivalryWins = 200;
    story.OnSeasonFinished(profile, *coachTeam, rivalTeam.get(), false, *postman);
    // The test last set the chapter to 5, so the engine itself must have moved it to 8 in the
    // calls since then.
    EXPECT_EQ(profile.CurrentChapter, 8);
    // The dialog is returned and not sent as a letter, so the loop over the store would miss it.
    ExpectNoTokenLeft("dialog", story.GetDuzevuridiFirstDialog(*coachTeam));

    const auto stored = std::make_shared<BaseballPostmanEngine>(saver, textEngine)->GetListAllMessages();
    // Guards the loop below, which would pass without checking anything if the store were empty.
    EXPECT_GT(stored.size(), 10u);
    for (const auto& letter : stored)
        ExpectNoTokenLeft(letter->sender + " / " + letter->subject, letter->body);
}

// Each challenge event reads without a token left, and offers the game: the
// events name no trait and no follow-up, which only the hub's own catalogue binds.
TEST_F(ShippedTextsTest, EveryChallengeEventReadsWellAndOffersTheGame) {
    using RewardType = RandomEventReward::RewardType;
    const auto data = JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE_PATH);
    // Pins the shipped setting: a change to this number in the content has to be made here as
    // well.
    EXPECT_EQ(data.DuzevuridiChallengeProbability, 2);
    // A copy, because the loop writes a selected player into the events and data is const.
    auto events = data.DuzevuridiRandomEvents.ListEvents;
    ASSERT_GE(events.size(), 4u);
    for (auto& event : events) {
        // Set before any text is expanded: an event that needs a player would otherwise be read
        // without one. The others keep their default.
        if (event.RequiresAPlayer) event.SelectedPlayer = coachTeam->listBatters.front();
        // Captures the event by reference, so the expansion sees the player chosen just above. The
        // lambda is made anew for each event.
        const auto expand = [&](const std::string& text) {
            return event.GetTransformedText(*textEngine, text, *coachTeam, nullptr);
        };
        EXPECT_FALSE(event.Title.empty()) << event.Id;
        ExpectNoTokenLeft(event.Id, expand(event.Text));
        // Exactly two choices, and ASSERT ends the whole test here, so the events after a faulty
        // one are not looked at in that run.
        ASSERT_EQ(event.ListChoices.size(), 2u) << event.Id;
        bool offersTheGame = false;
        for (const auto& choice : event.ListChoices) {
            ExpectNoTokenLeft(event.Id, expand(choice.Text));
            ExpectNoTokenLeft(event.Id, expand(choice.Consequence));
            for (const auto& reward : choice.ListRewards) {
                // Gathered over the rewards of both choices, so one reward of this type is enough
                // and it does not matter which choice holds it.
                offersTheGame |= reward.RewardValueType == RewardType::DUZEVURIDI_CHALLENGE;
                EXPECT_TRUE(reward.TraitId.empty()) << event.Id;
                EXPECT_NE(reward.RewardValueType, RewardType::OTHER_EVENT) << event.Id;
            }
        }
        EXPECT_TRUE(offersTheGame) << event.Id;
    }
}

} // namespace
} // namespace xb
