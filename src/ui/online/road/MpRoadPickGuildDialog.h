#pragma once
// The road trip's target picker: a tag typed in (exactly seven characters,
// its letter case kept for the server to judge), or one of the guilds last
// played, or the way to the guild directory. Each showing answers once: the
// tag when validated, nothing when closed any other way.

#include "online/MpGuild.h"
#include "ui/framework/GameBottomSheet.h"

#include <QFuture>
#include <QPromise>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class AbstractScreen;

class MpRoadPickGuildDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int TAG_LENGTH = 7;
    static constexpr std::size_t SHOWN_HISTORY = 4;

    explicit MpRoadPickGuildDialog(QQuickItem* root, QObject* parent = nullptr);
    ~MpRoadPickGuildDialog() override;

    QFuture<std::optional<std::string>> Show(AbstractScreen* parentScreen, bool isAdmin);
    using GameBottomSheet::Show;
    void Hide(bool animate) override;
    Q_INVOKABLE void OnHistoryCellClick(int index);
    void OnValidateTagClick();
    void OnOpenGuildsListClick();
    bool IsPinging() const;

    QPointer<QQuickItem> TagField;
    QPointer<QQuickItem> HistoryList;
    QPointer<QQuickItem> PingToggle;
    QPointer<QQuickItem> PingRow;

private:
    void AddHistoryCells();
    void Answer(std::optional<std::string> tag);

    QPointer<AbstractScreen> parentScreen_;
    std::vector<MpGuild> history_;
    std::unique_ptr<QPromise<std::optional<std::string>>> pending;
};

} // namespace xb
