/*
 * Declares the table of applet entry points and the owner that loads a library and fills that
 * table. AppletLibrary holds the module handle, the table and the first error, and copying is
 * deleted so that one object alone frees the module. Callers check ok() before calling through
 * fn(), since any unresolved entry stays null.
 */
#pragma once

// An applet library loaded by path, with its exported functions looked up by name.

#include <cstdint>
#include <string>

// Declared only, because this header uses the node type through pointers alone.
struct ParameterNode;

namespace korv::host {

using Cell = void**;

// Each field starts null and is filled by a symbol lookup of the same name in the AppletLibrary
// constructor.
struct AppletFunctions {
    void* (*Std_entry)(void* board, int* errorCell, int flags) = nullptr;
    int (*Info)(int query, int index, unsigned int flag, void* value, void* data) = nullptr;
    int (*Fg_FreeGrabber)(Cell) = nullptr;
    int (*Fg_getLastErrorNumber)(Cell) = nullptr;
    int (*Fg_setParameterWithType)(Cell, int id, const void* value, unsigned int dma, int type) = nullptr;
    int (*Fg_getParameterWithType)(Cell, int id, void* value, unsigned int dma, int type) = nullptr;
    int (*Fg_freeParameterStringWithType)(Cell, int id, const char* text, unsigned int dma,
                                          int type) = nullptr;
    int (*Fg_getNrOfParameter)(Cell) = nullptr;
    const char* (*Fg_getParameterName)(Cell, int index) = nullptr;
    int (*Fg_getParameterId)(Cell, int index) = nullptr;
    int (*Fg_getParameterIdByName)(Cell, const char* name) = nullptr;
    int (*Fg_saveConfig)(Cell, const char* fileName) = nullptr;
    int (*Fg_loadConfig)(Cell, const char* fileName) = nullptr;
    ParameterNode* (*Fg_getParameterInfo)(Cell, int port) = nullptr;
    int (*Fg_getParameterInfoXML)(Cell, int port, char* buffer, std::uint64_t* size) = nullptr;
    int (*Fg_AcquireEx)(Cell, int dma, std::int64_t count, int flag, std::int64_t memory) = nullptr;
    int (*Fg_stopAcquireEx)(Cell, int dma, std::int64_t memory, int flag) = nullptr;
    std::int64_t (*Fg_getLastPicNumberEx)(Cell, int dma, std::int64_t memory) = nullptr;
};

class AppletLibrary {
public:
    // Loads the library; error() tells why when it fails.
    explicit AppletLibrary(const std::string& path);
    ~AppletLibrary();
    // Copies are deleted because the destructor frees the module, and two owners would free it
    // twice.
    AppletLibrary(const AppletLibrary&) = delete;
    AppletLibrary& operator=(const AppletLibrary&) = delete;

    // True when error_ is empty, which means the load succeeded and every export was found.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const AppletFunctions& fn() const { return functions_; }

private:
    void* module_ = nullptr;
    AppletFunctions functions_;
    std::string error_;
};

}  // namespace korv::host
