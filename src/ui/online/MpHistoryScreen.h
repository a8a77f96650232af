#pragma once
// The past winners of the world ladder, the franchise contest and the
// tower, loaded on every visit. A row copies the winner's gamer tag.

#include "online/MpHistoryEntry.h"
#include "ui/online/AbstractMpScreen.h"

#include <vector>

namespace xb {

class MpHistoryScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpHistoryScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_HISTORY"; }

    Q_INVOKABLE void OnRowClick(int index);
    // The title key of an entry's type.
    static const char* GetTitleFromType(int type);
    // "MM/dd/yyyy" in the device's time zone.
    static std::string FormatDate(long long dateMs);
    const std::vector<MpHistoryEntry>& Entries() const { return entries; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;

private:
    void LoadHistory();
    void UpdateUi();

    std::vector<MpHistoryEntry> entries;
};

} // namespace xb
