// The design format: any bytes opened as a design image, then described as the applet reads it.

#include <cstddef>
#include <cstdint>

#include "interfaces/aprun/Aprun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AprunDesignHandle design = aprunOpenDesignImage(data, size, 0);
    if (design == nullptr) {
        return 0;
    }
    const std::int32_t count = aprunRegisterCount(design);
    for (std::int32_t index = 0; index <= count + 1; ++index) {
        const char* name = aprunRegisterName(design, index);
        if (name != nullptr) {
            const std::int32_t id = aprunRegisterIdByName(design, name);
            aprunRegisterBitWidth(design, id);
            aprunRegisterWritable(design, id);
        }
    }
    for (std::int32_t index = 0; aprunEventDescriptor(design, index) != nullptr; ++index) {
    }
    aprunReleaseDesign(design);
    return 0;
}
