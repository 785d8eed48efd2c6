/*
 * Reads and writes lookup-table text files through one stdio stream. Writes go through `saving`:
 * each whole-file writer checks its tables, opens the file, then writes a header, sections, key
 * lines and entries for as long as every step returns 0. It ends in finishFile, which lets the
 * file replace its target only when everything succeeded. Readers rewind and scan from the top for
 * each key and each section, so every key or entry block costs a pass over the file, and the
 * per-channel readers reopen the file for each channel. writeFailed stays set from the first
 * failed write until the next openForWriting.
 */
#include "paraminfo/LutFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "paraminfo/TextLines.h"
#include "paraminfo/TextNumbers.h"

namespace {

using korv::errors::kErrLutFile;
using korv::paraminfo::NumberParse;

// readKey puts this text into its output before the search, so a key that is not found leaves it
// behind.
constexpr const char* kErrorText = "Error";
// Key lines are split on "=" and "'", so both id=5; and id='5'; give the value as their second
// token.
constexpr const char* kKeyDelimiters = "='";
constexpr const char* kEntryDelimiter = ",";
constexpr const char* kLutHeader = "# Lut data file v1.1";
constexpr const char* kKneeHeader = "# KneeLut data file v1.0\n\n";
constexpr const char* kRgbKneeHeader = "# KneeLut data file v1.1";
constexpr const char* kSectionGap = "\n\n";
constexpr const char* kChannelSections[] = {"[red]", "[green]", "[blue]"};
constexpr int kEntryDecimals = 12;

// The token after the first one, as strtok gives it; empty when there is none.
std::string_view secondToken(std::string_view line, std::string_view delimiters) {
    // Traced with delimiters "='": for "id='7';" the scan passes "id", then "='", starts at "7"
    // and ends at the next "'", giving "7". A line with only one token gives an empty view.
    std::size_t pos = line.find_first_not_of(delimiters);
    if (pos == std::string_view::npos) return {};
    pos = line.find_first_of(delimiters, pos);
    if (pos == std::string_view::npos) return {};
    const std::size_t begin = line.find_first_not_of(delimiters, pos);
    if (begin == std::string_view::npos) return {};
    const std::size_t end = line.find_first_of(delimiters, begin);
    return line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

std::string_view skipBlanks(std::string_view line) {
    // Only spaces and tabs are skipped; an all-blank line gives an empty view.
    const std::size_t begin = line.find_first_not_of(" \t");
    return begin == std::string_view::npos ? std::string_view() : line.substr(begin);
}

bool isSectionHeader(std::string_view line) {
    line = skipBlanks(line);
    // Any line whose first non-blank character is "[" counts as a header, whatever follows it.
    return !line.empty() && line.front() == '[';
}

// Converts like atoi, but refuses a number that does not fit 32 bits.
bool toInt32(const std::string& text, std::int32_t& out) {
    std::int64_t value = 0;
    // Only OutOfRange is refused here; any other result of parseInt64 goes on to the 32-bit range
    // check.
    if (korv::paraminfo::parseInt64(text.c_str(), value) == NumberParse::OutOfRange) return false;
    // For example, 3000000000 fits in 64 bits but fails this check, and `out` is left unchanged.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool toDouble(const std::string& text, double& out) {
    // Only OutOfRange counts as a failure.
    return korv::paraminfo::parseDouble(text.c_str(), out) != NumberParse::OutOfRange;
}

// Fixed notation with 12 decimals when that reads back exactly, else the shortest exact text.
std::string entryDoubleText(double value) {
    std::string text = korv::paraminfo::formatDoubleFixed(value, kEntryDecimals);
    double back = 0.0;
    // The fixed text is kept only if it reads back Ok and equal to the value; otherwise
    // formatDoubleExact is used.
    if (korv::paraminfo::parseDouble(text.c_str(), back) == NumberParse::Ok && back == value) return text;
    return korv::paraminfo::formatDoubleExact(value);
}

bool holdsEntries(const LutTable& table) {
    // Writers index values[0] to values[nrOfElements-1], so a table with fewer values than its
    // count is refused before any file is opened.
    return table.values.size() >= table.nrOfElements;
}
bool holdsEntries(const KneeTable& table) {
    return table.values.size() >= table.nrOfElements;
}

}  // namespace

bool LutFile::closeFile() {
    // Without a pending write, any stream is a read stream and is closed directly; the result is
    // true in that case.
    if (!saving.isOpen()) {
        korv::paraminfo::closeStream(stream);
        return true;
    }
    // The write stream came from `saving`, so here it is only forgotten, not closed through
    // closeStream. saving then either drops the partial file or commits it, and the result of
    // commit is the return value.
    stream = nullptr;
    if (writeFailed) {
        saving.discard();
        return false;
    }
    return saving.commit();
}

bool LutFile::fileExists(const char* path) {
    return korv::paraminfo::fileReadable(path);
}

bool LutFile::openForWriting(const char* path) {
    // Whatever was open is ended first, so a pending write is committed or dropped before the new
    // one starts; the old writeFailed is then reset.
    closeFile();
    writeFailed = false;
    // Text mode: the platform's line end reaches the disk. The file replaces the target only when it
    // is closed complete.
    if (path == nullptr || !saving.open(path, "w")) return false;
    stream = saving.stream();
    return true;
}

std::int32_t LutFile::finishFile(std::int32_t result) {
    // A non-zero result marks the write as failed, so closeFile discards it. A non-zero result is
    // returned unchanged; otherwise the return is 0 when the commit succeeded and kErrLutFile when
    // it did not.
    writeFailed = writeFailed || result != 0;
    const bool replaced = closeFile();
    return result != 0 ? result : (replaced ? 0 : kErrLutFile);
}

bool LutFile::openForReading(const char* path, bool readOnly) {
    // A file just written is read back from its place.
    if (saving.isOpen()) closeFile();
    // The new file is opened before the old read stream is closed, so a failed open leaves the
    // previous stream in place.
    std::FILE* opened = korv::paraminfo::openForReading(path, readOnly);
    if (opened == nullptr) return false;
    closeFile();
    stream = opened;
    return true;
}

bool LutFile::readLine(std::string& line) {
    return korv::paraminfo::readTextLine(stream, line);
}

std::int32_t LutFile::writeText(const char* text) {
    if (stream == nullptr || text == nullptr) return kErrLutFile;
    // Each piece is flushed so that a failure shows at the write that caused it; writeFailed then
    // stays set until openForWriting resets it.
    const bool written = std::fputs(text, stream) >= 0 && std::fflush(stream) == 0;
    writeFailed = writeFailed || !written;
    return written ? 0 : kErrLutFile;
}

std::int32_t LutFile::writeKeyLine(const char* name, const char* value, const char* separator) {
    if (name == nullptr || value == nullptr || separator == nullptr) return kErrLutFile;
    // A line is the name, the separator, the value and ";": writeIntKey gives "id=5;\n" and
    // writeIntEntry gives "3,42;\n".
    return writeText((std::string(name) + separator + value + ";\n").c_str());
}

std::int32_t LutFile::writeIntKey(const char* key, std::int32_t value) {
    return writeKeyLine(key, korv::paraminfo::formatInt(value).c_str(), "=");
}

std::int32_t LutFile::writeIntEntry(std::int32_t index, std::int32_t value) {
    return writeKeyLine(korv::paraminfo::formatInt(index).c_str(), korv::paraminfo::formatInt(value).c_str(),
                        ",");
}

std::int32_t LutFile::writeDoubleKey(const char* key, double value) {
    return writeKeyLine(key, korv::paraminfo::formatDoubleExact(value).c_str(), "=");
}

std::int32_t LutFile::writeDoubleEntry(std::int32_t index, double value) {
    return writeKeyLine(korv::paraminfo::formatInt(index).c_str(), entryDoubleText(value).c_str(), ",");
}

std::int32_t LutFile::readKey(const char* key, std::string& out, const char* delimiters) {
    out = kErrorText;
    if (stream == nullptr || key == nullptr || *key == '\0' || delimiters == nullptr) return kErrLutFile;
    // Each lookup starts again from the top of the file.
    std::rewind(stream);
    std::string line;
    while (readLine(line)) {
        // Matching is by substring anywhere in the line and in any section, so the first line that
        // contains the key's text wins, even when that text is inside a longer word.
        if (line.find(key) == std::string::npos) continue;
        out = secondToken(line, delimiters);
        return 0;
    }
    return kErrLutFile;
}

std::int32_t LutFile::readIntKey(const char* key, std::int32_t& out, const char* delimiters) {
    std::string text;
    const std::int32_t result = readKey(key, text, delimiters);
    // A conversion failure takes priority over readKey's result; when the conversion succeeds,
    // readKey's result is returned.
    if (!toInt32(text, out)) return kErrLutFile;
    return result;
}

std::int32_t LutFile::readDoubleKey(const char* key, double& out, const char* delimiters) {
    std::string text;
    const std::int32_t result = readKey(key, text, delimiters);
    if (!toDouble(text, out)) return kErrLutFile;
    return result;
}

template <typename Value, typename Convert>
std::int32_t LutFile::readEntries(Value* values, std::uint32_t count, const char* delimiter,
                                  const char* section, Convert convert) {
    // A null or empty delimiter or a null section fails; `values` may be null only when count is
    // 0.
    if (stream == nullptr || delimiter == nullptr || *delimiter == '\0' || section == nullptr)
        return kErrLutFile;
    if (count > 0 && values == nullptr) return kErrLutFile;
    std::rewind(stream);
    std::string line;
    bool inSection = false;
    std::uint32_t index = 0;
    // The loop stops once count entries are taken or the file ends. Ending early is not an error,
    // and the result is 0 even when the section is never found.
    while (index < count && readLine(line)) {
        if (!inSection) {
            // The section's own header line is found by substring and is never read as an entry.
            inSection = line.find(section) != std::string::npos;
            continue;
        }
        // Entries belong to their own section: the next header ends them.
        if (isSectionHeader(line)) break;
        // Entry i must start with i followed by the delimiter, so "1," does not match "10,".
        // Entries are taken in index order: while waiting for 1, a line "2,7;" is skipped and
        // never looked at again.
        const std::string prefix = korv::paraminfo::formatUnsigned(index) + delimiter;
        const std::string_view entry = skipBlanks(line);
        if (!entry.starts_with(prefix)) continue;
        // Split on ",", the second token of "3,42;" is "42;". A single failed conversion aborts
        // the whole read with kErrLutFile.
        if (!convert(std::string(secondToken(entry, delimiter)), values[index])) return kErrLutFile;
        ++index;
    }
    return 0;
}

std::int32_t LutFile::readIntEntries(std::int32_t* values, std::uint32_t count, const char* delimiter,
                                     const char* section) {
    return readEntries(values, count, delimiter, section, [](const std::string& text, std::int32_t& out) {
        out = 0;
        return toInt32(text, out);
    });
}

std::int32_t LutFile::readDoubleEntries(double* values, std::uint32_t count, const char* delimiter,
                                        const char* section) {
    return readEntries(values, count, delimiter, section, [](const std::string& text, double& out) {
        out = 0.0;
        return toDouble(text, out);
    });
}

bool LutFile::readCarriedKey(const char* key, std::int32_t& out) {
    std::string text;
    // readKey's own result is ignored; only the conversion of the text it leaves behind decides
    // the outcome.
    readKey(key, text, kKeyDelimiters);
    return toInt32(text, out);
}

bool LutFile::readCountKey(std::int64_t& out) {
    std::string text;
    readKey("nrOfElements", text, kKeyDelimiters);
    // The count is read as 64 bits so that negative and oversized counts reach the checks in
    // readLutChannel instead of failing to convert.
    return korv::paraminfo::parseInt64(text.c_str(), out) != NumberParse::OutOfRange;
}

std::int32_t LutFile::readLutChannel(const char* path, LutTable& table, const char* section,
                                     std::uint32_t maxElements) {
    // The table is emptied first, so every failure below leaves it with no values and a zero
    // count.
    table.values.clear();
    table.nrOfElements = 0;
    if (!openForReading(path, true)) return kErrLutFile;
    std::int32_t id = 0;
    std::int32_t format = 0;
    std::int32_t number = 0;
    std::int64_t count = 0;
    // A missing key reads as 0; a number that does not fit marks the file as broken.
    if (!readCarriedKey("id", id) || !readCarriedKey("format", format) || !readCarriedKey("number", number) ||
        !readCountKey(count) || count < 0 || count > kLutAbsurdElementCount) {
        return kErrLutFile;
    }
    table.id = id;
    table.format = format;
    table.number = number;
    // For example, a file that declares 20000 elements, read with the default cap, keeps 16384
    // entries. Values start at 0, so entries missing from the section read as 0.
    table.nrOfElements = static_cast<std::uint32_t>(std::min<std::int64_t>(count, maxElements));
    table.values.assign(table.nrOfElements, 0);
    if (readIntEntries(table.values.data(), table.nrOfElements, kEntryDelimiter, section) != 0) {
        table.values.clear();
        table.nrOfElements = 0;
        return kErrLutFile;
    }
    return 0;
}

std::int32_t LutFile::readRgbLutFile(const char* path, LutTable& red, LutTable& green, LutTable& blue,
                                     std::uint32_t maxElements) {
    // Each channel reopens and rescans the file. The first channel that fails ends the read, and
    // channels read before it keep their data.
    LutTable* tables[] = {&red, &green, &blue};
    for (int channel = 0; channel < 3; ++channel) {
        const std::int32_t result =
            readLutChannel(path, *tables[channel], kChannelSections[channel], maxElements);
        if (result != 0) return result;
    }
    return 0;
}

std::int32_t LutFile::writeTable(const LutTable& table) {
    std::int32_t result = writeIntKey("id", table.id);
    // The cast stays in range because every caller refuses counts above kLutAbsurdElementCount
    // before writing.
    if (result == 0) result = writeIntKey("nrOfElements", static_cast<std::int32_t>(table.nrOfElements));
    if (result == 0) result = writeIntKey("format", table.format);
    if (result == 0) result = writeIntKey("number", table.number);
    for (std::uint32_t i = 0; result == 0 && i < table.nrOfElements; ++i) {
        result = writeIntEntry(static_cast<std::int32_t>(i), table.values[i]);
    }
    return result;
}

std::int32_t LutFile::writeRgbLutFile(const char* path, const LutTable& red, const LutTable& green,
                                      const LutTable& blue) {
    const LutTable* tables[] = {&red, &green, &blue};
    // All three tables are checked before the target is opened, so a refused table leaves the file
    // at the path untouched.
    for (const LutTable* table : tables) {
        if (!holdsEntries(*table) || table->nrOfElements > kLutAbsurdElementCount) return kErrLutFile;
    }
    if (!openForWriting(path)) return kErrLutFile;
    std::int32_t result = writeText(kLutHeader);
    if (result == 0) result = writeText(kSectionGap);
    // The layout is the header and a gap, then for each channel its section name, a gap and its
    // table, with a gap between channels but none after the last one.
    for (int channel = 0; result == 0 && channel < 3; ++channel) {
        result = writeText(kChannelSections[channel]);
        if (result == 0) result = writeText(kSectionGap);
        if (result == 0) result = writeTable(*tables[channel]);
        if (result == 0 && channel < 2) result = writeText(kSectionGap);
    }
    return finishFile(result);
}

std::int32_t LutFile::writeGrayLutFile(const char* path, const LutTable& table) {
    if (!holdsEntries(table) || table.nrOfElements > kLutAbsurdElementCount) return kErrLutFile;
    if (!openForWriting(path)) return kErrLutFile;
    // The gray form writes two gaps after the header, then "[gray]", a gap and the table.
    std::int32_t result = writeText(kLutHeader);
    if (result == 0) result = writeText(kSectionGap);
    if (result == 0) result = writeText(kSectionGap);
    if (result == 0) result = writeText("[gray]");
    if (result == 0) result = writeText(kSectionGap);
    if (result == 0) result = writeTable(table);
    return finishFile(result);
}

std::int32_t LutFile::readDoubleChannel(const char* path, KneeTable& table, const char* section) {
    // The count is checked before the file is opened. `values` is only ever grown: existing
    // entries stay and new ones start at 0.
    if (table.nrOfElements > kLutAbsurdElementCount) return kErrLutFile;
    if (!openForReading(path, true)) return kErrLutFile;
    if (table.values.size() < table.nrOfElements) table.values.resize(table.nrOfElements, 0.0);
    return readDoubleEntries(table.values.data(), table.nrOfElements, kEntryDelimiter, section);
}

std::int32_t LutFile::readRgbDoubleFile(const char* path, KneeTable& red, KneeTable& green, KneeTable& blue) {
    KneeTable* tables[] = {&red, &green, &blue};
    for (int channel = 0; channel < 3; ++channel) {
        const std::int32_t result = readDoubleChannel(path, *tables[channel], kChannelSections[channel]);
        if (result != 0) return result;
    }
    return 0;
}

std::int32_t LutFile::writeKneeEntries(const KneeTable& table) {
    std::int32_t result = 0;
    for (std::uint32_t i = 0; result == 0 && i < table.nrOfElements; ++i) {
        result = writeDoubleEntry(static_cast<std::int32_t>(i), table.values[i]);
    }
    return result;
}

std::int32_t LutFile::writeKneeLutFile(const char* path, const char* text, const KneeTable& table) {
    if (text == nullptr || !holdsEntries(table)) return kErrLutFile;
    if (!openForWriting(path)) return kErrLutFile;
    // kKneeHeader carries its own blank line. The caller's text follows, then a gap and bare entry
    // lines, with no key lines.
    std::int32_t result = writeText(kKneeHeader);
    if (result == 0) result = writeText(text);
    if (result == 0) result = writeText(kSectionGap);
    if (result == 0) result = writeKneeEntries(table);
    return finishFile(result);
}

std::int32_t LutFile::writeRgbKneeLutFile(const char* path, const KneeTable& red, const KneeTable& green,
                                          const KneeTable& blue) {
    const KneeTable* tables[] = {&red, &green, &blue};
    for (const KneeTable* table : tables) {
        if (!holdsEntries(*table)) return kErrLutFile;
    }
    if (!openForWriting(path)) return kErrLutFile;
    std::int32_t result = writeText(kRgbKneeHeader);
    if (result == 0) result = writeText(kSectionGap);
    for (int channel = 0; result == 0 && channel < 3; ++channel) {
        result = writeText(kChannelSections[channel]);
        if (result == 0) result = writeText(kSectionGap);
        if (result == 0) result = writeKneeEntries(*tables[channel]);
        if (result == 0 && channel < 2) result = writeText(kSectionGap);
    }
    return finishFile(result);
}

std::int32_t LutFile::writeValueTableFile(const char* path, const char* header, const std::int32_t* values,
                                          std::int32_t count) {
    // A negative count, or a positive count with no values, is refused before the target is
    // touched.
    if (header == nullptr || count < 0 || (count > 0 && values == nullptr)) return kErrLutFile;
    if (!openForWriting(path)) return kErrLutFile;
    std::int32_t result = writeText(header);
    // The header is written exactly as given, so the caller supplies its line ends; then come the
    // count key and entries 0 to count-1.
    if (result == 0) result = writeIntKey("nrOfElements", count);
    for (std::int32_t i = 0; result == 0 && i < count; ++i) result = writeIntEntry(i, values[i]);
    return finishFile(result);
}
