/*
 * Moves lookup tables between a lookup-table file and the applet's copy held by the handlers.
 * Loading reads one section per profile channel and checks every value against the profile's
 * maximum before any table changes. It then copies the values into writable tables and writes each
 * whole table to its register. Saving reads the tables without copying, tags each with its file id
 * and entry count, and writes a gray file for one channel or a red, green and blue file for three.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "generated/common/ErrorCodes.h"
#include "generated/common/ParameterEngine.h"
#include "generated/common/SdkParameterIds.h"
#include "generated/common/lut/LutHandlers.h"
#include "paraminfo/LutFile.h"

// Lookup-table files: loading a user's tables into the design and saving the applet's copy.
namespace korv::lut {

namespace {

using engine::kErrFileMissing;
using engine::kErrFileNotWritable;
using engine::kErrLutFile;

constexpr size_t kRgbChannels = 3;

// Every value the file gives must fit the table; a file that fails changes nothing.
void checkFileValues(ParameterEngine& engine, const std::vector<LutTable>& records, uint32_t maximum) {
    for (size_t channel = 0; channel < records.size(); ++channel) {
        for (const int32_t v : records[channel].values) {
            // Negative values and values above the maximum are refused. With outBits 8 the maximum
            // is 255, so 256 or -1 is logged with the channel's section and throws.
            if (v < 0 || static_cast<uint32_t>(v) > maximum) {
                engine.log(4, std::string("lookup-table file value ") + std::to_string(v) + " in section " +
                                  lutProfile(engine).channels[channel].section + " is outside 0.." +
                                  std::to_string(maximum));
                throw kErrFileNotWritable;
            }
        }
    }
}

// With kLutFileIdByPosition the channel's index is the id, so green among the RGB channels gets 1;
// the gray channel keeps its fixed 3.
int32_t fileIdOf(const engine::LutProfile& profile, size_t channel) {
    const int32_t id = profile.channels[channel].fileId;
    return id == engine::kLutFileIdByPosition ? static_cast<int32_t>(channel) : id;
}

}  // namespace

void loadLutFile(ParameterEngine& engine, const std::string& path) {
    // A type other than custom, or an empty path, leaves the tables untouched without error.
    if (engine.shadow(sdk::FG_LUT_TYPE).i != kLutTypeCustom || path.empty()) return;
    if (!LutFile::fileExists(path.c_str())) throw kErrFileMissing;
    const engine::LutProfile& profile = lutProfile(engine);
    const uint32_t entries = lutEntryCount(profile);
    std::vector<LutTable> records(profile.channels.size());
    LutFile file;
    for (size_t channel = 0; channel < records.size(); ++channel) {
        records[channel].id = fileIdOf(profile, channel);
        // A nonzero result from reading any section throws before any table changes.
        if (file.readLutChannel(path.c_str(), records[channel], profile.channels[channel].section, entries) !=
            0) {
            throw kErrFileNotWritable;
        }
    }
    file.closeFile();
    checkFileValues(engine, records, lutMaximum(profile));
    for (size_t channel = 0; channel < records.size(); ++channel) {
        std::span<uint32_t> table = lutTable(engine, channel);
        // A file with fewer values than the table leaves the remaining entries as they were; extra
        // values are dropped.
        const size_t count = std::min(records[channel].values.size(), table.size());
        std::copy_n(records[channel].values.begin(), count, table.begin());
    }
    // Registers are written only after every table holds its new values.
    for (size_t channel = 0; channel < records.size(); ++channel) writeWholeTable(engine, channel);
}

void saveLutFile(ParameterEngine& engine, const std::string& path) {
    if (path.empty()) return;
    const engine::LutProfile& profile = lutProfile(engine);
    std::vector<LutTable> records(profile.channels.size());
    for (size_t channel = 0; channel < records.size(); ++channel) {
        std::span<const uint32_t> table = lutTableView(engine, channel);
        records[channel].values.assign(table.begin(), table.end());
        records[channel].id = fileIdOf(profile, channel);
        records[channel].nrOfElements = static_cast<uint32_t>(table.size());
    }
    LutFile file;
    int32_t result = kErrLutFile;
    // Any channel count other than one or three keeps kErrLutFile and so throws.
    if (records.size() == kRgbChannels) {
        result = file.writeRgbLutFile(path.c_str(), records[0], records[1], records[2]);
    } else if (records.size() == 1) {
        result = file.writeGrayLutFile(path.c_str(), records[0]);
    }
    // The tables replace the file at the path only when written whole.
    if (!file.closeFile()) result = kErrLutFile;
    if (result != 0) throw kErrFileNotWritable;
}

}  // namespace korv::lut
