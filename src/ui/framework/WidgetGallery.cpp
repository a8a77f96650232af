/*
 * Wires the demo page: the constructor wraps named layout objects in widget classes, connects the
 * buttons to handlers and fills the sample views. The handlers open a popup, sheet or picker, or
 * raise toasts. Answers of the confirm popup and of the string and portrait pickers arrive later
 * in continuations, while a picked logo arrives through onLogoClick. Wrappers get their layout
 * object as parent, so they are destroyed with it.
 */
#include "ui/framework/WidgetGallery.h"

#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/JerseyView.h"
#include "ui/framework/StatsChip.h"
#include "ui/framework/TeamHeaderOrion.h"

namespace xb {

WidgetGallery::WidgetGallery(QQuickItem* root) : AbstractScreen(root) {
    // Gives null when the name is missing or the object is not a visual item.
    auto item = [this](const char* name) { return qobject_cast<QQuickItem*>(FindObject(name)); };
    GalleryConfirmPopup = new ConfirmPopup(item("GalleryConfirmPopup"), item("GalleryConfirmPopup"));
    GalleryPopup = new GamePopup(item("GalleryPopup"), item("GalleryPopup"));
    GallerySheet = new GameBottomSheet(item("GallerySheet"), item("GallerySheet"));
    LinkLabel = new LinkableText(item("LinkLabel"), item("LinkLabel"));
    LinkLabel->ParentScreen = this;
    GalleryStringPicker =
        new GenericStringPickerPopup(item("GalleryStringPicker"), item("GalleryStringPicker"));
    GalleryPortraitPicker = new NpcAvatarPicker(item("GalleryPortraitPicker"), item("GalleryPortraitPicker"));
    GalleryLogoPicker = new TeamLogoPicker(item("GalleryLogoPicker"), item("GalleryLogoPicker"));
    ConnectClick("StringPickerButton", [this] { OnStringPickerClick(); });
    ConnectClick("PortraitPickerButton", [this] { OnPortraitPickerClick(); });
    // The screen passes itself as the listener, which is how the choice gets to onLogoClick.
    ConnectClick("LogoPickerButton", [this] { GalleryLogoPicker->Show(this, true, 0); });
    ShowViews();
    ConnectClick("ConfirmShowButton", [this] { OnConfirmShowClick(); });
    ConnectClick("PopupShowButton", [this] { OnPopupShowClick(); });
    ConnectClick("PopupCloseButton", [this] { OnPopupCloseClick(); });
    ConnectClick("SheetShowButton", [this] { OnSheetShowClick(); });
    ConnectClick("ToastShowButton", [this] { OnToastShowClick(); });
    ConnectClick("ToastQueueButton", [this] { OnToastQueueClick(); });
}

void WidgetGallery::OnConfirmShowClick() {
    // Returns at once; the toast waits for the answer. With the screen as context, the
    // continuation is dropped if the screen is destroyed first.
    GalleryConfirmPopup->ShowForAnswer().then(this, [this](bool confirmed) {
        ToastWithTranslation(confirmed ? "gallery_confirmed" : "gallery_declined");
    });
}

void WidgetGallery::OnPopupShowClick() {
    GalleryPopup->Show();
}

void WidgetGallery::OnPopupCloseClick() {
    FxManager::Play(FxManager::MENU_CLICK);
    GalleryPopup->Hide();
}

void WidgetGallery::OnSheetShowClick() {
    GallerySheet->Show();
}

void WidgetGallery::OnToastShowClick() {
    ToastWithTranslation("gallery_toast_single");
}

void WidgetGallery::OnToastQueueClick() {
    // The array already holds finished texts, so they go out untranslated, one after another
    // without waiting.
    for (const std::string& text : GetStringArray("gallery_toast_queue"))
        Toast(text);
}

void WidgetGallery::ShowViews() {
    auto childrenOf = [this](const char* name) {
        auto* container = qobject_cast<QQuickItem*>(FindObject(name));
        // A missing container gives an empty list, so the loops below do nothing. The list is a
        // copy, and removing from it leaves the scene unchanged.
        QList<QQuickItem*> children = container ? container->childItems() : QList<QQuickItem*>();
        // A repeater sits among the items it made.
        children.removeIf([](QQuickItem* child) { return child->inherits("QQuickRepeater"); });
        return children;
    };
    const char* portraits[] = {"default/npc_portrait_female_3", "default/npc_portrait_male_7",
                               "default/npc_portrait_female_12", "default/npc_portrait_male_21",
                               "default/npc_portrait_male_2"};
    // Counts views, not portraits: modulo 5 starts over, so a sixth view gets the first portrait
    // again.
    int index = 0;
    for (QQuickItem* view : childrenOf("PortraitRow"))
        (new AvatarView(view, view))->LoadDefaultAvatar(portraits[index++ % 5]);
    const struct {
        const char* label;
        int rating;
    } ratings[] = {{"OVR 84", 84}, {"POW 66", 66}, {"SPD 47", 47}, {"ARM 19", 19}, {"CLU --", 0}};
    index = 0;
    for (QQuickItem* item : childrenOf("ChipRow")) {
        auto* chip = new StatsChip(item, item);
        const auto& rating = ratings[index++ % 5];
        chip->SetDetails(rating.label, rating.rating, false);
        // The index has already moved on, so 5 means the fifth chip, the one with rating 0. A
        // sixth chip shows "OVR 84" again and stays enabled.
        if (index == 5) chip->Disable();
    }
    const auto catalogue = DataContainer::Instance().GetTeamData();
    // The sample team needs a city and a name, and front() on an empty list is undefined. Without
    // them the header, jersey and bottom bar stay unwrapped; the portraits and chips above are
    // already filled.
    if (catalogue->listCities.empty() || catalogue->listTeamNames.empty()) return;
    BaseballTeam team(catalogue->listCities.front().name, catalogue->listTeamNames.front().name,
                      catalogue->listCities.front().color);
    team.Id = "gallery";
    team.Logo = catalogue->listCities.front().logo;
    team.JerseyMainColor = "F7F4EC";
    // Keeps what follows the last "#": "#1A2B3C" gives "1A2B3C". Without a "#", rfind returns
    // npos, npos + 1 wraps to 0, and the whole string is kept.
    team.JerseySecondaryColor = team.Color.substr(team.Color.rfind('#') + 1);
    team.JerseyAccentColor = "D4A72C";
    if (auto* header = qobject_cast<QQuickItem*>(FindObject("GalleryTeamHeader")))
        (new TeamHeaderOrion(header, header))->SetTeam(team, true);
    if (auto* jersey = qobject_cast<QQuickItem*>(FindObject("GalleryJersey")))
        (new JerseyView(jersey, jersey))->DisplayTeamJersey(team);
    if (auto* bar = qobject_cast<QQuickItem*>(FindObject("GalleryBottomBar"))) new BottomView(bar, bar);
}

void WidgetGallery::OnStringPickerClick() {
    const std::vector<std::string> positions = GetStringArray("gallery_positions");
    // The handler holds its own copy of the positions, since the local list is gone by the time
    // the answer comes. The picked index counts in that same list.
    GalleryStringPicker->Show(GetString("gallery_string_picker"), positions, 4)
        .then(this, [this, positions](int picked) {
            // Tested before the cast: a negative answer would turn into a huge index.
            if (picked >= 0) Toast(GetString("gallery_picked", positions[static_cast<std::size_t>(picked)]));
        });
}

void WidgetGallery::OnPortraitPickerClick() {
    GalleryPortraitPicker->Show(nullptr).then(this, [this](const NpcAvatarPicker::Answer& portrait) {
        // An empty answer ends without a toast.
        if (portrait) Toast(GetString("gallery_picked", *portrait));
    });
}

void WidgetGallery::onLogoClick(const std::string& logo) {
    Toast(GetString("gallery_picked", logo));
}

void WidgetGallery::SeePlayerDetails(const QString& playerId) {
    Toast(GetString("gallery_player_link_toast", playerId.toStdString()));
}

} // namespace xb
