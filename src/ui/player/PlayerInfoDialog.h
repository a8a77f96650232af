#pragma once
// The player card's information sheet: name, age and popularity, origin or
// university, contract and extension, draft, and the buttons for traits,
// talk and a contract offer, which the card binds.

#include "ui/framework/GameBottomSheet.h"

#include <memory>
#include <string>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class SportsPlayer;
class UniversityMetadatas;

class PlayerInfoDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int HEIGHT = 516;
    static constexpr int HEIGHT_WITH_EXTENSION = 690;

    explicit PlayerInfoDialog(QQuickItem* root, QObject* parent = nullptr);

    // `isPlayerTeam`: the player is one of the user's team.
    void Show(BaseballSeason& season, const SportsPlayer& player, const BaseballTeam& team, bool isPlayerTeam);
    std::string GetPopularityLabel(const SportsPlayer& player) const;

    QPointer<QQuickItem> DialogLayout;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerAge;
    QPointer<QQuickItem> PlayerDraftedBy;
    QPointer<QQuickItem> PlayerUniversity;
    QPointer<QQuickItem> PlayerContractMoney;
    QPointer<QQuickItem> PlayerContractDuration;
    QPointer<QQuickItem> ExtensionContractTitle;
    QPointer<QQuickItem> ExtensionContractMoney;
    QPointer<QQuickItem> ExtensionContractDuration;
    QPointer<QQuickItem> TraitsButton;
    QPointer<QQuickItem> TalkButton;
    QPointer<QQuickItem> OfferContractButton;
    // The packaged university catalogue; may be absent.
    std::shared_ptr<const UniversityMetadatas> Universities;

private:
    void ShowContract(BaseballSeason& season, const SportsPlayer& player);
    void ShowExtension(const SportsPlayer& player);
    void ShowUniversity(BaseballSeason& season, const SportsPlayer& player);
    void ShowDraft(BaseballSeason& season, const SportsPlayer& player);
    void ShowButtons(BaseballSeason& season, const SportsPlayer& player, bool isPlayerTeam);
};

} // namespace xb
