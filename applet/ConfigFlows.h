#pragma once

// Configuration files and the XML description of an instance.

#include <cstdint>

namespace korv::applet {

class FgTwWrapper;

int saveConfigFile(FgTwWrapper& instance, const char* fileName);
int loadConfigFile(FgTwWrapper& instance, const char* fileName);
int writeParameterInfoXml(FgTwWrapper& instance, int port, char* buffer, std::uint64_t* size);

}  // namespace korv::applet
