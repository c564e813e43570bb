/*
 * Checks the banner settings text helpers. IniRead finds a key under a section, with
 * case-insensitive names, trimming and quotes. IsBannerSettings decides whether downloaded text is
 * a settings file with a section starting with the given prefix. IniWrite edits text in place.
 * IniValue stores values scrambled and GBK-encoded in a file and reads them back as UTF-8, with an
 * empty result for anything missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/banner/ini_text.h"
#include "app/banner/ini_value.h"
#include "app/banner/scramble.h"
#include "app/banner/settings_check.h"
#include "platform/gbk.h"

namespace tarnvik {
namespace {

struct ReadCase {
    const char* name;
    std::string text;
    std::string expected;  // value of [qvbnpath] fname1
};

TEST(IniRead, FindsSectionAndKey) {
    // Only the first matching key counts. A byte order mark before the first section is skipped,
    // and markup around a section is not read as one.
    const ReadCase cases[] = {
        {"plain", "[qvbnpath]\nfname1=ABCD\n", "ABCD"},
        {"crlf and blanks", "[qvbnpath]\r\n  fname1 =  ABCD  \r\n", "ABCD"},
        {"names ignore case", "[QVBNPath]\nFName1=ABCD\n", "ABCD"},
        {"quoted value", "[qvbnpath]\nfname1=\"AB CD\"\n", "AB CD"},
        {"byte order mark", "\xEF\xBB\xBF[qvbnpath]\nfname1=AB\n", "AB"},
        {"no final line break", "[qvbnpath]\nfname1=AB", "AB"},
        {"first of two keys", "[qvbnpath]\nfname1=AB\nfname1=CD\n", "AB"},
        {"other key", "[qvbnpath]\nfname2=AB\n", ""},
        {"key of another section", "[qvbnlink]\nfname1=AB\n[qvbnpath]\nfname2=CD\n", ""},
        {"commented out", "[qvbnpath]\n;fname1=AB\n", ""},
        {"no section", "fname1=AB\n", ""},
        {"empty value", "[qvbnpath]\nfname1=\n", ""},
        {"empty text", "", ""},
        {"html page", "<html><body>[qvbnpath] fname1=AB</body></html>", ""},
    };
    for (const auto& [name, text, expected] : cases)
        EXPECT_EQ(IniRead(text, "qvbnpath", "fname1"), expected) << name;
}

TEST(BannerSettingsCheck, AcceptsOnlySettingsWithABannerSection) {
    const struct {
        const char* name;
        std::string content;
        bool accepted;
    } cases[] = {
        {"both sections", "[qvbnpath]\r\nfname1=AB\r\n[qvbnlink]\r\nfname1=CD\r\n", true},
        {"link section only", "; banners\n[qvbnlink]\nfname2=CD\n", true},
        {"empty sections", "[QVBNPATH]\n", true},
        {"other sections only", "[other]\nfname1=AB\n", false},
        {"keys without section", "fname1=AB\n", false},
        {"empty", "", false},
        {"blank lines", "\r\n\r\n", false},
        {"html sign-in page", "<html>\n<form action=\"/login\">\n[qvbnpath]\n</form>\n", false},
        {"binary with a section", std::string("\x89PNG\r\n\x1A\n[qvbnpath]\nfname1=AB\n"), false},
        {"nul byte", std::string("[qvbnpath]\nfname1=A\0B\n", 22), false},
        {"line without key", "[qvbnpath]\n=AB\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBannerSettings(c.content, "qvbn"), c.accepted) << c.name;
}

TEST(IniWrite, ReplacesAddsAndKeepsOtherLines) {
    // A missing section is added with CRLF line ends.
    std::string text = IniWrite("", "qvbnpath", "fname1", "AB");
    EXPECT_EQ(text, "[qvbnpath]\r\nfname1=AB\r\n");
    text = IniWrite(text + "\r\n[qvbnlink]\r\nfname1=EF\r\n", "qvbnpath", "fname2", "CD");
    text = IniWrite(text, "QVBNPATH", "FNAME1", "12");
    // The new key goes after the last key of its section, ahead of the blank line. A matching key
    // is rewritten in the caller's spelling ("FNAME1").
    EXPECT_EQ(text, "[qvbnpath]\r\nFNAME1=12\r\nfname2=CD\r\n\r\n[qvbnlink]\r\nfname1=EF\r\n");
    // A last line without a break gets "\r\n" before the new key, while its earlier "\n" stays as
    // it was.
    EXPECT_EQ(IniWrite("[a]\nx=1", "a", "y", "2"), "[a]\nx=1\r\ny=2\r\n");
}

class IniValueTest : public testing::Test {
  protected:
    void SetUp() override {
        // The random seed and the test name give each test its own directory, so runs and tests do
        // not share files.
        dir_ = std::filesystem::temp_directory_path() /
               ("tarnvik_ini_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        file_ = dir_ / "SetConfig.ini";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::filesystem::path file_;
};

TEST_F(IniValueTest, StoresScrambledAndReadsBack) {
    const std::string link = "http://例子.example/大奖";
    EXPECT_EQ(IniValue(file_, IniMode::kWrite, "qvbnlink", "fname1", link), "");
    EXPECT_EQ(IniValue(file_, IniMode::kRead, "qvbnlink", "fname1"), link);

    std::ifstream in(file_, std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    // The file holds the link as GBK bytes scrambled with kScrambleStartKey. IniValue reverses
    // both steps, giving back the UTF-8 text.
    EXPECT_EQ(IniRead(stored, "qvbnlink", "fname1"),
              ScrambleText(Utf8ToGbk(link), kScrambleStartKey));
}

TEST_F(IniValueTest, MissingFileSectionOrKeyReadsEmpty) {
    EXPECT_EQ(IniValue(file_, IniMode::kRead, "qvbnpath", "fname1"), "");
    IniValue(file_, IniMode::kWrite, "qvbnpath", "fname1", "x");
    EXPECT_EQ(IniValue(file_, IniMode::kRead, "qvbnpath", "fname2"), "");
    EXPECT_EQ(IniValue(file_, IniMode::kRead, "qvbnlink", "fname1"), "");
}

TEST_F(IniValueTest, WriteIntoMissingDirectoryThrows) {
    // Writing reports a failure by throwing runtime_error, not by returning an empty string.
    EXPECT_THROW(IniValue(dir_ / "missing" / "SetConfig.ini", IniMode::kWrite, "a", "b", "c"),
                 std::runtime_error);
}

}  // namespace
}  // namespace tarnvik
