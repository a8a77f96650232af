/*
 * Shows each history entry of the cached guild as a row, in stored order; without a guild the list
 * is emptied.
 */
#include "ui/online/road/MpRoadGuildHistoryScreen.h"

#include "online/PellumService.h"
#include "ui/online/road/MpGuildHistoryCell.h"

#include <QVariantList>

namespace xb {

MpRoadGuildHistoryScreen::MpRoadGuildHistoryScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
}

void MpRoadGuildHistoryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the guild read on the first entry, even if the cache holds another by
    // then.
    if (!fromBack) guild = PellumService::GetPlayerGuild();
    UpdateUi();
}

void MpRoadGuildHistoryScreen::UpdateUi() {
    QVariantList rows;
    if (guild)
        for (const auto& history : guild->ListHistories)
            rows.push_back(MpGuildHistoryCell::SetHistory(history));
    if (Content) Content->setProperty("model", rows);
}

} // namespace xb
