/*
 * One instance of the applet as the exports see it: an abstract base whose virtual operations
 * cover parameters, configuration, shading, events and identity. Derived classes must supply the
 * pure operations; the others have default bodies in FgTwWrapper.cpp. Each instance owns its
 * RuntimeBinding, which answers for the runtime handles, the runtime function table and the last
 * error, plus a map from DMA port and parameter id to nodes. Fg_FreeGrabber deletes the instance
 * through a base pointer, which is why the destructor is virtual.
 */
#pragma once

// Abstract class of one applet instance. The exports see an instance only through it; the slot order
// of its virtual operations is fixed.

#include <cstdint>
#include <map>
#include <memory>

#include "applet/NodesById.h"
#include "applet/RuntimeBinding.h"

class Fg_ConfigFileParser;
struct ParameterNode;

namespace korv::tools::logging {
class Logger;
}

namespace korv::applet {

// DMA port -> SDK parameter id -> node of the instance's own tree (the tree owns the nodes).
using ParameterNodeMap = std::map<int, NodesById>;

class FgTwWrapper {
public:
    // portCount is passed unchanged to the RuntimeBinding built in the constructor.
    explicit FgTwWrapper(int portCount);

    // Fetched lazily and cached; the base names the logger korv.wrapper.FgTwWrapper.
    virtual korv::tools::logging::Logger* getLogger();                                            // 0
    virtual bool loadParameters(Fg_ConfigFileParser& parser) = 0;                                 // 1
    virtual void saveParameters(Fg_ConfigFileParser& parser) = 0;                                 // 2
    virtual int processChannelToDma(int channel) = 0;                                             // 3
    virtual int mapDmaToFormat(int dma) = 0;                                                      // 4
    virtual int setDmaAlignment(int dma, int alignment) = 0;                                      // 5
    virtual int getDmaAlignment(int dma) = 0;                                                     // 6
    virtual ~FgTwWrapper();                                                                       // 7
    virtual void initParameterInfo() = 0;                                                         // 8
    // In FgTwWrapperImpl, ids above the direct-design base go to the runtime and, with direct
    // register access on, ids above the register base go to board registers.
    virtual int setParameterWithType(int id, const void* value, unsigned int dma, int type) = 0;  // 9
    // For 64-bit types the export clears 8 bytes of value before this runs.
    virtual int getParameterWithType(int id, void* value, unsigned int dma, int type) = 0;        // 10
    virtual int freeParameterStringWithType(int id, const char* text, unsigned int dma, int type) = 0;
    virtual int getParameterIdByName(const char* name) = 0;                                            // 12
    virtual const char* getParameterName(int index) = 0;                                               // 13
    virtual int getParameterId(int index) = 0;                                                         // 14
    virtual int getNrOfParameter() = 0;                                                                // 15
    virtual int saveConfig(RuntimeHandle runtime, const char* fileName);                               // 16
    virtual int loadConfig(RuntimeHandle runtime, const char* fileName);                               // 17
    // The base ignores the runtime handle and the cell; the description's result is stored as the
    // last error.
    virtual int getParameterInfoXML(FgTwWrapper** cell, int port, char* buffer, std::uint64_t* size);  // 18
    // Defaults return null here and kErrUnsupported for every other shading operation.
    virtual void* allocShading(int a, int b, int c);                                                   // 19
    virtual int freeShading(void* shading);                                                            // 20
    virtual int shadSetSubValueLine(void* shading, int a, int b, float value);                         // 21
    virtual int shadSetMultValueLine(void* shading, int a, int b, float value);                        // 22
    virtual int shadSetFixedPatternNoiseLine(void* shading, int a, int b, int value);                  // 23
    virtual int shadGetMaxLine(void* shading);                                                         // 24
    virtual int shadGetAccess(void* shading);                                                          // 25
    virtual int shadFreeAccess(void* shading);                                                         // 26
    virtual int shadWriteActLine(void* shading, int line);                                             // 27
    // The base looks names up among design events 0 to 63 and returns 0 when absent.
    virtual std::uint64_t getEventMask(const char* name);                                              // 28
    virtual const char* getEventName(std::uint64_t mask);                                              // 29
    // These four values are what the configuration adapter hands to the file flows.
    virtual const char* getVendorName() = 0;                                                           // 30
    virtual const char* getAppletName() = 0;                                                           // 31
    virtual const char* getAppletVersion() = 0;                                                        // 32
    virtual int getLoadAppletId() = 0;                                                                 // 33

    // Copying is deleted: the binding is held by unique_ptr, and the host refers to an instance by
    // its address.
    FgTwWrapper(const FgTwWrapper&) = delete;
    FgTwWrapper& operator=(const FgTwWrapper&) = delete;

    RuntimeBinding& binding() { return *runtimeBinding; }
    const RuntimeBinding& binding() const { return *runtimeBinding; }
    ParameterNodeMap& parameterNodes() { return nodes; }
    // When false, typed access never treats an id as a board register number.
    bool directRegisterAccess() const { return directRegisterAccessOn; }

protected:
    // Only derived classes change it; FgTwWrapperImpl sets it once in its constructor from an
    // environment variable.
    void setDirectRegisterAccess(bool on) { directRegisterAccessOn = on; }

private:
    // Null until the first getLogger call.
    korv::tools::logging::Logger* logger = nullptr;
    std::unique_ptr<RuntimeBinding> runtimeBinding;
    ParameterNodeMap nodes;
    bool directRegisterAccessOn = false;
};

}  // namespace korv::applet
