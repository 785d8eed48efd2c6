#pragma once

// Reader and writer of configuration files: a "[Kamerasektion]" header section and one section per
// port, every line "key=value;" with text values in single quotes. Numbers are written and read with
// "." whatever the process locale; either line end (LF or CRLF) is read.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/ErrorCodes.h"
#include "paraminfo/ConfigKeyLines.h"
#include "paraminfo/ReplacingFile.h"
#include "paraminfo/TextLines.h"

class Fg_ConfigFileParser {
public:
    // `log` is a legacy log cell (a stream or null) that receives the parser's error lines. With a
    // path that contains ".tcf" and names a regular file that can be read, the file is opened
    // (read-only or for update).
    Fg_ConfigFileParser(std::FILE** log, const char* path, bool readOnly);
    ~Fg_ConfigFileParser();
    Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
    Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

    static bool checkFileType(const char* path);   // not null and contains ".tcf"
    static bool checkFileExist(const char* path);  // a regular file that can be opened for reading
    bool isOpen() const { return file != nullptr || textOpen; }
    // Closes the file. A file opened by setSaveFile replaces its target now, unless a write failed;
    // false when it could not.
    bool close();

    // Opens the file to save; false for a name without ".tcf" or a target that cannot be written. The
    // lines are written beside the target, which keeps its content until close().
    bool setSaveFile(const char* path);
    // Drops what was written since setSaveFile; the target keeps its content.
    void discardSave();

    // True when the text line of `key` with `text` reads back whole: the text holds no line end, "'" or
    // ";", and the line fits what the reader keeps of a line.
    static bool textLineReadsBack(const char* key, const char* text);

    // Writers return 0, kErrFileNotWritable (no file, null key, stream error) or kErrOutOfRange (a text
    // holding a line end, "'" or ";").
    std::int32_t writeConfigFileHeader();
    std::int32_t writeConfigFile(const char* key, const char* text);        // key='text';
    std::int32_t writeConfigFileValue(const char* key, const char* value);  // key=value;
    std::int32_t writeConfigFileIntKey(const char* key, std::int32_t value);
    // Shortest text that reads back to the same double; "%.12g" where that already reads back exactly.
    std::int32_t wrtiteConfigFileDoubleKey(const char* key, double value);
    std::int32_t writeConfigFileUInt64Key(const char* key, std::uint64_t value);
    std::int32_t writeConfigFileUInt64Key(const char* key, std::int64_t value);
    std::int32_t writePortSection(std::int32_t port);
    static std::string portSectionName(std::int32_t port);  // "[Port A]" for port 0

    // Announces a key that a load will read from the port's section: the first read then finds every
    // announced key in one pass over the file. A key read without being announced gives the same
    // answer, found by a pass of its own.
    void expectPortKey(std::int32_t port, const char* key);
    // Makes room for `count` announced keys of `keyBytes` in all, before they are announced.
    void expectKeyCount(std::size_t count, std::size_t keyBytes) { keyLines.reserve(count, keyBytes); }

    // Text readers: 0, or kErrMissingConfigKey with "Error" in `out`.
    std::int32_t parseKeyFromLine(const char* key, std::string& out);
    std::int32_t parseKey(const char* section, const char* key, std::string& out);

    // Number conversions: leading blanks skipped, digits up to the first other character, no digits
    // give 0. A number that does not fit gives kErrConfigValue and leaves `out` untouched.
    static std::int32_t getIntValue(const char* text, std::int32_t& out);
    static std::int32_t getIntValue(const char* text, std::uint64_t& out);
    static std::int32_t getIntValue(const char* text, std::int64_t& out);
    static std::int32_t getDoubleValue(const char* text, double& out);

    // Number readers: 0, or kErrConfigValue (key missing, value holds "Error" or does not convert)
    // with `out` untouched.
    std::int32_t parseIntKey(const char* section, const char* key, std::int32_t& out);
    std::int32_t parseIntKey(const char* section, const char* key, std::uint64_t& out);
    std::int32_t parseIntKey(const char* section, const char* key, std::int64_t& out);
    std::int32_t parseDoubleKey(const char* section, const char* key, double& out);
    std::int32_t parseIntKeyFromHeader(const char* key, std::int32_t& out);
    std::int32_t parsePortIntKey(std::int32_t port, const char* key, std::int32_t& out);
    std::int32_t parsePortIntKey(std::int32_t port, const char* key, std::uint64_t& out);
    std::int32_t parsePortIntKey(std::int32_t port, const char* key, std::int64_t& out);
    std::int32_t parsePortDoubleKey(std::int32_t port, const char* key, double& out);
    // 0, kErrMissingConfigKey, or kErrConfigValue for a null key.
    std::int32_t parsePortKey(std::int32_t port, const char* key, std::string& out);

    // Where a port key stands, for a message that names it: its line's number, counted from 1, and its
    // text; 0 and an empty text when the port's section lacks the key.
    struct KeyPlace {
        std::size_t lineNumber = 0;
        std::string line;
        std::string rule;  // for a line that a reader takes for the key but the load does not read
    };
    KeyPlace portKeyPlace(std::int32_t port, const char* key);
    // For a port key the section lacks, the first line that holds its name where the load does not read
    // it (a blank before the key or before "=", another case, a line before the section's), with the
    // rule it breaks; 0 when no line holds it so.
    KeyPlace portKeyLookalike(std::int32_t port, const char* key);

private:
    std::int32_t writeLine(const std::string& line);
    // key, open, value, end: "key='text';\n" or "key=value;\n".
    std::int32_t writeKeyLine(const char* key, std::string_view open, std::string_view value,
                              std::string_view end);
    // "key=number;\n" of a number's text.
    std::int32_t writeNumberLine(const char* key, const std::string& number);
    void logError(const char* text) const;
    template <typename Number>
    std::int32_t parseNumberKey(const char* section, const char* key, Number& out);

    // The file is read once; every key is answered from its text until the next write.
    const korv::paraminfo::TextFile& fileText();
    // portSectionName, built once for the port every key of a load reads.
    const char* portSection(std::int32_t port);

    std::FILE* file = nullptr;
    // A file opened read-only is read whole at the open and closed at once: its text is the file.
    bool textOpen = false;
    std::FILE** log = nullptr;
    korv::paraminfo::ReplacingFile saving;
    bool writeFailed = false;
    korv::paraminfo::TextFile text;
    bool textCurrent = false;
    korv::paraminfo::ConfigKeyLines keyLines;
    std::int32_t sectionPort = 0;
    std::string sectionText;
    std::string lineText;  // the line being written
};
