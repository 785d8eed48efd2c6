/*
 * Forwards the frame's logger lookups by name and its level-tagged writes to the platform logging
 * framework, adding nothing of its own.
 */
#include "applet/AppletLogging.h"

#include "platform/logging/Logging.h"

namespace korv::applet {

korv::tools::logging::Logger* fetchLogger(const char* name) {
    return korv::tools::logging::Logging::loggerByName(name);
}

void writeLog(korv::tools::logging::Logger* logger, int level, std::string_view text) {
    korv::tools::logging::logMessage(logger, level, text);
}

}  // namespace korv::applet
