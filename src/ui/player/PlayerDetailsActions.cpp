// The roster actions of the player card: what the corner menu and the header
// buttons offer for each kind of card, their checks, what they change and save.
#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "franchise/Trader.h"
#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "model/TradeOffer.h"
#include "sports/baseball/BaseballFarmMoves.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTrader.h"
#include "sports/baseball/PlayerCardRules.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/player/ChangePositionDialog.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/PlayerInfoDialog.h"
#include "ui/player/PlayerRenameDialog.h"

#include <algorithm>

namespace xb {
namespace {

constexpr int ACHIEVEMENT_MINOR_TEAM = 7;
// Goes along with the search request in OnTradeAroundClick; the picker then lists whatever comes
// back without trimming it again.
constexpr int MAX_TRADE_CANDIDATES = 7;

// Accepts a null item, so SetGameMenuOptions can run through its buttons without testing each one
// against the layout.
void Show(QQuickItem* item, bool visible) {
    if (item) item->setVisible(visible);
}

// Writes the text by property name, so it serves an item of whatever QML type as long as that type
// declares "text". On an item without that property Qt merely attaches a dynamic one and nothing
// changes on screen.
void Label(QQuickItem* item, const std::string& text) {
    if (item) item->setProperty("text", QString::fromStdString(text));
}

} // namespace

// False without a coached club or a player, so the menu then falls back to the "add" wording. The
// two tests must stay in front of the call, which dereferences both pointers.
bool PlayerDetailsScreen::IsOnTradeBlock() const {
    return coachTeam && selectedPlayer && BaseballTrader::IsPlayerInTradeBlock(*season, *coachTeam, *selectedPlayer);
}

// Searches by player Id, since the list holds ids and not players. The null test comes first in
// the expression, so the search never reads the Id of a missing player.
bool PlayerDetailsScreen::IsOnWatchList() const {
    const auto& list = DataContainer::Instance().GetWatchList();
    return selectedPlayer && std::find(list.begin(), list.end(), selectedPlayer->Id) != list.end();
}

void PlayerDetailsScreen::CloseMenu() {
    if (Menu) Menu->Hide(true);
}

// Works out the whole menu afresh from the flags set in OnNavigateTo and the player's present
// state, so it can be called again after each change. Handlers that flip a role or a list call it
// so that the labels follow. isEditable already means the user's own club, no game running on
// arrival, no hall of fame card and not the my-player mode.
void PlayerDetailsScreen::SetGameMenuOptions() {
    if (!InfoButton || !selectedPlayer) return;
    const bool college = IsCollegeMode();
    const auto batter = Batter();
    const auto pitcher = Pitcher();
    Show(InfoButton, !isFreeAgent && !isHof && !isWorldCup);
    // FindCupPlayer sets isWorldCup for school players too, so isHighSchool opens the menu for
    // them again. A cup player has true and false and gets no menu; a school player has true and
    // true and keeps it.
    Show(MenuButton, !isHof && (!isWorldCup || isHighSchool));
    // Sending down and calling back exclude each other through isMinorTeam, so at most one of the
    // two buttons shows.
    Show(SendMinorTeamButton, !isMinorTeam && isEditable && !college);
    Show(RemoveMinorTeamButton, isMinorTeam && isEditable);
    Show(TrainingButton, isEditable && HasRoute("Lineup/PlayerTraining"));
    // The order of the tests matters: batter and coachTeam are dereferenced in the last one, which
    // runs only when both are set.
    Show(ChangePositionButton, batter && isEditable && coachTeam &&
                                   PlayerCardRules::CanOfferPositionChange(*coachTeam, *batter));
    // Two different rules. A college player can be released while the season runs but not in the
    // off-season. Elsewhere the player must be ready for retirement, unless the season's
    // configuration has the god mode on; a missing configuration counts as off.
    const bool mayRetire = college ? !season->IsOffseason
                                   : (season->SeasonConfig && season->SeasonConfig->IsGodMode) ||
                                         selectedPlayer->IsReadyForRetirement();
    Show(RenameButton, !isMinorTeam && !isFreeAgent);
    Show(RetireButton, isEditable && !isMinorTeam && mayRetire);
    // Tests IsStarter and not IsSetAsReliever, because SetRelieverRole writes only the latter. A
    // converted starter therefore keeps the button and can be set back with it.
    Show(ConvertToRelieverButton, pitcher && pitcher->IsStarter && isEditable);
    if (pitcher)
        Label(ConvertToRelieverButton,
              GetString(pitcher->IsSetAsReliever ? "starter_set_back_starter" : "starter_convert_reliever"));
    Show(CloserRoleButton, pitcher && !pitcher->IsStarter && isEditable);
    if (pitcher)
        Label(CloserRoleButton,
              GetString(pitcher->IsSetAsCloser ? "reliever_set_as_non_closer" : "reliever_set_as_closer"));
    Show(TradeBlockButton, isEditable && !college);
    Label(TradeBlockButton, GetString(IsOnTradeBlock() ? "remove_trade_block" : "add_trade_block"));
    Show(TradeAroundButton,
         isEditable && season->AreTradesOpen() && !isMinorTeam && !college && HasRoute("Clubhouse/Trades"));
    // Hidden for a batter who can still be trained; OnPickStrategyClick applies the same rule
    // again and explains it in a toast.
    Show(IndividualStrategyButton, batter && !isMinorTeam && isEditable && !selectedPlayer->CanBeTrained());
    Show(SkillsTreeButton, !isMinorTeam && MayOpenSkillsTree());
    Show(AddToWatchlistButton, true);
    Label(AddToWatchlistButton, GetString(IsOnWatchList() ? "remove_watch_list" : "add_watch_list"));
    const bool isFavorite = IsFavoritePlayer();
    // Offered for an all-star of the user's club who is neither legendary, trainable nor a relief
    // pitcher; batters pass the pitcher test because pitcher is null. The button stays for the
    // present favourite, and otherwise shows only while nobody in the club holds that place.
    Show(FavoritePlayerButton,
         isEditable && !isMinorTeam && isPlayerTeam && !college && !selectedPlayer->CanBeTrained() &&
             !selectedPlayer->IsLegendary() && !(pitcher && !pitcher->IsStarter) &&
             selectedPlayer->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR && coachTeam &&
             (isFavorite || !PlayerGoalsEngine::GetInstance().HasFavoritePlayer(coachTeam->GetListAllPlayers())) &&
             HasRoute("Lineup/FavoritePlayer"));
    Label(FavoritePlayerButtonText,
          GetString(isFavorite ? "favorite_player_title" : "favorite_player_make"));
    // UpdateHeaderUi picks its main button without looking at isWorldCup, so it may have shown one
    // of these for a cup or school player. They are taken away here, which works only if the menu
    // is refreshed after the header.
    if (isWorldCup) {
        Show(TradeButton, false);
        Show(ExtensionButton, false);
    }
}

bool PlayerDetailsScreen::IsFavoritePlayer() const {
    return selectedPlayer && PlayerGoalsEngine::GetInstance().GetFavoritePlayerId() == selectedPlayer->Id;
}

// There are two ways in: an editable player in a season with skills enabled, or the user's own
// player in the my-player mode. The second needs its own test for a running game, because
// isEditable, which includes that test, is false throughout that mode.
bool PlayerDetailsScreen::MayOpenSkillsTree() const {
    if (!selectedPlayer || !HasRoute("Lineup/PlayerSkillsTree")) return false;
    if (isEditable && season->AreSkillsEnabled()) return true;
    if (HasGameInProgress() || !IsInMyPlayerMode()) return false;
    const auto franchisePlayer = MyPlayerEngine::GetInstance().GetPlayer();
    return franchisePlayer && franchisePlayer->PlayerId == selectedPlayer->Id;
}

// Refreshes the buttons before showing them, because the watch list, the trade block and the roles
// may have changed since the card was drawn.
void PlayerDetailsScreen::OnMenuClick() {
    if (!Menu) return;
    SetGameMenuOptions();
    Menu->Show();
}

// Serves the extension button, the free agent button and the offer button of the info dialog. The
// checks run from the general to the personal, the first that fails gives its toast and ends the
// call, and the dialog stays open in that case.
void PlayerDetailsScreen::OnContractOfferClick() {
    if (!selectedPlayer || !selectedTeam) return;
    if (HasGameInProgress()) {
        Toast(PlayerMessage("contract_offer_game_error"));
        return;
    }
    if (selectedPlayer->hasAlreadyReceivedOfferFromTeam(DataContainer::Instance().getPlayerTeamId())) {
        Toast(PlayerMessage("contract_offer_already_sent"));
        return;
    }
    // Morale counts only for a player under contract with the user's club: 24 is refused and 25
    // goes through. A free agent or another club's player skips this test.
    if (isPlayerTeam && selectedPlayer->CurrentContract && selectedPlayer->Morale() < 25) {
        Toast(PlayerMessage("contract_offer_low_morale"));
        return;
    }
    if (InfoDialog) InfoDialog->Hide(false);
    NavigateToScreen("Lineup/ContractOfferScreen",
                     std::make_shared<ContractOfferArgs>(selectedTeam->Id, selectedPlayer->Id, isFreeAgent, isMinorTeam));
}

// The screen manager and the arguments are put into locals before Finish, because this screen is
// closing from then on. Nothing after that call should read a member.
void PlayerDetailsScreen::OnTradeClick() {
    if (!selectedPlayer || !selectedTeam || !HasRoute("Clubhouse/TradesScreen")) return;
    auto* screens = ScreenManager.data();
    const auto args = std::make_shared<LineupResultArgs>(selectedTeam->Id, selectedPlayer->Id);
    Finish(false);
    if (screens) screens->LoadScreen("Clubhouse/TradesScreen", args, true);
}

// Shared by the big header button and the menu entry. selectedTeam needs no test here, since
// OnNavigateTo drops the player whenever it finds no team.
void PlayerDetailsScreen::OnTrainingClick() {
    if (!isEditable || !selectedPlayer || !HasRoute("Lineup/PlayerTraining")) return;
    CloseMenu();
    NavigateToScreen("Lineup/PlayerTraining", std::make_shared<PlayerDetailsArgs>(selectedTeam->Id, selectedPlayer->Id,
                                                                                  false, isMinorTeam, false));
}

void PlayerDetailsScreen::OnSkillsClick() {
    if (!selectedTeam || !MayOpenSkillsTree()) return;
    CloseMenu();
    NavigateToScreen("Lineup/PlayerSkillsTree", std::make_shared<PlayerDetailsArgs>(selectedTeam->Id, selectedPlayer->Id,
                                                                                    false, isMinorTeam, false));
}

// The present favourite leads straight to his own screen. Others first get the confirming popup,
// from a SeasonsCount of 2 upwards; with 1 the toast appears.
void PlayerDetailsScreen::OnFavoritePlayerClick() {
    if (!selectedPlayer) return;
    CloseMenu();
    if (IsFavoritePlayer()) {
        NavigateToScreen("Lineup/FavoritePlayer");
        return;
    }
    const auto profile = DataContainer::Instance().GetPlayer();
    if (profile && profile->SeasonsCount > 1 && FavoritePlayerDialog)
        FavoritePlayerDialog->Show();
    else
        ToastWithTranslation("favorite_player_min_seasons_count");
}

// The popup closes before the checks, so it goes away even when the choice is refused. Whether the
// place is free is asked again here, as the menu was filled some time earlier.
void PlayerDetailsScreen::OnBecomeFavoritePlayerClick() {
    if (FavoritePlayerDialog) FavoritePlayerDialog->Hide();
    auto& goals = PlayerGoalsEngine::GetInstance();
    // One favourite at a time while he plays for the club.
    if (!selectedPlayer || !coachTeam || goals.HasFavoritePlayer(coachTeam->GetListAllPlayers())) return;
    goals.DesignateAsFavoritePlayer(*selectedPlayer);
    NavigateToScreen("Lineup/FavoritePlayer");
}

// Does not set avatarBeforeCreator, unlike the way through the rename sheet. Coming back from here
// therefore leaves the rename field as it is.
void PlayerDetailsScreen::OnEditAvatarClick() {
    if (!selectedPlayer || !HasRoute("Lineup/AvatarCreator")) return;
    if (AvatarDetailsDialog) AvatarDetailsDialog->Hide();
    NavigateToScreen("Lineup/AvatarCreator",
                     std::make_shared<AvatarEditorArgs>(selectedPlayer->Id, selectedPlayer->IsFemale()));
}

void PlayerDetailsScreen::OnPickStrategyClick() {
    if (!isEditable || !IndividualStrategyPicker) return;
    const auto batter = Batter();
    if (!batter) return;
    // Asked again although isEditable covers it, because that flag is worked out once on arrival
    // and not renewed afterwards.
    if (HasGameInProgress()) {
        ToastWithTranslation("game_in_progress_error");
        return;
    }
    if (batter->CanBeTrained()) {
        ToastWithTranslation("player_individual_strategy_training");
        return;
    }
    CloseMenu();
    // The answer arrives later, so the lambda holds the batter by shared_ptr and writes to the
    // same player the picker was opened for.
    IndividualStrategyPicker
        ->Show(GetString("player_individual_strategy"), GetStringArray("individual_strategies"),
               static_cast<int>(batter->Strategy))
        .then(this, [this, batter](int picked) {
            // A negative index means that nothing was picked and leaves the strategy alone.
            // Otherwise the index becomes the enum value directly, so the order of the
            // "individual_strategies" strings must match the order of the enum.
            if (picked < 0) return;
            batter->Strategy = static_cast<BaseballPlayer::IndividualStategy>(picked);
            SaveSeason(false);
            ToastWithTranslation("my_player_strategy_success");
        });
}

void PlayerDetailsScreen::OnChangePositionClick() {
    const auto batter = Batter();
    if (!batter || !isEditable || !PositionDialog || !coachTeam) return;
    CloseMenu();
    // The callback is attached before SetPlayer brings up the dialog, so a pick finds it in place.
    // It passes only the position on; OnChangePositionPicked asks for the batter and the club
    // again.
    PositionDialog->OnPositionPicked = [this](ChangePositionDialog&, const std::string& position) {
        OnChangePositionPicked(position);
    };
    PositionDialog->SetPlayer(*batter, *coachTeam);
}

void PlayerDetailsScreen::OnChangePositionPicked(const std::string& position) {
    const auto batter = Batter();
    if (!batter || !coachTeam) return;
    // Read before the change, because the price is computed from the batter that ChangePosition
    // works on. The report below must carry what was paid, not the price of a next change.
    const int price = BaseballPlayerProgression::GetChangePositionPrice(*batter);
    // Only a change the club could pay is told, heard, saved and reported.
    if (!PlayerCardRules::ChangePosition(*coachTeam, *batter, position)) {
        Toast(PlayerMessage("training_change_position_refused"));
        return;
    }
    if (PositionDialog) PositionDialog->Hide(true);
    UpdateUi();
    Toast(PlayerMessage("training_change_position_success"));
    FxManager::Play(FxManager::TRAINING);
    // The price is captured by value, as the callback can run after this method has returned.
    SaveSeasonThen([this, price] {
        SendEvent("EVENT_TRAINING_CHANGE_POSITION");
        if (const auto& sender = DataContainer::Instance().AnalyticsSender)
            sender->OnTrainingPointsSpent(price, "change_position");
    });
}

void PlayerDetailsScreen::OnRenameClick() {
    if (!RenameDialog || !selectedPlayer) return;
    CloseMenu();
    // The rival storyline's star keeps the name its story gives him.
    const std::string star = BaseballNeverendingEngine::MORVATH_VETERAN_NAME;
    // Either match is enough: the name or the UniqueId. The star is thus still recognised when one
    // of the two differs from the constant.
    if (selectedPlayer->Name == star || selectedPlayer->UniqueId == star) {
        ToastWithTranslation("neverending_brevaunt_rename_error");
        return;
    }
    RenameDialog->ShowPlayer(selectedPlayer, isPlayerTeam);
}

// Runs when the rename sheet reports back. Only the header is redrawn, since it shows the name and
// the nickname, and the toast comes after the change so that its text is built from the renamed
// player.
void PlayerDetailsScreen::OnRenamed() {
    UpdateHeaderUi();
    Toast(PlayerMessage("player_rename_success"));
    SaveSeasonThen([this] { SendEvent("EVENT_RENAME"); });
}

// Changes nothing yet: it fills in the question, worded differently for college, and leaves the
// deed to OnRetirePlayerValidateClick.
void PlayerDetailsScreen::OnRetirePlayerClick() {
    if (!RetirePlayerDialog || !selectedPlayer) return;
    CloseMenu();
    Label(RetirePlayerHint,
          PlayerMessage(IsCollegeMode() ? "release_player_message_college" : "release_player_message"));
    RetirePlayerDialog->Show();
}

void PlayerDetailsScreen::OnRetirePlayerValidateClick() {
    if (!selectedPlayer || !selectedTeam || !isEditable) return;
    if (RetirePlayerDialog) RetirePlayerDialog->Hide(true);
    season->RetireAndReleasePlayer(selectedTeam, coachTeam, selectedPlayer,
                                   DataContainer::Instance().GetPostmanEngine().get(), true);
    SaveSeason(false);
    // The player has left the club by now, but selectedPlayer still owns him, so his name can be
    // read for the toast. The card closes last, as there is no longer a roster entry behind it.
    Toast(GetString("release_player_success", {selectedPlayer->Name, selectedTeam->getTeamCompleteName(true)}));
    Finish(true);
}

void PlayerDetailsScreen::OnSendMinorTeamClick() {
    if (!selectedPlayer || !selectedTeam || !isEditable || isMinorTeam) return;
    CloseMenu();
    // The rules are asked before anything moves, and a refusal carries the key of the message to
    // show.
    if (const auto refusal = PlayerCardRules::MinorTeamRefusal(*selectedTeam, *selectedPlayer, IsFavoritePlayer())) {
        Toast(PlayerMessage(refusal->Key));
        return;
    }
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>();
    if (!minorTeam) return;
    BaseballFarmMoves::SendDown(*minorTeam, *selectedTeam, selectedPlayer,
                                DataContainer::Instance().GetPersonaEngine().get());
    Toast(PlayerMessage("minor_team_add_success"));
    // Flipped in place instead of loading the card again, so the menu trades its send button for
    // the recall button. selectedTeam stays the main club, which Recall needs as the place to
    // return to.
    isMinorTeam = true;
    SetGameMenuOptions();
    UnlockAchievement(ACHIEVEMENT_MINOR_TEAM, true);
    SendEvent("EVENT_PLAYER_SEND_MINOR_TEAM");
}

void PlayerDetailsScreen::OnRemoveMinorTeamClick() {
    if (!selectedPlayer || !selectedTeam || !isEditable || !isMinorTeam) return;
    CloseMenu();
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>();
    if (!minorTeam) return;
    const auto recalled = BaseballFarmMoves::Recall(*minorTeam, *selectedTeam, selectedPlayer);
    // The flag and the menu change at once, while the toast and the event wait for the future. A
    // second tap on the button meanwhile fails the isMinorTeam test at the top.
    isMinorTeam = false;
    SetGameMenuOptions();
    UiTasks::WhenReady<void>(this, recalled, [this](const std::shared_future<void>& saved) {
        try {
            // get() throws again whatever the background work threw. It is caught and logged here
            // so that it does not escape into the event loop.
            saved.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        Toast(PlayerMessage("minor_team_remove_success"));
        SendEvent("EVENT_PLAYER_RELEASE_MINOR_TEAM");
    });
}

void PlayerDetailsScreen::OnConvertToRelieverClick() {
    const auto pitcher = Pitcher();
    if (!pitcher || !pitcher->IsStarter || !isEditable || !coachTeam) return;
    CloseMenu();
    // The message takes the limit first and the name second. A refusal that has no limit passes 0
    // in its place, so that the name keeps its position.
    if (const auto refusal = PlayerCardRules::RoleChangeRefusal(*coachTeam, *pitcher)) {
        Toast(GetString(refusal->Key, {refusal->Limit.value_or(0), pitcher->Name}));
        return;
    }
    SetRelieverRole(pitcher, !pitcher->IsSetAsReliever);
}

// The flag must be set before ReorganizePitchers, which sorts the staff by the roles it finds.
// UpdateUi then redraws the card and turns the menu label round for the way back.
void PlayerDetailsScreen::SetRelieverRole(const std::shared_ptr<BaseballPitcher>& pitcher, bool isReliever) {
    pitcher->IsSetAsReliever = isReliever;
    selectedTeam->ReorganizePitchers();
    Toast(PlayerMessage(isReliever ? "start_set_reliever_success" : "start_set_back_reliever_success"));
    UpdateUi();
    SaveSeasonThen();
}

void PlayerDetailsScreen::OnChangeCloserRole() {
    const auto pitcher = Pitcher();
    if (!pitcher || pitcher->IsStarter || !isEditable) return;
    CloseMenu();
    pitcher->IsSetAsCloser = !pitcher->IsSetAsCloser;
    // Copied before the save, so the callback announces the role this tap gave him. Reading the
    // pitcher again there would report a later tap if one came in between.
    const bool isCloser = pitcher->IsSetAsCloser;
    SaveSeasonThen([this, isCloser] {
        Toast(PlayerMessage(isCloser ? "reliever_set_as_closer_success" : "reliever_set_as_non_closer_success"));
        UpdateHeaderUi();
        SetGameMenuOptions();
    });
}

void PlayerDetailsScreen::OnAddOrRemoveToWatchList() {
    if (!selectedPlayer) return;
    // A reference to the container's own list, so the changes below act on it directly and
    // SaveWatchList stores the result.
    auto& list = DataContainer::Instance().GetWatchList();
    if (IsOnWatchList()) {
        SendEvent("EVENT_WATCH_LIST_REMOVE");
        // Erases every entry with this Id, so he is off the list afterwards even if it held him
        // twice. The branch below adds him only when he is absent.
        std::erase(list, selectedPlayer->Id);
        Toast(PlayerMessage("watch_list_remove_success"));
    } else {
        SendEvent("EVENT_WATCH_LIST_ADD");
        list.push_back(selectedPlayer->Id);
        Toast(PlayerMessage("watch_list_add_success"));
    }
    DataContainer::Instance().SaveWatchList();
    SetGameMenuOptions();
    CloseMenu();
}

void PlayerDetailsScreen::OnAddOrRemoveToTradeBlock() {
    if (!selectedPlayer || !coachTeam || !isEditable) return;
    if (IsOnTradeBlock()) {
        SendEvent("EVENT_TRADE_BLOCK_REMOVE");
        BaseballTrader::RemovePlayerToTradeBlock(*season, *coachTeam, *selectedPlayer);
        Toast(PlayerMessage("trade_block_remove_success"));
    } else {
        SendEvent("EVENT_TRADE_BLOCK_ADD");
        BaseballTrader::AddPlayerToTradeBlock(*season, *coachTeam, *selectedPlayer);
        Toast(PlayerMessage("trade_block_success"));
    }
    SetGameMenuOptions();
    CloseMenu();
    // The trade block is kept for the season, so the season is saved, whereas the watch list has a
    // save of its own.
    SaveSeasonThen();
}

// Runs in three steps: a search on the task pool, a picker with the clubs' candidates, then a
// ready-made offer on the trades screen. The popup is tested at the start because both later steps
// depend on it.
void PlayerDetailsScreen::OnTradeAroundClick() {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!selectedPlayer || !coachTeam || !baseballSeason || !TradeFinderPopup || !isEditable) return;
    if (!Trader::IsContractFair(*selectedPlayer)) {
        CloseMenu();
        Toast(PlayerMessage("trade_trade_around_contract_not_fair"));
        return;
    }
    const auto pool = VornEngine::TaskPool();
    if (!pool) return;
    // Turned into a shared future, the form UiTasks::WhenReady hands to its callback, where get()
    // may be called through a const reference.
    std::shared_future<std::vector<std::shared_ptr<BaseballPlayer>>> search =
        BaseballTrader::TradeAroundGivenPlayer(coachTeam, selectedPlayer, baseballSeason, MAX_TRADE_CANDIDATES, *pool)
            .share();
    UiTasks::WhenReady<std::vector<std::shared_ptr<BaseballPlayer>>>(
        this, search, [this, baseballSeason](const auto& found) {
            // Stays empty when the search throws, so a failure ends in the same toast as a search
            // without results.
            std::vector<std::shared_ptr<BaseballPlayer>> candidates;
            try {
                candidates = found.get();
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
            CloseMenu();
            if (candidates.empty()) {
                ToastWithTranslation("trade_trade_around_empty");
                return;
            }
            std::vector<std::string> lines;
            for (const auto& candidate : candidates) {
                const auto& contract = candidate->CurrentContract;
                // For example, a catcher with 12.5 and three years left ends in "12.5M contract -
                // 3y rem.". A candidate without a contract reads "0.0M contract - 0y rem." and
                // keeps his line, so line numbers and candidates stay in step.
                lines.push_back(DotNetFormat::Format("{0} ({1}) - {2:0.0}M contract - {3}y rem.",
                                                     {candidate->Name, candidate->GetPositionLetter(),
                                                      contract ? contract->money : 0.0,
                                                      contract ? contract->remainingDuration : 0}));
            }
            TradeFinderPopup->Show(GetString("trade_trade_around_title"), lines, -1)
                .then(this, [this, baseballSeason, candidates](int picked) {
                    // Filters out the negative answer for no choice before the cast to an unsigned
                    // type, where -1 would become a huge index.
                    if (picked < 0 || static_cast<std::size_t>(picked) >= candidates.size()) return;
                    const auto& candidate = candidates[static_cast<std::size_t>(picked)];
                    // The search returns players without their clubs, so the club is looked up by
                    // the player's Id at the moment of the pick. If he belongs to none by then, no
                    // offer is made.
                    const auto team = baseballSeason->GetPlayerTeamById(candidate->Id);
                    if (!team) return;
                    // A one-for-one offer: the coached club gives the player of this card and
                    // receives the candidate. The club ids and the player lists must keep the same
                    // order.
                    auto offer = std::make_shared<TradeOffer>(coachTeam->Id, team->Id,
                                                              std::vector<std::string>{selectedPlayer->Id},
                                                              std::vector<std::string>{candidate->Id}, false, false);
                    NavigateToScreen("Clubhouse/Trades", std::make_shared<TradeOfferArgs>(offer));
                });
        });
}

} // namespace xb
