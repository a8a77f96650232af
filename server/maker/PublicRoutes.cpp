// The two routes without a ticket: "newsletter" (a POST form) stores an
// address and sends no mail; "live/content" is the public live-operations
// document. Both are rate-limited per caller, the newsletter per e-mail too.

#include "frame/HttpError.h"
#include "maker/Maker.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace xb::server {
namespace {

constexpr std::size_t kMaxEmail = 254;
constexpr std::size_t kMaxLocalPart = 64;
constexpr std::size_t kMaxCoachName = 40;
constexpr int kSignUpsPerMinute = 1;
constexpr int kSignUpBurst = 3;

// At least one dot is required, so "localhost" fails. The loop then takes the labels between the
// dots one by one and refuses an empty label, a hyphen at either end, or a character other than a
// letter, digit or hyphen.
bool IsDomain(const std::string& domain) {
    if (domain.empty() || domain.find('.') == std::string::npos) return false;
    std::size_t start = 0;
    // The bound is "<=" so that a domain ending in a dot gets one more pass: start then equals the
    // size, substr gives an empty label, and the domain is refused.
    while (start <= domain.size()) {
        // After the last dot find gives npos, which min brings down to the size; the next start is
        // size + 1 and ends the loop.
        const auto end = std::min(domain.find('.', start), domain.size());
        const std::string label = domain.substr(start, end - start);
        if (label.empty() || label.front() == '-' || label.back() == '-' ||
            !std::all_of(label.begin(), label.end(),
                         [](unsigned char c) { return std::isalnum(c) || c == '-'; }))
            return false;
        start = end + 1;
    }
    return true;
}

// A plain address (local part, "@", a dotted domain), lower-cased; none otherwise.
std::optional<std::string> NormalizedEmail(std::string email) {
    std::transform(email.begin(), email.end(), email.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto at = email.find('@');
    // The index of "@" is also the length of the local part. Refusing index 0 here is what lets
    // front() and back() be called on the local part below.
    if (email.size() > kMaxEmail || at == std::string::npos || at == 0 || at > kMaxLocalPart ||
        email.find('@', at + 1) != std::string::npos)
        return std::nullopt;
    const std::string local = email.substr(0, at);
    const bool plainLocal = std::all_of(local.begin(), local.end(), [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("._%+-").find(static_cast<char>(c)) != std::string_view::npos;
    });
    if (!plainLocal || local.front() == '.' || local.back() == '.' || !IsDomain(email.substr(at + 1)))
        return std::nullopt;
    return email;
}

} // namespace

void AddPublicRoutes(Maker& maker) {
    // The handler's copy of the shared pointer keeps this one limiter alive after the function
    // returns, so sign-ups are counted across requests.
    auto perEmail = std::make_shared<RateLimiter>(kSignUpsPerMinute, kSignUpBurst);
    maker.http.Post("POST newsletter", "/xb21/api/newsletter",
                    [&maker, perEmail](RequestContext& context) {
                        const auto email = NormalizedEmail(context.fields.Text("email", kMaxEmail));
                        if (!email) throw HttpError(400, "This e-mail address does not look right");
                        const std::string tagText = context.fields.OptionalText("gamerTag", 32).value_or("");
                        const std::string tag = tagText.empty() ? std::string() : TagOrRefuse(tagText);
                        const std::string coachName =
                            context.fields.OptionalText("coachName", kMaxCoachName).value_or("");
                        if (!IsPlainText(coachName)) throw HttpError(400, "The coach name is not plain text");
                        // Comes after the field checks, so a form refused for a bad tag or coach
                        // name never reaches the address's limiter.
                        if (!perEmail->Allow(*email, maker.NowMs()))
                            throw HttpError(429, "Too many sign-ups for this address; try again in a minute");
                        // A second sign-up with the same address replaces the tag and coach name,
                        // with empty ones too, but keeps the first registered_ms.
                        maker.store.Write([&](ITransaction& transaction) {
                            transaction.Execute(
                                "INSERT INTO maker_newsletter (email, gamer_tag, coach_name, registered_ms) "
                                "VALUES ($1, $2, $3, $4) ON CONFLICT (email) DO UPDATE SET "
                                "gamer_tag = excluded.gamer_tag, coach_name = excluded.coach_name",
                                {*email, tag, coachName, maker.NowMs()});
                        });
                        return Done("Thank you! You are on the list.");
                    },
                    {.rateLimited = true});

    maker.http.Get("GET live/content", "/xb21/api/live/content",
                   [&maker](RequestContext&) { return maker.settings.liveContent; }, {.rateLimited = true});
}

} // namespace xb::server
