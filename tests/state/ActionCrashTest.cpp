// The taps that change several records of a slot at once, each run in a child
// process that is killed after every write it asks for in turn, then at random
// moments of its commit; after each kill the slot is opened as the next start
// opens it, and the action must be found whole or not at all.

#include "careers/ProdigyFixture.h"
#include "model/GameSaveMetadata.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballFarmMoves.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballLiveDraft.h"
#include "sports/baseball/BaseballLiveGame.h"
#include "sports/baseball/BaseballLiveGameEnd.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "stadium/ExpeditionFixture.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "state/GameSaveCatalogue.h"
#include "state/GameTextEngineFactory.h"
#include "state/NewCareer.h"
#include "store/DataSaver.h"
#include "store/SlotChanges.h"
#include "support/TestEnvironment.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

// Kills across all the actions in the quick suite; the soak run sets XB_CRASH_KILLS higher.
int KillsPerAction() {
    // Unset, the total is 200, which gives 200 / 10 = 20 rounds for each action. A total of 50
    // would give 5 and is raised to 8, and so is text that atoi reads as 0.
    const char* configured = std::getenv("XB_CRASH_KILLS");
    // The divisor matches the number of tests below that call KillThroughout; a further one needs
    // it raised, or the whole suite makes more kills than the total asks for.
    constexpr int ACTIONS = 10;
    return std::max(8, (configured ? std::atoi(configured) : 200) / ACTIONS);
}

// The store as the game has it, with the moments a kill falls at: after the
// n-th write or deletion asked for, held or not, and the start of each commit,
// which it tells through a pipe.
class CrashPointSaver : public DataSaver {
public:
    // A killAfterWrite of 0 turns the counted kill off, because the counter is raised before it is
    // compared and so starts at 1. A negative commitSignal turns the pipe off. KillThroughout uses
    // one of the two at a time.
    CrashPointSaver(const fs::path& folder, int killAfterWrite, int commitSignal)
        : DataSaver(folder, std::make_shared<WorkerPool>(2)), killAfterWrite_(killAfterWrite),
          commitSignal_(commitSignal) {}

    void Delete(const std::string& key, bool useGameId = true) override {
        // The request goes to the store first and is counted second, so a kill on the n-th request
        // leaves that request already made.
        DataSaver::Delete(key, useGameId);
        Count();
    }
    void CommitSlotChanges() override {
        // The byte goes out before the commit starts, so the parent's random delay is measured
        // from the commit's beginning. If it can't be written, exit code 3 makes the parent's
        // status check fail, where otherwise the kills would fall at the wrong moments unnoticed.
        if (commitSignal_ >= 0 && ::write(commitSignal_, "c", 1) != 1) _exit(3);
        DataSaver::CommitSlotChanges();
    }

protected:
    void WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) override {
        DataSaver::WriteRecord(key, std::move(recordFile), useGameId);
        Count();
    }
    std::shared_future<void> WriteRecordAsync(const std::string& key, std::optional<std::string> recordFile,
                                              bool useGameId) override {
        // The kill can come while a worker still has this record in hand, so the n-th write may be
        // on disk, partly done or not begun. The check must accept the slot in each of these
        // cases.
        auto written = DataSaver::WriteRecordAsync(key, std::move(recordFile), useGameId);
        Count();
        return written;
    }

private:
    void Count() {
        // SIGKILL can't be caught and runs no destructors or exit handlers, so nothing gets a
        // chance to finish or tidy up. It is also the one signal the parent accepts as a planned
        // death.
        if (++writes_ == killAfterWrite_) raise(SIGKILL);
    }

    int killAfterWrite_;
    int commitSignal_;
    int writes_ = 0;
};

// What a kill left: empty `problem` when the slot holds the action whole
// (`done`) or not at all.
struct Outcome {
    // Text that names the mixed state found, for the failure message. A check that finds the slot
    // consistent returns it empty, and `done` is counted only then.
    std::string problem;
    bool done = false;
};

class ActionCrash : public ::testing::Test {
protected:
    ActionCrash() {
        // A fixed seed repeats the same sequence of draws on each run, the delays before the kills
        // included. Where a random kill lands still depends on how the system schedules the child.
        RandomExtension::Seed(5150);
        Resources::SetRoot(AssetsDir());
        saver->Init();
        // Both containers are process-wide instances and must share one saver, so that the records
        // they write go to the same slot. RunInChild replaces both together for the same reason.
        hub.DataSaver = saver;
        store->DataSaver = saver;
    }
    ~ActionCrash() override {
        // Writes still under way need the folder, which is removed with `temp` after this body has
        // run, so they are finished first.
        saver->WaitForPendingSaves();
        // The engines and containers outlive the fixture. Their state is cleared and their
        // metadata and savers are dropped here, so that the next test doesn't begin with this
        // one's career or with a saver on a removed folder.
        ExpeditionEngine::GetInstance().RestartGame();
        ExpeditionEngine::GetInstance().InitExpeditionsData(nullptr);
        ProdigyEngine::GetInstance().RestartGame();
        ProdigyEngine::GetInstance().InitMetadata(nullptr, nullptr);
        StadiumEngine::GetInstance().StadiumContainer->RestartGame();
        hub.RestartGame();
        store->RestartGame();
        hub.DataSaver.reset();
        store->DataSaver.reset();
    }

    // The balance each check measures from: after a price of 300, for instance, the slot must hold
    // 9700 points with the purchase or 10000 without it.
    static constexpr int POINTS = 10000;

    // A career as the creation screen makes it, its team holding POINTS.
    void StartCareer() {
        hub.AddNewSave();
        NewCareer::Choices choices;
        choices.city = City("Portland", "logo_lamplighters", "#2F6B3A", 0);
        choices.teamName = "Comets";
        choices.coachName = "Ada Marsh";
        season = std::dynamic_pointer_cast<BaseballSeason>(NewCareer::Create(choices, nullptr));
        team = season->GetBaseballTeamById(hub.GetPlayer()->TeamId);
        ASSERT_TRUE(team);
        team->SetTrainingPoints(POINTS);
        // The balance is set in memory after the career was created, so the season is saved again.
        // Otherwise the copy that each round starts from would not hold POINTS and the sums in the
        // checks would not come out.
        store->SaveSeason(season, false);
        // Kept because the child's saver and the reader are new objects that must be pointed at
        // this slot. It stays empty in a test that makes its career inside the action.
        slot = saver->GetCurrentGameId();
    }

    // The expedition engine over a small catalogue and the career's slot.
    static ExpeditionEngine& Expeditions() {
        auto& expeditions = ExpeditionEngine::GetInstance();
        expeditions.InitExpeditionsData(SmallExpeditionCatalogue());
        expeditions.RestartGame();
        return expeditions;
    }

    // A reader of the slot as the next start finds it, interrupted commits finished first.
    std::shared_ptr<DataSaver> Reopened() const {
        // A new saver is built on the same folder, instead of asking the fixture's own, so that
        // the checks see what is on disk and nothing that the parent still has in memory.
        auto reader = std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
        reader->Init();
        if (!slot.empty()) reader->SetCurrentGameId(slot);
        return reader;
    }
    std::shared_ptr<BaseballTeam> StoredTeam(DataSaver& reader) const {
        // The loaded season has team objects of its own, so the career's team is found by its id
        // and not by pointer. The result is null if no season is stored.
        const auto stored = reader.Load<BaseballSeason>(DataContainer::PREFS_SEASON);
        return stored ? stored->GetBaseballTeamById(team->Id) : nullptr;
    }

    // Runs `action` in children killed after its first write, its second and
    // so on until one runs through, then at random moments of its commits;
    // `check` reads the slot after each kill. Both ends must be seen.
    void KillThroughout(const std::function<void()>& action,
                        const std::function<Outcome(DataSaver& reader)>& check) {
        // The folder must be at rest before it is copied, or the rounds would start from a
        // half-written state. It also leaves the parent's workers with no save in hand when the
        // child is forked.
        saver->WaitForPendingSaves();
        const fs::path data = temp.Path() / "XB21";
        const fs::path pristine = temp.Path() / "pristine";
        // Copying a folder that doesn't exist throws, so it is made here in case nothing has been
        // written to it yet.
        fs::create_directories(data);
        fs::copy(data, pristine, fs::copy_options::recursive);
        const int rounds = KillsPerAction();
        bool ranThrough = false;
        int seenBefore = 0;
        int seenDone = 0;
        // Every write is a kill point; past the first few, a longer run of
        // writes held for one commit (a season's game days) is sampled.
        int killAfterWrite = 1;
        // With 20 rounds and an action that asks for 7 writes, rounds 1 to 7 die after writes 1 to
        // 7. Round 8 waits for an eighth that never comes and runs through, and rounds 9 to 20 are
        // random kills. An action with more writes goes past 20 rounds until one runs through.
        for (int round = 0; round < rounds || !ranThrough; ++round) {
            const bool countedKill = !ranThrough;
            SCOPED_TRACE((countedKill ? "kill after write " + std::to_string(killAfterWrite) : "random kill ") +
                         " in round " + std::to_string(round + 1));
            // Each round gets the same starting slot, so what one kill left behind, or a reader
            // repaired, can't affect the next.
            fs::remove_all(data);
            fs::copy(pristine, data, fs::copy_options::recursive);
            int signal[2];
            ASSERT_EQ(pipe(signal), 0);
            // The child gets a copy of the career in memory and the parent's stays untouched. Each
            // round therefore runs the action on the same objects, and values that the checks
            // captured beforehand, such as ids and prices, remain true.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(signal[0]);
                RunInChild(action, countedKill ? killAfterWrite : 0, countedKill ? -1 : signal[1]);
            }
            // The parent gives up its own writing end, so that the read below returns 0 once a
            // child ends without having committed. With this end left open the read would wait
            // forever.
            close(signal[1]);
            if (!countedKill) {
                // Most kills fall inside the commit, the others anywhere in the action.
                char byte = 0;
                // A draw of 0 skips the wait, and the delay then runs from the fork. Otherwise the
                // loop ends at the first commit's byte, or at the end of the pipe if the child is
                // gone.
                if (RandomExtension::NextInt(0, 3) > 0)
                    while (read(signal[0], &byte, 1) == 1 && byte != 'c') {
                    }
                // The delay is in microseconds, so it is at most about 4 milliseconds.
                usleep(static_cast<useconds_t>(RandomExtension::NextInt(0, 4000)));
                // The child may have finished already. Its process id stays reserved until waitpid
                // collects it, so the signal can't hit another process, and the status then shows
                // a normal exit with code 0.
                kill(child, SIGKILL);
            }
            // Closed only after the kill, because a child that writes to a pipe with no reader
            // would die of SIGPIPE and be reported as failed.
            close(signal[0]);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            // Only SIGKILL counts as a planned end. The alarm, a crash, and exit codes 2 and 3
            // from the child all fail the assertion that follows.
            const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
                << "the child failed with " << status;
            if (countedKill && !killed) ranThrough = true;
            // The step is 1 up to write 17 and then grows: 18, 20, 22, 25, 29, 34. From 18, for
            // example, (18 - 12) / 3 = 2 leads to 20.
            if (countedKill) killAfterWrite += std::max(1, (killAfterWrite - 12) / 3);
            const auto reader = Reopened();
            const Outcome outcome = check(*reader);
            // The first mixed state ends the rounds, and the trace above tells which kill produced
            // it.
            ASSERT_EQ(outcome.problem, "");
            (outcome.done ? seenDone : seenBefore) += 1;
            // Without a kill the action has returned normally, so finding the slot unchanged is an
            // error here even though it is consistent.
            if (!killed) {
                EXPECT_TRUE(outcome.done) << "the action ran through";
            }
        }
        // A check that always gave the same answer would pass every round above. Seeing the slot
        // both before and after the action shows that the kills fell on both sides and that the
        // check can tell them apart.
        EXPECT_GT(seenBefore, 0);
        EXPECT_GT(seenDone, 0);
    }

    void MoveThroughTheFarm(bool recall);

    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballTeam> team;
    std::string slot;
    TempDir temp;
    // Built from `temp`, so it must be declared after it: members are initialised in the order of
    // declaration and destroyed in reverse.
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(2));
    DataContainer& hub = DataContainer::Instance();
    const std::shared_ptr<BaseballDataContainer>& store = BaseballDataContainer::Instance();

private:
    [[noreturn]] void RunInChild(const std::function<void()>& action, int killAfterWrite, int commitSignal) {
        // A child that hangs fails the test rather than holding it.
        alarm(60);
        try {
            // The parent's pool has no thread here: its saver must never be
            // waited for, so it is kept, and a saver of the child's own stands in.
            new std::shared_ptr<IDataSaver>(hub.DataSaver);
            auto childSaver = std::make_shared<CrashPointSaver>(temp.Path(), killAfterWrite, commitSignal);
            childSaver->Init();
            // This repeats the order used in Reopened, Init first and the slot second. The action
            // must run on the slot that the check will later read.
            if (!slot.empty()) childSaver->SetCurrentGameId(slot);
            hub.DataSaver = childSaver;
            store->DataSaver = childSaver;
            // The child ends soon after this returns and waits for no worker, so a write still
            // queued is lost. An action that starts asynchronous work has to wait for it itself.
            action();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "The action failed: %s\n", e.what());
            // _exit leaves without the exit handlers and static destructors inherited from the
            // parent. The fixture's destructor doesn't run either, so the folder that the parent
            // is about to read stays in place.
            _exit(2);
        }
        _exit(0);
    }
};

TEST_F(ActionCrash, StartingAnExpeditionPaysItsBudgetInTheSameCommit) {
    StartCareer();
    auto& expeditions = Expeditions();
    // The offer is picked once in the parent, so each child starts the same expedition.
    const Expedition offer = expeditions.GetAvailableListExpeditions(true).front();
    KillThroughout(
        [&] { expeditions.StartExpedition(season, *team, offer, Expedition::BudgetLevel::High, 300); },
        [&](DataSaver& reader) -> Outcome {
            const int points = StoredTeam(reader)->TrainingPoints();
            const bool started = reader.Load<Expedition>(ExpeditionEngine::PREFS_CURRENT_EXPEDITION) != nullptr;
            // The balance is compared with what the stored expedition implies: 9700 with it, 10000
            // without. A payment without an expedition and an expedition without a payment both
            // fall through to the message.
            if (points == POINTS - (started ? 300 : 0)) return {"", started};
            return {std::to_string(points) + " points " + (started ? "with" : "without") + " the expedition"};
        });
}

TEST_F(ActionCrash, AnArcheologistIsHiredOnceAndPaidFor) {
    StartCareer();
    auto& expeditions = Expeditions();
    const ExpeditionArcheologist candidate = expeditions.GetListAvailableArcheologists(true).front();
    const int price = candidate.GetHirePrice();
    ASSERT_LE(price, POINTS);
    KillThroughout(
        [&] {
            // A refusal would leave the slot unchanged and look like a consistent "not at all".
            // Throwing turns it into exit code 2 and a failed round.
            if (!expeditions.HireArcheologist(season, *team, candidate, "")) throw std::runtime_error("refused");
        },
        [&](DataSaver& reader) -> Outcome {
            const int points = StoredTeam(reader)->TrainingPoints();
            const auto crew = reader.Load<ExpeditionCrew>(ExpeditionEngine::PREFS_EXPEDITION_CREW);
            const bool hired = crew && crew->FindHiredArcheologist(candidate.Id);
            const auto offers =
                reader.Load<std::vector<ExpeditionArcheologist>>(ExpeditionEngine::PREFS_AVAILABLE_ARCHEOLOGISTS);
            const bool offered = offers && std::any_of(offers->begin(), offers->end(), [&](const auto& offer) {
                                     return offer.Id == candidate.Id;
                                 });
            // The candidate must be in exactly one place, the crew or the list of offers. In both
            // he could be hired a second time, and in neither he would be lost; the balance must
            // agree with where he is.
            if (hired != offered && points == POINTS - (hired ? price : 0)) return {"", hired};
            return {std::to_string(points) + " points, hired " + std::to_string(hired) + ", still offered " +
                    std::to_string(offered)};
        });
}

TEST_F(ActionCrash, AChefIsRecruitedOnlyWithHisPrice) {
    StartCareer();
    auto& stadiums = StadiumEngine::GetInstance();
    // The engine is shared by the whole process, so its data is put aside here and given back at
    // the end of the test.
    const auto previousData = stadiums.StadiumData;
    stadiums.InitStadiumData(std::make_shared<StadiumData>());
    auto list = std::make_shared<IStadiumContainer::StadiumList>();
    list->push_back(std::make_shared<Stadium>(team->Id, "Comets Park"));
    // The stadium is stored without its chef before the rounds begin, so that a chef found in the
    // slot can only have come from the action.
    stadiums.StadiumContainer->SaveListStadiums(list);
    const auto chef = std::make_shared<StadiumChef>();
    chef->FirstName = "Marla";
    chef->Name = "Okafor";
    KillThroughout([&] { stadiums.RecruitChef(season, *team, *list->front(), chef, 250); },
                   [&](DataSaver& reader) -> Outcome {
                       const int points = StoredTeam(reader)->TrainingPoints();
                       const auto stored = reader.Load<IStadiumContainer::StadiumList>(StadiumContainer::PREFS_STADIUMS);
                       const bool recruited = stored && !stored->empty() && stored->front()->Chef;
                       if (points == POINTS - (recruited ? 250 : 0)) return {"", recruited};
                       return {std::to_string(points) + " points " + (recruited ? "with" : "without") + " the chef"};
                   });
    // A fatal assertion inside KillThroughout returns from that function alone, so this line is
    // reached after a failed round too.
    stadiums.InitStadiumData(previousData);
}

TEST_F(ActionCrash, TheProdigysEndKeepsTheProdigyOrHisPlayer) {
    StartCareer();
    auto& prodigy = ProdigyEngine::GetInstance();
    prodigy.InitMetadata(SmallProdigyMetadata(), std::make_shared<ProceduralTextMetadata>(
                                       JsonConverter::FromResFile<ProceduralTextMetadata>(
                                           ProceduralTextMetadata::RESOURCE_PATH)));
    prodigy.RestartGame();
    prodigy.CreateCharacter("SS", "Tomas", "Kerrigan");
    // The prodigy must be in the slot before the first copy is taken, since the state before the
    // action is recognised by his record.
    prodigy.SaveProdigy();
    const std::size_t rosterBefore = team->listBatters.size();
    KillThroughout([&] {
                       if (!prodigy.EndProdigy(season, *team, *hub.GetPlayer())) throw std::runtime_error("no prodigy");
                   },
                   [&](DataSaver& reader) -> Outcome {
                       const bool stillProdigy = reader.Load<ProdigyCharacter>(ProdigyEngine::PREFS_PRODIGY) != nullptr;
                       const auto stored = StoredTeam(reader);
                       const bool joined = std::any_of(
                           stored->listBatters.begin(), stored->listBatters.end(), [](const auto& batter) {
                               const auto* player = dynamic_cast<const BaseballPlayer*>(batter.get());
                               return player && player->IsProdigy;
                           });
                       const auto profile = reader.Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
                       const bool received = profile && profile->HasPlayedProdigy;
                       // Before the action the character is stored, no batter is marked and the
                       // profile flag is off; afterwards all three are reversed. The roster size
                       // also catches a player added twice, or another batter lost on the way.
                       if (stillProdigy != joined && joined == received &&
                           stored->listBatters.size() == rosterBefore + (joined ? 1 : 0))
                           return {"", joined};
                       return {std::string("the prodigy ") + (stillProdigy ? "stays" : "is gone") + ", his player " +
                               (joined ? "joined" : "is missing") + ", the profile " +
                               (received ? "received him" : "did not")};
                   });
}

TEST_F(ActionCrash, TheDraftsRewardIsStoredWithTheDraftedSeason) {
    StartCareer();
    const BaseballLiveDraft::Engines engines;
    const auto draftClass = BaseballLiveDraft::LoadOrMakeDraftClass(*season, engines);
    BaseballLiveDraft draft(season, draftClass, team->Id, true, 2027);
    // The whole draft is played in the parent, with ChoosePick deciding every turn, the career's
    // own team included. That leaves Finish as the only step the kills fall in.
    for (auto turn = draft.NextTurn(); turn != BaseballLiveDraft::Turn::Finished; turn = draft.NextTurn())
        draft.DraftPlayer(draft.ChoosePick());
    // Read after the last pick and just before the rounds, so that the difference of 5 in the
    // check belongs to Finish alone.
    const int pointsBefore = hub.GetPlayer()->FriendshipPoints;
    KillThroughout([&] { draft.Finish(engines, hub.GetPlayer().get()); },
                   [&](DataSaver& reader) -> Outcome {
                       const bool drafted = reader.Load<BaseballSeason>(DataContainer::PREFS_SEASON)->HasDraftedPlayers;
                       const bool classOpen = reader.Load<BaseballDraftClass>(DataContainer::PREFS_DRAFT) != nullptr;
                       const auto profile = reader.Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
                       const bool rewarded = profile->FriendshipPoints == pointsBefore + 5;
                       // The open class and the drafted season exclude each other. Both together
                       // would let the draft be held again, and neither would leave a season with
                       // no draft to hold; the reward must come with the drafted season.
                       if (drafted != classOpen && drafted == rewarded) return {"", drafted};
                       return {std::string("the season ") + (drafted ? "drafted" : "not drafted") + ", the class " +
                               (classOpen ? "open" : "closed") + ", the profile " +
                               (rewarded ? "rewarded" : "not rewarded")};
                   });
}

// A player sent down, or recalled when `recall`, is found on exactly one roster after any kill.
void ActionCrash::MoveThroughTheFarm(bool recall) {
    StartCareer();
    const auto farm = hub.GetMinorTeam<BaseballMinorTeam>();
    ASSERT_TRUE(farm);
    const std::shared_ptr<BaseballPlayer> player = team->listBatters.back();
    // A recall needs a player who is already down, so he is sent there in the parent, as part of
    // the state that every round starts from.
    if (recall) BaseballFarmMoves::SendDown(*farm, *team, player, nullptr);
    hub.SaveMinorTeam();
    const auto holds = [&](const auto& batters) {
        // Players are compared by id, since the rosters read back from the slot hold objects of
        // their own.
        return std::any_of(batters.begin(), batters.end(), [&](const auto& batter) { return batter->Id == player->Id; });
    };
    KillThroughout(
        [&] {
            if (recall)
                BaseballFarmMoves::Recall(*farm, *team, player).get();
            else
                BaseballFarmMoves::SendDown(*farm, *team, player, nullptr);
        },
        [&](DataSaver& reader) -> Outcome {
            const auto storedFarm = std::dynamic_pointer_cast<BaseballMinorTeam>(
                reader.Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM));
            const bool down = storedFarm && holds(storedFarm->ListBatters);
            const bool up = holds(StoredTeam(reader)->listBatters);
            // `done` means that he is on the roster he was moving to: the team's for a recall, the
            // farm's otherwise. A farm that can't be loaded counts as not holding him, so he must
            // then be on the team.
            if (down != up) return {"", recall ? up : down};
            return {std::string("the player is on ") + (down ? "both rosters" : "neither roster")};
        });
}

TEST_F(ActionCrash, APlayerSentDownIsOnExactlyOneRoster) {
    MoveThroughTheFarm(false);
}

TEST_F(ActionCrash, ARecalledPlayerIsOnExactlyOneRoster) {
    MoveThroughTheFarm(true);
}

TEST_F(ActionCrash, ALiveGamesEndIsCountedOnceOrLeftToBeTakenUpAgain) {
    StartCareer();
    const auto gameScore = season->GetTodayTeamGameScore(team->Id);
    ASSERT_TRUE(gameScore);
    const auto profile = hub.GetPlayer();
    GameDayContext day(*season, profile.get(), team->Id);
    const auto game = BaseballLiveGame::StartOrResume(day, *gameScore, nullptr);
    BaseballLiveGame::PlayToEnd(*game);
    // The starting slot holds a game that is played out but not yet closed, and the profile as it
    // stands before the game is counted. The kills therefore fall only in the closing.
    store->SaveCurrentGame(game);
    hub.SavePlayer();
    const int gamesBefore = profile->GamesInSession;
    KillThroughout(
        [&] {
            // The inbox writes through the child's own saver, as every record of the action must.
            hub.TextEngineFactory = std::make_shared<GameTextEngineFactory>(hub.DataSaver);
            day.mail = hub.GetPostmanEngine().get();
            BaseballLiveGame::SendGameAnalytics(day, *game);
            BaseballLiveGameEnd::CloseAndSave(day, *game);
        },
        [&](DataSaver& reader) -> Outcome {
            const auto stored = reader.Load<BaseballSeason>(DataContainer::PREFS_SEASON);
            const auto storedScore = stored->GetTodayTeamGameScore(team->Id);
            const bool played = storedScore && storedScore->HasBeenPlayed();
            const bool inProgress = reader.Load<BaseballGame>(BaseballDataContainer::PREFS_CURRENT_GAME) != nullptr;
            const auto storedProfile = reader.Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
            const bool counted = storedProfile->GamesInSession == gamesBefore + 1;
            // Either the score is final, the game record is gone and the session count is one
            // higher, or none of this has happened. A final score with the game still stored could
            // be closed, and counted, a second time.
            if (played != inProgress && played == counted) return {"", played};
            return {std::string("the game ") + (played ? "played" : "not played") + ", " +
                    (inProgress ? "still in progress" : "no game in progress") + ", the profile " +
                    (counted ? "counted it" : "did not count it")};
        });
}

TEST_F(ActionCrash, TheListNamesASavedSlotWithTheDayItHolds) {
    StartCareer();
    const int dayBefore = season->CurrentDay;
    KillThroughout(
        [&] {
            // As the day end saves: inside the day's changes.
            SlotChanges day(*hub.DataSaver);
            // The change is made to the child's copy of the season, so dayBefore stays right for
            // the parent and for each later round.
            season->CurrentDay = dayBefore + 1;
            BaseballVornEngine::SaveSeasonAndPlayer(season, false);
            day.Commit();
        },
        [&](DataSaver& reader) -> Outcome {
            const int storedDay = reader.Load<BaseballSeason>(DataContainer::PREFS_SEASON)->CurrentDay;
            // The catalogue takes its lock by reference. Nothing else uses this list here, so a
            // local one is enough.
            std::mutex listMutex;
            const auto saves = GameSaveCatalogue(reader, listMutex).GetListGameSaves();
            if (!saves) return {"there is no list of saves"};
            const auto listed = std::find_if(saves->begin(), saves->end(),
                                             [&](const auto& entry) { return entry.GameId == slot; });
            if (listed == saves->end()) return {"the slot is not listed"};
            // Day and list may both be old or both be new. With dayBefore at 12, for example, a
            // stored season at 13 and a list entry at 12 is the mixture reported here.
            if (listed->SeasonDay != storedDay)
                return {"the list names day " + std::to_string(listed->SeasonDay) + " of a slot at day " +
                        std::to_string(storedDay)};
            return {"", storedDay == dayBefore + 1};
        });
}

TEST_F(ActionCrash, ANewCareerIsListedOnlyWithItsSeasonAndProfile) {
    // StartCareer isn't called, so the rounds start with no career and the slot itself is made
    // inside the action. Each kill can then also fall between making the slot and filling it.
    KillThroughout(
        [&] {
            hub.AddNewSave();
            NewCareer::Choices choices;
            choices.city = City("Portland", "logo_lamplighters", "#2F6B3A", 0);
            choices.teamName = "Comets";
            choices.coachName = "Ada Marsh";
            NewCareer::Create(choices, nullptr);
        },
        [&](DataSaver& reader) -> Outcome {
            // No slot has been chosen in the reader at this point; the loop below chooses each
            // listed one in turn before it loads that slot's records.
            const auto saves = reader.Load<std::vector<GameSaveMetadata>>(DataContainer::PREFS_GAME_SAVES, false);
            const auto last = reader.Load<std::string>(DataContainer::PREFS_LAST_GAME_SAVE, false);
            const bool lastListed = saves && std::any_of(saves->begin(), saves->end(), [&](const auto& listed) {
                                        return last && listed.GameId == *last;
                                    });
            // This comes before the test for an empty list, so that a last slot with no list at
            // all is reported too and not taken for an untouched store.
            if (last && !lastListed) return {"the last slot is one the list does not name"};
            // Nothing listed counts as not done. Records left behind by a slot that never reached
            // the list are not looked for, since the rule concerns listed slots.
            if (!saves || saves->empty()) return {"", false};
            for (const auto& listed : *saves) {
                reader.SetCurrentGameId(listed.GameId);
                if (!reader.Load<BaseballSeason>(DataContainer::PREFS_SEASON) ||
                    !reader.Load<PlayerProfile>(DataContainer::PREFS_PLAYER))
                    return {"slot " + listed.GameId + " is listed without its career"};
            }
            return {"", true};
        });
}

} // namespace
} // namespace xb::test
