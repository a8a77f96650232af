#pragma once
// The franchise-player career: the single keeper of its catalogue, of the
// current save slot's career record and of the sport's rules. The season calls
// it after every game of the user's team, the season change closes its
// season, the season hub draws its career events, and the career screens buy,
// train and sign through it. A slot without a saved record has no career;
// every operation of the league's calls then does nothing.
//
// No locks: the game end runs inside the day-end task while the hub waits,
// everything else on the main thread.

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerBadge.h"
#include "careers/PlayerGameLine.h"
#include "franchise/IFranchisePlayerRewards.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class ICareerHost;
class IMyPlayerSportsEngine;
class IPostmanEngine;
class IStringProvider;
class MyPlayerItem;
class MyPlayerMetadata;
class MyPlayerSponsor;
class PlayerProfile;
class PostmanMessage;
class RandomEvent;
struct RandomEventCondition;
class Season;
class SportsPlayer;
class SportsTeam;
struct MyPlayerPower;

class MyPlayerEngine : public IFranchisePlayerRewards {
public:
    static constexpr const char* PREFS_MY_FRANCHISE = "PREFS_MY_FRANCHISE";
    static constexpr const char* PREFS_MY_FRANCHISE_INBOX = "PREFS_MY_FRANCHISE_INBOX";
    static constexpr const char* REMOTE_PRICE_FACTOR_KEY = "firebase_xb_my_player_factor";
    static constexpr int CONTRACT_SEASONS = 2;
    // No career event before this day of the season.
    static constexpr int FIRST_EVENT_DAY = 4;
    static constexpr int ROOKIE_HALF_BONUS_LAST_GAME = 19;

    // Created on first use with the rules of the state hub's game type.
    static MyPlayerEngine& GetInstance();

    // The career whose slot keeps the franchise player, handed in at start-up.
    void SetHost(ICareerHost* careerHost) { host = careerHost; }

    // The catalogue set at start-up; an empty one until then.
    const ::xb::MyPlayerMetadata& Metadata() const;
    std::shared_ptr<const ::xb::MyPlayerMetadata> MyPlayerMetadata;

    // The cached record, else the current slot's, else none.
    std::shared_ptr<MyFranchisePlayer> GetPlayer();
    void SaveFranchisePlayer();
    // Forgets the record, so the next use reads the newly current slot.
    void RestartGame();
    void ImportGameSave(std::shared_ptr<MyFranchisePlayer> player);
    void CreateFranchisePlayer(SportsPlayer& originalPlayer, bool isChallengeMode,
                               bool dontWantToManageStadium);
    std::shared_ptr<SportsPlayer> GetPlayerFromSeason(Season& season) override;
    std::shared_ptr<SportsPlayer> GetPlayerFromTeam(const SportsTeam& coachTeam);

    // After each game of the user's team; `gameStats` is the player's line, none when he has none.
    // The line earns the sport's points and maybe a fan, and where the sport's rules say so it
    // may unlock badges and sponsor rewards.
    void OnGameEnd(Season& season, SportsTeam& coachTeam, SportsPlayer& originalPlayer,
                   PlayerGameLine gameStats);
    void OnSeasonEnd(Season& season, SportsTeam& coachTeam);
    void AddTrainingPoints(Season& season, int bonus);
    // The same for a caller without the season (a story event's reward).
    void AddFranchisePoints(int bonus) override;
    void TrainPlayer(int index, int quantity, SportsPlayer& player, bool isFree);
    void LevelUpToAllStat(Season& season, int bonus);
    bool TrainPower(Season& season, const MyPlayerPower& power);
    void OnHasPitchTrained();

    int GetProposedContractAmount();
    // The average rating carried from 1 .. 99 onto 0.10 .. 0.25.
    double GetRaiseRequestFactor();
    void ProlongateContract(SportsTeam& coachTeam, bool isExtension, IPostmanEngine* postmanEngine);
    // The remote-config factor of upgrade prices, 1 without analytics.
    double GetRemotePriceFactor() const;

    const MyPlayerItem* GetItemMeta(const std::string& id) const;
    const MyPlayerItem* GetCurrentItemWithMeta();
    std::vector<const MyPlayerItem*> GetListOwnedItems();
    bool IsOwningItem(const MyPlayerItem& item);
    bool BuyItem(Season& season, const MyPlayerItem& item, bool force, bool hasDeal);
    void EquipItem(const MyPlayerItem& item);
    void UnlockDesiredItem();

    bool CheckIfConditionIsUnlocked(const MyFranchisePlayer& franchisePlayer,
                                    const SportsPlayer& originalPlayer,
                                    MyPlayerBadge::UnlockCondition condition, int conditionValue,
                                    PlayerGameLine gameStats) const;
    bool CheckIfBadgeIsUnlocked(const MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                                const MyPlayerBadge& badge, PlayerGameLine gameStats) const;
    bool CheckIfBadgeIsUnlocked(const MyFranchisePlayer& franchisePlayer, const MyPlayerBadge& badge,
                                const MyPlayerItem& item) const;
    void CheckForBadges(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                        PlayerGameLine gameStats) const;
    void CheckForItemBadges(const SportsPlayer& originalPlayer, MyFranchisePlayer& franchisePlayer,
                            const MyPlayerItem& newItem) const;
    void CheckForSponsorRewards(MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                                PlayerGameLine gameStats) const;
    void SignWithSponsor(const MyPlayerSponsor& sponsor);
    // A catalogue friend joins the player's friends, and the record is saved.
    void AddFriend(const std::string& friendId) override;

    bool CheckRandomEventCondition(const MyFranchisePlayer& franchisePlayer,
                                   const RandomEventCondition& condition) const;
    // The day's career event, prepared and kept here until the next draw;
    // none without a career, before day 4, in the playoffs, without a sponsor
    // or when the roll says so.
    RandomEvent* GetRandomEvent(const PlayerProfile& playerProfile, Season& season,
                                const SportsTeam& coachTeam);

    int GetApprovalCoachScore(const SportsPlayer& originalPlayer) const;
    int GetApprovalFansScore(const SportsPlayer& originalPlayer);
    int GetApprovalTeammatesScore(const SportsPlayer& originalPlayer) const;
    int GetCareerScore(Season& season);
    int GetCareerScore(Season& season, const SportsPlayer& originalPlayer, const MyFranchisePlayer& player);

    // The friends, their letters, the rival and the famous fans. Names go into
    // the letters sealed, so the template expansion never rewrites them.
    // The career inbox, loaded from the slot on first use.
    std::vector<PostmanMessage>& GetInboxMessages();
    void SaveInboxMessages();
    // A letter from that friend, expanded, appended and saved; the record is
    // flagged, not saved.
    void SendFriendMessage(const std::string& senderId, const std::string& text);
    std::vector<PostmanMessage> GetInboxMessagesFromFriend(const std::string& friendId);
    // The catalogue friends then the custom ones, ordered by name (stable, byte order).
    std::vector<MyPlayerFriend> GetListFriends();
    // Makes a league player a friend; the friend made, or null when the list
    // is full. With `welcomedPlayer` (the user's player, named in it) a welcome
    // letter is sent and the record saved.
    const MyPlayerFriend* AddCustomFriend(const SportsPlayer& existingPlayer, const SportsPlayer* welcomedPlayer);
    void UpdateCustomFriendsMetadata(Season& season, const IStringProvider& stringProvider);
    void PotentiallyGetFriendAtEndOfSeason(const SportsTeam& coachTeam);
    void OnWin(const SportsTeam& opponentTeam, const SportsPlayer& player);
    void CheckToSendConvincingMessage(Season& season, const SportsTeam& coachTeam,
                                      const SportsPlayer& originalPlayer);
    void ManageRivalry(Season& season, MyFranchisePlayer& franchisePlayer, const SportsPlayer& originalPlayer,
                       const SportsTeam& coachTeam);
    void OnSeasonEndForRival(Season& season, const SportsTeam& coachTeam, MyFranchisePlayer& franchisePlayer);
    void UnlockFamousFan(const SportsPlayer& originalPlayer);

    // Career end and succession (MyPlayerCareerEnd.cpp). A player forced into
    // retirement, or older than 40, ends his career at the season change.
    static constexpr int CAREER_END_AGE = 40;
    static constexpr int CHILD_AGE = 18;
    bool IsCareerFinished(Season& season);
    // The player retires and his child, rated by the parent's average, starts
    // a new career on a random team of the league. Returns the child's team;
    // none, with nothing changed, without a career or for a sport that has no child.
    std::shared_ptr<SportsTeam> PlayWithChild(Season& season, const std::shared_ptr<SportsTeam>& coachTeam,
                                              IPostmanEngine* postmanEngine);
    // The child of that parent's class joined to coachTeam; none for another sport.
    std::shared_ptr<SportsPlayer> PrepareTeamForNewPlayer(Season& season,
                                                          const std::shared_ptr<SportsTeam>& coachTeam,
                                                          const SportsPlayer& parentPlayer,
                                                          const std::string& playerName);
    // The player retires and becomes the team's manager; the mode ends while the record stays.
    void StartCareerManager(Season& season, const std::shared_ptr<SportsTeam>& coachTeam,
                            IPostmanEngine* postmanEngine);

private:
    // What every game of the franchise player earns and ends with, whatever the sport.
    void AddGameTrainingPoints(MyFranchisePlayer& record, const SportsPlayer& originalPlayer);
    void FinishGame(Season& season, SportsTeam& coachTeam, MyFranchisePlayer& record, SportsPlayer& originalPlayer);

    MyPlayerEngine();
    ~MyPlayerEngine();

    ICareerHost& Host() const;
    // The franchise-player rules of the sport played, made again when the
    // career plays another sport; none where the sport has no such career.
    const IMyPlayerSportsEngine* SportEngine() const;

    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
    // The stored record could not be read: it is kept rather than replaced by nothing.
    bool isStoredRecordUnreadable = false;
    ICareerHost* host = nullptr;
    mutable std::unique_ptr<IMyPlayerSportsEngine> (*sportEngineMaker)() = nullptr;
    mutable std::unique_ptr<IMyPlayerSportsEngine> sportSpecificEngine;
    std::unique_ptr<RandomEvent> shownEvent;
    std::shared_ptr<std::vector<PostmanMessage>> inbox;
};

} // namespace xb
