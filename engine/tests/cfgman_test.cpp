/*
 * Tests the settings code from one line up to whole files: parsing and printing a cfgSetting, then
 * a CfgMan that loads, looks up, changes and saves many of them. The file tests share a fixture
 * with a directory for each test; they write exact bytes, let CfgMan read them, and compare the
 * saved bytes or the settings held. Return codes and the dirty flag are checked along the way,
 * since Save depends on that flag. One test makes single write and open calls fail through the dos
 * layer.
 */
#include "engine/cfgman.h"

#include "platform/dos/dos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A random number and the test name form the directory name, so that runs side by side do not
// meet. path_ is only a name until WriteFile or a save creates the file.
class CfgManTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qv_cfgman_" + std::to_string(std::random_device{}()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "quilvera.ini").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteFile(const std::string& bytes) {
        // Binary mode here and in ReadFile keeps CR LF and LF apart on every platform, which the
        // byte comparisons rely on.
        std::ofstream out(path_, std::ios::binary);
        out << bytes;
    }
    std::string ReadFile() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_;
    std::string path_;
};

TEST(CfgSettingTest, ParsesLines) {
    struct Case {
        const char* line;
        int result;
        const char* key; // null: no key and no value kept
        const char* value;
    };
    // Blanks around key and value are trimmed, and the first '=' splits, so "Key=a=b" has the
    // value a=b. Result -4 means an empty key or value, -5 no '='. A line whose first non-blank is
    // ';' succeeds without giving a setting, while a later ';' belongs to the value.
    const Case cases[] = {
        {"  QvX = 12  ", 0, "QvX", "12"},
        {"Key=a=b", 0, "Key", "a=b"},
        {"\tUser\t=\t/home/a b/x.st\r", 0, "User", "/home/a b/x.st"},
        {"a b = c d", 0, "a b", "c d"},
        {"Key = 5 ; note", 0, "Key", "5 ; note"},
        {"; Key = 5", 0, nullptr, nullptr},
        {"   ;", 0, nullptr, nullptr},
        {"Key =", -4, nullptr, nullptr},
        {"= 5", -4, nullptr, nullptr},
        {" = ", -4, nullptr, nullptr},
        {"Key 5", -5, nullptr, nullptr},
        {"", -5, nullptr, nullptr},
        {" \t ", -5, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Starting from a filled setting shows that a line without a usable pair also wipes the
        // old key and value.
        cfgSetting s("old", "value");
        EXPECT_EQ(s.Parse(c.line), c.result) << c.line;
        EXPECT_EQ(s.IsComplete(), c.key != nullptr) << c.line;
        EXPECT_STREQ(s.GetKey(), c.key ? c.key : "") << c.line;
        EXPECT_STREQ(s.GetValue(), c.value ? c.value : "") << c.line;
    }
    cfgSetting s("k", "v");
    EXPECT_EQ(s.Parse(nullptr), -1);
    EXPECT_FALSE(s.IsComplete());
}

// Lines reach the parser whole from callers other than the file reader; their length is not bounded by
// 16 bits.
TEST(CfgSettingTest, ParsesLinesOfAnyLength) {
    // The sizes lie at and beyond the signed 16-bit limit, and 70000 also exceeds the unsigned
    // one: cut to 16 bits it would be 4464.
    for (size_t n : {32767u, 32768u, 40000u, 70000u}) {
        const std::string value(n, 'a');
        cfgSetting s;
        EXPECT_EQ(s.Parse(("  Key = " + value + " \t").c_str()), 0) << n;
        EXPECT_STREQ(s.GetKey(), "Key") << n;
        EXPECT_EQ(std::string(s.GetValue()), value) << n;
        EXPECT_EQ(s.Parse((std::string(n, ' ') + "Key 5").c_str()), -5) << n;
        EXPECT_EQ(s.Parse((value + " = ").c_str()), -4) << n;
    }
}

TEST(CfgSettingTest, WritesKeyEqualsValueCrLf) {
    std::ostringstream out;
    // A null value is written as empty text after the '=', while a setting without a key writes
    // nothing, not even a line end.
    out << cfgSetting("Key", "a=b") << cfgSetting("Bare", nullptr) << cfgSetting(nullptr, "lost");
    EXPECT_EQ(out.str(), "Key = a=b\r\nBare = \r\n");
}

TEST(CfgSettingTest, KeysMatchIgnoringAsciiCaseOnly) {
    cfgSetting s("QvX", "1");
    EXPECT_TRUE(s.HasKey("qvx"));
    EXPECT_TRUE(s.HasKey("QVX"));
    EXPECT_FALSE(s.HasKey("QvX "));
    EXPECT_FALSE(s.HasKey("Qv"));
    EXPECT_FALSE(s.HasKey(nullptr));
    // The literals are split because b is a hex digit: unsplit, it would be taken into the hex
    // escape.
    cfgSetting accented("\x8E"
                        "b",
                        "1"); // Äb
    EXPECT_TRUE(accented.HasKey("\x8E"
                                "B"));
    EXPECT_FALSE(accented.HasKey("\x84"
                                 "b"))
        << "äb: bytes above 127 compare exactly";
    EXPECT_FALSE(cfgSetting().HasKey(""));
}

TEST(CfgSettingTest, StreamReadTakesOneBoundedLine) {
    // The second line has 262 characters and is taken in pieces of at most 249: 249 x's, then 11
    // x's with "=1". The piece without '=' still leaves the stream good; only the read past the
    // last line makes it fail.
    std::istringstream in("A = 1\r\n" + std::string(260, 'x') + "=1\nB = 2");
    cfgSetting s;
    ASSERT_TRUE(in >> s);
    EXPECT_STREQ(s.GetKey(), "A");
    ASSERT_TRUE(in >> s);
    EXPECT_FALSE(s.IsComplete()) << "249 x's without '='";
    ASSERT_TRUE(in >> s);
    EXPECT_STREQ(s.GetKey(), std::string(11, 'x').c_str());
    ASSERT_TRUE(in >> s);
    EXPECT_STREQ(s.GetValue(), "2") << "the last line without line end";
    EXPECT_FALSE(in >> s);
}

TEST_F(CfgManTest, ReadChangeAndSaveByteForByte) {
    const std::string longValue(300, 'v');
    WriteFile("; Quilvera settings\r\n"
              "QvX = 12\r\n"
              "  qvy=7  \n"
              "\r\n"
              "broken line\r\n"
              "User = a\r\n"
              "Key = 5 ; note\r\n"
              "User = b\r\n"
              "Long = " +
              longValue +
              "\r\n"
              "Source=N");
    CfgMan cfg(path_.c_str());
    EXPECT_STREQ(cfg.FileName(), path_.c_str());
    EXPECT_FALSE(cfg.IsDirty());
    // Of the ten lines the comment, the blank and the broken one give no setting, and neither do
    // the 58 v's left over from the Long line; both User lines count.
    EXPECT_EQ(cfg.Count(), 7);
    EXPECT_EQ(cfg.GetInt("QVX"), 12);
    EXPECT_EQ(cfg.GetInt("QvY"), 7);
    EXPECT_STREQ(cfg.GetString("user"), "a");
    EXPECT_EQ(cfg.GetInt("Key"), CfgMan::kMissing);
    EXPECT_EQ(std::string(cfg.GetString("Long")).size(), 242u) << "249 - 7 characters of the first piece";

    EXPECT_EQ(cfg.SetInt("qvx", -40), -40);
    EXPECT_TRUE(cfg.IsDirty());
    cfg.SetString("Target", "E");
    EXPECT_EQ(cfg.Save(), 0);
    EXPECT_FALSE(cfg.IsDirty());
    // Saving writes the settings held, not the old text: comment, blank and broken lines vanish,
    // and spacing and line ends become uniform. The changed QvX keeps its place and its spelling
    // although it was set as qvx.
    EXPECT_EQ(ReadFile(), "QvX = -40\r\n"
                          "qvy = 7\r\n"
                          "User = a\r\n"
                          "Key = 5 ; note\r\n"
                          "User = b\r\n"
                          "Long = " +
                              longValue.substr(0, 242) +
                              "\r\n"
                              "Source = N\r\n"
                              "Target = E\r\n");
}

TEST_F(CfgManTest, LongLineIsReadAsSeveralLines) {
    // 'Key = ' and 294 letters: the first 243 letters stay with Key, the other 51 form a line without '='.
    // A line of exactly 249 characters is whole; the pieces of a line are judged each by itself.
    const std::string exact = "Exact = " + std::string(241, 'e');
    ASSERT_EQ(exact.size(), 249u);
    // The 249 p's fill one piece exactly, so "Split = yes" begins a piece of its own and becomes a
    // setting although it stands mid-line.
    WriteFile("Key = " + std::string(294, 'a') + "\r\n" + exact + "\r\n" + std::string(249, 'p') +
              "Split = yes\r\n");
    CfgMan cfg(path_.c_str());
    ASSERT_EQ(cfg.Count(), 3);
    EXPECT_EQ(std::string(cfg.GetString("Key")), std::string(243, 'a'));
    EXPECT_EQ(std::string(cfg.GetString("Exact")), std::string(241, 'e'));
    EXPECT_STREQ(cfg.GetString("Split"), "yes");
}

TEST_F(CfgManTest, DuplicateKeys) {
    WriteFile("User = a\r\nUser = b\r\nQvX = 1\r\nuser = c\r\nQvY = 2\r\n");
    CfgMan cfg(path_.c_str());
    EXPECT_STREQ(cfg.GetString("User"), "a");
    // Lookup and change act on the first match only, whereas Remove below takes out all three User
    // entries, whatever their case, leaving two of five.
    cfg.SetString("USER", "z");
    EXPECT_STREQ(cfg.GetAt(0)->GetValue(), "z");
    EXPECT_STREQ(cfg.GetAt(1)->GetValue(), "b");
    cfg.Remove("User");
    EXPECT_TRUE(cfg.IsDirty());
    ASSERT_EQ(cfg.Count(), 2);
    EXPECT_STREQ(cfg.GetAt(0)->GetKey(), "QvX");
    EXPECT_STREQ(cfg.GetAt(1)->GetKey(), "QvY");
    EXPECT_EQ(cfg.Find("user"), nullptr);
    EXPECT_EQ(cfg.GetString("User"), nullptr);
    cfg.SetString("User", "new");
    EXPECT_STREQ(cfg.GetAt(2)->GetKey(), "User") << "a new key goes to the end";
    EXPECT_EQ(cfg.Write(), 3);
    EXPECT_EQ(ReadFile(), "QvX = 1\r\nQvY = 2\r\nUser = new\r\n");
}

TEST_F(CfgManTest, RemoveOfAnAbsentKeyIsNoChange) {
    WriteFile("A = 1\r\n");
    CfgMan cfg(path_.c_str());
    cfg.Remove("B");
    EXPECT_FALSE(cfg.IsDirty());
    cfg.Remove("a");
    EXPECT_TRUE(cfg.IsDirty());
    EXPECT_EQ(cfg.Count(), 0);
}

// The key text given to Remove may be the key of a setting that Remove deletes; the settings after it
// are still compared with that key.
TEST_F(CfgManTest, RemoveWithTheKeyTextOfAStoredSetting) {
    const std::string key = "AKeyLongerThanAnyInlineString";
    for (const char* other : {"B", "C"}) {
        CfgMan cfg;
        cfg.Add(key.c_str(), "1");
        cfg.Add(other, "2");
        cfg.Add(key.c_str(), "3");
        cfg.Add("D", "4");
        cfg.Add(key.c_str(), "5");
        // The key stands at 0, 2 and 4. The argument points into setting 0, which goes too, yet
        // the matches at 2 and 4 must be found as well.
        cfg.Remove(cfg.GetAt(0)->GetKey());
        ASSERT_EQ(cfg.Count(), 2);
        EXPECT_STREQ(cfg.GetAt(0)->GetKey(), other);
        EXPECT_STREQ(cfg.GetAt(1)->GetKey(), "D");
        EXPECT_TRUE(cfg.IsDirty());
    }
}

TEST_F(CfgManTest, IntegerValues) {
    struct Case {
        const char* value;
        int16_t result;
    };
    // Only an optional '-' and digits pass, so "+5" and a leading blank give -999, while "" and
    // "-" count as 0. Larger numbers wrap to 16 bits: 70000 - 65536 = 4464, 32768 becomes -32768,
    // and 4294967297, which is 2^32 + 1, becomes 1.
    const Case cases[] = {{"-12", -12},      {"12a", -999},     {"+5", -999},    {"-", 0},
                          {"007", 7},        {" 5", -999},      {"70000", 4464}, {"-32768", -32768},
                          {"32768", -32768}, {"4294967297", 1}, {"", 0},         {"1-2", -999}};
    CfgMan cfg;
    for (const Case& c : cases) {
        cfg.SetString("N", c.value);
        EXPECT_EQ(cfg.GetInt("n"), c.result) << c.value;
        EXPECT_EQ(cfg.IsInt("N"), c.result != -999) << c.value;
    }
    EXPECT_EQ(cfg.GetInt("absent"), CfgMan::kMissing);
    EXPECT_FALSE(cfg.IsInt("absent"));
    // A setting added by key alone has no value. As a number that is missing, unlike the value "",
    // which reads as 0.
    cfg.FindOrAdd("NoValue");
    EXPECT_EQ(cfg.GetInt("NoValue"), CfgMan::kMissing);
    EXPECT_STREQ(cfg.GetString("NoValue"), "");
    EXPECT_FALSE(CfgMan::IsIntSetting(nullptr));
}

TEST_F(CfgManTest, SaveWithoutChangeLeavesTheFileAlone) {
    WriteFile("; comment\r\nA = 1\r\n");
    CfgMan cfg(path_.c_str());
    // With the file gone, a Save that wrote anything would bring it back.
    fs::remove(path_);
    EXPECT_EQ(cfg.Save(), 0);
    EXPECT_FALSE(fs::exists(path_));
    cfg.SetInt("A", 2);
    cfg.Save();
    EXPECT_EQ(ReadFile(), "A = 2\r\n");
}

TEST_F(CfgManTest, MissingFilesAndUnwritableTargets) {
    CfgMan cfg;
    cfg.SetString("A", "1");
    EXPECT_EQ(cfg.Read(nullptr), -1);
    EXPECT_EQ(cfg.Read((dir_ / "absent.ini").string().c_str()), -2);
    EXPECT_EQ(cfg.Count(), 1);
    EXPECT_EQ(cfg.FileName(), nullptr);
    EXPECT_TRUE(cfg.IsDirty()) << "a failed read changes nothing";

    EXPECT_EQ(cfg.Write(), -1) << "no name";
    EXPECT_EQ(cfg.Write(dir_.string().c_str()), -1) << "a directory cannot be written";
    EXPECT_EQ(cfg.Write((dir_ / "no" / "such" / "dir.ini").string().c_str()), -1);
    EXPECT_TRUE(cfg.IsDirty());
    EXPECT_EQ(cfg.Write(path_.c_str()), 1);
    EXPECT_FALSE(cfg.IsDirty());
    EXPECT_EQ(cfg.FileName(), nullptr) << "only Read remembers a name";
}

// The file is replaced whole: a write that fails at any step leaves the old file as it was, byte for
// byte, reports -1 and keeps the changes pending; no temporary file stays behind.
TEST_F(CfgManTest, FailedWriteLeavesTheOldFileIntact) {
    const std::string old = "; kept as it is\r\nQvX = 1\r\nUser = /home/a/b.st\r\n";
    auto entries = [this] {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
        return n;
    };
    // The calls of one whole save.
    WriteFile(old);
    {
        // A save without faults measures how many write and open calls it takes; clear_faults
        // comes after loading so that the load's own calls are not counted.
        CfgMan cfg(path_.c_str());
        cfg.SetInt("QvX", 2);
        dos::clear_faults();
        ASSERT_EQ(cfg.Write(), 2);
    }
    const int writes = dos::call_count(dos::Fault::write);
    const int opens = dos::call_count(dos::Fault::open);
    // Counts of zero would leave the loop below without steps, and the test would pass unchecked.
    ASSERT_GT(writes, 0);
    ASSERT_GT(opens, 0);

    struct Step {
        dos::Fault kind;
        int n;
    };
    std::vector<Step> steps;
    for (int k = 1; k <= writes; ++k) steps.push_back({dos::Fault::write, k});
    for (int k = 1; k <= opens; ++k) steps.push_back({dos::Fault::open, k});
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << (step.kind == dos::Fault::write ? "write " : "open ") << step.n);
        WriteFile(old);
        CfgMan cfg(path_.c_str());
        cfg.SetInt("QvX", 2);
        cfg.SetString("Source", "1");
        // The fault is armed only after loading, so call n is the n-th of the save itself.
        dos::clear_faults();
        dos::fail_at(step.kind, step.n);
        EXPECT_EQ(cfg.Write(), -1);
        dos::clear_faults();
        EXPECT_EQ(ReadFile(), old);
        EXPECT_TRUE(cfg.IsDirty());
        EXPECT_EQ(entries(), 1);
        // Save writes only when dirty, so this also proves that the failed attempt kept both
        // changes.
        EXPECT_EQ(cfg.Save(), 0);
        EXPECT_EQ(ReadFile(), "QvX = 2\r\nUser = /home/a/b.st\r\nSource = 1\r\n") << "the next save writes";
    }
    dos::clear_faults();
}

TEST_F(CfgManTest, ReadAppendsToTheSettingsHeld) {
    WriteFile("B = 2\r\nA = 3\r\n");
    CfgMan cfg;
    cfg.Add("A", "1");
    cfg.Append(new cfgSetting("Z", nullptr));
    cfg.Append(nullptr);
    // The file's two settings go behind those held, giving A, Z, B, A; the null appended adds
    // none. Lookup of A therefore still finds the value held before reading.
    ASSERT_EQ(cfg.Read(path_.c_str()), 0);
    EXPECT_EQ(cfg.Count(), 4);
    EXPECT_STREQ(cfg.GetString("A"), "1");
    EXPECT_STREQ(cfg.GetAt(2)->GetKey(), "B");
    EXPECT_EQ(cfg.GetAt(4), nullptr);
    EXPECT_EQ(cfg.GetAt(-1), nullptr);
    EXPECT_EQ(cfg.FindOrAdd("b"), cfg.GetAt(2));
    EXPECT_EQ(cfg.Write(), 4);
    EXPECT_EQ(ReadFile(), "A = 1\r\nZ = \r\nB = 2\r\nA = 3\r\n");
    cfg.Clear();
    EXPECT_EQ(cfg.Count(), 0);
    EXPECT_EQ(cfg.FileName(), nullptr);
}

} // namespace
