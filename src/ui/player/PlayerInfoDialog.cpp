/*
 * Fills the sheet for one player each time Show is called, drawing on the season, the player's
 * contracts and the engines for traits and love affairs. The same widgets can serve one player
 * after another, so the sections set the texts, visibility or height they own afresh. Show opens
 * the sheet first, writes the name and age lines, then runs the sections for university, contract,
 * draft, extension and buttons. The sections do not depend on one another, but all of them must
 * run to replace the former player's data.
 */
#include "ui/player/PlayerInfoDialog.h"

#include "careers/UniversityEngine.h"
#include "franchise/MirelEngine.h"
#include "franchise/WillEngine.h"
#include "model/SportsContract.h"
#include "model/Strings.h"
#include "model/UniversityMetadatas.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/AppConsts.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"

#include <algorithm>

namespace xb {
namespace {

// The layout lightens the colour in dark mode; an invalid colour gives the text colour.
void SetAccent(QQuickItem* item, const QColor& color) {
    // accentColor keeps its old value when the colour is invalid; hasAccent is what switches it
    // off.
    if (!item) return;
    item->setProperty("hasAccent", color.isValid());
    if (color.isValid()) item->setProperty("accentColor", color);
}

} // namespace

PlayerInfoDialog::PlayerInfoDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(DialogLayout, "DialogLayout");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerAge, "PlayerAge", WidgetKind::Text);
    BindWidget(PlayerDraftedBy, "PlayerDraftedBy", WidgetKind::Text);
    BindWidget(PlayerUniversity, "PlayerUniversity", WidgetKind::Text);
    BindWidget(PlayerContractMoney, "PlayerContractMoney", WidgetKind::Text);
    BindWidget(PlayerContractDuration, "PlayerContractDuration", WidgetKind::Text);
    BindWidget(ExtensionContractTitle, "ExtensionContractTitle", WidgetKind::Text);
    BindWidget(ExtensionContractMoney, "ExtensionContractMoney", WidgetKind::Text);
    BindWidget(ExtensionContractDuration, "ExtensionContractDuration", WidgetKind::Text);
    BindWidget(TraitsButton, "TraitsButton");
    BindWidget(TalkButton, "TalkButton");
    BindWidget(OfferContractButton, "OfferContractButton");
}

// Popularity 1 to 3 has a word for each value, 4 to 7 share word 4, anything higher gets word 5,
// and zero or below gets word 0: popularity 6 gives index 4. The list needs six words for that;
// where it is too short the label is empty, not a read past its end.
std::string PlayerInfoDialog::GetPopularityLabel(const SportsPlayer& player) const {
    const auto words = GetStringArray("popularity_levels");
    const int popularity = player.Popularity();
    const std::size_t index = popularity <= 0 ? 0 : popularity <= 3 ? static_cast<std::size_t>(popularity)
                              : popularity <= 7                    ? 4
                                                                   : 5;
    return index < words.size() ? words[index] : std::string();
}

void PlayerInfoDialog::Show(BaseballSeason& season, const SportsPlayer& player, const BaseballTeam& team,
                            bool isPlayerTeam) {
    GameBottomSheet::Show();
    std::string name = player.Name;
    if (!player.Nickname.empty()) name += " \"" + player.Nickname + "\"";
    SetText(PlayerName, name);
    SetAccent(PlayerName, ColorUtils::ParseColor(team.Color));
    SetText(PlayerAge, GetString("contract_player_age_formatter", {player.Age, GetPopularityLabel(player),
                                                                   player.Popularity(), player.Potential(),
                                                                   player.CupTitles}));
    ShowUniversity(season, player);
    ShowContract(season, player);
    ShowDraft(season, player);
    ShowExtension(player);
    ShowButtons(season, player, isPlayerTeam);
}

// Hidden first, so that an early return leaves no line from the player shown before. A city of
// origin wins over a university, and college mode shows no university at all.
void PlayerInfoDialog::ShowUniversity(BaseballSeason& season, const SportsPlayer& player) {
    SetVisible(PlayerUniversity, false);
    if (!player.OriginCity.empty()) {
        SetText(PlayerUniversity, GetString("international_player_details_origin", {player.OriginCity}));
        // An invalid colour clears the accent a university may have left on this shared label.
        SetAccent(PlayerUniversity, QColor());
        SetVisible(PlayerUniversity, true);
        return;
    }
    if (!Universities || player.UniversityId < 0 || season.IsCollegeMode()) return;
    const auto& list = Universities->ListMetadatas;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const UniversityMetadata& metadata) { return metadata.Id == player.UniversityId; });
    if (found == list.end()) return;
    auto& universities = UniversityEngine::GetInstance();
    SetText(PlayerUniversity, universities.GetUniversityName(*found));
    SetAccent(PlayerUniversity, ColorUtils::ParseColor(universities.GetUniversityColor(*found)));
    SetVisible(PlayerUniversity, true);
}

void PlayerInfoDialog::ShowContract(BaseballSeason& season, const SportsPlayer& player) {
    const auto& contract = player.CurrentContract;
    if (!contract) {
        // A free agent has no contract to read: he is shown with what he asks.
        const int years = player.GetYearsWantedForContract();
        SetText(PlayerContractMoney, GetString("contract_asking_money_formatter", {player.MinAskedPriceForContract}));
        SetText(PlayerContractDuration, GetString("contract_asking_duration_formatter",
                                                  {years, Strings::pluralize(GetString("contract_year"), years)}));
        return;
    }
    std::string money = GetString("contract_money_formatter", {contract->money});
    // The amount is not converted: a text such as 5M reads 5K in college mode, with the number as
    // it was.
    if (season.IsCollegeMode()) std::replace(money.begin(), money.end(), 'M', 'K');
    SetText(PlayerContractMoney, money);
    // A contract in its last year reads as expiring through offseason day 2; on day 3 the same
    // contract shows its one remaining year again. International contracts are left out here so
    // that they reach their own text below.
    if (contract->remainingDuration == 1 && !contract->isInternational && season.IsOffseason &&
        season.OffseasonDay <= 2)
        SetText(PlayerContractDuration, GetString("contract_duration_expire_soon"));
    else if (contract->isInternational)
        SetText(PlayerContractDuration, GetString("contract_duration_international"));
    else
        SetText(PlayerContractDuration,
                GetString("contract_duration_formatter",
                          {contract->remainingDuration,
                           Strings::pluralize(GetString("contract_year"), contract->remainingDuration)}));
}

// A player with no draft team, or whose team the season cannot find, gets no line. With a pick
// below 1 the text names the team alone and leaves out round, pick and year.
void PlayerInfoDialog::ShowDraft(BaseballSeason& season, const SportsPlayer& player) {
    SetVisible(PlayerDraftedBy, false);
    if (player.DraftTeamId.empty()) return;
    const auto team = season.GetTeamById(player.DraftTeamId);
    if (!team) return;
    const std::string name = team->getTeamCompleteName(false);
    SetText(PlayerDraftedBy, player.DraftPick < 1
                                 ? GetString("player_info_drafted_by", {name})
                                 : GetString("player_info_drafted_by_advanced",
                                             {name, player.DraftRound, player.DraftPick, player.DraftYear}));
    SetVisible(PlayerDraftedBy, true);
}

void PlayerInfoDialog::ShowExtension(const SportsPlayer& player) {
    const auto& next = player.NextContract;
    for (QQuickItem* item : {ExtensionContractTitle.data(), ExtensionContractMoney.data(), ExtensionContractDuration.data()})
        SetVisible(item, next != nullptr);
    if (next) {
        SetText(ExtensionContractMoney, GetString("contract_money_formatter", {next->money}));
        SetText(ExtensionContractDuration,
                GetString("contract_duration_formatter",
                          {next->duration, Strings::pluralize(GetString("contract_year"), next->duration)}));
    }
    // Set on both paths, because a sheet grown to 690 for an extension must go back to 516 for the
    // next player without one.
    if (DialogLayout) DialogLayout->setHeight(next ? HEIGHT_WITH_EXTENSION : HEIGHT);
}

void PlayerInfoDialog::ShowButtons(BaseballSeason& season, const SportsPlayer& player, bool isPlayerTeam) {
    const bool isMyPlayerMode = season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode;
    // An offer needs an eligible player of the user's team and no current game;
    // IsMyFranchisePlayerMode and college mode each rule it out.
    SetVisible(OfferContractButton, isPlayerTeam && player.isEligibleForExtension() &&
                                        !BaseballDataContainer::Instance()->GetCurrentGame() && !isMyPlayerMode &&
                                        !season.IsCollegeMode());
    // Either source alone is enough: a player with no traits still gets the button for a love
    // affair.
    SetVisible(TraitsButton, !WillEngine::GetInstance().GetTraitsForPlayer(player).empty() ||
                                 MirelEngine::GetInstance().HasPlayerALoveAffair(player));
    // Talking is limited to the user's own players outside the offseason, and is not offered on
    // PC.
    SetVisible(TalkButton, !AppConsts::IsPc() && !isMyPlayerMode && isPlayerTeam && !season.IsOffseason);
}

} // namespace xb
