/*
 * Exercises the configuration file parser and the save and load flows built on it, writing real
 * files in a scratch folder and reading them back. FakeApplet stands in for an applet: its
 * optional save and load hooks run inside saveConfig and loadConfig, and it records how often
 * loading reached it and the last error those flows stored. The tests fix the written text of keys
 * and doubles, the refusal of texts a reader could not recover, and the rules by which a key is
 * found in a section. They also cover files of any size and line length, and the header checks a
 * load makes before any parameter is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "paraminfo/ConfigFileParser.h"
#include "paraminfo/ConfigFlows.h"
#include "paraminfo/TextNumbers.h"

namespace {

using korv::errors::kErrConfigRejected;
using korv::errors::kErrConfigValue;
using korv::errors::kErrFileMissing;
using korv::errors::kErrFileNotWritable;
using korv::errors::kErrMissingConfigKey;
using korv::errors::kErrOutOfRange;

// Without hooks, saving adds no keys and loading accepts the file; loadCalls counts each call of
// loadParameters whether a hook is set or not.
class FakeApplet : public AppletConfigAccess {
public:
    const char* getVendorName() override { return "Korvane GmbH"; }
    const char* getAppletName() override { return "mosaikframe"; }
    const char* getAppletVersion() override { return "2.5"; }
    std::int32_t getLoadAppletId() override { return 0; }
    void saveParameters(Fg_ConfigFileParser& parser) override {
        if (save) save(parser);
    }
    bool loadParameters(Fg_ConfigFileParser& parser) override {
        ++loadCalls;
        return load ? load(parser) : true;
    }
    void storeLastError(std::int32_t code) override { lastError = code; }

    std::function<void(Fg_ConfigFileParser&)> save;
    std::function<bool(Fg_ConfigFileParser&)> load;
    int loadCalls = 0;
    // Starts at a value no flow stores, so a test can tell a stored 0 from no store at all.
    std::int32_t lastError = 12345;
};

class ConfigFile : public ScratchFolder {
protected:
    // A parser reading the file `name` after writing `content` to it byte for byte.
    std::unique_ptr<Fg_ConfigFileParser> readerOf(const std::string& name, const std::string& content) {
        writeBytes(name, content);
        // isOpen is checked here so that a failed open shows as such rather than as a missing key
        // in the test that follows.
        auto parser = std::make_unique<Fg_ConfigFileParser>(nullptr, path(name).c_str(), true);
        EXPECT_TRUE(parser->isOpen());
        return parser;
    }
};

}  // namespace

TEST_F(ConfigFile, SaveWritesHeaderThenPortSection) {
    FakeApplet applet;
    applet.save = [](Fg_ConfigFileParser& parser) {
        // Port 0 is written as the section line [Port A], as the expected text below shows; a text
        // value goes in single quotes and the double 8.0 as plain 8.
        parser.writePortSection(0);
        parser.writeConfigFileIntKey("FG_TIMEOUT", 1000000);
        parser.writeConfigFile("FG_DEBUGFILE", "");
        parser.wrtiteConfigFileDoubleKey("FG_TRIGGER_FRAMESPERSECOND", 8.0);
        parser.writeConfigFileIntKey("FG_VANTAGEPOINT", -3);
    };
    EXPECT_EQ(korv::paraminfo::saveConfig(applet, path("camera.tcf").c_str()), 0);
    EXPECT_EQ(applet.lastError, 0);
    EXPECT_EQ(readText("camera.tcf"), kHeader +
                                          "\n[Port A]\n"
                                          "FG_TIMEOUT=1000000;\n"
                                          "FG_DEBUGFILE='';\n"
                                          "FG_TRIGGER_FRAMESPERSECOND=8;\n"
                                          "FG_VANTAGEPOINT=-3;\n");

    // The hook accepts the file only if every read returns 0 and gives back the value saved above;
    // the empty quoted text must replace the string's prior contents.
    applet.load = [](Fg_ConfigFileParser& parser) {
        std::int32_t timeout = 0;
        double rate = 0.0;
        std::string file = "unchanged";
        return parser.parsePortIntKey(0, "FG_TIMEOUT", timeout) == 0 && timeout == 1000000 &&
               parser.parsePortDoubleKey(0, "FG_TRIGGER_FRAMESPERSECOND", rate) == 0 && rate == 8.0 &&
               parser.parsePortKey(0, "FG_DEBUGFILE", file) == 0 && file.empty();
    };
    EXPECT_EQ(korv::paraminfo::loadConfig(applet, path("camera.tcf").c_str()), 0);
    // loadParameters ran once, so the header saveConfig wrote passed the load's checks.
    EXPECT_EQ(applet.loadCalls, 1);
    EXPECT_EQ(applet.lastError, 0);
}

TEST_F(ConfigFile, DoublesReadBackExactly) {
    struct Row {
        const char* key;
        double value;
        const char* text;
    };
    // Each text uses the least general-format precision, 12 or more, that reads back to the same
    // bits: 1/3 needs 16 digits and 0.1 + 0.2 needs 17, while 5e-324 takes 12 digits,
    // 4.94065645841e-324, which already round to it.
    const Row rows[] = {
        {.key = "eight", .value = 8.0, .text = "8"},
        {.key = "half", .value = 0.5, .text = "0.5"},
        {.key = "debounce", .value = 0.048, .text = "0.048"},
        {.key = "large", .value = 125000000.0, .text = "125000000"},
        {.key = "negative", .value = -1000.0, .text = "-1000"},
        {.key = "third", .value = 1.0 / 3.0, .text = "0.3333333333333333"},
        {.key = "nearThousand", .value = 999.9999999999999, .text = "999.9999999999999"},
        {.key = "sum", .value = 0.1 + 0.2, .text = "0.30000000000000004"},
        {.key = "frameMinimum",
         .value = std::bit_cast<double>(0x3F9DCD64FFFFFFFFull),
         .text = "0.0291038304567337"},
        {.key = "epsilon", .value = 2.220446049250313e-16, .text = "2.220446049250313e-16"},
        {.key = "largest", .value = 1.7976931348623157e308, .text = "1.7976931348623157e+308"},
        {.key = "smallest", .value = 5e-324, .text = "4.94065645841e-324"},
        // A power of two: 16 digits read back ("7.120236347223044e-307"), but not the 16 that a
        // precision of 16 writes, so the text takes 17.
        {.key = "powerOfTwo", .value = 0x1p-1017, .text = "7.1202363472230444e-307"},
    };
    {
        // The writer lives only inside this block, so it has been destroyed before readText and
        // the reader open the file.
        Fg_ConfigFileParser writer(nullptr, nullptr, false);
        ASSERT_TRUE(writer.setSaveFile(path("doubles.tcf").c_str()));
        writer.writePortSection(0);
        for (const Row& row : rows) ASSERT_EQ(writer.wrtiteConfigFileDoubleKey(row.key, row.value), 0);
    }
    const std::string text = readText("doubles.tcf");
    Fg_ConfigFileParser reader(nullptr, path("doubles.tcf").c_str(), true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // The line must stand exactly as key=text;\n, which fixes the written text and not only
        // the value read back.
        EXPECT_NE(text.find(std::string(row.key) + "=" + row.text + ";\n"), std::string::npos);
        double back = 0.0;
        EXPECT_EQ(reader.parsePortDoubleKey(0, row.key, back), 0);
        // Comparing bit patterns demands the very double that was written, not one that merely
        // compares equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(row.value));
    }
}

// The text of a double is "%.12g" where that reads back, else the least precision that does: checked
// against that search for short decimals at every power of ten, around the points where the notation
// changes, for powers of two (whose shortest text may not be what its precision writes) and for random
// bit patterns (subnormal ones among them).
TEST(DoubleTexts, MatchTheLeastPrecisionThatReadsBack) {
    // Tries precisions from 12 upwards and returns the first general-format text that from_chars
    // reads back to the same double; 17 significant digits always round-trip a double, so the loop
    // ends there. For 0.1 + 0.2, precisions 12 to 16 give 0.3, a different double, and 17 gives
    // 0.30000000000000004.
    const auto searched = [](double value) {
        for (int precision = 12;; ++precision) {
            char text[64];
            const auto end =
                std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
            double back = 0.0;
            std::from_chars(text, end.ptr, back);
            if (back == value || precision == 17) return std::string(text, end.ptr);
        }
    };
    // At precision 12, general format switches to exponent notation below 1e-4 and from 1e12 on,
    // so these values sit on both sides: 999999999999.0 still prints in fixed notation, 1e12 as
    // 1e+12.
    std::vector<double> values = {0.0,  -0.0,           1e-5,     9.99999999999e-5,  1e-4, 0.5,
                                  1e11, 999999999999.0, 1e12,     123456789012345.0, 1e15, 1e16,
                                  1e22, 1e100,          -2.5e-300};
    // Short digit strings at every power of ten from -310 to 310; texts that from_chars rejects
    // are skipped, and each kept value adds its negation and its neighbour one step toward zero.
    for (int exponent = -310; exponent <= 310; ++exponent) {
        for (const char* digits : {"1", "7", "25", "999999", "123456789012", "999999999999999"}) {
            const std::string text = std::string(digits) + "e" + std::to_string(exponent);
            double value = 0.0;
            if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) continue;
            values.insert(values.end(), {value, -value, std::nextafter(value, 0.0)});
        }
    }
    // Every power of two from the smallest subnormal, 2^-1074, to 2^1023.
    for (int power = -1074; power <= 1023; ++power) values.push_back(std::ldexp(1.0, power));
    // A fixed seed makes the random values the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(20261214);
    // Masking keeps the 52 fraction bits and clears sign and exponent, which gives a subnormal or
    // zero.
    constexpr std::uint64_t kFraction = (1ull << 52) - 1;
    for (int i = 0; i < 20000; ++i) {
        // Raw 64-bit patterns, which include NaNs and infinities; those are dropped in the loop
        // below.
        values.push_back(std::bit_cast<double>(random()));
        values.push_back(std::bit_cast<double>(random() & kFraction));  // subnormal
    }
    for (const double value : values) {
        if (!std::isfinite(value)) continue;
        // On failure the bit pattern is printed, which identifies the value exactly.
        EXPECT_EQ(korv::paraminfo::formatDoubleExact(value), searched(value))
            << std::bit_cast<std::uint64_t>(value);
    }
}

// A host may run with a locale whose decimal separator is a comma; files keep the point.
TEST_F(ConfigFile, NumbersIgnoreTheProcessLocale) {
    // Copied into a string because the text setlocale returns may be overwritten by the next call
    // to it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* commaLocale = nullptr;
    // The first candidate that can be set and whose decimal point is a comma is kept; a locale
    // that sets but keeps the point is passed over.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "German_Germany.1252", "German"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
            commaLocale = name;
            break;
        }
    }
    if (commaLocale == nullptr) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    {
        Fg_ConfigFileParser writer(nullptr, nullptr, false);
        ASSERT_TRUE(writer.setSaveFile(path("locale.tcf").c_str()));
        writer.writePortSection(0);
        // Written while the comma locale is in force, as is the read below.
        writer.wrtiteConfigFileDoubleKey("FG_PROCESSING_GAMMA", 1234.5);
    }
    Fg_ConfigFileParser reader(nullptr, path("locale.tcf").c_str(), true);
    double gamma = 0.0;
    EXPECT_EQ(reader.parsePortDoubleKey(0, "FG_PROCESSING_GAMMA", gamma), 0);
    // The previous locale is restored once the parser calls are done; the checks after it need
    // only values already read.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(gamma, 1234.5);
    // The file keeps 1234.5 with a point, not 1234,5.
    EXPECT_NE(readText("locale.tcf").find("FG_PROCESSING_GAMMA=1234.5;"), std::string::npos);
}

TEST_F(ConfigFile, TextsThatCouldNotBeReadBackAreRefused) {
    struct Row {
        const char* key;
        const char* text;
        std::int32_t result;
    };
    // The latin1 text is split into two literals because a hex escape takes every hex digit that
    // follows, and e is one; refused texts return kErrOutOfRange.
    const Row rows[] = {
        {.key = "plain", .text = "C:\\images\\debug.raw", .result = 0},
        {.key = "equals", .text = "C:\\a=b\\debug.raw", .result = 0},
        {.key = "latin1",
         .text = "Gr\xFC\xDF"
                 "e",
         .result = 0},
        {.key = "empty", .text = "", .result = 0},
        {.key = "lineFeed", .text = "first\nFG_WIDTH=8", .result = kErrOutOfRange},
        {.key = "carriageReturn", .text = "first\rsecond", .result = kErrOutOfRange},
        {.key = "apostrophe", .text = "it's", .result = kErrOutOfRange},
        {.key = "semicolon", .text = "a;b", .result = kErrOutOfRange},
        {.key = "null", .text = nullptr, .result = kErrOutOfRange},
    };
    {
        Fg_ConfigFileParser writer(nullptr, nullptr, false);
        ASSERT_TRUE(writer.setSaveFile(path("texts.tcf").c_str()));
        writer.writePortSection(0);
        for (const Row& row : rows)
            EXPECT_EQ(writer.writeConfigFile(row.key, row.text), row.result) << row.key;
    }
    Fg_ConfigFileParser reader(nullptr, path("texts.tcf").c_str(), true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        std::string back;
        if (row.result == 0) {
            EXPECT_EQ(reader.parsePortKey(0, row.key, back), 0);
            EXPECT_EQ(back, row.text);
        } else {
            // A refused key was never written, so the read finds nothing and sets the output to
            // Error.
            EXPECT_EQ(reader.parsePortKey(0, row.key, back), kErrMissingConfigKey);
            EXPECT_EQ(back, "Error");
        }
    }
    // The refused line-feed text held FG_WIDTH=8 after its break; not finding FG_WIDTH shows
    // nothing of it reached the file as a line.
    std::int32_t width = 0;
    EXPECT_EQ(reader.parsePortIntKey(0, "FG_WIDTH", width), kErrConfigValue);
}

TEST_F(ConfigFile, KeysAreFoundByTheRulesOfTheFormat) {
    // Port 0 reads match a key only when its name is directly followed by =, take the first match
    // and read a number after blanks, as the rows below set out; the file is read both as written
    // and with CRLF line ends.
    const std::string file = kHeader +
                             "\n[Port A]\n"
                             "FG_WIDTH =64;\n"
                             "FG_HEIGHT=100;\n"
                             "FG_HEIGHT=200;\n"
                             "FG_XOFFSETX=8;\n"
                             "FG_FORMAT=abc;\n"
                             "FG_TIMEOUT=  42;\n"
                             "FG_YOFFSET=99999999999;\n"
                             "FG_GAIN=nan;\n"
                             "FG_ERROR=Error;\n"
                             "\n[Port B]\n"
                             "FG_ONLY_IN_B=7;\n";
    struct Row {
        const char* key;
        std::int32_t result;
        std::int32_t value;
    };
    const Row rows[] = {
        {.key = "FG_WIDTH", .result = kErrConfigValue, .value = -1},    // blank before "="
        {.key = "FG_HEIGHT", .result = 0, .value = 100},                // first of two
        {.key = "FG_ONLY_IN_B", .result = 0, .value = 7},               // later sections are searched too
        {.key = "FG_XOFFSET", .result = kErrConfigValue, .value = -1},  // only a longer key exists
        {.key = "FG_FORMAT", .result = 0, .value = 0},                  // no digits read as 0
        {.key = "FG_TIMEOUT", .result = 0, .value = 42},
        {.key = "FG_YOFFSET", .result = kErrConfigValue, .value = -1},  // does not fit 32 bits
        {.key = "FG_ERROR", .result = kErrConfigValue, .value = -1},
        {.key = "AktivePort", .result = kErrConfigValue, .value = -1},  // header keys are not port keys
    };
    // Each of the four runs opens a fresh reader on a rewritten file, so announcing keys in one
    // run cannot affect another.
    for (const char* lineEnd : {"LF", "CRLF"}) {
        for (const bool announced : {false, true}) {
            SCOPED_TRACE(std::string(lineEnd) + (announced ? ", announced" : ""));
            auto reader = readerOf("keys.tcf", std::strcmp(lineEnd, "LF") == 0 ? file : withCrLf(file));
            // Announced or not, a key gives the same answer.
            if (announced) {
                for (const Row& row : rows) reader->expectPortKey(0, row.key);
                reader->expectPortKey(0, "FG_GAIN");
                reader->expectPortKey(1, "FG_HEIGHT");
                reader->expectPortKey(1, "FG_ONLY_IN_B");
            }
            for (const Row& row : rows) {
                SCOPED_TRACE(row.key);
                // Preset to -1: a failed read, the out-of-range 99999999999 included, leaves the
                // output as it was, while FG_FORMAT's abc yields 0 with result 0.
                std::int32_t value = -1;
                EXPECT_EQ(reader->parsePortIntKey(0, row.key, value), row.result);
                EXPECT_EQ(value, row.value);
            }
            double gain = 3.0;
            // nan is not taken as a double: the read fails and gain keeps 3.0.
            EXPECT_EQ(reader->parsePortDoubleKey(0, "FG_GAIN", gain), kErrConfigValue);
            EXPECT_EQ(gain, 3.0);
            std::int32_t inB = -1;
            // A read for port 1 finds only keys after [Port B], so FG_HEIGHT, which stands only in
            // Port A, fails; a port 0 read also finds keys in later sections, as FG_ONLY_IN_B
            // above shows.
            EXPECT_EQ(reader->parsePortIntKey(1, "FG_HEIGHT", inB), kErrConfigValue);
            EXPECT_EQ(reader->parsePortIntKey(1, "FG_ONLY_IN_B", inB), 0);
            EXPECT_EQ(inB, 7);
            std::int32_t port = -1;
            // Header keys are read by their own calls; AktivePort is not found as a port key above
            // but is found here.
            EXPECT_EQ(reader->parseIntKeyFromHeader("AktivePort", port), 0);
            EXPECT_EQ(port, 0);
            std::string type;
            EXPECT_EQ(reader->parseKeyFromLine("Typ", type), 0);
            EXPECT_EQ(type, "mosaikframe");
            // A section name absent from the file gives kErrMissingConfigKey and sets the text to
            // Error, as a refused key does.
            EXPECT_EQ(reader->parseKey("[Port C]", "FG_HEIGHT", type), kErrMissingConfigKey);
            EXPECT_EQ(type, "Error");
        }
    }
}

// A load reads its keys in the order it announced them, with other reads between: each read gives its
// own key's value, also for a key announced in two sections and for keys read a second time.
TEST_F(ConfigFile, KeysReadInTheirAnnouncedOrderWithOtherReadsBetween) {
    auto reader = readerOf("order.tcf", kHeader +
                                            "\n[Port A]\nFG_A=1;\nFG_B=2;\nFG_X=9;\nFG_C=3;\n"
                                            "\n[Port B]\nFG_B=20;\n");
    // Port 0 announces A, B and C in file order and port 1 announces B, the key both sections
    // hold.
    for (const char* key : {"FG_A", "FG_B", "FG_C"}) reader->expectPortKey(0, key);
    reader->expectPortKey(1, "FG_B");
    struct Read {
        std::int32_t port;
        const char* key;
        std::int32_t value;
    };
    // FG_X is never announced and is read in the middle; FG_B is read for each port in turn and
    // must give 2 and then 20, and the second pass rereads keys already read.
    const Read reads[] = {
        {.port = 0, .key = "FG_A", .value = 1}, {.port = 0, .key = "FG_X", .value = 9},
        {.port = 0, .key = "FG_B", .value = 2}, {.port = 1, .key = "FG_B", .value = 20},
        {.port = 0, .key = "FG_C", .value = 3}, {.port = 0, .key = "FG_A", .value = 1},
        {.port = 0, .key = "FG_B", .value = 2}, {.port = 0, .key = "FG_C", .value = 3},
    };
    for (const Read& read : reads) {
        SCOPED_TRACE(std::string(read.key) + " of port " + std::to_string(read.port));
        std::int32_t value = -1;
        EXPECT_EQ(reader->parsePortIntKey(read.port, read.key, value), 0);
        EXPECT_EQ(value, read.value);
    }
}

// The whole file is read whatever its size, on either side of the room a first read makes: the key on
// its last line is found.
TEST_F(ConfigFile, WholeFileIsReadWhateverItsSize) {
    const std::string start = kHeader + "\n[Port A]\n";
    const std::string last = "FG_LAST=7;\n";
    // Sizes on either side of 4096 and beyond; the first is the smallest file holding the start
    // and the last line, so no filler is added.
    for (const std::size_t size : {start.size() + last.size(), std::size_t{4095}, std::size_t{4096},
                                   std::size_t{4097}, std::size_t{3 * 4096 + 5}, std::size_t{200000}}) {
        SCOPED_TRACE(size);
        std::string file = start;
        // Filler lines are up to 80 '#' and a newline; near the end min shortens the last one so
        // that file plus last line comes to the requested size, which the assert confirms.
        while (file.size() + last.size() < size) {
            file.append(std::min<std::size_t>(80, size - last.size() - file.size() - 1), '#').push_back('\n');
        }
        file += last;
        ASSERT_EQ(file.size(), size);
        auto reader = readerOf("sized.tcf", file);
        std::int32_t value = -1;
        EXPECT_EQ(reader->parsePortIntKey(0, "FG_LAST", value), 0);
        EXPECT_EQ(value, 7);
    }
    auto empty = readerOf("empty.tcf", "");
    std::int32_t value = -1;
    // An empty file has no such key; an integer read reports a missing key as kErrConfigValue, not
    // kErrMissingConfigKey.
    EXPECT_EQ(empty->parsePortIntKey(0, "FG_LAST", value), kErrConfigValue);
}

// Keys that stand many times, before and after the section line: each read gives the first line after
// the section line, however many lines the file has.
TEST_F(ConfigFile, RepeatedKeysInALargeFile) {
    std::string file = kHeader;
    // Appended piece by piece: GCC 12 at -O3 reports a false overlap for "..." + std::string.
    auto addLine = [&file](int key, int value) {
        file.push_back('K');
        file.append(std::to_string(key)).push_back('=');
        file.append(std::to_string(value)).append(";\n");
    };
    // Keys K0 to K2999 stand before the section line with their own values, only the odd ones with
    // negated values after it, and K1 and K2 once more at the end.
    for (int i = 0; i < 3000; ++i) addLine(i, i);
    file += "\n[Port A]\n";
    for (int i = 2999; i >= 0; i -= 2) addLine(i, -i);
    file += "K1=7;\nK2=8;\n";
    struct Row {
        const char* key;
        std::int32_t result;
        std::int32_t value;
    };
    // K1 gives -1, its first line after [Port A], not 1 or 7; K2 gives 8 because no even key
    // follows the section until the appended K2=8; K0 stands only before the section, so its read
    // fails and leaves 99.
    const Row rows[] = {
        {.key = "K1", .result = 0, .value = -1},
        {.key = "K2999", .result = 0, .value = -2999},
        {.key = "K2", .result = 0, .value = 8},
        {.key = "K0", .result = kErrConfigValue, .value = 99},
    };
    // The answers stay when the keys are announced, also after a first read.
    for (const char* announced : {"no", "before reading", "after a first read"}) {
        SCOPED_TRACE(announced);
        auto reader = readerOf("large.tcf", file);
        std::int32_t first = 0;
        // A read of K2 whose result is not checked, so the announcements come after the reader has
        // already answered a key.
        if (std::strcmp(announced, "after a first read") == 0) reader->parsePortIntKey(0, "K2", first);
        if (std::strcmp(announced, "no") != 0) {
            for (const Row& row : rows) reader->expectPortKey(0, row.key);
        }
        for (const Row& row : rows) {
            SCOPED_TRACE(row.key);
            std::int32_t value = 99;
            EXPECT_EQ(reader->parsePortIntKey(0, row.key, value), row.result);
            EXPECT_EQ(value, row.value);
        }
    }
}

// A long line is one line: its tail cannot pose as a key line of its own.
TEST_F(ConfigFile, LongLinesStayWhole) {
    const std::string longPath = "C:\\" + std::string(1500, 'p') + "\\debug.raw";
    // The quote opens after 9 bytes and 246 x follow, so FG_WIDTH=8; starts 255 bytes into the
    // line; a reader that split the line there would take it as a key line.
    const std::string smuggler = "FG_NOTE='" + std::string(246, 'x') + "FG_WIDTH=8;';\n";
    auto reader = readerOf("long.tcf", kHeader + "\n[Port A]\nFG_DEBUGFILE='" + longPath + "';\n" + smuggler);
    std::string text;
    EXPECT_EQ(reader->parsePortKey(0, "FG_DEBUGFILE", text), 0);
    EXPECT_EQ(text, longPath);
    std::int32_t width = -1;
    // FG_WIDTH stands only inside FG_NOTE's text, so it must not be found.
    EXPECT_EQ(reader->parsePortIntKey(0, "FG_WIDTH", width), kErrConfigValue);
}

TEST_F(ConfigFile, LoadRefusesForeignAndBrokenFilesBeforeTouchingParameters) {
    struct Row {
        const char* name;
        std::string content;
        bool appletAccepts;
        std::int32_t result;
        int loadCalls;
    };
    // foreign names another applet type, noPort lacks AktivePort, noVendor lacks the vendor line,
    // and prefixType's type has the applet name only as a prefix.
    const std::string foreign =
        "[Kamerasektion]\nHersteller='Korvane GmbH';\nTyp='trikromframe';\nAktivePort=0;\n";
    const std::string noPort = "[Kamerasektion]\nHersteller='Korvane GmbH';\nTyp='mosaikframe';\n";
    const std::string noVendor = "[Kamerasektion]\nTyp='mosaikframe';\nAktivePort=0;\n";
    const std::string prefixType = "[Kamerasektion]\nHersteller='K';\nTyp='mosaikframeX';\nAktivePort=0;\n";
    // The length is passed because the literal holds NUL bytes, at which construction from a plain
    // pointer would stop.
    const std::string garbage = std::string("\0\x01\xFF[Kamer\r\r\nTyp\0='mosaikframe'\n=;'''\n", 36);
    const Row rows[] = {
        {.name = "accepted", .content = kHeader, .appletAccepts = true, .result = 0, .loadCalls = 1},
        {.name = "acceptedCrLf",
         .content = withCrLf(kHeader),
         .appletAccepts = true,
         .result = 0,
         .loadCalls = 1},
        {.name = "appletRefuses",
         .content = kHeader,
         .appletAccepts = false,
         .result = kErrConfigRejected,
         .loadCalls = 1},
        {.name = "otherApplet",
         .content = foreign,
         .appletAccepts = true,
         .result = kErrConfigRejected,
         .loadCalls = 0},
        {.name = "longerType",
         .content = prefixType,
         .appletAccepts = true,
         .result = kErrConfigRejected,
         .loadCalls = 0},
        {.name = "noActivePort",
         .content = noPort,
         .appletAccepts = true,
         .result = kErrConfigRejected,
         .loadCalls = 0},
        {.name = "noVendor",
         .content = noVendor,
         .appletAccepts = true,
         .result = kErrConfigRejected,
         .loadCalls = 0},
        {.name = "empty", .content = "", .appletAccepts = true, .result = kErrConfigRejected, .loadCalls = 0},
        {.name = "garbage",
         .content = garbage,
         .appletAccepts = true,
         .result = kErrConfigRejected,
         .loadCalls = 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes("load.tcf", row.content);
        FakeApplet applet;
        applet.load = [&](Fg_ConfigFileParser&) { return row.appletAccepts; };
        EXPECT_EQ(korv::paraminfo::loadConfig(applet, path("load.tcf").c_str()), row.result);
        EXPECT_EQ(applet.lastError, row.result);
        // Refused headers leave loadCalls at 0, so loadParameters is never reached; the result is
        // also what the applet was told as its last error.
        EXPECT_EQ(applet.loadCalls, row.loadCalls);
    }

    FakeApplet throwing;
    // The hook throws an int; loadConfig lets nothing escape and reports kErrConfigRejected, as
    // for a refusing hook.
    throwing.load = [](Fg_ConfigFileParser&) -> bool { throw -2031; };
    writeBytes("load.tcf", kHeader);
    EXPECT_EQ(korv::paraminfo::loadConfig(throwing, path("load.tcf").c_str()), kErrConfigRejected);
    EXPECT_EQ(throwing.lastError, kErrConfigRejected);
}

TEST_F(ConfigFile, PathsThatCannotBeUsed) {
    writeBytes("plain.txt", kHeader);
    struct Row {
        const char* name;
        std::string path;
        std::int32_t saveResult;
        std::int32_t loadResult;
    };
    // A path is refused for lacking .tcf, yet camera.tcf.bak is used for both save and load, so
    // the name need only contain .tcf.
    const Row rows[] = {
        {.name = "withoutTcf",
         .path = path("plain.txt"),
         .saveResult = kErrFileNotWritable,
         .loadResult = kErrFileMissing},
        {.name = "missingFolder",
         .path = path("absent/camera.tcf"),
         .saveResult = kErrFileNotWritable,
         .loadResult = kErrFileMissing},
        {.name = "tcfInsideName", .path = path("camera.tcf.bak"), .saveResult = 0, .loadResult = 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakeApplet applet;
        EXPECT_EQ(korv::paraminfo::saveConfig(applet, row.path.c_str()), row.saveResult);
        EXPECT_EQ(applet.lastError, row.saveResult);
        EXPECT_EQ(korv::paraminfo::loadConfig(applet, row.path.c_str()), row.loadResult);
        // A load that finds no file returns kErrFileMissing but stores kErrConfigRejected as the
        // last error.
        EXPECT_EQ(applet.lastError, row.loadResult == kErrFileMissing ? kErrConfigRejected : row.loadResult);
    }
    FakeApplet applet;
    // A null path is refused both ways with the same codes as a missing file.
    EXPECT_EQ(korv::paraminfo::saveConfig(applet, nullptr), kErrFileNotWritable);
    EXPECT_EQ(korv::paraminfo::loadConfig(applet, nullptr), kErrFileMissing);
    EXPECT_EQ(applet.lastError, kErrConfigRejected);
}
