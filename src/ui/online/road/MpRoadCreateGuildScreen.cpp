/*
 * Runs the guild form in two modes, chosen by whether a guild is cached on entry. OnNavigateTo
 * reads that guild first, since the price, the starting logo and the visible fields depend on it.
 * The logo buttons move currentLogoIndex through listTeamNames, and OnValidateClick sends the
 * fields as an edit or a creation. Either way the answer ends in OnReply, which stores the guild
 * and closes the form, or shows the form again. While isLoading is set, further taps on these
 * buttons do nothing.
 */
#include "ui/online/road/MpRoadCreateGuildScreen.h"

#include "model/ListExtensions.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"

#include <algorithm>

namespace xb {

MpRoadCreateGuildScreen::MpRoadCreateGuildScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(FormGroup, "FormGroup");
    BindWidget(NameField, "NameField", WidgetKind::Text);
    BindWidget(GuildLogo, "GuildLogo");
    BindWidget(OpenToggle, "OpenToggle");
    BindWidget(DivisionTitle, "DivisionTitle", WidgetKind::Text);
    BindWidget(DivisionToggles, "DivisionToggles");
    BindWidget(CentralDivisionToggle, "CentralDivisionToggle");
    BindWidget(EastDivisionToggle, "EastDivisionToggle");
    BindWidget(ValidateButton, "ValidateButton");
    ConnectClick("PreviousLogoButton", [this] { OnPreviousLogoClick(); });
    ConnectClick("NextLogoButton", [this] { OnNextLogoClick(); });
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
}

void MpRoadCreateGuildScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    guild = PellumService::GetPlayerGuild();
    ShowPriceOnValidate();
    if (const auto catalogue = DataContainer::Instance().GetTeamData())
        listTeamNames = catalogue->listTeamNames;
    if (listTeamNames.empty()) return;
    if (!guild) {
        // The random pick is turned into an index by its logo, because MoveLogo steps by index.
        // The pick comes from this same list, so the search finds an entry; if several share the
        // logo, the first one counts.
        const TeamName picked = ListExtensions::Sample(listTeamNames);
        const auto found = std::find_if(listTeamNames.begin(), listTeamNames.end(),
                                        [&](const TeamName& entry) { return entry.logo == picked.logo; });
        currentLogoIndex = static_cast<int>(found - listTeamNames.begin());
        UpdateUi();
        return;
    }
    const auto found = std::find_if(listTeamNames.begin(), listTeamNames.end(),
                                    [&](const TeamName& entry) { return entry.logo == guild->Logo; });
    // A logo no longer in the catalogue starts the choice at its first entry.
    currentLogoIndex = found == listTeamNames.end() ? 0 : static_cast<int>(found - listTeamNames.begin());
    if (OpenToggle) OpenToggle->setProperty("checked", guild->IsOpenToCandidates);
    // The division is chosen only when a guild is founded: EditGuild is sent none, so its controls
    // are hidden.
    SetVisible(DivisionTitle, false);
    SetVisible(DivisionToggles, false);
    const QPointer<MpRoadCreateGuildScreen> self(this);
    // The name is written after a short delay, by which time the screen may be gone; the guarded
    // pointer is tested before the guild is read.
    UiTasks::Delay(this, NAME_FILL_DELAY_MS, [self] {
        if (self && self->guild) SetText(self->NameField, self->guild->Name);
    });
    UpdateUi();
}

void MpRoadCreateGuildScreen::ShowPriceOnValidate() {
    // The server takes the gems without asking: the button says what it spends.
    const int price = PlayfabService::GetInstance().GetTitleDataValueAsInt(
        guild ? "mp_guild_edit_price" : "mp_guild_creation_price", 0);
    if (ValidateButton)
        ValidateButton->setProperty(
            "text", QString::fromStdString(price > 0 ? GetString("mp_road_guild_validate_price", {price})
                                                     : GetString("mp_road_guild_validate")));
}

std::string MpRoadCreateGuildScreen::CurrentLogo() const {
    // An empty catalogue gives an empty logo instead of a read past the end of the list.
    if (currentLogoIndex < 0 || currentLogoIndex >= static_cast<int>(listTeamNames.size())) return {};
    return listTeamNames[static_cast<std::size_t>(currentLogoIndex)].logo;
}

void MpRoadCreateGuildScreen::UpdateUi() {
    if (!GuildLogo) return;
    GuildLogo->setProperty("logo", QString::fromStdString(CurrentLogo()));
    if (QObject* animation = FindObject("LogoAnimation")) QMetaObject::invokeMethod(animation, "restart");
}

void MpRoadCreateGuildScreen::OnPreviousLogoClick() {
    MoveLogo(-1);
}

void MpRoadCreateGuildScreen::OnNextLogoClick() {
    MoveLogo(1);
}

void MpRoadCreateGuildScreen::MoveLogo(int step) {
    if (isLoading || listTeamNames.empty()) return;
    const int count = static_cast<int>(listTeamNames.size());
    // The logos wrap at both ends. With 5 entries, one step back from 0 gives (-1 % 5 + 5) % 5 =
    // 4, and one step on from 4 gives 0. The added count is needed because % keeps the minus sign
    // in C++.
    currentLogoIndex = ((currentLogoIndex + step) % count + count) % count;
    UpdateUi();
}

bool MpRoadCreateGuildScreen::IsOn(QQuickItem* toggle) {
    return toggle && toggle->property("checked").toBool();
}

void MpRoadCreateGuildScreen::OnValidateClick() {
    if (isLoading) return;
    const QString typed = NameField ? NameField->property("text").toString().trimmed() : QString();
    const std::string name = typed.toStdString();
    const bool isOpen = IsOn(OpenToggle);
    // The length is taken after trimming and on the QString, so it counts UTF-16 units and not the
    // bytes of the UTF-8 copy. A name of one letter between two spaces has length 1 and is refused
    // before anything is sent.
    if (static_cast<std::size_t>(typed.size()) < MIN_NAME_LENGTH) {
        ToastWithTranslation("player_rename_invalid");
        return;
    }
    SetVisible(FormGroup, false);
    StartLoading(GetString(IsEditing() ? "mp_road_guild_edit_loading" : "mp_road_guild_create_loading"));
    // From here until a failed reply, a second tap on validate is ignored and the logo cannot
    // change.
    isLoading = true;
    const QPointer<MpRoadCreateGuildScreen> self(this);
    const auto onReply = [self](const VelkornApiHelper::Task<MpGuild>& task) {
        if (!self) return;
        std::optional<MpGuild> reply;
        try {
            // An exception is logged and leaves the reply empty, so OnReply handles it with the
            // general error text, as it does a request that never started.
            reply = task.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        self->OnReply(std::move(reply));
    };
    const std::string session = GetSessionId().value_or("");
    const bool started = StartRequest([&] {
        if (IsEditing()) {
            VelkornApiHelper::EditGuild(session, name, CurrentLogo(), isOpen, onReply);
            return;
        }
        // The central toggle is read first and wins if both are on; with neither on, the division
        // sent is 0.
        const int division = IsOn(CentralDivisionToggle) ? 1 : IsOn(EastDivisionToggle) ? 2 : 0;
        VelkornApiHelper::CreateGuild(session, name, CurrentLogo(), isOpen, division, onReply);
    });
    if (!started) OnReply(std::nullopt);
}

// Takes every outcome of the request. The reason is shown when the reply has one; otherwise the
// general error text is used. The guild must also carry a tag before it may replace the cached
// one.
void MpRoadCreateGuildScreen::OnReply(std::optional<MpGuild> reply) {
    // A refusal carries the server's reason and no guild.
    if (!reply || !reply->success || reply->GuildId.empty()) {
        if (reply && !reply->message.empty())
            Toast(reply->message);
        else
            ToastWithTranslation("mp_road_guild_create_error");
        HideLoading();
        return;
    }
    SendEvent(IsEditing() ? "EVENT_ROAD_GUILD_EDITED" : "EVENT_ROAD_GUILD_CREATED");
    PellumService::SavePlayerGuild(std::make_shared<MpGuild>(*reply));
    Toast(GetString("mp_road_guild_create_success", {reply->Name}));
    // The base version is called on purpose: it leaves the form hidden and isLoading set, so
    // nothing can be sent twice while the screen closes. The failure path above uses this class's
    // own HideLoading, which undoes both.
    AbstractMpScreen::HideLoading();
    Finish(true);
}

void MpRoadCreateGuildScreen::HideLoading() {
    SetVisible(FormGroup, true);
    AbstractMpScreen::HideLoading();
    isLoading = false;
}

} // namespace xb
