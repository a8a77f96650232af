#pragma once
// One prospect of the draft list: his name, hand and position, university
// and age, the four stat chips of his kind, his title on draft day, and the
// scouting status: revealed (the report's rating), watched as a favourite,
// or not scouted yet. A tap opens his details on draft day and marks him a
// favourite before it; a tap on his university opens it.

#include "model/ScoutingReport.h"
#include "ui/framework/VelkornComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace xb {

class BaseballPlayer;
class StatsChip;

class IDraftPlayerCellListener {
public:
    virtual ~IDraftPlayerCellListener() = default;
    virtual void OnPlayerClick(const std::shared_ptr<BaseballPlayer>& player) = 0;
    virtual void OnFavoriteClick(const std::shared_ptr<BaseballPlayer>& player) = 0;
    virtual void OnUniversityClick(const std::shared_ptr<BaseballPlayer>& player) = 0;
};

class DraftPlayerCell : public VelkornComponent {
    Q_OBJECT

public:
    enum class Status { Revealed, Waiting, NotScouted };
    // `root` holds the named widgets below and the four "StatsChip" chips
    // under "StatsChips"; it colours the status by its `status` property, over
    // 0.25 s while `animateStatus`.
    explicit DraftPlayerCell(QQuickItem* root, QObject* parent = nullptr);

    static Status StatusOf(bool isFavorite, bool isRevealed);

    // `listener` and `report` may be none; `playerTitle` is -1 for none.
    void SetPlayer(IDraftPlayerCellListener* listener, std::shared_ptr<BaseballPlayer> player,
                   bool isFavorite, bool isRevealed, bool isDraftDay, int playerTitle,
                   std::optional<ScoutingReport> report, bool animate);
    void UpdateStatsChips();
    void OnPlayerClick();
    void OnFavoriteClick();
    void OnUniversityClick();
    void RefreshCell();

    const std::shared_ptr<BaseballPlayer>& Player() const { return player; }
    bool IsFavorite() const { return isFavorite; }
    void SetIsFavorite(bool favorite);

    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerUniversity;
    QPointer<QQuickItem> PlayerRankingsDetails;
    QPointer<QQuickItem> RatingLabel;
    QPointer<QQuickItem> ScoutingStatusButtonText;
    QPointer<QQuickItem> ScoutingStatusLabel;
    QPointer<QQuickItem> FavoriteButton;
    QPointer<QQuickItem> StatsChips;
    QPointer<QQuickItem> ScoutingStatusButtonBackground;
    std::vector<StatsChip*> Chips;

private:
    void Draw(bool animate);

    IDraftPlayerCellListener* listener = nullptr;
    std::shared_ptr<BaseballPlayer> player;
    bool isFavorite = false;
    bool isRevealed = false;
    bool isDraftDay = false;
    int playerTitle = -1;
    std::optional<ScoutingReport> scoutingReport;
};

} // namespace xb
