/*
 * Copies the base design and appends a BenchExtra category plus, for each i below extra, parameter
 * BenchExtra_Pi with value i and a node placing it under that category. The result is written as
 * mosaikframe.hap in folder. An extra of zero adds only the category.
 */
#include "bench/ScaledDesign.h"

#include <fstream>
#include <sstream>

namespace korv::bench {

bool writeScaledDesign(const std::string& baseDesignPath, const std::string& folder, int extra) {
    std::ifstream base(baseDesignPath, std::ios::binary);
    if (!base) {
        return false;
    }
    std::ostringstream text;
    text << base.rdbuf() << "\ncategory path=BenchExtra\n";
    for (int i = 0; i < extra; ++i) {
        text << "parameter name=BenchExtra_P" << i << " value=" << i << "\n";
        text << "node category=BenchExtra entry=BenchExtra_P" << i << " kind=1 min=0 max=1000000 inc=1\n";
    }
    std::ofstream out(folder + "/mosaikframe.hap", std::ios::binary | std::ios::trunc);
    out << text.str();
    // A folder that cannot be opened also leaves the stream failed, so false covers it.
    return static_cast<bool>(out.flush());
}

}  // namespace korv::bench
