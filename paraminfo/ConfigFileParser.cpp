/*
 * Reads and writes the text configuration files of grabber settings: a header section, then a
 * "[Port X]" section per port holding "key=value;" or "key='text';" lines. For reading, the parser
 * keeps the file's text, read either at once or from a stream on the first lookup, and looks keys
 * up through fileText() and keyLines, which caches key positions until the text is read again. A
 * save runs setSaveFile, then writeConfigFileHeader, writePortSection and the key writers, and
 * ends with close(), which commits the file only if every write succeeded. Any write marks the
 * read text stale.
 */
#include "paraminfo/ConfigFileParser.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "paraminfo/TextLines.h"
#include "paraminfo/TextNumbers.h"
#include "platform/LegacyLog.h"

namespace {

using korv::errors::kErrConfigValue;
using korv::errors::kErrFileNotWritable;
using korv::errors::kErrMissingConfigKey;
using korv::errors::kErrOutOfRange;
using korv::paraminfo::NumberParse;

// Section name that parseIntKeyFromHeader passes to parseIntKey; unlike the port section names, it
// ends with the line break.
constexpr const char* kHeaderSection = "[Kamerasektion]\n";
constexpr const char* kErrorText = "Error";
// The ';' and the quote end a value, while header lookups end tokens only at '=' and the quote.
constexpr std::string_view kValueDelimiters = "=;'";
constexpr std::string_view kHeaderDelimiters = "='";

// A text value must not hold what ends a value or a line, or it could not be read back.
bool isWritableText(const char* text) {
    // For example "a;b" is refused, since reading it back would stop at the ';'.
    return std::strpbrk(text, "\r\n';") == nullptr;
}

bool isDelimiter(char c, std::string_view delimiters) {
    for (const char delimiter : delimiters) {
        if (c == delimiter) return true;
    }
    return false;
}

// The token after `from` as strtok would give it: delimiters skipped, then up to the next one. Read
// for every key of a load, so a plain loop over the few delimiters rather than a search per character.
std::string_view nextToken(std::string_view line, std::size_t from, std::string_view delimiters) {
    std::size_t begin = from;
    while (begin < line.size() && isDelimiter(line[begin], delimiters)) ++begin;
    if (begin >= line.size()) return {};
    std::size_t end = begin;
    while (end < line.size() && !isDelimiter(line[end], delimiters)) ++end;
    return line.substr(begin, end - begin);
}

// Value of a "key=value;" or "key='text';" line. A quoted text is taken whole up to its closing quote,
// so that "=" inside it survives.
std::string_view lineValue(std::string_view line, std::size_t keyLength) {
    // The value starts right after the key and its '='; for "KEY='a=b';" with keyLength 3 the
    // quote is at 4 and the closing one at 8, giving "a=b".
    const std::size_t open = keyLength + 1;
    if (open < line.size() && line[open] == '\'') {
        const std::size_t close = line.find('\'', open + 1);
        if (close != std::string_view::npos) return line.substr(open + 1, close - open - 1);
    }
    // When the value is unquoted, or its quote never closes, it is the token after the key:
    // "KEY=12;" gives "12", and an unclosed quote is skipped as a delimiter.
    return nextToken(line, keyLength, kValueDelimiters);
}

template <typename Target>
std::int32_t convertInt(const char* text, Target& out) {
    std::int64_t value = 0;
    // Only an out-of-range parse is refused here; any other outcome goes on with whatever value
    // holds, starting from 0.
    if (korv::paraminfo::parseInt64(text, value) == NumberParse::OutOfRange) return kErrConfigValue;
    // Then the target's own range is checked: "3000000000" fits int64 but exceeds int32, so for an
    // int32 target it gives kErrConfigValue.
    if (value < std::numeric_limits<Target>::min() || value > std::numeric_limits<Target>::max())
        return kErrConfigValue;
    out = static_cast<Target>(value);
    return 0;
}

}  // namespace

// A path without ".tcf" opens nothing. When readOnly is false, the parser keeps a stream whose
// text fileText() reads on the first lookup; when it is true, the whole text is read now and
// marked current.
Fg_ConfigFileParser::Fg_ConfigFileParser(std::FILE** logCell, const char* path, bool readOnly)
    : log(logCell) {
    if (!checkFileType(path)) return;
    if (!readOnly) {
        file = korv::paraminfo::openForReading(path, false);
        return;
    }
    textOpen = text.readFile(path);
    textCurrent = textOpen;
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
    close();
}

// Drops the read-text state in every case. With no save open, it closes the read stream and
// returns true. During a save the stream belongs to saving, so only the pointer is cleared; the
// file is then discarded after a failed write, or committed, and the commit's result is returned.
bool Fg_ConfigFileParser::close() {
    textCurrent = false;
    textOpen = false;
    if (!saving.isOpen()) {
        korv::paraminfo::closeStream(file);
        return true;
    }
    file = nullptr;
    if (writeFailed) {
        saving.discard();
        return false;
    }
    return saving.commit();
}

// Abandons a save in progress without committing it; with no save open, nothing changes.
void Fg_ConfigFileParser::discardSave() {
    if (!saving.isOpen()) return;
    file = nullptr;
    saving.discard();
}

bool Fg_ConfigFileParser::checkFileType(const char* path) {
    return path != nullptr && std::strstr(path, ".tcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* path) {
    return korv::paraminfo::fileReadable(path);
}

// Closing first commits or discards any earlier save before the new one starts; writeFailed is
// reset because it stays set across all the lines of a save.
bool Fg_ConfigFileParser::setSaveFile(const char* path) {
    if (!checkFileType(path)) {
        logError("Config File is Invalid");
        return false;
    }
    close();
    writeFailed = false;
    // Text mode: the platform's own line end reaches the disk. The file replaces the target only when
    // it is closed complete.
    if (saving.open(path, "w")) file = saving.stream();
    if (file == nullptr) {
        logError("Config File: fopen failed");
        return false;
    }
    return true;
}

void Fg_ConfigFileParser::logError(const char* text) const {
    korv::platform::logError(log, text);
}

// Each line is flushed at once, and a short write or a failed flush leaves writeFailed set, so
// that close() discards the file. Clearing textCurrent makes a lookup after writing read the file
// again.
std::int32_t Fg_ConfigFileParser::writeLine(const std::string& line) {
    if (file == nullptr) return kErrFileNotWritable;
    textCurrent = false;
    const bool written =
        std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fflush(file) == 0;
    writeFailed = writeFailed || !written;
    return written ? 0 : kErrFileNotWritable;
}

std::int32_t Fg_ConfigFileParser::writeConfigFileHeader() {
    const std::int32_t result = writeLine("[Kamerasektion]\n");
    return result != 0 ? result : writeLine("\nConfigFileVersion=2.0;\n");
}

// Writes a quoted text line; text that could not be read back gives kErrOutOfRange, and nothing is
// written.
std::int32_t Fg_ConfigFileParser::writeConfigFile(const char* key, const char* text) {
    if (key == nullptr) return kErrFileNotWritable;
    if (text == nullptr || !isWritableText(text)) return kErrOutOfRange;
    return writeKeyLine(key, "='", text, "';\n");
}

// Same checks as writeConfigFile, but unquoted: "FG_FORMAT" and "2" give "FG_FORMAT=2;\n".
std::int32_t Fg_ConfigFileParser::writeConfigFileValue(const char* key, const char* value) {
    if (key == nullptr) return kErrFileNotWritable;
    if (value == nullptr || !isWritableText(value)) return kErrOutOfRange;
    return writeKeyLine(key, "=", value, ";\n");
}

std::int32_t Fg_ConfigFileParser::writeKeyLine(const char* key, std::string_view open, std::string_view value,
                                               std::string_view end) {
    // One buffer for every line of a save, sized once per line: a line costs no allocation of its own.
    const std::string_view name(key);
    // The exact total length of the four pieces, so the copies fill lineText completely: 9 + 1 + 1
    // + 2 = 13 for "FG_FORMAT=2;\n".
    lineText.resize(name.size() + open.size() + value.size() + end.size());
    char* at = lineText.data();
    for (const std::string_view piece : {name, open, value, end})
        at = std::copy(piece.begin(), piece.end(), at);
    return writeLine(lineText);
}

std::int32_t Fg_ConfigFileParser::writeNumberLine(const char* key, const std::string& number) {
    // A number's text holds nothing that ends a value or a line.
    if (key == nullptr) return kErrFileNotWritable;
    return writeKeyLine(key, "=", number, ";\n");
}

std::int32_t Fg_ConfigFileParser::writeConfigFileIntKey(const char* key, std::int32_t value) {
    return writeNumberLine(key, korv::paraminfo::formatInt(value));
}

std::int32_t Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* key, double value) {
    return writeNumberLine(key, korv::paraminfo::formatDoubleExact(value));
}

std::int32_t Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::uint64_t value) {
    return writeNumberLine(key, korv::paraminfo::formatUnsigned(value));
}

std::int32_t Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* key, std::int64_t value) {
    return writeNumberLine(key, korv::paraminfo::formatInt(value));
}

// The letter is 'A' plus the port: port 0 gives "[Port A]", port 1 gives "[Port B]".
std::string Fg_ConfigFileParser::portSectionName(std::int32_t port) {
    return std::string("[Port ") + static_cast<char>('A' + port) + "]";
}

// Caches the last name built, so repeated lookups on one port build no new string; the returned
// pointer stays valid until a different port is asked for.
const char* Fg_ConfigFileParser::portSection(std::int32_t port) {
    if (port != sectionPort || sectionText.empty()) {
        sectionText = portSectionName(port);
        sectionPort = port;
    }
    return sectionText.c_str();
}

std::int32_t Fg_ConfigFileParser::writePortSection(std::int32_t port) {
    // Appended piece by piece: GCC 12 at -O3 reports a false overlap for "..." + std::string.
    std::string text(1, '\n');
    text.append(portSectionName(port)).push_back('\n');
    return writeLine(text);
}

// Whether a quoted line fits kMaxLineLength, counting the key, the text and the four quote and end
// characters. The test runs in two steps so the subtraction cannot wrap when the key alone is too
// long.
bool Fg_ConfigFileParser::textLineReadsBack(const char* key, const char* text) {
    if (key == nullptr || text == nullptr || !isWritableText(text)) return false;
    constexpr std::size_t kQuotesAndEnd = 4;  // "='" and "';"
    const std::size_t keyLength = std::strlen(key);
    return keyLength + kQuotesAndEnd <= korv::paraminfo::kMaxLineLength &&
           std::strlen(text) <= korv::paraminfo::kMaxLineLength - keyLength - kQuotesAndEnd;
}

// Reads the stream only when the text is stale; keyLines.forget() drops cached key positions,
// because they point into the old text.
const korv::paraminfo::TextFile& Fg_ConfigFileParser::fileText() {
    if (!textCurrent) {
        text.read(file);
        keyLines.forget();
        textCurrent = true;
    }
    return text;
}

void Fg_ConfigFileParser::expectPortKey(std::int32_t port, const char* key) {
    if (key != nullptr) keyLines.announce(portSection(port), key);
}

std::int32_t Fg_ConfigFileParser::parseKey(const char* section, const char* key, std::string& out) {
    // out holds "Error" on every failing path, and parseNumberKey tests for that text instead of
    // the return code.
    out = kErrorText;
    if (!isOpen() || section == nullptr || key == nullptr || *key == '\0') return kErrMissingConfigKey;
    const korv::paraminfo::TextFile& lines = fileText();
    // The search runs to the end of the file: a later section header does not end it. The first line
    // after the section line that starts with the key and "=" gives the value.
    const std::size_t match = keyLines.keyLine(lines, section, key);
    if (match == korv::paraminfo::ConfigKeyLines::kNone) return kErrMissingConfigKey;
    out = lineValue(lines.lineAt(match).text, std::strlen(key));
    return 0;
}

std::int32_t Fg_ConfigFileParser::parseKeyFromLine(const char* key, std::string& out) {
    out = kErrorText;
    if (!isOpen() || key == nullptr || *key == '\0') return kErrMissingConfigKey;
    const korv::paraminfo::TextFile& lines = fileText();
    // Takes the first line that holds the key anywhere, not only at its start, and in any section.
    const std::size_t match = lines.findLine(0, [key](const korv::paraminfo::TextFile::Line& line) {
        return line.text.find(key) != std::string_view::npos;
    });
    if (match == korv::paraminfo::TextFile::kNoLine) return kErrMissingConfigKey;
    const std::string_view view = lines.lineAt(match).text;
    // Finds the end of the first token; the value is the token after it. The ';' is not a
    // delimiter here, so "ConfigFileVersion=2.0;" gives "2.0;"; a line with nothing after its
    // first token gives an empty value but still returns 0.
    const std::size_t firstEnd =
        view.find_first_of(kHeaderDelimiters, view.find_first_not_of(kHeaderDelimiters));
    out = firstEnd == std::string_view::npos ? std::string_view()
                                             : nextToken(view, firstEnd, kHeaderDelimiters);
    return 0;
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::int32_t& out) {
    return text == nullptr ? kErrConfigValue : convertInt(text, out);
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::int64_t& out) {
    return text == nullptr ? kErrConfigValue : convertInt(text, out);
}

std::int32_t Fg_ConfigFileParser::getIntValue(const char* text, std::uint64_t& out) {
    // Parsed with parseUnsigned64 and given no further range check, since the target holds the
    // full 64-bit range.
    if (text == nullptr) return kErrConfigValue;
    std::uint64_t value = 0;
    if (korv::paraminfo::parseUnsigned64(text, value) == NumberParse::OutOfRange) return kErrConfigValue;
    out = value;
    return 0;
}

std::int32_t Fg_ConfigFileParser::getDoubleValue(const char* text, double& out) {
    if (text == nullptr) return kErrConfigValue;
    double value = 0.0;
    if (korv::paraminfo::parseDouble(text, value) == NumberParse::OutOfRange) return kErrConfigValue;
    out = value;
    return 0;
}

template <typename Number>
std::int32_t Fg_ConfigFileParser::parseNumberKey(const char* section, const char* key, Number& out) {
    std::string text;
    parseKey(section, key, text);
    // A value whose own text holds "Error" is refused just like a missing key.
    if (text.find(kErrorText) != std::string::npos) return kErrConfigValue;
    if constexpr (std::is_same_v<Number, double>) {
        return getDoubleValue(text.c_str(), out);
    } else {
        return getIntValue(text.c_str(), out);
    }
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::int32_t& out) {
    return parseNumberKey(section, key, out);
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::uint64_t& out) {
    return parseNumberKey(section, key, out);
}

std::int32_t Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, std::int64_t& out) {
    return parseNumberKey(section, key, out);
}

std::int32_t Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double& out) {
    return parseNumberKey(section, key, out);
}

std::int32_t Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, std::int32_t& out) {
    return parseIntKey(kHeaderSection, key, out);
}

std::int32_t Fg_ConfigFileParser::parsePortIntKey(std::int32_t port, const char* key, std::int32_t& out) {
    return key == nullptr ? kErrConfigValue : parseIntKey(portSection(port), key, out);
}

std::int32_t Fg_ConfigFileParser::parsePortIntKey(std::int32_t port, const char* key, std::uint64_t& out) {
    return key == nullptr ? kErrConfigValue : parseIntKey(portSection(port), key, out);
}

std::int32_t Fg_ConfigFileParser::parsePortIntKey(std::int32_t port, const char* key, std::int64_t& out) {
    return key == nullptr ? kErrConfigValue : parseIntKey(portSection(port), key, out);
}

std::int32_t Fg_ConfigFileParser::parsePortDoubleKey(std::int32_t port, const char* key, double& out) {
    return key == nullptr ? kErrConfigValue : parseDoubleKey(portSection(port), key, out);
}

std::int32_t Fg_ConfigFileParser::parsePortKey(std::int32_t port, const char* key, std::string& out) {
    return key == nullptr ? kErrConfigValue : parseKey(portSection(port), key, out);
}

// Locates the key's line in the port's section, for messages: its 1-based number, counted by
// walking the next links from the top, and its text. A null key or no match gives a default
// KeyPlace.
Fg_ConfigFileParser::KeyPlace Fg_ConfigFileParser::portKeyPlace(std::int32_t port, const char* key) {
    if (key == nullptr) return {};
    const korv::paraminfo::TextFile& lines = fileText();
    const std::size_t start = keyLines.keyLine(lines, portSection(port), key);
    if (start == korv::paraminfo::ConfigKeyLines::kNone) return {};
    KeyPlace place{.lineNumber = 1, .line = std::string(lines.lineAt(start).text), .rule = {}};
    for (std::size_t at = 0; at < start; at = lines.lineAt(at).next) ++place.lineNumber;
    return place;
}

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool sameInAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The rule of a key line that `line` breaks for `key`, where it holds the key's name as a key: blanks
// around it, another case. Null where the line does not hold the name so, and "" where it is the key's
// line itself.
const char* brokenKeyRule(std::string_view line, std::string_view key) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.size() - start < key.size()) return nullptr;
    const std::string_view name = line.substr(start, key.size());
    std::size_t after = start + key.size();
    // The name must end at a blank or '=', so a longer key that merely begins with this one is not
    // taken for it.
    if (!sameInAnyCase(name, key) || (after < line.size() && !isBlank(line[after]) && line[after] != '='))
        return nullptr;
    while (after < line.size() && isBlank(line[after])) ++after;
    if (after == line.size() || line[after] != '=') return nullptr;
    // Checked in this order, and the first broken rule is reported. With key "FG_FORMAT", "
    // FG_FORMAT=2;" breaks the leading-blank rule, "fg_format=2;" the case rule and "FG_FORMAT
    // =2;" the blank-before-"=" rule, while "FG_FORMAT=2;" gives "".
    if (start > 0) return "no blank may stand before the key";
    if (name != key) return "a key is read in its case only";
    if (after > start + key.size()) return "no blank may stand before \"=\"";
    return "";
}

}  // namespace

// Finds a line that looks like the key's line but breaks a rule. A hit at or after the section
// line wins and ends the search; before that line, the first hit is kept. A hit with an empty rule
// is reported as needing to stand after the section line.
Fg_ConfigFileParser::KeyPlace Fg_ConfigFileParser::portKeyLookalike(std::int32_t port, const char* key) {
    if (key == nullptr) return {};
    const korv::paraminfo::TextFile& lines = fileText();
    const std::string_view section = portSection(port);
    KeyPlace found;
    bool inSection = false;
    std::size_t number = 0;
    lines.findLine(0, [&](const korv::paraminfo::TextFile::Line& line) {
        ++number;
        const char* rule = brokenKeyRule(line.text, key);
        if (rule != nullptr && (found.lineNumber == 0 || inSection)) {
            found = {.lineNumber = number, .line = std::string(line.text), .rule = rule};
            if (found.rule.empty())
                found.rule = "a port key is read only after the line " + std::string(section);
            if (inSection) return true;
        }
        // Set after the check, so the section line itself counts as outside; once set, it stays
        // set for every later line.
        inSection = inSection || line.text.find(section) != std::string_view::npos;
        return false;
    });
    return found;
}
