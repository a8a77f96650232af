#pragma once
// The storyline's rival club: the user's record against it, the rival's level,
// the user's standing with him and the secrets found so far; a door to the
// storyline's last challenge once it is open.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <vector>

namespace xb {

class RivalrySecretCell;

class RivalryScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int REPUTATION_STEP = 7;
    static constexpr int HIGHEST_REPUTATION_ENTRY = 4;

    explicit RivalryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_RIVALRY"; }

    void UpdateUi();
    void OnDuzevuridiClick();
    // The entry of the reputation levels shown for a reputation.
    static int ReputationEntry(int reputation);

    QPointer<QQuickItem> TeamHeaderImage;
    QPointer<QQuickItem> TeamHeaderLogo;
    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> TeamRecordLabel;
    QPointer<QQuickItem> LeveLabel;
    QPointer<QQuickItem> ReputationLabel;
    QPointer<QQuickItem> UnlockedSecretsLabel;
    QPointer<QQuickItem> ListCellsContainer;
    std::vector<RivalrySecretCell*> ListCells;
    std::shared_ptr<SportsTeam> rivalTeam;
};

} // namespace xb
