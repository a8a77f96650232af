#pragma once
// The guild form: founds a guild (name, logo, open flag, division) for a
// user who has none, or edits the user's guild (name, logo, open flag). The
// mode is fixed on entry by the cached guild; a good reply replaces the
// cached guild and closes the form, a failure leaves the form for another try.

#include "model/TeamData.h"
#include "online/MpGuild.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>
#include <vector>

namespace xb {

class MpRoadCreateGuildScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr std::size_t MIN_NAME_LENGTH = 2;
    static constexpr int NAME_FILL_DELAY_MS = 32;

    explicit MpRoadCreateGuildScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_ROAD_CREATE_GUILD"; }

    void OnPreviousLogoClick();
    void OnNextLogoClick();
    void OnValidateClick();
    bool IsEditing() const { return guild != nullptr; }
    std::string CurrentLogo() const;
    void ShowPriceOnValidate();

    QPointer<QQuickItem> FormGroup;
    QPointer<QQuickItem> NameField;
    QPointer<QQuickItem> GuildLogo;
    QPointer<QQuickItem> OpenToggle;
    QPointer<QQuickItem> DivisionTitle;
    QPointer<QQuickItem> DivisionToggles;
    QPointer<QQuickItem> CentralDivisionToggle;
    QPointer<QQuickItem> EastDivisionToggle;
    QPointer<QQuickItem> ValidateButton;

private:
    void UpdateUi();
    void MoveLogo(int step);
    void OnReply(std::optional<MpGuild> reply);
    void HideLoading();
    static bool IsOn(QQuickItem* toggle);

    std::shared_ptr<MpGuild> guild;
    std::vector<TeamName> listTeamNames;
    int currentLogoIndex = 0;
    bool isLoading = false;
};

} // namespace xb
