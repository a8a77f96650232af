// The bug report's snapshot of a career: the stored game days without gaps,
// the last 50 letters, the hall of fame split by role, the franchise player
// only in his mode, every feature record of the slot, and a file that holds
// no account of the device and reads back as the same graph.
#include "sports/baseball/GameSave.h"

#include "ControllerFixture.h"
#include "careers/MyPlayerEngine.h"
#include "careers/ProdigyEngine.h"
#include "franchise/EpicEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/MinorCoach.h"
#include "online/GameBackendService.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "stadium/ExpeditionEngine.h"
#include "state/BugReport.h"
#include "store/RecordCodec.h"
#include "store/RecordFile.h"
#include "support/ShippedStrings.h"

#include <openssl/evp.h>

namespace xb::test {
namespace {

// EVP_DecodeBlock turns each group of four characters into three bytes, so the buffer is sized for
// whole groups and the text's length must be a multiple of four. "Zg==" gives 3 bytes, of which
// the last 2 stand for padding, and the result is cut to 1.
std::string DecodeBase64(const std::string& text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP answers text it cannot decode with -1.
    EXPECT_GE(written, 0);
    // EVP counts the padding as bytes.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

// The engines are singletons that outlive a test, so what one test puts into them would show up in
// the next one's snapshot. The destructor restarts them once the test body is over, also when an
// ASSERT has ended it early.
class GameSaveTest : public ControllerTest {
protected:
    ~GameSaveTest() override {
        MyPlayerEngine::GetInstance().RestartGame();
        ProdigyEngine::GetInstance().RestartGame();
        ExpeditionEngine::GetInstance().RestartGame();
        ExpeditionEngine::GetInstance().InitExpeditionsData(nullptr);
        FrontOfficeEngine::GetInstance().RestartGame();
        EpicEngine::GetInstance().RestartGame();
        PlayerGoalsEngine::GetInstance().RestartGame();
    }
};

// Two records are equal when they are stored as the same bytes.
template <class T> std::string Stored(const std::shared_ptr<T>& record) {
    // A null record becomes an empty string, so two missing records would compare as equal. The
    // callers therefore assert that the record read back exists before they compare it.
    return record ? RecordCodec::Encode(record) : std::string();
}

// The snapshot's file as the bug report builds it, read back.
std::shared_ptr<GameSave> ReadBack(const std::shared_ptr<GameSave>& snapshot) {
    // Takes the layers off from the outside in: base64 text, file wrapping, then the record
    // itself. A fatal gtest assertion needs a function returning void, so only EXPECT works here
    // and the caller has to check the result for null.
    const std::string file = DecodeBase64(BugReport::BuildFile(snapshot));
    const auto unwrapped = RecordFile::Unwrap(file);
    EXPECT_TRUE(unwrapped.valid) << unwrapped.error;
    auto back = RecordCodec::Decode<GameSave>(unwrapped.payload);
    EXPECT_TRUE(back.IsOk()) << back.error;
    return back.record;
}

TEST_F(GameSaveTest, TheSnapshotGathersTheCareerWithoutGapsAndKeepsTheLastFiftyLetters) {
    // No day is stored under this id. The snapshot has to skip it instead of holding a null entry,
    // so the single day expected below is one fewer than the ids the season lists.
    season->ListGamedaysIds.push_back("b7c1d2e3-0000-4000-8000-00000000dead");
    // A reference to the postman's own list, so the letters written here are the ones the snapshot
    // reads. Clearing it first keeps earlier letters out of the count.
    auto& letters = hub.GetPostmanEngine()->GetListAllMessages();
    letters.clear();
    for (int i = 0; i < 120; ++i)
        letters.push_back(std::make_shared<PostmanMessage>("letter" + std::to_string(i), "Front office",
                                                           "Memo", "Read this", std::nullopt, std::nullopt,
                                                           std::nullopt, false));
    const std::string teamId = UserTeam().Id;
    // Three batters against two pitchers: with unequal counts, maps that were swapped or that
    // mixed the roles would fail the size checks.
    for (int i = 0; i < 3; ++i)
        season->AddPlayerToHallOfFame(teamId, std::make_shared<BaseballBatter>());
    for (int i = 0; i < 2; ++i)
        season->AddPlayerToHallOfFame(teamId, std::make_shared<BaseballPitcher>());
    // The engine holds a franchise player from here on while the mode is still off, so the first
    // snapshot shows that the mode decides and not the lack of a player.
    MyPlayerEngine::GetInstance().ImportGameSave(std::make_shared<MyFranchisePlayer>());

    const GameSave snapshot(hub.GetPlayer(), season);
    EXPECT_EQ(snapshot.Season, season) << "the live season, not a copy";
    EXPECT_EQ(snapshot.PlayerProfile, hub.GetPlayer());
    ASSERT_EQ(snapshot.listGameDays.size(), 1u) << "the day without a file leaves no gap";
    EXPECT_TRUE(snapshot.listGameDays.front());
    // With 120 letters and room for 50, the first 120 - 50 = 70 are dropped, so the list runs from
    // letter70 to letter119 in its old order.
    ASSERT_EQ(snapshot.ListPersonaMessages.size(), GameSave::MAX_LETTERS);
    EXPECT_EQ(snapshot.ListPersonaMessages.front()->id, "letter70");
    EXPECT_EQ(snapshot.ListPersonaMessages.back()->id, "letter119");
    EXPECT_EQ(snapshot.mapHallOfFameBatters.at(teamId).size(), 3u);
    EXPECT_EQ(snapshot.mapHallOfFamePitchers.at(teamId).size(), 2u);
    EXPECT_TRUE(snapshot.minorTeam);
    EXPECT_FALSE(snapshot.MyFranchisePlayer) << "outside the franchise-player mode";

    // The player is picked up when a snapshot is built, so the change of mode needs a second one.
    season->SeasonConfig->IsMyFranchisePlayerMode = true;
    EXPECT_TRUE(GameSave(hub.GetPlayer(), season).MyFranchisePlayer);
}

TEST(GameSave, OnlyStoredDaysFarFromTodayAndBeforeDayEightyArePrepared) {
    struct Case {
        int index;
        int currentDay;
        bool prepared;
    };
    // The cases sit on both sides of each limit. Seen from day 0, day 5 is too near and day 6 is
    // far enough; seen from day 46, day 40 is 6 days back and passes while day 41 is 5 back and
    // does not. Day 79 is the last that can pass, so 80 is refused however far away it is.
    const Case cases[] = {{0, 0, false},  {5, 0, false},  {6, 0, true},   {79, 0, true},
                          {80, 0, false}, {99, 0, false}, {40, 46, true}, {41, 46, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GameSave::ShouldPrepareDay(c.index, c.currentDay), c.prepared)
            << "day " << c.index << " seen from day " << c.currentDay;
}

TEST_F(GameSaveTest, TheReportFileHoldsNoAccountOfTheDeviceAndReadsBackAsTheCareer) {
    hub.GetGlobalPlayerProfile()->listLoggedTags = {"ACE7F00"};
    // The tag is put in both places that hold it, the global profile's list and the backend
    // service, so a leak from either would be found.
    GameBackendService::SetGamerTag("ACE7F00");
    const auto snapshot = std::make_shared<GameSave>(hub.GetPlayer(), season);
    const std::string text = BugReport::BuildFile(snapshot);
    // The tag is static state. It is cleared as soon as the file is built, before a failing ASSERT
    // could leave the test with the tag still set.
    GameBackendService::SetGamerTag("");
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);

    const std::string file = DecodeBase64(text);
    // The search runs on the decoded bytes, because base64 would hide the tag in the text.
    EXPECT_EQ(file.find("ACE7F00"), std::string::npos) << "no gamer tag of the device travels";
    EXPECT_EQ(hub.GetGlobalPlayerProfile()->listLoggedTags, std::vector<std::string>{"ACE7F00"})
        << "the device keeps its own record";
    const auto unwrapped = RecordFile::Unwrap(file);
    ASSERT_TRUE(unwrapped.valid) << unwrapped.error;
    const auto back = RecordCodec::Decode<GameSave>(unwrapped.payload);
    ASSERT_TRUE(back.IsOk()) << back.error;
    ASSERT_TRUE(back.record->Season);
    EXPECT_EQ(back.record->Season->Id, season->Id);
    EXPECT_EQ(back.record->PlayerProfile->TeamId, UserTeam().Id);
    EXPECT_EQ(back.record->listGameDays.size(), snapshot->listGameDays.size());
}

TEST_F(GameSaveTest, EveryFeatureRecordOfTheSlotTravelsAsItIsLive) {
    auto expedition = std::make_shared<Expedition>();
    expedition->Id = "dig-river-bend";
    expedition->Name = "River Bend";
    // The expedition and the prodigy reach their engines by way of the store. The wait lets the
    // files be finished before the engines are restarted, and the restart drops what they held in
    // memory.
    saver->Save(ExpeditionEngine::PREFS_CURRENT_EXPEDITION, expedition);
    auto prodigy = std::make_shared<ProdigyCharacter>();
    prodigy->FirstName = "Tavi";
    prodigy->Name = "Marsh";
    prodigy->Position = "SS";
    saver->Save(ProdigyEngine::PREFS_PRODIGY, prodigy);
    saver->WaitForPendingSaves();
    ExpeditionEngine::GetInstance().RestartGame();
    ProdigyEngine::GetInstance().RestartGame();
    ExpeditionEngine::GetInstance().InitExpeditionsData(std::make_shared<ExpeditionsData>());

    // The crew and the tiers are references into the engines, so these changes alter the live
    // records that the snapshot has to carry.
    auto& crew = ExpeditionEngine::GetInstance().GetExpeditionCrew();
    crew.HireMainArcheologist("hero-1");
    crew.AddArtefact("golden-glove");
    crew.ExpeditionsFinished = 3;
    auto coach = std::make_shared<MinorCoach>();
    coach->Name = "Okafor";
    FrontOfficeEngine::GetInstance().GetCoaches()->SetNewBattingCoach(coach);
    auto& tiers = EpicEngine::GetInstance().GetProgression();
    tiers.MaxLevelReached = 4;
    tiers.ListSeasonGoals = {"win-90"};
    PlayerGoalData goals;
    goals.FavoritePlayerId = "player-12";
    goals.MapPlayerIdAndlevel["player-12"] = 2;
    PlayerGoalsEngine::GetInstance().ImportGameSave(goals);

    const auto back = ReadBack(std::make_shared<GameSave>(hub.GetPlayer(), season));
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->ExpeditionCrew);
    EXPECT_EQ(Stored(back->ExpeditionCrew), Stored(std::make_shared<ExpeditionCrew>(crew)));
    ASSERT_TRUE(back->CurrentExpedition);
    EXPECT_EQ(Stored(back->CurrentExpedition), Stored(ExpeditionEngine::GetInstance().GetCurrentExpedition()));
    // Comparing encodings alone would also pass if both sides were equally blank, so a value set
    // above is checked as well.
    EXPECT_EQ(back->CurrentExpedition->Name, "River Bend");
    ASSERT_TRUE(back->ProdigyCharacter);
    EXPECT_EQ(Stored(back->ProdigyCharacter), Stored(ProdigyEngine::GetInstance().GetCharacter()));
    ASSERT_TRUE(back->BaseballCoaches);
    EXPECT_EQ(Stored(back->BaseballCoaches), Stored(FrontOfficeEngine::GetInstance().GetCoaches()));
    ASSERT_TRUE(back->EpicTiersProgression);
    EXPECT_EQ(Stored(back->EpicTiersProgression), Stored(std::make_shared<EpicTiersProgression>(tiers)));
    EXPECT_EQ(back->PlayerGoalData, PlayerGoalsEngine::GetInstance().ExportPlayerGoalData());
    EXPECT_EQ(back->PlayerGoalData.FavoritePlayerId, "player-12");
}

TEST(BugReport, ThePlayerIsToldWhatTheReportHoldsAndWhatItNeverHolds) {
    // The text is the one shipped with the game. Its wording may change as long as it still
    // contains both words, in lower case, since find minds the case.
    const std::string contents = ShippedStrings().GetString(BugReport::CONTENTS_KEY);
    EXPECT_NE(contents.find("season"), std::string::npos) << contents;
    EXPECT_NE(contents.find("password"), std::string::npos) << contents;
}

TEST(BugReport, Base64FollowsTheStandardAlphabetAndPadding) {
    // Lengths of one, two and three bytes cover two, one and no padding signs. The last case has
    // bytes above 0x7F, which must not be read as negative: ff fe splits into the six-bit values
    // 63, 63 and 56, written as "//4" and one "=".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(BugReport::EncodeBase64(bytes), text);
}

} // namespace
} // namespace xb::test
