#pragma once
// Base of every interface element that has code: screens, popups, sheets,
// cells and views. An element wraps the root item of its QML layout and
// gives one short way to texts, toasts, analytics, dark mode, row templates
// and its child widgets, which it finds by their objectName.

#include "ui/framework/TranslationService.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QQmlComponent;

namespace xb {

class ScreenManager;
class Season;
struct GameSettings;

class VelkornComponent : public QObject {
    Q_OBJECT

public:
    explicit VelkornComponent(QQuickItem* root, QObject* parent = nullptr);

    QQuickItem* Root() const { return root_; }

    virtual std::string GetString(const std::string& res) const;
    virtual std::string GetString(const std::string& resKey, const std::string& arg) const;
    virtual std::vector<std::string> GetStringArray(const std::string& res) const;
    // The text of the key with {0}, {1}... filled; empty for a key without text.
    std::string GetString(const std::string& resKey, std::initializer_list<FormatArg> args) const;

    void Toast(const std::string& text) const { Toast(text, false); }
    void Toast(const std::string& text, bool translate) const;
    void ToastWithTranslation(const std::string& text) const { Toast(text, true); }

    void SendEvent(const std::string& eventName) const;
    // Reported activities are not collected in this build.
    void OnAnalyticsActivityDone(const std::string&) const {}

    // The app settings; null while the state hub has no save adapter.
    std::shared_ptr<GameSettings> GetGameSettings() const;
    // Stores them in the global folder and redraws what follows dark mode.
    void SaveGameSettings(const std::shared_ptr<GameSettings>& settings) const;
    bool IsDarkMode() const;

    // Whether this save may play online; refused with a toast unless `isSilent`.
    // A missing season may not.
    bool CanPlayMp(const Season* season, bool isSilent) const;
    bool CanPostOnLeaderboards(const Season* season) const;
    // Opens the online part: the dashboard in place of the current screen when
    // an account is stored, else the login above it. Without a season, the
    // current one.
    void GoToMpMode(ScreenManager* screenManager, std::shared_ptr<Season> season) const;

    // A new object from a row or cell template, as a child of `parent` at its
    // origin, shown only when `setActive`. Null when the template fails.
    QQuickItem* InstantiateTemplate(QQmlComponent* rowTemplate, QQuickItem* parent, bool setActive) const;
    template <typename T>
    T* InstantiateTemplate(QQmlComponent* rowTemplate, QQuickItem* parent, bool setActive) const {
        return qobject_cast<T*>(InstantiateTemplate(rowTemplate, parent, setActive));
    }

    // Fills each declared widget field that is still empty with the first
    // object of its name below the root (null when none or of another kind).
    void FindAndSetTexts();

    // Click handler of a label next to a toggle: flips the toggle.
    static void OnToggleToggleClick(QObject* toggle);

    // Each declared widget name with whether its field holds a widget.
    std::vector<std::pair<QString, bool>> DeclaredWidgets() const;

protected:
    enum class WidgetKind { Text, Image, Rect };
    // Declares a widget field, in declaration order; its name is the name of
    // the layout object it refers to.
    void DeclareWidget(QPointer<QQuickItem>& field, const char* name, WidgetKind kind);
    // Declares and fills a field at once.
    void BindWidget(QPointer<QQuickItem>& field, const char* name, WidgetKind kind = WidgetKind::Rect);
    // Runs `slot` on every click of the named widget, when it exists.
    void ConnectClick(const char* name, std::function<void()> slot);
    // A named object below the root, any kind (animations, templates...).
    QObject* FindObject(const char* name) const;

private:
    struct WidgetField {
        QPointer<QQuickItem>* field;
        QString name;
        WidgetKind kind;
    };
    // The named object below the root when it is of `kind`, else null.
    QQuickItem* FindWidget(const QString& name, WidgetKind kind) const;
    static bool IsOfKind(QObject* object, WidgetKind kind);

    QPointer<QQuickItem> root_;
    std::vector<WidgetField> widgetFields_;
};

} // namespace xb
