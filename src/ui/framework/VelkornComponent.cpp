/*
 * Gives interface elements their common services: texts, toasts, settings, the rules for online
 * play and leaderboards, items made from templates, and widgets found by objectName. Widget fields
 * are listed by address in widgetFields_; BindWidget fills a field at once, FindAndSetTexts fills
 * those still empty. A lookup that finds nothing of the right kind leaves null, so users of a
 * field check it first.
 */
#include "ui/framework/VelkornComponent.h"

#include "model/Logger.h"
#include "model/Season.h"
#include "online/PellumService.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/SettingsService.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/IGameSession.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/UiEnvironment.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace xb {

VelkornComponent::VelkornComponent(QQuickItem* root, QObject* parent) : QObject(parent), root_(root) {}

std::string VelkornComponent::GetString(const std::string& res) const {
    const auto service = TranslationService::Instance();
    return service ? service->GetString(res) : std::string();
}

std::string VelkornComponent::GetString(const std::string& resKey, const std::string& arg) const {
    // The argument becomes a list of one, so it fills {0}.
    return GetString(resKey, {FormatArg(arg)});
}

std::string VelkornComponent::GetString(const std::string& resKey,
                                        std::initializer_list<FormatArg> args) const {
    const auto service = TranslationService::Instance();
    return service ? service->GetString(resKey, args) : std::string();
}

std::vector<std::string> VelkornComponent::GetStringArray(const std::string& res) const {
    const auto service = TranslationService::Instance();
    return service ? service->GetStringArray(res) : std::vector<std::string>();
}

void VelkornComponent::Toast(const std::string& text, bool translate) const {
    ToastService::Toaster(text, translate);
}

void VelkornComponent::SendEvent(const std::string& eventName) const {
    if (const auto& sender = DataContainer::Instance().AnalyticsSender) sender->SendEvent(eventName);
}

std::shared_ptr<GameSettings> VelkornComponent::GetGameSettings() const {
    return SettingsService::GetInstance().GetGameSettings();
}

void VelkornComponent::SaveGameSettings(const std::shared_ptr<GameSettings>& settings) const {
    // Saved before the notice, so that whatever reacts to OnSettingsChanged can read the new
    // values.
    SettingsService::GetInstance().SaveGameSettings(settings);
    UiEnvironment::Instance().OnSettingsChanged();
}

bool VelkornComponent::IsDarkMode() const {
    const auto settings = GetGameSettings();
    // A PC is dark whatever the setting says; elsewhere missing settings mean light.
    return AppConsts::IsPc() || (settings && settings->IsDarkModeEnabled);
}

bool VelkornComponent::CanPlayMp(const Season* season, bool isSilent) const {
    const SeasonConfig defaults;
    // A season without a config is judged by the default one. A null season gets the defaults only
    // so that the reference has a target: the test below refuses it first.
    const SeasonConfig& c = season && season->SeasonConfig ? *season->SeasonConfig : defaults;
    const bool allowed = season && c.CanPlayMpMode && !c.IsCoachCareerMode && !c.IsGodMode &&
                         !c.IsMyFranchisePlayerMode && !season->AreSkillsEnabled() && !c.IsShortSeason &&
                         !c.Is16TeamsLeague && !c.IsModdedConfig &&
                         c.SpecialSelectedGameMode == SeasonConfig::SpecialGameMode::None;
    if (!allowed && !isSilent) ToastWithTranslation("scenarios_mp_disabled");
    return allowed;
}

bool VelkornComponent::CanPostOnLeaderboards(const Season* season) const {
    if (!season) return false;
    const SeasonConfig defaults;
    const SeasonConfig& c = season->SeasonConfig ? *season->SeasonConfig : defaults;
    const bool specialMode = c.SpecialSelectedGameMode != SeasonConfig::SpecialGameMode::None;
    // A special game mode bars posting unless the season is in college mode; the other flags bar
    // it in every mode.
    if (c.IsDynamicDifficultyOn || c.IsGodMode || c.AreSkillsForcedEnabled || c.Is16TeamsLeague ||
        (specialMode && !season->IsCollegeMode())) {
        return false;
    }
    // A season that carries a scenario id is kept off the leaderboards as well.
    return c.ScenarioId.empty();
}

void VelkornComponent::GoToMpMode(ScreenManager* screenManager, std::shared_ptr<Season> season) const {
    if (!season) {
        if (const auto& session = UiEnvironment::Instance().GameSession()) season = session->GetSeason();
    }
    // The check is not silent, so a refusal shows its toast. It runs before the test of
    // screenManager, so the toast appears even without one.
    if (!CanPlayMp(season.get(), false) || !screenManager) return;
    // Closing first would leave no screen when the dashboard cannot open.
    if (PellumService::GetUserAccount() && screenManager->Routes().Find("MP/MpDashboard")) {
        screenManager->GoBack(false, nullptr);
        screenManager->LoadScreen("MP/MpDashboard", nullptr, true);
    } else {
        // Reached without an account, but also with one when the dashboard has no route. Nothing
        // is closed here, so the current screen stays below.
        screenManager->LoadScreen("MP/MpLogin", nullptr, true);
    }
}

QQuickItem* VelkornComponent::InstantiateTemplate(QQmlComponent* rowTemplate, QQuickItem* parent,
                                                  bool setActive) const {
    if (!rowTemplate || !parent) return nullptr;
    QQmlContext* context = rowTemplate->creationContext();
    // A template without a creation context borrows that of the parent, so that its bindings have
    // names to resolve against.
    if (!context) context = qmlContext(parent);
    QQuickItem* item = ObjectTreeUtils::CreateItem(*rowTemplate, context, [parent, setActive](QQuickItem* created) {
        // Two parents with two jobs: the parent item places the new item in the scene, the QObject
        // parent owns it and deletes it along with itself.
        created->setParentItem(parent);
        created->setParent(parent);
        created->setPosition(QPointF(0, 0));
        created->setRotation(0);
        created->setVisible(setActive);
    });
    if (!item) Logger::LogError("Template did not create an item: " + rowTemplate->errorString().toStdString());
    return item;
}

void VelkornComponent::DeclareWidget(QPointer<QQuickItem>& field, const char* name, WidgetKind kind) {
    // Keeps the address of the field, not its value, so the field must not move or die while this
    // list is in use. A member of the derived element meets that.
    widgetFields_.push_back({&field, QString::fromLatin1(name), kind});
}

void VelkornComponent::BindWidget(QPointer<QQuickItem>& field, const char* name, WidgetKind kind) {
    // Declared as well as looked up, so that FindAndSetTexts can try again when the object is not
    // there yet.
    DeclareWidget(field, name, kind);
    field = FindWidget(QString::fromLatin1(name), kind);
}

void VelkornComponent::ConnectClick(const char* name, std::function<void()> slot) {
    ClickRelay::Connect(FindObject(name), std::move(slot), this);
}

QObject* VelkornComponent::FindObject(const char* name) const {
    return ObjectTreeUtils::FindDeepChild(root_, QString::fromLatin1(name));
}

QQuickItem* VelkornComponent::FindWidget(const QString& name, WidgetKind kind) const {
    QObject* found = ObjectTreeUtils::FindDeepChild(root_, name);
    // One object is fetched by name and then tested. If it is of another kind the answer is null,
    // with no search for a second object of that name.
    return IsOfKind(found, kind) ? qobject_cast<QQuickItem*>(found) : nullptr;
}

bool VelkornComponent::IsOfKind(QObject* object, WidgetKind kind) {
    // Every kind must be a visual item; Rect asks for nothing more. The others are told apart by
    // class name, as these Qt Quick classes have no public header to cast to.
    if (!qobject_cast<QQuickItem*>(object)) return false;
    switch (kind) {
    case WidgetKind::Text:
        return object->inherits("QQuickText") || object->inherits("QQuickTextInput") ||
               object->inherits("QQuickTextEdit");
    case WidgetKind::Image:
        // The common base of Image, AnimatedImage and BorderImage, so all three are accepted.
        return object->inherits("QQuickImageBase");
    case WidgetKind::Rect:
        return true;
    }
    return false;
}

void VelkornComponent::FindAndSetTexts() {
    for (const WidgetField& widget : widgetFields_) {
        // A QPointer turns null when its object is destroyed, so a repeated call also picks up
        // widgets that were rebuilt, while filled fields are left as they are.
        if (!*widget.field) *widget.field = FindWidget(widget.name, widget.kind);
    }
}

std::vector<std::pair<QString, bool>> VelkornComponent::DeclaredWidgets() const {
    std::vector<std::pair<QString, bool>> widgets;
    for (const WidgetField& widget : widgetFields_)
        widgets.emplace_back(widget.name, !widget.field->isNull());
    return widgets;
}

void VelkornComponent::OnToggleToggleClick(QObject* toggle) {
    if (!toggle) return;
    toggle->setProperty("checked", !toggle->property("checked").toBool());
}

} // namespace xb
