#pragma once

// Lookup-table text files: "# Lut data file v1.1", then "[red]", "[green]", "[blue]" (or "[gray]")
// sections of key lines (id, nrOfElements, format, number) and "index,value;" entry lines.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/ErrorCodes.h"
#include "paraminfo/ReplacingFile.h"

// Entries an applet table holds; readers keep at most this many unless told otherwise.
inline constexpr std::uint32_t kLutDefaultMaxElements = 16384;
// Element counts above this (or negative ones) mark a file as broken rather than as a larger table.
inline constexpr std::int64_t kLutAbsurdElementCount = 16777216;

// One channel. `values` holds nrOfElements entries after a read; a writer writes nrOfElements
// entries and refuses a table whose values are fewer.
struct LutTable {
    std::vector<std::int32_t> values;
    std::int32_t id = 0;
    std::uint32_t nrOfElements = 0;
    std::int32_t format = 0;
    std::int32_t number = 0;
};

// Double-valued table of the knee forms; `nrOfElements` entries are read or written.
struct KneeTable {
    std::vector<double> values;
    std::uint32_t nrOfElements = 0;
};

class LutFile {
public:
    LutFile() = default;
    ~LutFile() { closeFile(); }
    LutFile(const LutFile&) = delete;
    LutFile& operator=(const LutFile&) = delete;

    // A file opened for writing replaces its target now, unless a write failed; false when it could
    // not. Until then the target keeps its content.
    bool closeFile();
    bool isOpen() const { return stream != nullptr; }
    static bool fileExists(const char* path);
    bool openForWriting(const char* path);
    bool openForReading(const char* path, bool readOnly);

    std::int32_t writeText(const char* text);
    std::int32_t writeKeyLine(const char* name, const char* value, const char* separator);
    std::int32_t writeIntKey(const char* key, std::int32_t value);
    std::int32_t writeIntEntry(std::int32_t index, std::int32_t value);
    std::int32_t writeDoubleKey(const char* key, double value);
    std::int32_t writeDoubleEntry(std::int32_t index, double value);

    // First line of the file that contains the key gives its second token; "Error" when none does.
    std::int32_t readKey(const char* key, std::string& out, const char* delimiters);
    std::int32_t readIntKey(const char* key, std::int32_t& out, const char* delimiters);
    std::int32_t readDoubleKey(const char* key, double& out, const char* delimiters);
    // Entry i is the line of the section that starts with i and the delimiter; entries not found keep
    // their content. Reading stops at the next section header.
    std::int32_t readIntEntries(std::int32_t* values, std::uint32_t count, const char* delimiter,
                                const char* section);
    std::int32_t readDoubleEntries(double* values, std::uint32_t count, const char* delimiter,
                                   const char* section);

    // Every channel takes its key lines from the first section that holds them. The element count is
    // capped at `maxElements`; a negative or absurd count fails. The stream stays open.
    std::int32_t readLutChannel(const char* path, LutTable& table, const char* section,
                                std::uint32_t maxElements = kLutDefaultMaxElements);
    std::int32_t readRgbLutFile(const char* path, LutTable& red, LutTable& green, LutTable& blue,
                                std::uint32_t maxElements = kLutDefaultMaxElements);
    // The whole-file writers close the file when done: a complete one replaces the file at the path,
    // an incomplete one is dropped and the file at the path is left as it was.
    std::int32_t writeRgbLutFile(const char* path, const LutTable& red, const LutTable& green,
                                 const LutTable& blue);
    std::int32_t writeGrayLutFile(const char* path, const LutTable& table);

    // Knee forms: count doubles of one section (the count already in the table, capped to its values).
    std::int32_t readDoubleChannel(const char* path, KneeTable& table, const char* section);
    std::int32_t readRgbDoubleFile(const char* path, KneeTable& red, KneeTable& green, KneeTable& blue);
    std::int32_t writeKneeLutFile(const char* path, const char* text, const KneeTable& table);
    std::int32_t writeRgbKneeLutFile(const char* path, const KneeTable& red, const KneeTable& green,
                                     const KneeTable& blue);
    std::int32_t writeValueTableFile(const char* path, const char* header, const std::int32_t* values,
                                     std::int32_t count);

private:
    bool readLine(std::string& line);
    // Ends a whole-file write: the file replaces its target when `result` is 0 and it is complete.
    std::int32_t finishFile(std::int32_t result);
    bool readCarriedKey(const char* key, std::int32_t& out);
    bool readCountKey(std::int64_t& out);
    std::int32_t writeTable(const LutTable& table);
    std::int32_t writeKneeEntries(const KneeTable& table);
    template <typename Value, typename Convert>
    std::int32_t readEntries(Value* values, std::uint32_t count, const char* delimiter, const char* section,
                             Convert convert);

    std::FILE* stream = nullptr;
    korv::paraminfo::ReplacingFile saving;
    bool writeFailed = false;
};
