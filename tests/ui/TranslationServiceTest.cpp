#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "support/TestEnvironment.h"
#include "ui/framework/TranslationService.h"

namespace xb {
namespace {

std::string Strings(const std::string& body) { return "<resources>" + body + "</resources>"; }

TranslationService Parsed(const std::string& strings, const std::string& arrays = "") {
    TranslationService service(Strings(strings), Strings(arrays));
    service.Init();
    return service;
}

struct TextCase {
    const char* name;
    const char* xml;
    const char* expected;
};

TEST(TranslationService, ReadsTextContentWithTheApostropheRule) {
    const TextCase cases[] = {
        {"plain", R"(<string name="k">Play ball</string>)", "Play ball"},
        {"escaped apostrophe", R"(<string name="k">Don\'t trade him</string>)", "Don't trade him"},
        {"other backslash stays", R"(<string name="k">a\nb \\ c</string>)", R"(a\nb \\ c)"},
        {"entities decoded", R"(<string name="k">Runs &amp; hits &lt;3</string>)", "Runs & hits <3"},
        {"child markup dropped", R"(<string name="k">Hit <b>hard</b> today</string>)", "Hit hard today"},
        {"empty element", R"(<string name="k"/>)", ""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Parsed(c.xml).GetString("k"), c.expected) << c.name;
    }
}

TEST(TranslationService, MissingKeysGiveEmptyTextAndNewEmptyArrays) {
    const TranslationService service = Parsed(R"(<string name="hello">Hello {0}</string>)");
    EXPECT_EQ(service.GetString("nope"), "");
    EXPECT_EQ(service.GetString("nope", "arg"), "");
    EXPECT_TRUE(service.GetStringArray("nope").empty());
    EXPECT_EQ(service.GetString("hello", "coach"), "Hello coach");
}

TEST(TranslationService, FormatsSeveralArgumentsAndSurvivesABadPlaceholder) {
    const TranslationService service = Parsed(R"(<string name="score">{0} beat {1}, {2}-{3}</string>)"
                                              R"(<string name="broken">Only {5}</string>)");
    EXPECT_EQ(service.GetString("score", {"Austin", "Omaha", 5, 3}), "Austin beat Omaha, 5-3");
    EXPECT_EQ(service.GetString("broken", "x"), "Only {5}");
}

TEST(TranslationService, ArrayItemsAreElementChildrenAndResolveStringReferences) {
    const TranslationService service = Parsed(R"(<string name="rating">Overall rating</string>)",
                                              R"(<string-array name="sort">
                                                     stray text
                                                     <item>@string/rating</item>
                                                     <item>@string/missing</item>
                                                     <item>Player\'s age</item>
                                                     <!-- a comment -->
                                                     <item></item>
                                                 </string-array>)");
    EXPECT_EQ(service.GetStringArray("sort"), (std::vector<std::string>{"Overall rating", "", "Player's age", ""}));
}

TEST(TranslationService, KeepsTheFirstTextOfARepeatedKey) {
    EXPECT_EQ(Parsed(R"(<string name="k">first</string><string name="k">second</string>)").GetString("k"), "first");
}

TEST(TranslationService, RefusesDocumentsThatAreNotWellFormed) {
    for (const char* xml : {"<resources><string name='a'>x</resources>", "", "<strings/>"}) {
        TranslationService service(xml, Strings(""));
        EXPECT_THROW(service.Init(), std::runtime_error) << xml;
    }
}

TEST(TranslationService, TheFirstStartedServiceStaysTheSharedOne) {
    const auto shared = TranslationService::Instance();
    ASSERT_TRUE(shared) << "the test main starts the packaged texts";
    EXPECT_EQ(TranslationService::Start(Strings(""), Strings("")), shared);
    EXPECT_EQ(TranslationService::Instance(), shared);
}

// Every key the interface asks for in code or layouts has a text.
TEST(TranslationService, EveryKeyUsedByTheInterfaceExists) {
    const auto service = TranslationService::Instance();
    ASSERT_TRUE(service);
    const std::regex stringUse(
        R"re((?:Translations\.(?:get|format)|GetString|ToastWithTranslation|Toaster)\(\s*"([a-z0-9_]+)")re");
    const std::regex arrayUse(R"re((?:Translations\.array|GetStringArray)\(\s*"([a-z0-9_]+)")re");
    const std::regex labelKey(R"re(TranslatableText\s*\{[^}]*?\btext:\s*"([a-z0-9_]+)")re");
    const std::regex confirmedToast(R"re(\?\s*"([a-z0-9_]+)"\s*:\s*"([a-z0-9_]+)")re");
    std::set<std::string> missing;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::AssetsDir().parent_path() / "src/ui")) {
        const auto ext = entry.path().extension();
        if (ext != ".qml" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const std::regex* use : {&stringUse, &labelKey}) {
            for (std::sregex_iterator it(source.begin(), source.end(), *use), end; it != end; ++it) {
                if (service->GetString((*it)[1]).empty()) missing.insert((*it)[1]);
            }
        }
        for (std::sregex_iterator it(source.begin(), source.end(), arrayUse), end; it != end; ++it) {
            if (service->GetStringArray((*it)[1]).empty()) missing.insert((*it)[1]);
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
}

} // namespace
} // namespace xb
