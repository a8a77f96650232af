#pragma once
// The album of championship rings: every ring of the catalogue, those the
// user's team has won in colour, and how many of them it holds.

#include "franchise/CollectableRings.h"
#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class CollectableRingsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit CollectableRingsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_RINGS"; }

    Q_INVOKABLE void BindRow(QQuickItem* row, int index);
    bool IsUnlocked(const CollectableRing& ring) const;

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> TotalCountLabel;
    ::xb::CollectableRings CollectableRings;

private:
    void UpdateUi();
};

} // namespace xb
