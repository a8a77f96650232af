/*
 * Holds the web addresses the shell opens as compile-time C strings, reached through the struct's
 * name without creating an object. TERMS, ABOUT and DISCORD take their values from AppConsts, so a
 * change to one of those belongs there, while the others are spelled out here.
 */
#pragma once
// The maker's pages that the shell's menus open in the browser.

#include "state/AppConsts.h"

namespace xb {

struct MakerLinks {
    static constexpr const char* SITE = "https://velkorn.example";
    static constexpr const char* TERMS = AppConsts::TERMS_URL;
    static constexpr const char* ABOUT = AppConsts::ABOUT_URL;
    // Written without a query, because MoreScreen sets its own on this address and that would
    // replace one added here.
    static constexpr const char* NEWSLETTER_PAGE = "https://velkorn.example/newsletter";
    static constexpr const char* DISCORD = AppConsts::DISCORD_URL;
    static constexpr const char* TWITTER = "https://twitter.com/velkorngames";
    static constexpr const char* FACEBOOK = "https://www.facebook.com/velkorngames";
    static constexpr const char* INSTAGRAM = "https://www.instagram.com/velkorngames";
    static constexpr const char* STEAM = "https://store.steampowered.com/app/0/Velkorn_Baseball_Desk";
    static constexpr const char* REDDIT = "https://www.reddit.com/r/velkorn";
    static constexpr const char* XBK = "https://velkorn.example/apps/basketball";
    static constexpr const char* XF = "https://velkorn.example/apps/football";
    static constexpr const char* XH = "https://velkorn.example/apps/hockey";
    static constexpr const char* XE = "https://velkorn.example/apps/racing";
};

} // namespace xb
