// The franchise player's social life: friends, their letters in the career
// inbox, the persuasion letters, the rival and the famous fans.

#include "careers/ICareerHost.h"
#include "careers/MyPlayerEngine.h"

#include "careers/MyPlayerMetadata.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "model/SportsContract.h"
#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"
#include "store/IDataSaver.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/OutsideText.h"
#include "text/PostmanMessage.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

constexpr const char* LETTER_SUBJECT = "Conversation";
// OnSeasonEndForRival multiplies this first rating by a step count, so it is also the amount the
// rival gains with each step.
constexpr int RIVAL_FIRST_RATING = 10;
constexpr int RIVAL_POTENTIAL = 5;
constexpr int RIVAL_AGE = 18;
constexpr int RIVAL_CONTRACT_SEASONS = 4;
constexpr int RIVAL_MAX_STEPS = 11;

// The two sides a letter names: the other player and his team, and the user's.
struct LetterNames {
    std::string otherPlayer;
    std::string player;
    std::string otherCity;
    std::string city;
    std::string otherCoach;
    std::string coach;
};

// The other side's name and team come before the user's. Both names are strings and both teams the
// same type, so swapped arguments would still compile and the letter would call each side by the
// other's name.
LetterNames NamesOf(const std::string& otherPlayer, const std::string& player, const SportsTeam& otherTeam,
                    const SportsTeam& userTeam) {
    return {otherPlayer, player, otherTeam.City, userTeam.City, otherTeam.CoachName, userTeam.CoachName};
}

// Every longer token before the shorter one it begins with.
std::string FillLetter(const std::string& text, const LetterNames& names) {
    // If PLAYER came before PLAYER2, the text "PLAYER2" would turn into the user's name followed
    // by a stray 2. The names go in sealed, and SendFriendMessage unseals the body itself when the
    // host has no text engine.
    return TemplateFill::Replace(text, {{"PLAYER2", TemplateFill::Sealed(names.otherPlayer)},
                                        {"PLAYER", TemplateFill::Sealed(names.player)},
                                        {"CITY2", TemplateFill::Sealed(names.otherCity)},
                                        {"CITY", TemplateFill::Sealed(names.city)},
                                        {"COACH2", TemplateFill::Sealed(names.otherCoach)},
                                        {"COACH", TemplateFill::Sealed(names.coach)}});
}

// The list is a copy, so erasing from it leaves the team's roster alone, while the entries still
// point at the team's own players. Null entries are dropped here, which lets callers use each
// result without a check. The list can come back empty.
std::vector<std::shared_ptr<SportsPlayer>> PlayersOf(const SportsTeam& team, const std::string& exceptId) {
    auto players = team.GetListAllPlayers();
    std::erase_if(players, [&](const auto& player) { return !player || player->Id == exceptId; });
    return players;
}

std::vector<std::shared_ptr<SportsTeam>> OtherTeams(Season& season, const SportsTeam& userTeam) {
    auto teams = season.GetListTeams();
    std::erase_if(teams, [&](const auto& team) { return !team || team->Id == userTeam.Id; });
    return teams;
}

void SetAllRatings(SportsPlayer& player, int rating) {
    player.UpdateFromFranchisePlayer(rating, rating, rating, rating, rating);
}

} // namespace

// Loads the letters on first use and keeps them in the inbox field, so later calls don't read the
// saver again. With no saver or nothing stored, the inbox becomes an empty list, never null. The
// reference returned is the live list that SaveInboxMessages writes, not a copy.
std::vector<PostmanMessage>& MyPlayerEngine::GetInboxMessages() {
    if (!inbox) {
        if (auto* saver = Host().FindSaver())
            inbox = saver->Load<std::vector<PostmanMessage>>(PREFS_MY_FRANCHISE_INBOX);
        if (!inbox) inbox = std::make_shared<std::vector<PostmanMessage>>();
    }
    return *inbox;
}

void MyPlayerEngine::SaveInboxMessages() {
    // Makes sure the inbox is loaded before the write. Without it, a save made before any read
    // would hand over a null list instead of the stored letters.
    GetInboxMessages();
    Host().Saver().Save(PREFS_MY_FRANCHISE_INBOX, inbox);
}

// The common way out for every friend's letter: it builds the body, appends the letter, saves the
// inbox and then tells the player's record. Callers fill in their own name tokens first, since
// only procedural text is replaced here.
void MyPlayerEngine::SendFriendMessage(const std::string& senderId, const std::string& text) {
    const auto textEngine = Host().ProceduralText();
    // Without a text engine the sealed names still have to be opened, so the fallback unseals the
    // text rather than using it as it is.
    std::string body = textEngine ? textEngine->ReplaceAllProceduralText(text) : OutsideText::Unseal(text);
    GetInboxMessages().emplace_back(RandomExtension::GenerateShortId(), senderId, LETTER_SUBJECT,
                                    std::move(body), std::nullopt, senderId, std::nullopt, false);
    SaveInboxMessages();
    if (const auto record = GetPlayer()) record->OnMessageReceived();
}

// Returns copies in inbox order, so changing one of them doesn't change the stored letter. A
// friend without letters gives an empty list.
std::vector<PostmanMessage> MyPlayerEngine::GetInboxMessagesFromFriend(const std::string& friendId) {
    std::vector<PostmanMessage> letters;
    for (const auto& letter : GetInboxMessages())
        if (letter.tagId == friendId) letters.push_back(letter);
    return letters;
}

std::vector<MyPlayerFriend> MyPlayerEngine::GetListFriends() {
    std::vector<MyPlayerFriend> friends;
    const auto record = GetPlayer();
    if (!record) return friends;
    // An id the catalogue doesn't know is skipped, so the result can be shorter than the record's
    // list of ids.
    for (const auto& id : record->ListFriendsId)
        if (const auto* catalogueFriend = Metadata().GetFriendById(id)) friends.push_back(*catalogueFriend);
    friends.insert(friends.end(), record->ListCustomFriends.begin(), record->ListCustomFriends.end());
    // The sort compares plain character codes, so "Zoe" comes before "adam". Being stable, it
    // keeps a catalogue friend ahead of a custom friend of the same name, because the catalogue's
    // were added first.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const MyPlayerFriend& a, const MyPlayerFriend& b) { return a.Name < b.Name; });
    return friends;
}

// Makes a friend from a league player and returns a pointer into the record's own list, or null
// when there is no record or the list is full. It doesn't check whether the player is already a
// friend, so callers do that first. A welcomed player gets a welcome letter and the record is
// saved; with null, neither happens here.
const MyPlayerFriend* MyPlayerEngine::AddCustomFriend(const SportsPlayer& existingPlayer,
                                                      const SportsPlayer* welcomedPlayer) {
    const auto record = GetPlayer();
    if (!record || record->ListCustomFriends.size() >= MyFranchisePlayer::MAX_CUSTOM_FRIENDS) return nullptr;
    MyPlayerFriend made;
    made.Id = RandomExtension::GenerateShortId();
    made.Name = existingPlayer.Name;
    made.Subtitle = existingPlayer.Nickname;
    made.Avatar = Host().GetPlayerAvatar(existingPlayer.Id).value_or("");
    made.ImportStatsFromRealPlayer(existingPlayer);
    record->AddCustomFriend(made);
    if (welcomedPlayer) {
        const std::string welcome = ListExtensions::Sample(Metadata().ListNewFriendGenericMessages);
        if (!welcome.empty())
            SendFriendMessage(
                made.Id,
                TemplateFill::Replace(welcome, {{"PLAYER", TemplateFill::Sealed(welcomedPlayer->Name)}}));
        // Saved after the letter, so that the record is written with both the new friend and the
        // effect of OnMessageReceived.
        SaveFranchisePlayer();
    }
    // Relies on the record having put the new friend at the end of its list. The pointer should be
    // used at once, as a later change to that list can invalidate it.
    return &record->ListCustomFriends.back();
}

// Brings name, subtitle and avatar of the custom friends in line with the season's players. The
// stats imported when the friend was made are not touched here.
void MyPlayerEngine::UpdateCustomFriendsMetadata(Season& season, const IStringProvider& stringProvider) {
    const auto record = GetPlayer();
    if (!record) return;
    auto& career = Host();
    bool hasChanged = false;
    for (auto& custom : record->ListCustomFriends) {
        const auto player = season.GetPlayerById(custom.PlayerId);
        // A friend whose player the season no longer knows keeps the last name, subtitle and
        // avatar he had.
        if (!player) continue;
        std::string subtitle = player->GetPositionLabel(stringProvider).value_or("");
        // A nickname goes in front of the position: "Ace" and "Pitcher" give "Ace - Pitcher".
        if (!player->Nickname.empty()) subtitle = player->Nickname + " - " + subtitle;
        std::string avatar = career.GetPlayerAvatar(player->Id).value_or("");
        const bool differs =
            custom.Name != player->Name || custom.Subtitle != subtitle || custom.Avatar != avatar;
        if (!differs) continue;
        custom.Name = player->Name;
        custom.Subtitle = std::move(subtitle);
        custom.Avatar = std::move(avatar);
        hasChanged = true;
    }
    // One save covers all the changed friends, and a pass that finds nothing different writes
    // nothing.
    if (hasChanged) SaveFranchisePlayer();
}

void MyPlayerEngine::PotentiallyGetFriendAtEndOfSeason(const SportsTeam& coachTeam) {
    const auto record = GetPlayer();
    if (!record) return;
    // The roll must fall below the configured probability, so a higher value makes a new friend
    // more likely.
    if (RandomExtension::RollD100() >= Metadata().ProbabilityToGetFriendAtSeasonEnd) return;
    auto candidates = PlayersOf(coachTeam, record->PlayerId);
    // Only teammates with more than one season left on their contract stay in the draw; players
    // without a contract are dropped as well.
    std::erase_if(candidates, [](const auto& player) {
        return !player->CurrentContract || player->CurrentContract->remainingDuration <= 1;
    });
    const auto chosen = ListExtensions::Sample(candidates);
    // If the draw lands on someone who is already a friend, the attempt ends without a second
    // draw, so no player is added twice.
    if (!chosen || record->IsSeasonPlayerAFriend(chosen->Id)) return;
    // The temporary returned by getPlayerById lives until the call ends, which keeps the raw
    // pointer valid throughout. If the user's player isn't on this team the pointer is null and no
    // welcome is sent.
    AddCustomFriend(*chosen, coachTeam.getPlayerById(record->PlayerId).get());
}

void MyPlayerEngine::OnWin(const SportsTeam& opponentTeam, const SportsPlayer& player) {
    const auto record = GetPlayer();
    // Only custom friends write after a win, so the list must not be empty before one is drawn and
    // its Id read.
    if (!record || record->ListCustomFriends.empty()) return;
    const std::string senderId = ListExtensions::Sample(record->ListCustomFriends).Id;
    const std::string text = ListExtensions::Sample(Metadata().ListPostGameFriendMessages);
    if (text.empty()) return;
    SendFriendMessage(senderId,
                      TemplateFill::Replace(text, {{"PLAYER", TemplateFill::Sealed(player.Name)},
                                                   {"CITY", TemplateFill::Sealed(opponentTeam.City)},
                                                   {"TEAM", TemplateFill::FullNameLower(opponentTeam)}}));
}

// Sends at most one persuasion letter, on the configured day, and only while the team has no more
// than the maximum number of wins. The writer is drawn from the user's own team or from another
// one, and becomes a custom friend if he isn't one yet.
void MyPlayerEngine::CheckToSendConvincingMessage(Season& season, const SportsTeam& coachTeam,
                                                  const SportsPlayer& originalPlayer) {
    const auto& metadata = Metadata();
    const auto record = GetPlayer();
    if (!record || season.CurrentDay != metadata.DayForConvincingMessage) return;
    if (RandomExtension::RollD100() >= metadata.ProbabilityToSendConvincingMessages) return;
    const auto stats = season.GetTeamStatsById(coachTeam.Id);
    if (!stats || stats->Wins > metadata.MaxWinsNumberForConvincing) return;

    const bool isFromTeammate = RandomExtension::GetRandomBool();
    std::shared_ptr<SportsTeam> opponentTeam;
    if (!isFromTeammate) {
        opponentTeam = ListExtensions::Sample(OtherTeams(season, coachTeam));
        if (!opponentTeam) return;
    }
    // For a teammate both sides are the same team, so CITY and CITY2 give the same city, and COACH
    // and COACH2 the same coach.
    const SportsTeam& otherTeam = isFromTeammate ? coachTeam : *opponentTeam;
    const auto chosen = ListExtensions::Sample(PlayersOf(otherTeam, originalPlayer.Id));
    // A league without a fitting player gives no letter rather than one about nobody.
    if (!chosen) return;
    const auto& texts =
        isFromTeammate ? metadata.ListConvincingTeammatesMessages : metadata.ListConvincingOpponentMessages;
    const std::string text = ListExtensions::Sample(texts);
    // Checked before the sender is added, so that an empty text doesn't leave behind a new friend
    // who never wrote.
    if (text.empty()) return;
    // An existing friend is reused instead of being added again. A new one can be refused when the
    // custom list is full, and then no letter goes out.
    const MyPlayerFriend* sender = record->GetFriendByPlayerId(chosen->Id);
    if (!sender) sender = AddCustomFriend(*chosen, nullptr);
    if (!sender) return;
    const std::string senderId = sender->Id;
    SendFriendMessage(senderId,
                      FillLetter(text, NamesOf(chosen->Name, originalPlayer.Name, otherTeam, coachTeam)));
}

// Creates the rival once, on the exact day and season configured: a rookie of the user's kind,
// placed on a random other team. A RivalPlayerId that is already set ends the call at once.
void MyPlayerEngine::ManageRivalry(Season& season, MyFranchisePlayer& franchisePlayer,
                                   const SportsPlayer& originalPlayer, const SportsTeam& coachTeam) {
    const auto& metadata = Metadata();
    if (!franchisePlayer.RivalPlayerId.empty() || season.CurrentDay != metadata.RivalIntroductionDay) return;
    const auto profile = Host().GetPlayer();
    if (!profile || profile->SeasonsCount != metadata.RivalIntroductionSeason) return;
    const auto rivalTeam = ListExtensions::Sample(OtherTeams(season, coachTeam));
    if (!rivalTeam) return;
    const auto rival = originalPlayer.GenerateRookieOfSameKind(metadata.RivalName);
    if (!rival) return;
    // Ratings come before AddCustomFriend, which copies the rival's card ratings into the friend's
    // stats at that moment.
    SetAllRatings(*rival, RIVAL_FIRST_RATING);
    rival->setPlayerPotential(RIVAL_POTENTIAL);
    rival->Age = RIVAL_AGE;
    rival->CurrentContract = std::make_shared<SportsContract>(RIVAL_CONTRACT_SEASONS, 0, false, false);
    rivalTeam->AddNewPlayer(rival, false);
    franchisePlayer.StartRivalry(*rival);
    // The rivalry is saved before the friend is tried, so it stands even when the friend list is
    // full and the introduction letter is dropped.
    SaveFranchisePlayer();

    const MyPlayerFriend* sender = AddCustomFriend(*rival, nullptr);
    if (!sender || metadata.RivalIntroductionMessage.empty()) return;
    const std::string senderId = sender->Id;
    SendFriendMessage(senderId, FillLetter(metadata.RivalIntroductionMessage,
                                           NamesOf(rival->Name, originalPlayer.Name, *rivalTeam, coachTeam)));
}

void MyPlayerEngine::OnSeasonEndForRival(Season& season, const SportsTeam& coachTeam,
                                         MyFranchisePlayer& franchisePlayer) {
    const auto& metadata = Metadata();
    if (franchisePlayer.RivalPlayerId.empty()) return;
    const auto rival = season.GetPlayerById(franchisePlayer.RivalPlayerId);
    if (!rival) return;
    const auto profile = Host().GetPlayer();
    const int seasonsCount = profile ? profile->SeasonsCount : metadata.RivalIntroductionSeason;
    // Introduced in season 2 and now at season 4, the rival has 4 - 2 + 1 = 3 steps and ratings of
    // 30. Ratings are set from the step count and not added to, so a second call in the same
    // season changes nothing. Without a profile the count falls back to one step.
    const int steps = std::clamp(seasonsCount - metadata.RivalIntroductionSeason + 1, 1, RIVAL_MAX_STEPS);
    // Ten more every season up to 110: the rival outgrows the franchise player's scale.
    SetAllRatings(*rival, RIVAL_FIRST_RATING * steps);

    const auto rivalTeam = season.GetPlayerTeamById(rival->Id);
    // The ratings have already been raised by now; a rival without a team, or on the user's own,
    // only goes without a letter.
    if (!rivalTeam || rivalTeam->Id == coachTeam.Id) return;
    // The user's title is tested first, then the rival's; any other champion leads to the ordinary
    // season-end texts.
    const auto& texts = season.PlayoffsChampionTeamId == coachTeam.Id    ? metadata.RivalCoachChampionMessages
                        : season.PlayoffsChampionTeamId == rivalTeam->Id ? metadata.RivalChampionMessages
                                                                         : metadata.RivalSeasonEndMessages;
    const std::string text = ListExtensions::Sample(texts);
    const MyPlayerFriend* sender = franchisePlayer.GetFriendByPlayerId(rival->Id);
    if (text.empty() || !sender) return;
    const auto player = season.GetPlayerById(franchisePlayer.PlayerId);
    const std::string senderId = sender->Id;
    SendFriendMessage(senderId, FillLetter(text, NamesOf(rival->Name, player ? player->Name : std::string(),
                                                         *rivalTeam, coachTeam)));
}

// Picks one famous fan not yet unlocked, records him and then posts his message to the feed. When
// no candidate is left, nothing happens.
void MyPlayerEngine::UnlockFamousFan(const SportsPlayer& originalPlayer) {
    const auto record = GetPlayer();
    if (!record) return;
    std::vector<const MyPlayerFamousFan*> candidates;
    const auto& unlocked = record->GetListUnlockedFamousFans();
    for (const auto& fan : Metadata().ListFamousFans)
        if (fan.IsConditionUnlocked() &&
            std::find(unlocked.begin(), unlocked.end(), fan.Id) == unlocked.end())
            candidates.push_back(&fan);
    const MyPlayerFamousFan* fan = ListExtensions::Sample(candidates);
    if (!fan) return;
    Logger::Log("Famous fan unlocked");
    // Recorded before the post, so an empty text or a failing feed doesn't cost the player the
    // fan.
    record->UnlockFamousFan(fan->Id);
    const std::string text = ListExtensions::Sample(Metadata().ListFamousFanUnlockMessages);
    if (text.empty()) return;
    try {
        // A null feed is skipped silently, while a thrown logic_error is logged below. Other kinds
        // of exception still reach the caller.
        if (auto* feed = Host().Feed())
            feed->AddGenericMessage(
                fan->GetCompleteName(),
                TemplateFill::Replace(text, {{"PLAYER", TemplateFill::Sealed(originalPlayer.Name)}}), false, 0,
                std::nullopt);
    } catch (const std::logic_error& e) {
        // A game type without a feed keeps the fan without a post.
        Logger::LogException(e);
    }
}

} // namespace xb
