/*
 * Builds a message popup over a screen, fills it with the message's texts, pictures and buttons,
 * and carries out the action of the tapped button. DisplayDueMessage asks LiveOpsManager for a
 * message and passes it to DisplayMessageInCanvas, which creates the item and calls Show. Show
 * wires the buttons to OnActionClick, which ends in Hide whether or not the action succeeded. The
 * popup shares ownership of the message because its click handlers refer into it.
 */
#include "ui/shell/LiveOpsIamPopup.h"

#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "online/LiveOpsManager.h"
#include "online/MakerServer.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/UiTasks.h"
#include "ui/framework/Varnel.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace xb {
namespace {

// The layout's items are numbered from 0, as MessageButton0 and MessageButton1. A third action in
// a message would have no button and is not shown.
constexpr int BUTTON_COUNT = 2;

} // namespace

LiveOpsIamPopup* LiveOpsIamPopup::DisplayMessageInCanvas(AbstractScreen& parentScreen,
                                                         std::shared_ptr<const LiveOpsIam> message) {
    QQuickItem* canvas = parentScreen.Root();
    // The popup is created in the engine and context of the screen's own item, so a root without
    // an engine cannot show one.
    QQmlEngine* engine = canvas ? qmlEngine(canvas) : nullptr;
    if (!engine || !message) return nullptr;
    QQmlComponent layout(engine, ScreenRoutes::ModuleLayout(QStringLiteral("shell/LiveOpsIamPopup.qml")),
                         QQmlComponent::PreferSynchronous);
    QQuickItem* item = ObjectTreeUtils::CreateItem(layout, qmlContext(canvas), [canvas](QQuickItem* created) {
        // Parented twice: the QObject parent ties its lifetime to the screen's item, and the
        // visual parent makes it draw there.
        created->setParent(canvas);
        created->setParentItem(canvas);
    });
    if (!item) {
        Logger::LogError("The live-ops popup did not build: " + layout.errorString().toStdString());
        return nullptr;
    }
    item->setObjectName(QStringLiteral("LiveOpsIamPopup"));
    auto* popup = new LiveOpsIamPopup(item, item);
    popup->Show(parentScreen, std::move(message));
    return popup;
}

LiveOpsIamPopup* LiveOpsIamPopup::DisplayDueMessage(AbstractPlayerScreen& screen) {
    const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
    // The global profile is required, while the season, team and player are passed on even when
    // null.
    if (!global) return nullptr;
    auto message = LiveOpsManager::GetInstance().GetIamToDisplay(screen.season.get(), screen.coachTeam.get(), *global,
                                                                 screen.playerProfile.get());
    return message ? DisplayMessageInCanvas(screen, std::move(message)) : nullptr;
}

LiveOpsIamPopup::LiveOpsIamPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(MessageLogo, "MessageLogo", WidgetKind::Image);
    BindWidget(MessageBackground, "MessageBackground", WidgetKind::Image);
    BindWidget(MessageTitle, "MessageTitle", WidgetKind::Text);
    BindWidget(MessageText, "MessageText", WidgetKind::Text);
    Buttons.resize(BUTTON_COUNT);
    ButtonBackgrounds.resize(BUTTON_COUNT);
    ButtonTexts.resize(BUTTON_COUNT);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const std::string index = std::to_string(i);
        BindWidget(Buttons[i], ("MessageButton" + index).c_str());
        BindWidget(ButtonBackgrounds[i], ("MessageButtonBackground" + index).c_str());
        BindWidget(ButtonTexts[i], ("MessageButtonText" + index).c_str(), WidgetKind::Text);
    }
}

// `message` must not be null here; DisplayMessageInCanvas checks it beforehand.
void LiveOpsIamPopup::Show(AbstractScreen& parentScreen, std::shared_ptr<const LiveOpsIam> message) {
    message_ = std::move(message);
    auto* playerScreen = qobject_cast<AbstractPlayerScreen*>(&parentScreen);
    // Only player screens have a team. On other screens the texts keep their placeholders.
    SportsTeam* coachTeam = playerScreen ? playerScreen->coachTeam.get() : nullptr;
    if (MessageTitle) MessageTitle->setProperty("text", QString::fromStdString(TransformText(message_->Title, coachTeam)));
    if (MessageText) MessageText->setProperty("text", QString::fromStdString(TransformText(message_->Text, coachTeam)));
    // Pictures come only over https; anything else leaves the layout's own.
    if (MakerServer::IsSafeLink(message_->LogoUrl))
        Varnel::LoadSpriteIntoImage(this, MessageLogo, QString::fromStdString(message_->LogoUrl), {});
    if (MakerServer::IsSafeLink(message_->BackgroundUrl))
        Varnel::LoadSpriteIntoImage(this, MessageBackground, QString::fromStdString(message_->BackgroundUrl), {});
    // Guarded because the screen may be gone by the time a button is tapped, in which case the tap
    // does nothing.
    const QPointer<AbstractScreen> screen(&parentScreen);
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        if (!Buttons[i]) continue;
        // Buttons beyond the message's actions are hidden: with one action, MessageButton1
        // disappears.
        if (i >= message_->ListActions.size()) {
            Buttons[i]->setVisible(false);
            continue;
        }
        const InAppMessageAction& action = message_->ListActions[i];
        const QColor buttonColor = ColorUtils::ParseColor(action.ButtonColor);
        if (ButtonBackgrounds[i]) ButtonBackgrounds[i]->setProperty("color", buttonColor);
        if (ButtonTexts[i]) {
            ButtonTexts[i]->setProperty("text", QString::fromStdString(action.ButtonText));
            // The maker picks the button's colour; its label must read on it in either look.
            ButtonTexts[i]->setProperty("color", ColorUtils::ReadableTextOn(buttonColor));
        }
        // `action` is a reference into message_, so message_ must stay in place while these
        // handlers can run. The team is read again at the tap instead of being kept from Show.
        ConnectClick(("MessageButton" + std::to_string(i)).c_str(), [this, screen, &action] {
            if (!screen) return;
            auto* player = qobject_cast<AbstractPlayerScreen*>(screen.data());
            OnActionClick(*screen, action, player ? player->coachTeam.get() : nullptr);
        });
    }
}

// Replaces the upper-case placeholders with the team's details. Without a team the text comes back
// unchanged.
std::string LiveOpsIamPopup::TransformText(std::string text, const SportsTeam* coachTeam) {
    if (!coachTeam) return text;
    text = StringExtensions::ReplaceEvery(std::move(text), "COACH", coachTeam->CoachName);
    text = StringExtensions::ReplaceEvery(std::move(text), "CITY", coachTeam->City);
    // TEAMC must go before TEAM, which is its prefix. In the other order, "TEAMC" for a team named
    // Hawks would become "HawksC".
    text = StringExtensions::ReplaceEvery(std::move(text), "TEAMC", coachTeam->teamCompleteName());
    text = StringExtensions::ReplaceEvery(std::move(text), "TEAM", coachTeam->Name);
    return text;
}

void LiveOpsIamPopup::OnActionClick(AbstractScreen& parentScreen, const InAppMessageAction& action,
                                    SportsTeam* coachTeam) {
    // A copy: the buttons that hold the action go below.
    const InAppMessageAction chosen = action;
    using Type = InAppMessageAction::ActionType;
    // An exception from an action is logged and goes no further, so the popup still closes.
    try {
        switch (chosen.ButtonAction) {
        case Type::Url:
            if (MakerServer::IsSafeLink(chosen.ButtonActionLink))
                OsTaskHelper::OpenLink(chosen.ButtonActionLink);
            else
                Logger::LogWarning("Refused the live-ops link " + chosen.ButtonActionLink);
            break;
        case Type::Screen:
            // The route must be on the allowed list and also be known to this screen's manager
            // before navigation starts.
            if (LiveOpsManager::IsAllowedRoute(chosen.ButtonActionLink) && parentScreen.ScreenManager &&
                parentScreen.ScreenManager->Routes().Find(chosen.ButtonActionLink))
                parentScreen.NavigateToScreen(chosen.ButtonActionLink);
            else
                Logger::LogWarning("Refused the live-ops route " + chosen.ButtonActionLink);
            break;
        case Type::Review:
            OsTaskHelper::OpenStorePage();
            break;
        case Type::Tp:
            // Points need a team to receive them, and zero or negative amounts are ignored.
            if (coachTeam && chosen.ButtonActionTp > 0) {
                VornEngine::AddTrainingPoints(*coachTeam, chosen.ButtonActionTp, "iam");
            }
            break;
        default:
            break;
        }
        // Sent after the action, including when a link or route was refused, but not when the
        // action threw.
        if (!chosen.ButtonAnalyticsEvent.empty()) {
            if (const auto analytics = DataContainer::Instance().AnalyticsSender)
                analytics->SendEvent(chosen.ButtonAnalyticsEvent);
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    for (auto& button : Buttons) {
        // This runs inside a button's own click, so deletion waits for the event loop. Removing
        // the buttons now, ahead of the popup, prevents a second action during the closing delay.
        if (button) button->deleteLater();
        button = nullptr;
    }
    Hide();
}

// Starts the base class's hiding at once and deletes the item after HIDE_DELAY_MS. The guarded
// pointer makes the late call harmless if the screen has already taken the item with it.
void LiveOpsIamPopup::Hide() {
    HideBase();
    QPointer<QQuickItem> root(Root());
    UiTasks::Delay(this, HIDE_DELAY_MS, [root] {
        if (root) root->deleteLater();
    });
}

} // namespace xb
