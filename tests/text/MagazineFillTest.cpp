// How each baseball sub-article picks its subject and fills its tokens, and
// when it refuses.

#include "sports/baseball/BaseballStatsEngine.h"
#include "text/MagazineFixture.h"
#include "text/OutsideText.h"
#include "text/QuilloSample.h"

#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

using Type = QuilloMagazineSample::ArticleType;
using ChronicleKind = Chronicle::ChronicleType;

// Builds one league in which each kind has a subject, and gives neighbouring kinds different
// subjects so that a mix-up shows in the filled text. The members are public because the functions
// that take a subject away, further down, reach in from outside the class.
class MagazineFillTest : public test::MagazineTest {
public:
    MagazineFillTest() {
        AttachEveryEngine();
        star = coachTeam->listBatters[0];
        star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        star->lastGameScore = 9;
        // Equal to the star's, but met later in league order.
        rivalTeam->listBatters[0]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        // With 9 on both sides, RecentGameScore is still expected to name the star, so a later
        // equal score must not replace the first one found.
        rivalTeam->listBatters[0]->lastGameScore = 9;
        // The MVP title goes to a batter who is not the star, so MvpInterview has to look for the
        // title and cannot pass by taking the best-known player.
        rivalTeam->listBatters[1]->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
        rookie = rivalTeam->listBatters[2];
        rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
        // The lowest number of games that is accepted. The refusal case below sets 20 and expects
        // no article.
        rookie->SeasonGames = 21;
        auto& chronicles = ChroniclerEngine::GetInstance();
        // The chronicle names the second batter, not the star who has the all-star level. The
        // AllStar kind must therefore take its subject from the chronicle and not from the
        // players' levels.
        chronicles.AddChronicle(ChronicleKind::AllStar, coachTeam->listBatters[1]->Id, coachTeam->Id);
        chronicles.AddChronicle(ChronicleKind::RecentPitcherGameScore, coachTeam->listPitchers[0]->Id,
                                coachTeam->Id, rivalTeam->Id);
        chronicles.AddChronicle(ChronicleKind::Training, coachTeam->listBatters[2]->Id, coachTeam->Id);
        chronicles.AddChronicleForTeams(ChronicleKind::Trade, coachTeam->Id, rivalTeam->Id);
        // The rival wins this one, so TEAM becomes the Rattlers and TEAM2 the Tides, the reverse
        // of the pitcher and trade chronicles.
        chronicles.AddChronicle(ChronicleKind::BigWin, rivalTeam->Id, coachTeam->Id, 12, 0);
        chronicles.AddChronicleForMirel(ChronicleKind::MirelWedding, coachTeam->listBatters[2]->Id);
        // Keyed by the same batter as the wedding chronicle above. Without this entry the wedding
        // article is refused.
        personalities->partners[coachTeam->listBatters[2]->Id] = "Rosa Lind";
    }

    // The sub-article of that kind from a template "<title>\n<text>", as shown.
    std::optional<std::string> Fill(Type type, const std::string& text) {
        UseMagazine({}, {{"Head", type, text}});
        const auto filled = quillo.GetSubArticleForMagazine(season, type);
        // A refusal is passed on as an empty optional, so callers can tell it from an article with
        // unfilled tokens.
        if (!filled) return std::nullopt;
        // Unsealing turns the names back into plain text, which lets the expected strings in the
        // tests be written as a reader sees them.
        return OutsideText::Unseal(*filled);
    }
    static std::string Link(const SportsPlayer& player) {
        return "<b><link=player/" + player.Id + ">" + player.Name + "</link></b>";
    }

    // Both pointers share the player with his team's list, so a change made through them changes
    // the league that the engine reads.
    std::shared_ptr<BaseballBatter> star;
    std::shared_ptr<BaseballBatter> rookie;
};

TEST_F(MagazineFillTest, EveryKindFillsItsTokensFromItsSubject) {
    const std::string tides = "the Tacoma Tides", rattlers = "the Reno Rattlers";
    const auto& pitcher = *coachTeam->listPitchers[0];
    const auto& trained = *coachTeam->listBatters[2];
    // The gender words follow the subject: UHEA gives "He" for the star and "She" for the scout,
    // OWN gives "his" or "her", and HER gives "him" for the assistant. CupPrediction, TeamToWatch
    // and MvpRace are absent because their subject is drawn at random; the next test covers them.
    const struct {
        Type type;
        std::string text;
        std::string expected;
    } cases[] = {
        {Type::RecentGameScore, "PLAYER of TEAM, UHEA", Link(*star) + " of " + tides + ", He"},
        {Type::RecentPitcherGameScore, "PLAYER of TEAM beat TEAM2",
         Link(pitcher) + " of " + tides + " beat " + rattlers},
        {Type::Draft, "PLAYER of UNIVERSITY, OWN", Link(*draft->prospect) + " of Riverside, his"},
        {Type::MinorTeam, "TEAM at RECORD, PLAYER", "the Gulls at 12-7, Farmhand"},
        {Type::AllStar, "PLAYER of TEAM", Link(*coachTeam->listBatters[1]) + " of " + tides},
        {Type::InternationalScout, "SCOUT of OCITY in CONTINENT, UHEA, TEAM",
         "Pike of Oslo in Europe, She, " + tides},
        {Type::Training, "PLAYER trains", Link(trained) + " trains"},
        {Type::Trade, "TEAM and TEAM2", tides + " and " + rattlers},
        {Type::BigWin, "TEAM beat TEAM2 SCORE", rattlers + " beat " + tides + " 12-0"},
        {Type::MvpInterview, "PLAYER of TEAM", Link(*rivalTeam->listBatters[1]) + " of " + rattlers},
        {Type::FrontOfficeInterview, "ASSISTANT for COACH of TEAM, HER",
         "Garrow for Ada Brook of " + tides + ", him"},
        {Type::StadiumChef, "CHEF cooks FOOD at PARK for TEAM, UHEA",
         "Sole cooks clam chowder at Tide Park for " + tides + ", She"},
        {Type::RookieOfYearPrediction, "PLAYER of TEAM", Link(*rookie) + " of " + rattlers},
        {Type::MirelWedding, "PLAYER wed PARTNER in TEAM", Link(trained) + " wed Rosa Lind in " + tides},
        {Type::Expedition, "FNAME NAME digs CITY for TEAM, OWN",
         "Ines Moll digs Lima for " + tides + ", her"},
        {Type::TouristSpecialty, "FOOD at PARK of TEAM", "clam chowder at Tide Park of " + tides},
        {Type::XbDevelopers, "Thanks, TEAM.", "Thanks, TEAM."},
        {Type::StadiumTouristGuest, "FNAME NAME at PARK with TEAM", "Lou Varga at Tide Park with " + tides},
    };
    for (const auto& c : cases) {
        // The cases share one assertion, so the trace adds the number of the kind to a failure.
        SCOPED_TRACE(static_cast<int>(c.type));
        // Comparing the optional itself makes a refused kind fail as unequal, without
        // dereferencing an empty value.
        EXPECT_EQ(Fill(c.type, c.text), "<b>Head</b>\n" + c.expected);
    }
}

TEST_F(MagazineFillTest, RaceAndPredictionsDrawFromTheirPools) {
    for (int i = 0; i < 5; ++i) {
        auto team = std::make_shared<BaseballTeam>("City" + std::to_string(i), "Club", "#000000");
        // Gives City0 to City4 the rankings 3 to 7. City3 is thus sixth, the first club outside
        // the cup pool of five.
        team->PreviousPowerRanking = i + 3;
        season.ListTeams.push_back(team);
    }
    // Ranked 1 and 2 by the last power ranking: both in every pool.
    rivalTeam->PreviousPowerRanking = 1;
    coachTeam->PreviousPowerRanking = 2;
    std::set<std::string> cup, watch, mvp;
    // The sets drop repeats, so their size is the number of different subjects seen. If seven
    // clubs are drawn evenly, a given one is missed in 60 draws with a chance of (6/7)^60, about 1
    // in 10,000.
    for (int draw = 0; draw < 60; ++draw) {
        cup.insert(*Fill(Type::CupPrediction, "TEAM"));
        watch.insert(*Fill(Type::TeamToWatch, "TEAM"));
        mvp.insert(*Fill(Type::MvpRace, "PLAYER"));
    }
    // The cup pool is the rankings 1 to 5: both original clubs and City0 to City2.
    EXPECT_EQ(cup.size(), 5u);
    EXPECT_EQ(cup.count("<b>Head</b>\nthe City3 Club"), 0u) << "sixth by ranking";
    // Seven means that each club in the league can be the team to watch, the lowest ranked
    // included.
    EXPECT_EQ(watch.size(), 7u);
    // Measured against the engine's own candidate list, so the test holds when the league changes.
    // Each link carries the player's Id, which keeps two batters of the same name apart.
    EXPECT_EQ(mvp.size(), BaseballStatsEngine::GetBatterMvpCandidates(season).size());
}

// "Good news from the minors" is told of a farm club only while it wins more than it loses.
TEST_F(MagazineFillTest, AFarmArticleClaimsAWinningRecordOnlyWhileItHasOne) {
    // The 7-7 row is the boundary: an even record does not count as winning.
    const struct {
        int wins;
        int losses;
        bool isGoodNews;
    } cases[] = {{12, 7, true}, {7, 7, false}, {3, 9, false}};
    for (const auto& c : cases) {
        farm->team->Wins = c.wins;
        farm->team->Losses = c.losses;
        // The second template makes no claim, so the kind can still be filled when the record
        // rules out the first. That is why the text must have a value in all three cases.
        UseMagazine({}, {{"Head", Type::MinorTeam, "Good news: TEAM at RECORD", {QuilloClaim::WinningRecord}},
                         {"Head", Type::MinorTeam, "TEAM at RECORD", {}}});
        // The template is drawn at random, so one try proves little. If both were equally likely,
        // 20 draws would miss the wrong one about once in a million runs.
        for (int draw = 0; draw < 20; ++draw) {
            const auto text = quillo.GetSubArticleForMagazine(season, Type::MinorTeam);
            ASSERT_TRUE(text.has_value());
            // For 12-7 either template is right, so nothing is asserted about the wording there.
            if (!c.isGoodNews) {
                EXPECT_EQ(text->find("Good news"), std::string::npos) << c.wins << "-" << c.losses;
            }
        }
    }
}

TEST_F(MagazineFillTest, AFarmWithoutPlayersNamesSomeoneAtRandom) {
    // The farm's player is taken from this list; with it filled, the table test above gets
    // "Farmhand" for PLAYER.
    farm->team->ListPitchers.clear();
    const auto text = Fill(Type::MinorTeam, "PLAYER");
    ASSERT_TRUE(text.has_value());
    // The name is random and cannot be compared, so the checks are on what must be gone: the token
    // PLAYER here and the word RNAME below.
    EXPECT_NE(*text, "<b>Head</b>\nPLAYER");
    EXPECT_EQ(text->find("RNAME"), std::string::npos);
}

// Each case takes away the one thing its kind needs.
struct Refusal {
    // Also becomes part of the test's name through the generator at the end, so it has to stay
    // unique after its punctuation is replaced.
    const char* name;
    Type type;
    std::function<void(MagazineFillTest&)> takeAway;
};

class MagazineRefusalTest : public MagazineFillTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MagazineRefusalTest, RefusesWhenItsSubjectIsMissing) {
    const Refusal& c = GetParam();
    // Filling once beforehand shows that the kind works in this league, so the refusal afterwards
    // comes from what was taken away. Tokens the kind does not fill may stay in the text, since
    // just the presence of a value is checked.
    ASSERT_TRUE(Fill(c.type, "PLAYER TEAM").has_value()) << "filled before";
    c.takeAway(*this);
    EXPECT_FALSE(Fill(c.type, "PLAYER TEAM").has_value());
}

// The fixture parameter is unused because the chronicles live in the shared engine instance, not
// in the fixture.
void ClearChronicles(MagazineFillTest&) {
    ChroniclerEngine::GetInstance().ClearChronicles();
}
void DetachEngines(MagazineFillTest& test) {
    // Empty sources replace the whole set, so this one function serves the draft, farm and scout
    // cases.
    test.quillo.SetMagazineSources({});
}
void ForgetRival(MagazineFillTest& test) {
    // Relies on the rival being the last team in the list. The chronicles keep its Id, which then
    // matches no club in the season.
    test.season.ListTeams.pop_back();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MagazineRefusalTest,
    ::testing::Values(
        Refusal{"no all-star batter", Type::RecentGameScore,
                [](MagazineFillTest& t) {
                    // Lowers every batter, because the rival's first batter is an all-star too and
                    // would take the star's place.
                    for (const auto& batter : t.season.AllListBatters())
                        batter->PlayerLevel = 1;
                }},
        Refusal{"great pitching without chronicle", Type::RecentPitcherGameScore, ClearChronicles},
        Refusal{"great pitching against an unknown club", Type::RecentPitcherGameScore, ForgetRival},
        Refusal{"draft without engine", Type::Draft, DetachEngines},
        Refusal{"draft without ranked prospect", Type::Draft,
                [](MagazineFillTest& t) { t.draft->prospect.reset(); }},
        Refusal{"farm without engine", Type::MinorTeam, DetachEngines},
        Refusal{"all-star without chronicle", Type::AllStar, ClearChronicles},
        Refusal{"scout without engine", Type::InternationalScout, DetachEngines},
        Refusal{"scout on an unknown continent", Type::InternationalScout,
                [](MagazineFillTest& t) { t.scouting->scouts[0]->CurrentContinentId = 5; }},
        Refusal{"training without chronicle", Type::Training, ClearChronicles},
        Refusal{"trade with an unknown club", Type::Trade, ForgetRival},
        Refusal{"big win over an unknown club", Type::BigWin,
                [](MagazineFillTest& t) {
                    // The big win from the constructor has to go first, or it would still offer a
                    // valid subject beside the unknown club "gone".
                    ChroniclerEngine::GetInstance().ClearChronicles();
                    ChroniclerEngine::GetInstance().AddChronicle(ChronicleKind::BigWin, t.coachTeam->Id,
                                                                 "gone", 11, 0);
                }},
        Refusal{"no MVP", Type::MvpInterview,
                [](MagazineFillTest& t) { t.rivalTeam->listBatters[1]->ListTitles.clear(); }},
        Refusal{"front office without leader", Type::FrontOfficeInterview,
                [](MagazineFillTest& t) { t.frontOffice->leader.reset(); }},
        Refusal{"chef without food", Type::StadiumChef,
                [](MagazineFillTest& t) { t.stadiums->stadiums.begin()->second->ListFoodItems.clear(); }},
        Refusal{"rookie with twenty games", Type::RookieOfYearPrediction,
                [](MagazineFillTest& t) { t.rookie->SeasonGames = 20; }},
        Refusal{"wedding without partner", Type::MirelWedding,
                [](MagazineFillTest& t) { t.personalities->partners.clear(); }},
        Refusal{"expedition without crew", Type::Expedition,
                [](MagazineFillTest& t) { t.expeditions->crew.clear(); }},
        Refusal{"no specialty", Type::TouristSpecialty,
                [](MagazineFillTest& t) { t.stadiums->stadiums.begin()->second->SpecialtyFoodItem = -1; }},
        Refusal{"guest not in the catalogue", Type::StadiumTouristGuest,
                [](MagazineFillTest& t) { t.stadiums->guests.clear(); }}),
    [](const auto& info) {
        // gtest accepts just letters, digits and underscores in a test name, so "no all-star
        // batter" becomes "no_all_star_batter".
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

} // namespace
} // namespace xb
