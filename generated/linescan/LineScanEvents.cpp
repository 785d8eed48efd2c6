/*
 * Defines the thirty design events of the line-scan trigger and I/O block, each pairing a design
 * path with the SDK event name it is reported under. The block's table has external linkage and is
 * declared in the header, so other code can reach it by name. lineScanDesignEvents joins the image
 * process's overflow event in front of that table at compile time and returns the result as one
 * span.
 */
#include "generated/linescan/LineScanEvents.h"

#include "generated/common/JoinParts.h"

namespace korv::linescan {

// The trigger inputs' edges, the camera's frame and line transfers and the two custom signal events.
constexpr EventRow lineScanEvents[kLineScanEventCount] = {
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin0",
     .sdkName = "FG_TRIGGER_INPUT0_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin0",
     .sdkName = "FG_TRIGGER_INPUT0_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin1",
     .sdkName = "FG_TRIGGER_INPUT1_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin1",
     .sdkName = "FG_TRIGGER_INPUT1_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin2",
     .sdkName = "FG_TRIGGER_INPUT2_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin2",
     .sdkName = "FG_TRIGGER_INPUT2_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin3",
     .sdkName = "FG_TRIGGER_INPUT3_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin3",
     .sdkName = "FG_TRIGGER_INPUT3_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin4",
     .sdkName = "FG_TRIGGER_INPUT4_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin4",
     .sdkName = "FG_TRIGGER_INPUT4_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin5",
     .sdkName = "FG_TRIGGER_INPUT5_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin5",
     .sdkName = "FG_TRIGGER_INPUT5_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin6",
     .sdkName = "FG_TRIGGER_INPUT6_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin6",
     .sdkName = "FG_TRIGGER_INPUT6_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_Pin7",
     .sdkName = "FG_TRIGGER_INPUT7_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputEvents_NotPin7",
     .sdkName = "FG_TRIGGER_INPUT7_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin0",
     .sdkName = "FG_TRIGGER_FRONT_GPI0_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin0",
     .sdkName = "FG_TRIGGER_FRONT_GPI0_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin1",
     .sdkName = "FG_TRIGGER_FRONT_GPI1_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1",
     .sdkName = "FG_TRIGGER_FRONT_GPI1_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin2",
     .sdkName = "FG_TRIGGER_FRONT_GPI2_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin2",
     .sdkName = "FG_TRIGGER_FRONT_GPI2_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin3",
     .sdkName = "FG_TRIGGER_FRONT_GPI3_RISING"},
    {.designPath = "Device1_Process1_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin3",
     .sdkName = "FG_TRIGGER_FRONT_GPI3_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameStart",
     .sdkName = "FG_START_OF_FRAME_CAM_PORT_0"},
    {.designPath = "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0FrameEnd",
     .sdkName = "FG_END_OF_FRAME_CAM_PORT_0"},
    {.designPath = "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineStart",
     .sdkName = "FG_START_OF_LINE_CAM_PORT_0"},
    {.designPath = "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_Cam0LineEnd",
     .sdkName = "FG_END_OF_LINE_CAM_PORT_0"},
    {.designPath = "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0",
     .sdkName = "FG_CUSTOM_SIGNAL_EVENT_0"},
    {.designPath = "Device1_Process1_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent1",
     .sdkName = "FG_CUSTOM_SIGNAL_EVENT_1"},
};

namespace {

// The overflow event of the image process, visible only in this file. Because it is the first part
// of the join, it takes position 0 and the block's thirty events move to positions 1 to 30.
constexpr EventRow kOverflowEvent[] = {
    {.designPath = "Device1_Process0_Overflow_Overflow", .sdkName = "FG_OVERFLOW_CAM0"},
};

}  // namespace

// The span views static storage, so it stays valid for the life of the program, and every call
// returns the same rows.
std::span<const EventRow> lineScanDesignEvents() {
    // The parts are joined in argument order: one overflow row plus thirty block rows gives the 31
    // rows of the combined list.
    static constexpr auto rows = engine::joinParts<EventRow>(kOverflowEvent, lineScanEvents);
    // Stops the build if the joined size drifts from kLineScanDesignEventCount. For example,
    // adding a second overflow row gives 32 rows and fails here until the count is raised.
    static_assert(rows.size() == kLineScanDesignEventCount);
    // The array converts to a span over all of its rows.
    return rows;
}

}  // namespace korv::linescan
