#pragma once

// Loads the runtime stand-in by name, as an applet does, and resolves what the tests call.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "designs/mosaikframe/DesignFiles.h"
#include "interfaces/aprun/Aprun.h"
#include "platform/os/Os.h"
#include "sim/control/SimControl.h"
#include "sim/grabkit5/Grabkit5.h"
#include "tests/support/TestFolders.h"

namespace korv::sim::test {

struct RuntimeFunctions {
    decltype(&Fg_InitHandleSlaveAware) initSlaveAware = nullptr;
    decltype(&Fg_InitHandle) init = nullptr;
    decltype(&Fg_getLastErrorNumber) lastError = nullptr;
    decltype(&Fg_getParameterIdByName) idByName = nullptr;
    decltype(&Fg_setParameterWithType) set = nullptr;
    decltype(&Fg_getParameterWithType) get = nullptr;
    decltype(&Fg_freeParameterStringWithType) freeString = nullptr;
    decltype(&Fg_getParameterInfo) parameterInfo = nullptr;
    decltype(&Fg_saveConfig) saveConfig = nullptr;
    decltype(&Fg_FreeGrabber) freeGrabber = nullptr;
    decltype(&Fg_getAppletId) appletId = nullptr;
    decltype(&Fg_AcquireEx) acquire = nullptr;
    decltype(&Fg_stopAcquireEx) stop = nullptr;
    decltype(&Fg_getLastPicNumberEx) lastPicture = nullptr;
    decltype(&Fg_getLastPicNumberBlockingEx) waitPicture = nullptr;
    decltype(&Fg_getStatusEx) status = nullptr;
};

template <typename Function>
void resolve(os::ModuleHandle module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(os::findSymbol(module, name));
}

inline RuntimeFunctions resolveRuntime(os::ModuleHandle module) {
    RuntimeFunctions f;
    resolve(module, "Fg_InitHandleSlaveAware", f.initSlaveAware);
    resolve(module, "Fg_InitHandle", f.init);
    resolve(module, "Fg_getLastErrorNumber", f.lastError);
    resolve(module, "Fg_getParameterIdByName", f.idByName);
    resolve(module, "Fg_setParameterWithType", f.set);
    resolve(module, "Fg_getParameterWithType", f.get);
    resolve(module, "Fg_freeParameterStringWithType", f.freeString);
    resolve(module, "Fg_getParameterInfo", f.parameterInfo);
    resolve(module, "Fg_saveConfig", f.saveConfig);
    resolve(module, "Fg_FreeGrabber", f.freeGrabber);
    resolve(module, "Fg_getAppletId", f.appletId);
    resolve(module, "Fg_AcquireEx", f.acquire);
    resolve(module, "Fg_stopAcquireEx", f.stop);
    resolve(module, "Fg_getLastPicNumberEx", f.lastPicture);
    resolve(module, "Fg_getLastPicNumberBlockingEx", f.waitPicture);
    resolve(module, "Fg_getStatusEx", f.status);
    return f;
}

// Registers of the embedded design: an integer, a real, a text and a table.
inline constexpr char kXLength[] = "Device1_Process0_Buffer_0_XLength";
inline constexpr char kRedCoefficient[] = "Device1_Process0_Bayer_White_RedCoefficient";
inline constexpr char kDebugFile[] = "Device1_Process0_Debug_Monitor0_DebugFile";
inline constexpr char kRedLut[] = "Device1_Process0_LookupTable_R_LUTcontent";

// Where the test binaries and the stand-ins lie.
inline std::string binDir() {
    return korv::testing::testStageBinFolder();
}

// Fresh simulation, the runtime loaded and resolved by name as an applet does, and one open design
// (the embedded image). The library is loaded from the stage folder by its path: a bare name is not
// searched beside the executable when a sanitizer intercepts the loader.
class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        korvSimResetAll();
        auto loaded = os::loadLibraryFile(binDir() + "/" + os::libraryFileName("grabkit5"));
        ASSERT_NE(loaded.module, nullptr) << loaded.errorText;
        module_ = loaded.module;
        rt = resolveRuntime(module_);
        ASSERT_NE(rt.initSlaveAware, nullptr);
        auto image = designs::mosaikframeDesignImage();
        design = aprunOpenDesignImage(image.data, image.size, 1);
        ASSERT_NE(design, nullptr);
    }

    void TearDown() override {
        for (void* handle : handles_) rt.freeGrabber(handle);
        if (design != nullptr) aprunReleaseDesign(design);
        os::freeLibrary(module_);
    }

    // A runtime handle on the given board, freed after the test.
    void* open(void* board) {
        void* handle = rt.initSlaveAware("mosaikframe.hap", board, design, 0);
        if (handle != nullptr) handles_.push_back(handle);
        return handle;
    }

    std::int32_t idOf(void* handle, const char* name) { return rt.idByName(handle, name); }

    RuntimeFunctions rt;
    AprunDesignHandle design = nullptr;
    int boardA = 0;
    int boardB = 0;

private:
    os::ModuleHandle module_ = nullptr;
    std::vector<void*> handles_;
};

}  // namespace korv::sim::test
