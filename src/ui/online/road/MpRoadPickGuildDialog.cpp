/*
 * Asks for a guild tag and hands it back through a future. Show creates the promise, and
 * validating a typed or remembered tag fulfils it, while hiding, destroying or showing the sheet
 * again fulfils it with nothing. These routes meet in Answer, which lets only the first of them
 * count.
 */
#include "ui/online/road/MpRoadPickGuildDialog.h"

#include "online/PellumService.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/online/AbstractMpScreen.h"
#include "ui/online/road/MpGuildCell.h"

#include <QVariantList>

namespace xb {

MpRoadPickGuildDialog::MpRoadPickGuildDialog(QQuickItem* root, QObject* parent)
    : GameBottomSheet(root, parent) {
    BindWidget(TagField, "PickTagField", WidgetKind::Text);
    BindWidget(HistoryList, "PickHistoryList");
    BindWidget(PingToggle, "PingToggle");
    BindWidget(PingRow, "PingRow");
    ConnectClick("PickValidateButton", [this] { OnValidateTagClick(); });
    ConnectClick("PickGuildsListButton", [this] { OnOpenGuildsListClick(); });
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

MpRoadPickGuildDialog::~MpRoadPickGuildDialog() {
    Answer(std::nullopt);
}

QFuture<std::optional<std::string>> MpRoadPickGuildDialog::Show(AbstractScreen* parentScreen, bool isAdmin) {
    // A caller still waiting on an earlier showing gets its empty answer before `pending` is
    // replaced.
    Answer(std::nullopt);
    GameBottomSheet::Show();
    parentScreen_ = parentScreen;
    pending = std::make_unique<QPromise<std::optional<std::string>>>();
    pending->start();
    if (PingToggle) PingToggle->setProperty("checked", false);
    SetVisible(PingRow, isAdmin);
    SetText(TagField, std::string());
    AddHistoryCells();
    return pending->future();
}

// The toggle counts only while its row is visible, so a user who is not an admin cannot ping.
bool MpRoadPickGuildDialog::IsPinging() const {
    return PingToggle && PingRow && PingRow->isVisible() && PingToggle->property("checked").toBool();
}

void MpRoadPickGuildDialog::AddHistoryCells() {
    // The cut list is kept as a member because OnHistoryCellClick turns a row's index back into a
    // guild. Of six guilds the first four stay.
    history_ = PellumService::GetGuildsAttackHistory();
    if (history_.size() > SHOWN_HISTORY) history_.resize(SHOWN_HISTORY);
    const auto translate = [this](const std::string& key) { return GetString(key); };
    QVariantList rows;
    for (const auto& guild : history_)
        rows.push_back(MpGuildCell::SetGuild(AbstractMpScreen::PackagedAsset<MpFranchises>(), guild, -1,
                                             false, true, -1, translate));
    if (HistoryList) HistoryList->setProperty("model", rows);
}

void MpRoadPickGuildDialog::OnHistoryCellClick(int index) {
    if (index < 0 || index >= static_cast<int>(history_.size())) return;
    SetText(TagField, history_[static_cast<std::size_t>(index)].GuildId);
    // Going through the text field gives a remembered tag the same length check as a typed one.
    OnValidateTagClick();
}

void MpRoadPickGuildDialog::OnValidateTagClick() {
    const QString tag = TagField ? TagField->property("text").toString().trimmed() : QString();
    // Spaces around the tag do not count: " ABC1234 " passes. On a wrong length the sheet stays
    // open and the promise unanswered, so the user can correct the text.
    if (tag.size() != TAG_LENGTH) {
        ToastWithTranslation("mp_road_guild_join_error_format");
        return;
    }
    // The tag must be given before the sheet closes: IsPinging depends on the row being visible,
    // and this class's Hide would answer with nothing.
    Answer(tag.toStdString());
    GameBottomSheet::Hide(true);
}

void MpRoadPickGuildDialog::Hide(bool animate) {
    Answer(std::nullopt);
    GameBottomSheet::Hide(animate);
}

void MpRoadPickGuildDialog::OnOpenGuildsListClick() {
    // The empty answer ends this pick. A guild chosen in the directory reaches the trip screen
    // through its OnNavigateTo instead.
    Hide(false);
    if (parentScreen_)
        parentScreen_->NavigateToScreen("MP/Road/MpGuildsLeaderboardsScreen",
                                        std::make_shared<MpGuildsLeaderboardsArgs>(true));
}

void MpRoadPickGuildDialog::Answer(std::optional<std::string> tag) {
    if (!pending) return;
    // `pending` is emptied before the result is set, because a continuation may run inside these
    // calls and come back here; it then finds nothing left to answer.
    auto promise = std::move(pending);
    promise->addResult(std::move(tag));
    promise->finish();
}

} // namespace xb
