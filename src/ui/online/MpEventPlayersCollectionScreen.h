#pragma once
// The album of the packaged event-player collections: each collection under
// its heading with how many of its players the device has obtained, secret
// players still a mystery until then, and the count over all of them.

#include "online/MpEventPlayersCollections.h"
#include "ui/online/AbstractMpScreen.h"

#include <QVariantList>

namespace xb {

class MpEventPlayersCollectionScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpEventPlayersCollectionScreen(QQuickItem* root);

    // Refills the list on every opening: a player bought elsewhere shows at once.
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_LIVE_COLLECTION"; }

    void UpdateUi();

    MpEventPlayersCollections PlayersCollections;

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> TotalCountLabel;

private:
    void AddCollectionSectionCell(const MpEventPlayers& collection, int owned, QVariantList& rows) const;
    void AddPlayerCell(const MpEventPlayer& player, QVariantList& rows) const;
    bool IsObtained(const MpEventPlayer& player) const;
};

} // namespace xb
