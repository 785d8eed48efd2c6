#pragma once

// Configuration files of the small applets that the engine-level load tests build on a fake host: a
// port section loaded from a file, and the engine's rows saved to one.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "generated/common/ParameterEngine.h"
#include "generated/common/persist/Persistence.h"
#include "paraminfo/ConfigFileParser.h"

namespace korv::loadtest {

// Loads the port section, written at `path` behind the header section that a load passes over.
inline bool loadPortSection(engine::ParameterEngine& engine, const std::string& path,
                            const std::string& portSection) {
    std::ofstream(path, std::ios::binary) << "[Kamerasektion]\n\n[Port A]\n" << portSection;
    Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
    return persist::loadParameters(engine, parser);
}

// Saves the engine's rows to `path`; the code the save throws, or 0.
inline int saveTo(engine::ParameterEngine& engine, const std::string& path) {
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    EXPECT_TRUE(parser.setSaveFile(path.c_str())) << path;
    try {
        persist::saveParameters(engine, parser);
    } catch (int code) {
        return code;
    }
    return 0;
}

}  // namespace korv::loadtest
