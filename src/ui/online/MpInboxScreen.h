#pragma once
// The messages the maker's server sent to the account: a list served from
// memory once loaded, a detail view that marks a message read, and delete.
// Read and delete change the list at once and tell the server after.

#include "online/MpInboxMessage.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>
#include <vector>

namespace xb {

class MpInboxScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpInboxScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_INBOX"; }

    Q_INVOKABLE void OnMessageClick(int index);
    void OnCloseDetailsClick();
    void OnDeleteMessageClick();

    std::shared_ptr<std::vector<MpInboxMessage>> Messages() const { return listMessages; }
    // The message's time as the device's long date and long time.
    static std::string FormatDetailsDate(long long dateMs);

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    QPointer<QQuickItem> DetailsLayout;
    QPointer<QQuickItem> DetailsIcon;
    QPointer<QQuickItem> DetailsTitle;
    QPointer<QQuickItem> DetailsDate;
    QPointer<QQuickItem> DetailsText;

private:
    void LoadMessages();
    void UpdateUi();

    std::shared_ptr<std::vector<MpInboxMessage>> listMessages;
    std::optional<std::string> selectedMessageId;
};

} // namespace xb
