// Loads the packaged letters, the storyline and the feature articles and
// checks them as the operations that fill them will (ContentChecks.h).

#include "model/GameConsts.h"
#include "sports/basketball/BasketNeverendingEngine.h"
#include "sports/football/FootballNeverendingEngine.h"
#include "text/ContentChecks.h"
#include "text/NeverendingData.h"
#include "text/PostmanData.h"
#include "text/QuilloData.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using LetterList = std::vector<PostmanMessage> PostmanData::*;

// What one operation does with the three texts of its templates: the body
// gets `body`, sender and subject are shown as they stand with only the
// tokens the operation puts into them (an expanded subject is not raw).
struct LetterRules {
    // A pointer to a member of PostmanData, so a table row can name its list without holding the
    // letters. It is applied to the loaded data when the row is checked.
    LetterList list;
    const char* name;
    TokenRules body;
    // The rows are filled by position. To give a list its own subject or sender rules, a row must
    // also spell out what stands before them, even if that is just MIN_VARIANTS or an empty Raw.
    std::size_t minimum = MIN_VARIANTS;
    // The defaults are the strictest case: subject and sender are shown as written and receive no
    // tokens. A row that leaves them out therefore claims that its operation fills in the body
    // alone.
    TokenRules subject = {{}, false, true};
    TokenRules sender = {{}, false, true};
};

// Rules for a text that is shown as written apart from the given tokens. Raw({}) equals the
// default of LetterRules and serves as a placeholder in rows that need to set the sender but not
// the subject.
const TokenRules Raw(std::vector<std::string> tokens) {
    return {std::move(tokens), false, true};
}

// Holds the three content packs for the whole suite. Loading happens once, and the tests read the
// shared data without changing it, so their order does not matter.
class LetterContentTest : public TextContentTest {
protected:
    // This function hides the one of the base class, and googletest calls just this one, so the
    // base setup has to be called by hand. It comes first, before a resource is read.
    static void SetUpTestSuite() {
        TextContentTest::SetUpTestSuite();
        letters = JsonConverter::FromResFile<PostmanData>(PostmanData::RESOURCE_PATH);
        story = JsonConverter::FromResFile<NeverendingData>(NeverendingData::RESOURCE_PATH);
        articles = JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH);
    }

    // Checks one list against its row: first the number of variants, then the three texts of each
    // letter. These are expectations, not assertions, so one run reports the faults of the whole
    // list. The suffixes body, subject and sender tell in a failure which text is meant.
    static void CheckLetters(const std::string& name, const std::vector<PostmanMessage>& list,
                             const LetterRules& rules) {
        EXPECT_GE(list.size(), rules.minimum) << name;
        for (const auto& letter : list) {
            // Tested apart from the template rules. Subject and sender have no such check here.
            EXPECT_FALSE(letter.body.empty()) << name;
            CheckTemplate(name + " body", letter.body, rules.body);
            CheckTemplate(name + " subject", letter.subject, rules.subject);
            CheckTemplate(name + " sender", letter.sender, rules.sender);
        }
    }

    // The article lists hold samples and not strings. This takes out the message texts and passes
    // them to the same list check that the plain string lists use, so both kinds follow the same
    // rules.
    static void CheckMessages(const std::string& name, const std::vector<PersonaQuilloSample>& list,
                              const TokenRules& rules, std::size_t minimum = MIN_VARIANTS) {
        std::vector<std::string> messages;
        for (const auto& sample : list)
            messages.push_back(sample.Message);
        CheckList(name, messages, rules, minimum);
    }

    // Inline statics, so they are defined here in the class and live from the suite's setup on.
    // They hold the whole packs by value, which lets tests keep references into them.
    static inline PostmanData letters;
    static inline NeverendingData story;
    static inline QuilloData articles;
};

// Ties each packaged letter list to the tokens its operation fills in. If an operation gains or
// loses a token, its row has to change with it, and a new letter list needs a row of its own to be
// checked at all.
TEST_F(LetterContentTest, EveryLetterListUsesTheTokensOfItsOperation) {
    // No tokens at all, for letters that go out with the same text whoever receives them. As a
    // subject rule it differs from the default, because the raw flag is off and the subject counts
    // as expanded text.
    const TokenRules none{};
    const TokenRules coach{{"COACH"}};
    const TokenRules coachAndTeam{{"COACH", "TEAM"}};
    const TokenRules signing{{"CITY", "COACH", "TEAM", "PLAYER"}};
    const TokenRules teamCoach{{"CITY", "COACH"}};
    // Where one token contains another, the longer one stands first, here REPORTRATING before
    // RATING. Replacing in the other order would break it: filling RATING first would leave REPORT
    // and a number in the text.
    const TokenRules scouting{{"REPORTRATING", "COACH", "SCOUT", "RATING"}};
    // Three tokens nest here. MINORTEAMCOACH comes before MINORTEAM, and both come before COACH
    // and TEAM, so the short names cannot cut a long one apart.
    const TokenRules farm{{"MINORTEAMCOACH", "MINORTEAM", "COACH", "TEAM"}};
    const TokenRules myUniversity{{"COACH", "UNIVERSITY"}};
    const TokenRules mood{{"COACH", "TEAM", "CITY"}};
    // Four players with their teams, numbered from 0 to 3. The contest below numbers its players
    // from 1 to 5, so the two sets are not interchangeable although they share names such as
    // PLAYER1.
    const TokenRules mvpRace{
        {"PLAYER3", "TEAM3", "PLAYER2", "TEAM2", "PLAYER1", "TEAM1", "PLAYER0", "TEAM0"}};
    const TokenRules contest{{"PLAYER5", "PLAYER4", "PLAYER3", "PLAYER2", "PLAYER1", "WINNER", "WTEAM"}};
    // Each row holds the list, its name for the failure message, the body tokens and, where they
    // differ from the defaults, the minimum, the subject and the sender. RARE_VARIANTS replaces
    // MIN_VARIANTS for certain lists. Two rows, the child of a Hall of Fame player and the renewed
    // menu, pass none as subject rule, which marks the subject as expanded. The letters of angry
    // and happy players allow the body's tokens in the subject too and take them from mood, so
    // both stay in step.
    const LetterRules rules[] = {
        {&PostmanData::listAcceptanceMessagesForContractExtension,
         "listAcceptanceMessagesForContractExtension", signing},
        {&PostmanData::listAcceptanceMessagesForFreeAgent, "listAcceptanceMessagesForFreeAgent", signing},
        {&PostmanData::listContractExpiringMessages,
         "listContractExpiringMessages",
         {{"TEAM", "CITY", "COACH", "PLAYER"}}},
        {&PostmanData::listFreeAgencyOpening, "listFreeAgencyOpening", none},
        {&PostmanData::listFreeAgencyTeam, "listFreeAgencyTeam", teamCoach, MIN_VARIANTS, Raw({"CITY"}),
         Raw({"CITY"})},
        {&PostmanData::listFreeAgencyFromWatchlistMessages, "listFreeAgencyFromWatchlistMessages", teamCoach,
         MIN_VARIANTS, Raw({"CITY"}), Raw({"CITY"})},
        {&PostmanData::ListBiggestFaSignedMessages, "ListBiggestFaSignedMessages", none},
        {&PostmanData::ListCupChampionMessages, "ListCupChampionMessages", {{"TEAM", "PLAYER", "COACH"}}},
        {&PostmanData::ListCupMvpMessages, "ListCupMvpMessages", {{"PLAYER", "TEAM"}}},
        {&PostmanData::listFolwenAwardMessages, "listFolwenAwardMessages", coachAndTeam, RARE_VARIANTS},
        {&PostmanData::listBremmikAwardMessages, "listBremmikAwardMessages", coachAndTeam, RARE_VARIANTS},
        {&PostmanData::listCoachOfTheYearMessages, "listCoachOfTheYearMessages", {{"COACH", "TEAM"}, true}},
        {&PostmanData::listPositionPlayersYearMessage, "listPositionPlayersYearMessage", none},
        {&PostmanData::listLegendsContestMessage, "listLegendsContestMessage", none},
        {&PostmanData::listLegendsContestCityMessages, "listLegendsContestCityMessages", {{"CITY"}}},
        {&PostmanData::ListInternationalBestMessages, "ListInternationalBestMessages", {{"PLAYER", "TEAM"}}},
        {&PostmanData::ListBestPlayerOfAllTimeMessages,
         "ListBestPlayerOfAllTimeMessages",
         {{"PLAYER"}},
         RARE_VARIANTS},
        {&PostmanData::ListJeuxParisMessages,
         "ListJeuxParisMessages",
         {{"BATTER1", "BATTER2", "PITCHER1", "PITCHER2"}},
         RARE_VARIANTS},
        {&PostmanData::listXbCoverMessages, "listXbCoverMessages", {{"PLAYER", "COACH"}, true}},
        {&PostmanData::listNicknameMessages, "listNicknameMessages", {{"PLAYER", "NICKNAME", "TEXT"}, true}},
        {&PostmanData::listPowerRankingsMessages, "listPowerRankingsMessages", coachAndTeam},
        {&PostmanData::listTradeDeadlineMessages, "listTradeDeadlineMessages", coach, MIN_VARIANTS, Raw({}),
         Raw({"CITY"})},
        {&PostmanData::listPlayoffsMessages, "listPlayoffsMessages", none},
        {&PostmanData::ListAllStarPreviewMessages, "ListAllStarPreviewMessages", none},
        {&PostmanData::ListYearProjectionMessages, "ListYearProjectionMessages", none},
        {&PostmanData::listSpringTrainingBeginningMessages, "listSpringTrainingBeginningMessages", none},
        {&PostmanData::listSpringTrainingEndMessages, "listSpringTrainingEndMessages", none},
        {&PostmanData::ListInjuryReportMessages,
         "ListInjuryReportMessages",
         {{"COACH", "DAYS", "PLAYER"}, true}},
        {&PostmanData::listSoonRetiringPlayerMessages,
         "listSoonRetiringPlayerMessages",
         {{"COACH", "PLAYER"}}},
        {&PostmanData::listRetiringPlayersMessages,
         "listRetiringPlayersMessages",
         {{"COACH", "PLAYERS"}},
         MIN_VARIANTS,
         Raw({}),
         Raw({"TEAM"})},
        {&PostmanData::listHofMessages, "listHofMessages", {{"COACH", "PLAYER", "CITY"}}},
        {&PostmanData::ListHofNewPlayersMessages, "ListHofNewPlayersMessages", {{"PLAYERS"}}},
        {&PostmanData::ListWorldCupEndMessages, "ListWorldCupEndMessages", {{"TEAM"}}, RARE_VARIANTS},
        {&PostmanData::ListSuperstarGoalAchieved, "ListSuperstarGoalAchieved", {{"PLAYER", "COACH"}, true}},
        {&PostmanData::listRateAppMessages, "listRateAppMessages", none, RARE_VARIANTS},
        {&PostmanData::listTutorialMessages,
         "listTutorialMessages",
         {{"ASSISTANT", "TEAM", "COACH"}},
         RARE_VARIANTS},
        {&PostmanData::listDraftBeginningMessages,
         "listDraftBeginningMessages",
         {{"SCOUT", "COACH"}},
         MIN_VARIANTS,
         Raw({}),
         Raw({"TEAM"})},
        {&PostmanData::ListDraftProjectionMessages, "ListDraftProjectionMessages", none},
        {&PostmanData::ListDraftFirstProspectMessages, "ListDraftFirstProspectMessages", none},
        {&PostmanData::ListDraftHofChildMessages,
         "ListDraftHofChildMessages",
         {{"PLAYER", "CHILD"}},
         MIN_VARIANTS,
         none},
        {&PostmanData::ListPostDraftScoutingReportPositiveMessages,
         "ListPostDraftScoutingReportPositiveMessages", scouting},
        {&PostmanData::ListPostDraftScoutingReportNegativeMessages,
         "ListPostDraftScoutingReportNegativeMessages", scouting},
        {&PostmanData::listPostDraftRankingArticles,
         "listPostDraftRankingArticles",
         {{"PLAYER", "UNIVERSITY", "TEAM", "RANKING"}}},
        {&PostmanData::listPostDraftRankingMessages, "listPostDraftRankingMessages", none},
        {&PostmanData::ListCollegePreDraftMessages, "ListCollegePreDraftMessages", teamCoach, MIN_VARIANTS,
         Raw({"CITY"})},
        {&PostmanData::ListCollegeCoachDraftedPlayersMessages, "ListCollegeCoachDraftedPlayersMessages",
         teamCoach, MIN_VARIANTS, Raw({"CITY"})},
        {&PostmanData::ListHighSchoolGraduatingMessages, "ListHighSchoolGraduatingMessages", {{"PLAYERS"}}},
        {&PostmanData::ListUniversityNudgeMessages, "ListUniversityNudgeMessages", none},
        {&PostmanData::listUniversitiesRankingMessages,
         "listUniversitiesRankingMessages",
         {{"WINNERCOACH", "WINNER", "DEMOTE1", "DEMOTE2", "PROMOTE1", "PROMOTE2", "RANKINGS1", "RANKINGS2"}}},
        {&PostmanData::listUniversityBestPlayerMessages,
         "listUniversityBestPlayerMessages",
         {{"UNIVERSITY", "PLAYER"}, true},
         MIN_VARIANTS,
         Raw({"UNIVERSITY", "CITY"})},
        {&PostmanData::listUniversityBestFriendFiredMessages,
         "listUniversityBestFriendFiredMessages",
         {{"COACH", "UNIVERSITY", "SENDER"}}},
        {&PostmanData::ListMyUniversityReminderMessages, "ListMyUniversityReminderMessages", myUniversity},
        {&PostmanData::ListMyUniversityFiredMessages, "ListMyUniversityFiredMessages", myUniversity,
         RARE_VARIANTS},
        {&PostmanData::ListMyUniversityHiringMessages, "ListMyUniversityHiringMessages", myUniversity,
         RARE_VARIANTS},
        {&PostmanData::ListScoutRetiringMessages, "ListScoutRetiringMessages", {{"SCOUT", "AGE"}}},
        {&PostmanData::ListScoutOfYearMessages, "ListScoutOfYearMessages", {{"SCOUT", "TEAM", "COACH"}}},
        {&PostmanData::ListScoutLevelUpMessages, "ListScoutLevelUpMessages", {{"SCOUT"}}},
        {&PostmanData::listMinorTeamReportMessages,
         "listMinorTeamReportMessages",
         {{"MINORTEAMCOACH", "MINORTEAM", "COACH", "TEAM", "WINS", "LOSSES"}}},
        {&PostmanData::ListMinorTeamLevelUpMessages, "ListMinorTeamLevelUpMessages", farm},
        {&PostmanData::ListMinorCoachRetiresMessages, "ListMinorCoachRetiresMessages", {{"NAME", "TEAM"}}},
        {&PostmanData::ListCoachRetiresMessages, "ListCoachRetiresMessages", {{"NAME"}}},
        {&PostmanData::listStadiumBeginningMessage,
         "listStadiumBeginningMessage",
         {{"COACH", "PARK", "DIRECTOR"}},
         RARE_VARIANTS},
        {&PostmanData::listStadiumExtensionsMessages,
         "listStadiumExtensionsMessages",
         {{"PARK", "DIRECTOR"}},
         MIN_VARIANTS,
         Raw({"PARK"})},
        {&PostmanData::listStadiumAwardsMessages, "listStadiumAwardsMessages", none},
        {&PostmanData::listStadiumAfterEventMessages,
         "listStadiumAfterEventMessages",
         {{"PARK", "DIRECTOR", "EVENT", "ATTENDANCE"}}},
        {&PostmanData::ListStadiumChefRetiringMessages,
         "ListStadiumChefRetiringMessages",
         {{"FNAME", "NAME", "CRESTAURANT"}}},
        {&PostmanData::ListStadiumSpecialGuestMessages,
         "ListStadiumSpecialGuestMessages",
         {{"PARK", "FNAME", "NAME"}, true}},
        {&PostmanData::ListStadiumRenewMenuMessages,
         "ListStadiumRenewMenuMessages",
         {{"FNAME", "NAME", "COACH", "PARK"}},
         MIN_VARIANTS,
         none},
        {&PostmanData::ListChangedCoachTeamInCareerMode,
         "ListChangedCoachTeamInCareerMode",
         {{"COACH", "OLD_TEAM", "TEAM"}},
         RARE_VARIANTS},
        {&PostmanData::ListNewCoachWelcomeCareerMode,
         "ListNewCoachWelcomeCareerMode",
         {{"RNAME", "COACH", "TEAM"}},
         RARE_VARIANTS},
        {&PostmanData::ListProdigyNudgeMessages, "ListProdigyNudgeMessages", coach},
        {&PostmanData::ListHighSchoolSeasonEndMessages,
         "ListHighSchoolSeasonEndMessages",
         {{"COACH", "COUNT", "RECORD"}}},
        {&PostmanData::ListHighSchoolStartNudgeMessages, "ListHighSchoolStartNudgeMessages", coach},
        {&PostmanData::ListDuzevuridiWinMessages, "ListDuzevuridiWinMessages", coachAndTeam, RARE_VARIANTS},
        {&PostmanData::ListDuzevuridiLossMessages, "ListDuzevuridiLossMessages", coachAndTeam, RARE_VARIANTS},
        {&PostmanData::ListUnlockedSecretMessages, "ListUnlockedSecretMessages", coachAndTeam},
        {&PostmanData::listAngryPlayerMessages, "listAngryPlayerMessages", mood, MIN_VARIANTS,
         Raw(mood.callerTokens)},
        {&PostmanData::listHappyPlayerMessages, "listHappyPlayerMessages", mood, MIN_VARIANTS,
         Raw(mood.callerTokens)},
        {&PostmanData::listDefenderYearMessages, "listDefenderYearMessages", none},
        {&PostmanData::ListMpMessages, "ListMpMessages", none, RARE_VARIANTS},
        {&PostmanData::listMvpBatterRaceMessages, "listMvpBatterRaceMessages", mvpRace},
        {&PostmanData::listMvpPitcherRaceMessages, "listMvpPitcherRaceMessages", mvpRace},
        {&PostmanData::ListPowerContestMessages, "ListPowerContestMessages", contest},
        {&PostmanData::ListPitchingContestMessages, "ListPitchingContestMessages", contest},
        {&PostmanData::ListBestPitchersWorldRankingMessages,
         "ListBestPitchersWorldRankingMessages",
         {{"PLAYERS"}}},
        {&PostmanData::ListBestBattersWorldRankingMessages,
         "ListBestBattersWorldRankingMessages",
         {{"PLAYERS"}}},
    };
    // The member pointer picks the list out of the loaded letters. The row itself goes along as
    // the rules, so the minimum and the three token sets come from the same place.
    for (const auto& rule : rules)
        CheckLetters(rule.name, letters.*rule.list, rule);
}

TEST_F(LetterContentTest, EveryRefusalAnswerHasItsTemplates) {
    // The tokens for a refusal that says nothing of a rival offer. PRICE_BUMP is listed, but PRICE
    // and BEST_OFFER_CITY are not, so a template that quotes the other offer belongs to the second
    // set.
    const TokenRules plain{{"PRICE_BUMP", "CITY", "COACH", "TEAM", "PLAYER"}, true};
    // Only a player who prefers another offer knows its city and money.
    const TokenRules elsewhere{{"PRICE_BUMP", "BEST_OFFER_CITY", "PRICE", "CITY", "COACH", "TEAM", "PLAYER"},
                               true};
    // Refusal subjects are shown as written and get no token, not even the player's name.
    const TokenRules raw{{}, false, true};
    // An assertion here, because with too few templates the rest of the test has little to say.
    // The extension refusals are not split by flags, so one count covers the list.
    ASSERT_GE(letters.listRefusalMessagesForContractExtension.size(), MIN_VARIANTS);
    for (const auto& refusal : letters.listRefusalMessagesForContractExtension) {
        CheckTemplate("extension refusal", refusal.body, plain);
        CheckTemplate("extension refusal subject", refusal.subject, raw);
    }
    // Two flags make four situations, and a refusal is picked for one of them. Counting the list
    // as a whole could hide an empty situation, for example many plain answers but none that both
    // negotiates and prefers another club.
    for (const bool prefersAnother : {false, true}) {
        for (const bool negotiating : {false, true}) {
            std::size_t count = 0;
            for (const auto& refusal : letters.listRefusalMessagesForFreeAgent) {
                // Each template matches exactly one of the four passes, so it is counted and
                // checked once.
                if (refusal.isPreferringAnotherOffer != prefersAnother ||
                    refusal.isNegociating != negotiating)
                    continue;
                ++count;
                // The flag of the situation decides the tokens: a template may name the other
                // offer's city and price just when the player prefers that offer.
                CheckTemplate("free-agent refusal", refusal.body, prefersAnother ? elsewhere : plain);
                CheckTemplate("free-agent refusal subject", refusal.subject, raw);
            }
            // Each situation needs the smaller minimum by itself, so the list must hold at least
            // four times RARE_VARIANTS in total. The two flags in the message show which situation
            // is short.
            EXPECT_GE(count, RARE_VARIANTS) << prefersAnother << " " << negotiating;
        }
    }
}

// Checks the texts of the storyline and also the order in which its letters are laid out. Two
// lists are walked by the same function, the hidden plot and the rival's letters; the remaining
// storyline letters are single texts checked at the end.
TEST_F(LetterContentTest, TheStorylineCoversEveryChapter) {
    const TokenRules plot{{"COACH", "TEAM"}};
    // The rival's letters by day may also name a PLAYER. The set below leaves that token out, for
    // letters that are sent without a player at hand.
    const TokenRules rival{{"COACH", "RIVAL", "TEAM", "CITY", "PLAYER"}};
    const TokenRules rivalGrammar{{"COACH", "RIVAL", "TEAM", "CITY"}};
    const TokenRules raw{{}, false, true};
    // firstByDay is the index of the first letter that is sent by its day. Letters before it have
    // their texts checked but stay out of the rules on ids, chapters and days. It is 0 for the
    // hidden plot and 1 for the rival, whose first letter is a special case.
    const auto checkLetters = [&](const std::string& name, const std::vector<NeverendingPlotMessage>& list,
                                  const TokenRules& rules, std::size_t firstByDay) {
        // Starting values below the range allowed: an id of 0 passes the first comparison with -1,
        // and chapter 1 passes the one with 0.
        int lastId = -1;
        int lastChapter = 0;
        std::set<int> chapters;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& letter = list[i];
            CheckTemplate(name, letter.message, rules);
            CheckTemplate(name + " subject", letter.subject, raw);
            CheckTemplate(name + " sender", letter.sender, raw);
            // Leaves before lastId and lastChapter are set, so a skipped letter does not influence
            // the comparison for the next one.
            if (i < firstByDay) continue;
            // Sent in rising id order, each chapter's letters after the last one's.
            EXPECT_GT(letter.id, lastId) << name << " " << letter.id;
            // Chapters may repeat but not fall, while ids must rise strictly, which also rules out
            // two equal ids in a list. For example ids 4, 5, 6 with chapters 1, 1, 2 pass, and
            // chapters 1, 2, 1 fail at the third letter.
            EXPECT_GE(letter.chapter, lastChapter) << name << " " << letter.id;
            // Days run from 1 to 80, both ends included. They are not compared from letter to
            // letter, so a letter may have a lower day than the one before it.
            EXPECT_GE(letter.day, 1) << name << " " << letter.id;
            EXPECT_LE(letter.day, 80) << name << " " << letter.id;
            // The storyline rival arrives on day 13 of a season played in chapter 5 and
            // ends chapter 6 at that season's end.
            if (letter.chapter == 5) {
                // Both comparisons around this day are strict. A chapter 5 letter must come before
                // it and a chapter 6 letter after it, so neither chapter may place a letter on the
                // day itself.
                EXPECT_LT(letter.day, GameConsts::MORVATH_DAY) << name << " " << letter.id;
            }
            if (letter.chapter == 6) {
                EXPECT_GT(letter.day, GameConsts::MORVATH_DAY) << name << " " << letter.id;
            }
            lastId = letter.id;
            lastChapter = letter.chapter;
            chapters.insert(letter.chapter);
        }
        // Compares whole sets, so it fails for a chapter without letters as well as for a chapter
        // number outside 1 to 9. Letters skipped above do not count towards a chapter.
        EXPECT_EQ(chapters, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << name;
    };
    checkLetters("listHiddenPlotMessages", story.listHiddenPlotMessages, plot, 0);
    // Has to stop the test when the list is empty, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(story.listRivalMessages.empty());
    // The first rival letter is the new rival's and never comes by day.
    EXPECT_EQ(story.listRivalMessages.front().day, -1);
    checkLetters("listRivalMessages", story.listRivalMessages, rival, 1);
    // The walk above has already checked this letter with the wider set. This second check is the
    // stricter one, without PLAYER.
    CheckTemplate("new rival", story.listRivalMessages.front().message, rivalGrammar);

    // From these lists the test reads the first letter, so the rules below say nothing about
    // further entries. Pointers are used because an initializer list of the vectors would copy
    // them.
    for (const auto* list : {&story.listMorvathArrivalMessages, &story.listMorvathFirstYearMessages,
                             &story.ListDuzevuridiStartMessages}) {
        ASSERT_FALSE(list->empty());
        CheckTemplate("storyline letter", list->front().message, rivalGrammar);
        CheckTemplate("storyline subject", list->front().subject, raw);
    }
    // At least one hidden letter has to offer a reward. The test does not say which one or in
    // which chapter.
    EXPECT_GT(std::count_if(story.listHiddenPlotMessages.begin(), story.listHiddenPlotMessages.end(),
                            [](const auto& letter) { return letter.offersReward; }),
              0);
    // The dialog is shown as written apart from these three tokens, which is why the raw flag is
    // set although it is a message and not a subject.
    CheckTemplate("DuzevuridiFirstDialog", story.DuzevuridiFirstDialog,
                  {{"COACH", "TEAM", "PLAYER"}, false, true});
    // Zero or a negative number in the content would make the reward worthless, so the value is
    // checked along with the texts.
    EXPECT_GT(story.DuzevuridiTrainingPointsReward, 0);
}

// Each sport's storyline keeps a farewell for the day the rival's club lets him go.
TEST_F(LetterContentTest, EveryStorylineHasTheRivalsFarewell) {
    const TokenRules rivalGrammar{{"COACH", "RIVAL", "TEAM", "CITY"}};
    for (const char* path : {NeverendingData::RESOURCE_PATH, FootballNeverendingEngine::RESOURCE_PATH,
                             BasketNeverendingEngine::RESOURCE_PATH}) {
        // Each file is read here anew, including the one already held in story, so that the three
        // go through the same steps. The path is part of the messages and tells which sport's
        // content failed.
        const auto content = JsonConverter::FromResFile<NeverendingData>(path);
        // The assertion leaves the whole test, not just this pass of the loop. If the first file
        // has no farewell, the other two are not looked at in that run.
        ASSERT_FALSE(content.listMorvathFiredMessages.empty()) << path;
        for (const auto& letter : content.listMorvathFiredMessages) {
            CheckTemplate(std::string(path) + " farewell", letter.message, rivalGrammar);
            CheckTemplate(std::string(path) + " farewell subject", letter.subject, {{}, false, true});
        }
    }
}

// Taunts are chosen by the rival's level and reputation. The test makes sure that the ids are
// unique and that at least one taunt is within reach right after the first loss.
TEST_F(LetterContentTest, TheRivalTauntsFromTheFirstLoss) {
    ASSERT_GE(story.listMorvathTauntMessages.size(), MIN_VARIANTS);
    std::set<int> ids;
    bool possibleAtStart = false;
    for (const auto& taunt : story.listMorvathTauntMessages) {
        // insert reports false in second when the id is already in the set, so the second of two
        // equal ids is the one named in the failure.
        EXPECT_TRUE(ids.insert(taunt.id).second) << taunt.id;
        CheckTemplate("taunt", taunt.message, {{"COACH", "RIVAL", "TEAM", "CITY"}});
        // A new rival has level 1 and reputation 20, and one loss adds a point.
        possibleAtStart |= (taunt.level == 0 || taunt.level <= 1) && taunt.reputation < 21;
    }
    // The comparison above is strict. After the first loss the reputation is 20 + 1 = 21, so a
    // taunt that asks for 20 counts as possible and one that asks for 21 does not. A single
    // fitting taunt is enough, since the flag collects the results with or.
    EXPECT_TRUE(possibleAtStart);
}

// Does for the article templates what the letter table does for the letters. Titles and messages
// have separate lists and separate tokens: a power ranking's title knows the CITY, its message the
// TEAM and the COACH.
TEST_F(LetterContentTest, FeatureArticlesUseTheTokensTheyAreGiven) {
    const TokenRules none{};
    // One set serves both the league's and the college all-star messages, because both are written
    // by the same operation.
    const TokenRules allStar{{"BATTERS1", "PITCHERS1", "ACAPTAIN", "BATTERS2", "PITCHERS2", "LCAPTAIN",
                              "SCORE", "WINNER", "CITY", "COACH1", "COACH2"}};
    // Shared by the intro, the pick position, the interest and the conclusion, the four parts that
    // are put together into one interview. A part may use any of these tokens, whichever place it
    // has in the article.
    const TokenRules interview{{"NAME", "UNIVERSITY", "COACH"}, true};
    // The rows refer to the lists by reference and copy nothing, which works because articles is
    // static and outlives the table. The name is repeated as text for the failure message.
    const struct {
        const char* name;
        const std::vector<PersonaQuilloSample>& list;
        TokenRules rules;
    } lists[] = {
        {"ListAllStarTitles", articles.ListAllStarTitles, none},
        {"ListAllStarMessages", articles.ListAllStarMessages, allStar},
        {"ListCollegeAllStarTitles", articles.ListCollegeAllStarTitles, none},
        {"ListCollegeAllStarMessages", articles.ListCollegeAllStarMessages, allStar},
        {"ListPowerRankingsTitles", articles.ListPowerRankingsTitles, {{"CITY"}}},
        {"ListPowerRankingsMessages", articles.ListPowerRankingsMessages, {{"TEAM", "COACH"}}},
        {"ListPositionPlayersYearTitles", articles.ListPositionPlayersYearTitles, none},
        {"ListPositionPlayersYearMessages", articles.ListPositionPlayersYearMessages, {{"BATTERS"}}},
        {"ListDefendersYearTitles", articles.ListDefendersYearTitles, none},
        {"ListDefendersYearMessages", articles.ListDefendersYearMessages, {{"BATTERS"}}},
        {"ListStadiumAwardsTitles", articles.ListStadiumAwardsTitles, none},
        {"ListStadiumAwardsMessages",
         articles.ListStadiumAwardsMessages,
         {{"ATTENDANCE", "FOOD", "SHOPPING", "FAMILY", "TOURISTS", "MUSEUM"}}},
        {"ListDraftProjectionTitles", articles.ListDraftProjectionTitles, none},
        {"ListDraftProjectionMessages", articles.ListDraftProjectionMessages, {{"PLAYERS"}}},
        {"ListDraftProspectInterviewTitles", articles.ListDraftProspectInterviewTitles, none},
        {"ListDraftProspectInterviewIntros", articles.ListDraftProspectInterviewIntros, interview},
        {"ListDraftProspectInterviewPickPosition", articles.ListDraftProspectInterviewPickPosition,
         interview},
        {"ListDraftProspectInterviewInterest", articles.ListDraftProspectInterviewInterest, interview},
        {"ListDraftProspectInterviewConclusions", articles.ListDraftProspectInterviewConclusions, interview},
    };
    // No minimum is passed, so these lists need the default number of variants, titles and
    // messages alike.
    for (const auto& list : lists)
        CheckMessages(list.name, list.list, list.rules);
    // A summary's title is also its letter's subject, which is shown as written.
    CheckList("ListDraftSummaryTitles", articles.ListDraftSummaryTitles, {{}, false, true});
    // The text also becomes the body of the letter. It has no tokens; the picks are added to the
    // article by code, below the text.
    CheckList("ListDraftSummaryTexts", articles.ListDraftSummaryTexts, none);
    // The college summary follows the same split as the one above: a title shown as written, a
    // text without tokens.
    CheckList("ListCollegeDraftSummaryTitles", articles.ListCollegeDraftSummaryTitles, {{}, false, true});
    CheckList("ListCollegeDraftSummaryTexts", articles.ListCollegeDraftSummaryTexts, none);
}

} // namespace
} // namespace xb::test
