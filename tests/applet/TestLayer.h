#pragma once

// A small parameter layer for testing the frame: a few rows, two events, and a record of the start-up
// steps it ran.

#include <memory>
#include <string>
#include <vector>

#include "generated/common/frame/AppletDefinition.h"
#include "generated/common/frame/AppletInstance.h"
#include "generated/common/frame/ParameterLayer.h"

namespace korv::applet::testing {

inline constexpr int kWidthId = 100;     // read-write, 0..4096; written to a design register
inline constexpr int kReadOnlyId = 101;  // read-only
inline constexpr int kTextId = 102;      // text, handed out for type 22
inline constexpr int kRefusingId = 103;  // setter always throws -6000
inline constexpr int kWidthMax = 4096;
inline constexpr int kWidthDefault = 1024;
inline constexpr const char* kWidthRegister = "Device1_Process0_Buffer_0_XLength";

// Start-up steps and other layer calls, in the order they ran (process-wide, reset by tests).
std::vector<std::string>& layerJournal();
// A start-up step named here throws a non-int exception (empty: none does).
std::string& throwingStep();

inline constexpr int kThrowingId = 104;  // getter throws a non-int exception

// The design image the test applet carries.
extern DesignImage (*const kCarriedImage)();

std::unique_ptr<ParameterLayer> createTestLayer(AppletInstance& instance);

// A definition with the test layer; name and image can be varied per test.
AppletDefinition makeTestDefinition(const char* fixedName, DesignImage (*image)(), bool caseSensitive = true);

}  // namespace korv::applet::testing
