#pragma once

// The frame's two uses of the logging framework: fetch a logger by name, write one line at a level.

#include <string_view>

namespace korv::tools::logging {
class Logger;
}

namespace korv::applet {

korv::tools::logging::Logger* fetchLogger(const char* name);
// Writes "thread-id=<id>|<text>" when the logger passes the level.
void writeLog(korv::tools::logging::Logger* logger, int level, std::string_view text);

}  // namespace korv::applet
