#pragma once
// The card of an online account: team, gamer tag, rank and the way to the
// next one, record, titles, world rank and last season. Another player's
// card (visitor mode) shows his league in place of the way to the next rank.
// Every text that comes from the server is shown as plain text.

#include "online/PellumUser.h"
#include "ui/framework/GamePopup.h"

namespace xb {

class MpProfilePopup : public GamePopup {
    Q_OBJECT

public:
    static constexpr const char* MP_RANKS_KEY = "mp_ranks";
    static constexpr int BAR_DELAY_MS = 350;
    static constexpr int BAR_FILL_MS = 1500;

    explicit MpProfilePopup(QQuickItem* root, QObject* parent = nullptr);

    void Show(const PellumUser& shownUser, bool isVisitorMode);
    using GamePopup::Show;
    void OnTagClick();

    PellumUser user;

    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> TeamTag;
    QPointer<QQuickItem> RankLabel;
    QPointer<QQuickItem> NextRankGamesNeededLabel;
    QPointer<QQuickItem> WinsLabel;
    QPointer<QQuickItem> KobLabel;
    QPointer<QQuickItem> WorldLabel;
    QPointer<QQuickItem> LastSeasonLabel;
    QPointer<QQuickItem> WorldRankLabel;
    QPointer<QQuickItem> WorldRankContainer;
    QPointer<QQuickItem> TeamBackground;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> RankLogo;
    QPointer<QQuickItem> RankedLeagueLogo;
    QPointer<QQuickItem> RankNextProgressBar;
    QPointer<QQuickItem> RankNextProgressFrame;

private:
    // The entry of the string array at `index`, empty outside it.
    std::string LeagueName(int index) const;
    void ShowNextRank();
    int showCount_ = 0;
};

} // namespace xb
