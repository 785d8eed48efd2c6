// Lookup-table files: any bytes read as a colour table file, a gray channel and a knee file.

#include <cstddef>
#include <cstdint>

#include "paraminfo/LutFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const korv::fuzz::ScratchFile file(".lut");
    // The file is created once per process and overwritten by each input; when it cannot be
    // written the input is skipped.
    if (!file.write(data, size)) {
        return 0;
    }
    {
        // Each read gets its own LutFile in its own scope, so nothing one reader keeps carries
        // into the next.
        LutFile lut;
        LutTable red;
        LutTable green;
        LutTable blue;
        lut.readRgbLutFile(file.name(), red, green, blue);
    }
    {
        LutFile lut;
        LutTable gray;
        lut.readLutChannel(file.name(), gray, "[gray]", 4096);
    }
    {
        LutFile lut;
        // The knee tables start differently: red with a count matching its storage of 16, green
        // with a count of 8 over storage of 4, blue default.
        KneeTable red{.values = std::vector<double>(16), .nrOfElements = 16};
        KneeTable green{.values = std::vector<double>(4), .nrOfElements = 8};
        KneeTable blue;
        lut.readRgbDoubleFile(file.name(), red, green, blue);
    }
    return 0;
}
