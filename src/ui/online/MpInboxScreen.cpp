/*
 * Runs the inbox list and the detail view opened from it. The message vector is shared with
 * PellumService through a shared pointer, so read marks and deletions made here are also in the
 * list that the next visit picks up. Opening a message stores its id, which delete uses to find it
 * and closing clears. Changes to the vector are followed by UpdateUi, which rebuilds the rows in
 * the same order so that a clicked index still fits.
 */
#include "ui/online/MpInboxScreen.h"

#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/MpInboxCell.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantList>
#include <algorithm>

namespace xb {
namespace {

// How far below its resting place the detail panel starts its slide.
constexpr double DETAILS_SLIDE = 200;

} // namespace

MpInboxScreen::MpInboxScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    BindWidget(DetailsLayout, "DetailsLayout");
    BindWidget(DetailsIcon, "DetailsIcon");
    BindWidget(DetailsTitle, "DetailsTitle", WidgetKind::Text);
    BindWidget(DetailsDate, "DetailsDate", WidgetKind::Text);
    BindWidget(DetailsText, "DetailsText", WidgetKind::Text);
    ConnectClick("CloseDetailsButton", [this] { OnCloseDetailsClick(); });
    ConnectClick("DeleteMessageButton", [this] { OnDeleteMessageClick(); });
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpInboxScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    listMessages = PellumService::ListInboxMessages;
    // This tests the pointer and not the size: an inbox that loaded empty counts as loaded and is
    // shown without another request.
    if (listMessages) {
        UpdateUi();
        return;
    }
    // Hidden until the answer is known, since UpdateUi decides whether the list is empty;
    // otherwise an empty inbox would show while loading.
    SetVisible(EmptyView, false);
    LoadMessages();
}

void MpInboxScreen::LoadMessages() {
    StartLoading(GetString("mp_inbox_loading"));
    const QPointer<MpInboxScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetInboxMessages(
            GetSessionId().value_or(""),
            [self](const VelkornApiHelper::Task<std::vector<MpInboxMessage>>& task) {
                if (!self) return;
                self->HideLoading();
                try {
                    // An empty vector is a valid answer and is drawn. A result without a list, or
                    // an exception from get(), falls through to the network error.
                    if (auto list = task.get()) {
                        self->listMessages = std::make_shared<std::vector<MpInboxMessage>>(std::move(*list));
                        // Both pointers now own the same vector, which is what carries later edits
                        // into the next visit.
                        PellumService::ListInboxMessages = self->listMessages;
                        self->UpdateUi();
                        return;
                    }
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                self->DisplayNetworkError();
            });
    });
    if (started) return;
    HideLoading();
    DisplayNetworkError();
}

// Without a list this yields no rows and shows the empty view, the same as for a list of size
// zero.
void MpInboxScreen::UpdateUi() {
    QVariantList rows;
    if (listMessages)
        for (const auto& message : *listMessages)
            rows.push_back(MpInboxCell::SetMessage(message));
    if (Content) Content->setProperty("model", rows);
    SetVisible(EmptyView, rows.isEmpty());
}

std::string MpInboxScreen::FormatDetailsDate(long long dateMs) {
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(dateMs).toLocalTime();
    const QLocale locale;
    return (locale.toString(time.date(), QLocale::LongFormat) + QStringLiteral(" - ") +
            locale.toString(time.time(), QLocale::LongFormat))
        .toStdString();
}

void MpInboxScreen::OnMessageClick(int index) {
    if (!listMessages || index < 0 || index >= static_cast<int>(listMessages->size())) return;
    // A reference, not a copy, so that setting IsRead below changes the shared list and the
    // rebuilt row.
    MpInboxMessage& message = (*listMessages)[static_cast<std::size_t>(index)];
    // The id is kept instead of the index because a deletion shifts the rows: once row 1 is gone,
    // the old row 2 answers to index 1.
    selectedMessageId = message.Id;
    // Plain text: the message comes from the server; its line breaks are "<br/>".
    if (DetailsText)
        DetailsText->setProperty("text", QString::fromStdString(StringExtensions::FromHtml(message.Text)));
    if (DetailsTitle) DetailsTitle->setProperty("text", QString::fromStdString(message.Title));
    if (DetailsIcon)
        DetailsIcon->setProperty("icon", QString::fromStdString(MpInboxCell::IconFor(message.Type)));
    if (DetailsDate)
        DetailsDate->setProperty("text", QString::fromStdString(FormatDetailsDate(message.Date)));
    if (DetailsLayout) {
        if (auto* panel = DetailsLayout->findChild<QQuickItem*>(QStringLiteral("DetailsPanel"))) {
            // The target is read from the panel's own property and not from its current y, which
            // may still be in the middle of an earlier slide. With a restY of 40 the panel starts
            // at 240 and moves up to 40.
            const double restY = panel->property("restY").toDouble();
            panel->setY(restY + DETAILS_SLIDE);
            AnimationUtils::Tween(panel, "y", restY, AnimationUtils::LONG_ANIMATION_TIME_MS,
                                  AnimationUtils::GetShowEase());
        }
        DetailsLayout->setOpacity(0);
        AnimationUtils::FadeIn(DetailsLayout, true);
    }
    // Opening a message a second time stops here, with no redraw and no request to the server.
    if (message.IsRead) return;
    message.IsRead = true;
    UpdateUi();
    const std::string id = message.Id;
    StartRequest([&] {
        VelkornApiHelper::SetInboxReadStatus(GetSessionId().value_or(""), id,
                                             VelkornApiHelper::LogFailure<MpApiResponse>);
    });
}

void MpInboxScreen::OnCloseDetailsClick() {
    // With no id stored, a delete click does nothing until another message is opened.
    selectedMessageId.reset();
    AnimationUtils::FadeOut(DetailsLayout);
}

void MpInboxScreen::OnDeleteMessageClick() {
    if (!selectedMessageId || !listMessages) return;
    // This must be a copy: OnCloseDetailsClick resets the optional before the request reads the
    // id, and a reference into it would no longer be valid.
    const std::string id = *selectedMessageId;
    // remove_if moves the kept messages to the front in their order and erase cuts off the rest.
    // If no message has this id, the list stays as it was.
    listMessages->erase(std::remove_if(listMessages->begin(), listMessages->end(),
                                       [&id](const MpInboxMessage& message) { return message.Id == id; }),
                        listMessages->end());
    UpdateUi();
    OnCloseDetailsClick();
    StartRequest([&] {
        VelkornApiHelper::DeleteInboxMessage(GetSessionId().value_or(""), id,
                                             VelkornApiHelper::LogFailure<MpApiResponse>);
    });
}

} // namespace xb
