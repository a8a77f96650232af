/*
 * Fills one row of the trade history from a logged transaction. SetTransaction shows the crests,
 * builds one line of text per club through GetTeamSideLabel and ends with a press reaction drawn
 * from the flavor data. The label is markup, with bold cities and a line break, so names and
 * cities are escaped before they are joined into it. A cell may be filled again for another
 * transaction, as it keeps nothing but its widgets.
 */
#include "ui/franchise/TransactionCell.h"

#include "franchise/TransactionPressText.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
namespace {

// The picture's name depends on the team id alone, so rows showing the same club use the same one.
void ShowLogo(QQuickItem* image, const SportsTeam& team) {
    if (image)
        PictureCache::ShowIn(image, QStringLiteral("transaction_logo/") + QString::fromStdString(team.Id),
                             TeamUiUtils::GetTeamLogo(team));
}

} // namespace

TransactionCell::TransactionCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(FirstTeamLogo, "FirstTeamLogo", WidgetKind::Image);
    BindWidget(SecondTeamLogo, "SecondTeamLogo", WidgetKind::Image);
    BindWidget(Label, "Label", WidgetKind::Text);
    BindWidget(MediaFeedback, "MediaFeedback", WidgetKind::Text);
}

std::string TransactionCell::GetTeamSideLabel(const std::vector<GenericNpc>& listPlayers,
                                              const std::vector<std::int32_t>& listPicks) const {
    std::vector<std::string> entries;
    for (const auto& player : listPlayers)
        entries.push_back(OutsideText::Escape(player.Name));
    // Rounds are stored from zero: a stored 0 is shown with the ordinal of 1.
    for (const int round : listPicks)
        entries.push_back(GetString("player_draft_pick_badge", {Strings::getOrdinalFor(round + 1)}));
    // A side that gave nothing says so rather than ending its line short.
    if (entries.empty()) return GetString("trades_transactions_nothing");
    std::string joined;
    // The separator goes before each entry but the first, so two players and one pick give three
    // entries and two separators.
    for (std::size_t i = 0; i < entries.size(); ++i)
        joined += (i > 0 ? ", " : "") + entries[i];
    return joined;
}

void TransactionCell::SetTransaction(const TransactionHistory& transaction, const SportsTeam& firstTeam,
                                     const SportsTeam& secondTeam,
                                     const PersonaFlavorData& personaFlavorData) {
    ShowLogo(FirstTeamLogo, firstTeam);
    // Other types write only the first crest and the press line.
    if (transaction.Type == TransactionHistory::TransactionType::Trade) {
        ShowLogo(SecondTeamLogo, secondTeam);
        // The first club's picks are stored under the coach team's name, its players under the
        // first team's; together they make up one side.
        const std::string first = GetString(
            "trades_transactions_players",
            {StringExtensions::Bold(OutsideText::Escape(firstTeam.City)),
             GetTeamSideLabel(transaction.ListFirstTeamGivenPlayers, transaction.ListCoachTeamGivenPicks)});
        const std::string second = GetString(
            "trades_transactions_players",
            {StringExtensions::Bold(OutsideText::Escape(secondTeam.City)),
             GetTeamSideLabel(transaction.ListSecondTeamGivenPlayers, transaction.ListSecondTeamGivenPicks)});
        if (Label) Label->setProperty("text", QString::fromStdString(first + "<br/>" + second));
    }
    // An empty message skips the replacement and yields an empty reaction, which is still written
    // so that a reused cell loses its former text.
    const std::string message = TransactionPressText::PickMessage(transaction, personaFlavorData);
    const std::string reaction =
        message.empty()
            ? std::string()
            : TransactionPressText::ReplaceMediaText(message, transaction, firstTeam, secondTeam,
                                                     DataContainer::Instance().ProceduralTextEngine.get());
    if (MediaFeedback) MediaFeedback->setProperty("text", QString::fromStdString(reaction));
}

} // namespace xb
