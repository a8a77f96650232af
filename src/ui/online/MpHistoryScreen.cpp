/*
 * Fetches the past winners and turns them into row maps for the list item. A forward visit starts
 * one request, whose answer either replaces the entries and redraws, or shows a toast and leaves
 * the screen. Clicks index the same vector the rows were built from, so rows and entries must keep
 * the same order.
 */
#include "ui/online/MpHistoryScreen.h"

#include "model/Logger.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/OsTaskHelper.h"

#include <QDateTime>
#include <QVariantList>

namespace xb {

MpHistoryScreen::MpHistoryScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpHistoryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // Coming back from a screen above keeps the entries and rows already in place.
    if (!fromBack) LoadHistory();
}

void MpHistoryScreen::LoadHistory() {
    StartLoading(GetString("mp_history_loading"));
    // The answer can arrive after the screen is destroyed. A QPointer becomes null then, which the
    // callback tests before it touches any member.
    const QPointer<MpHistoryScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetPlayersHistory(
            GetSessionId().value_or(""),
            [self](const VelkornApiHelper::Task<std::vector<MpHistoryEntry>>& task) {
                if (!self) return;
                self->HideLoading();
                // Declared outside the try block so that a thrown error and a result without a
                // list end in the same failure branch below.
                std::optional<std::vector<MpHistoryEntry>> list;
                try {
                    list = task.get();
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                // A world without champions yet is an answer, shown as such.
                if (!list) {
                    Logger::Log("The online history did not load");
                    self->ToastWithTranslation("mp_rankings_error");
                    self->Finish(true);
                    return;
                }
                self->entries = std::move(*list);
                self->UpdateUi();
            });
    });
    // When the request did not start, the loading state set above is undone here and the visit
    // ends as it does after a failed answer.
    if (started) return;
    HideLoading();
    ToastWithTranslation("mp_rankings_error");
    Finish(true);
}

// Returns a translation key, which UpdateUi looks up. A type without its own case takes the world
// title, so its row still has a heading.
const char* MpHistoryScreen::GetTitleFromType(int type) {
    switch (type) {
    case MpHistoryEntry::TYPE_CONTEST:
        return "mp_profile_kob";
    case 2:
        return "mp_tower_champion";
    default:
        return "mp_world_best_long";
    }
}

// The conversion to local time can move the day: 0 ms is 01/01/1970 in UTC but 12/31/1969 in New
// York.
std::string MpHistoryScreen::FormatDate(long long dateMs) {
    return QDateTime::fromMSecsSinceEpoch(dateMs)
        .toLocalTime()
        .toString(QStringLiteral("MM/dd/yyyy"))
        .toStdString();
}

void MpHistoryScreen::UpdateUi() {
    QVariantList rows;
    for (const auto& entry : entries)
        rows.push_back(QVariantMap{
            {QStringLiteral("title"), QString::fromStdString(GetString(GetTitleFromType(entry.Type)))},
            {QStringLiteral("teamName"), QString::fromStdString(entry.User.GetTeamName())},
            {QStringLiteral("teamColor"), QString::fromStdString(entry.User.TeamColor)},
            {QStringLiteral("logo"), QString::fromStdString(entry.User.TeamLogo)},
            {QStringLiteral("date"), QString::fromStdString(FormatDate(entry.Date))}});
    if (Content) Content->setProperty("model", rows);
    if (EmptyView) EmptyView->setVisible(entries.empty());
}

void MpHistoryScreen::OnRowClick(int index) {
    // The index comes from the layout, so it is checked against the current entries: with three of
    // them, 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(entries.size())) return;
    ToastWithTranslation("mp_gamer_tag_hint_friend");
    OsTaskHelper::CopyToClipboard(entries[static_cast<std::size_t>(index)].User.gamerTag);
}

} // namespace xb
