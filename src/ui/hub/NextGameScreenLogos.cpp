// The hub's repair of custom team logos: the new league's picture addresses
// downloaded into the logo cache, and the logos drawn from stored avatars.
#include "model/Logger.h"
#include "model/RegexUtilities.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/SeasonHubRules.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/hub/NextGameScreen.h"

namespace xb {

// Starts one download per call and calls itself from its callback, returning true when one was
// started. With three addresses the first call counts 3 and shows 1 of 3, the callbacks pass index
// 1 and 2, and the fourth call finds none left and finishes.
bool NextGameScreen::CheckCustomLogos(bool shouldUpdateUi, int currentIndex, int totalImages) {
    const auto current = Season();
    if (!current || !playerProfile || playerProfile->HasTriedToDownloadCustomLogosAtCreation) return false;
    // Marks the profile so that the check never runs again for it. The rest is needed only once
    // the overlay is up; a first call with nothing to download stops after the profile. Captures
    // by reference, so it sees shouldUpdateUi as changed in the catch.
    const auto finish = [&] {
        playerProfile->HasTriedToDownloadCustomLogosAtCreation = true;
        SavePlayer();
        if (!shouldUpdateUi) return;
        SaveSeason(false);
        EndLoading();
        isBusy_ = false;
        UpdateUi();
    };
    try {
        std::shared_ptr<BaseballTeam> next;
        int remaining = 0;
        for (const auto& team : current->ListTeams)
            if (team && !team->CustomLogoUrl.empty() && RegexUtilities::ValidateImageUrl(team->CustomLogoUrl)) {
                if (!next) next = team;
                ++remaining;
            }
        if (!shouldUpdateUi) {
            // The total is fixed on the first call and handed on, because remaining shrinks as
            // addresses are replaced.
            totalImages = remaining;
            currentIndex = 0;
        }
        if (!next) {
            finish();
            return false;
        }
        isBusy_ = true;
        StartLoading(false, "create_team_custom_logos_download");
        if (LoadingScreenText)
            LoadingScreenText->setProperty(
                "text", QString::fromStdString(GetString("create_team_custom_logos_download") + "\n" +
                                               GetString("create_team_custom_logos_download_index",
                                                         {currentIndex + 1, totalImages})));
        Logger::Log("Trying to re-download custom logo at " + next->CustomLogoUrl);
        const std::string teamId = next->Id;
        TeamUiUtils::TryToDownloadCustomLogo(
            this, QString::fromStdString(next->CustomLogoUrl),
            [this, teamId, currentIndex, totalImages](std::optional<std::string> cachedId) {
                // Season and team are looked up again by id, since either may have been replaced
                // while the download ran.
                if (const auto season = Season())
                    if (const auto team = season->GetBaseballTeamById(teamId)) {
                        season->Touch();
                        // The address gives way to the cached id, or to nothing after a failed
                        // download. Either way the team must no longer pass the address check
                        // above, or the next call would pick it again.
                        team->CustomLogoUrl = cachedId.value_or("");
                    }
                CheckCustomLogos(true, currentIndex + 1, totalImages);
            });
        return true;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // The exception may come after the hub was marked busy and the overlay shown, even on a
        // first call, so finish has to take the full path.
        shouldUpdateUi = true;
        finish();
        return false;
    }
}

void NextGameScreen::TryToRefreshCustomLogo(const SportsTeam& team, QQuickItem* image) {
    const auto address = SeasonHubRules::CustomLogoRefreshAddress(team);
    if (!address || !image) return;
    Logger::Log("Trying to re-download custom logo at " + *address);
    // The picture item can be destroyed while the download runs; the pointer then turns null and
    // the drawing is skipped.
    QPointer<QQuickItem> target = image;
    const std::string teamId = team.Id;
    TeamUiUtils::GetCustomAvatar(
        this, QString::fromStdString(*address), teamId,
        [this, target, teamId](bool) {
            const auto current = Season();
            const auto refreshed = current ? current->GetBaseballTeamById(teamId) : nullptr;
            if (target && refreshed) ShowTeamLogo(target, *refreshed);
        },
        [](const QImage&) {});
}

// The picture is cached under the team's id, with a prefix that keeps the hub's logos apart from
// other entries.
void NextGameScreen::ShowTeamLogo(QQuickItem* image, const SportsTeam& team) {
    PictureCache::ShowIn(image, QStringLiteral("hub_logo/") + QString::fromStdString(team.Id),
                         TeamUiUtils::GetTeamLogo(team));
}

} // namespace xb
