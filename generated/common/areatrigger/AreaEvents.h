#pragma once

#include "generated/common/AppletProfile.h"

namespace korv::areatrigger {

// Design event paths of the area-scan designs and the SDK names they are published under, in
// publication order.
// clang-format off
inline constexpr engine::EventRow kAreaEventRows[] = {
    {.designPath = "Device1_Process0_Overflow_Overflow", .sdkName = "FG_OVERFLOW_CAM0"},
    {.designPath = "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameStart", .sdkName = "FG_START_OF_FRAME_CAM_PORT_0"},
    {.designPath = "Device1_Process1_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd", .sdkName = "FG_END_OF_FRAME_CAM_PORT_0"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin0", .sdkName = "FG_TRIGGER_INPUT0_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0", .sdkName = "FG_TRIGGER_INPUT0_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin1", .sdkName = "FG_TRIGGER_INPUT1_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1", .sdkName = "FG_TRIGGER_INPUT1_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin2", .sdkName = "FG_TRIGGER_INPUT2_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2", .sdkName = "FG_TRIGGER_INPUT2_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin3", .sdkName = "FG_TRIGGER_INPUT3_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3", .sdkName = "FG_TRIGGER_INPUT3_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin4", .sdkName = "FG_TRIGGER_INPUT4_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4", .sdkName = "FG_TRIGGER_INPUT4_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin5", .sdkName = "FG_TRIGGER_INPUT5_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5", .sdkName = "FG_TRIGGER_INPUT5_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin6", .sdkName = "FG_TRIGGER_INPUT6_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6", .sdkName = "FG_TRIGGER_INPUT6_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_Pin7", .sdkName = "FG_TRIGGER_INPUT7_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7", .sdkName = "FG_TRIGGER_INPUT7_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin0", .sdkName = "FG_TRIGGER_FRONT_GPI0_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin0", .sdkName = "FG_TRIGGER_FRONT_GPI0_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin1", .sdkName = "FG_TRIGGER_FRONT_GPI1_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin1", .sdkName = "FG_TRIGGER_FRONT_GPI1_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin2", .sdkName = "FG_TRIGGER_FRONT_GPI2_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin2", .sdkName = "FG_TRIGGER_FRONT_GPI2_FALLING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontPin3", .sdkName = "FG_TRIGGER_FRONT_GPI3_RISING"},
    {.designPath = "Device1_Process1_Trigger_TriggerInput_InputEvents_InputFrontEvents_FrontNotPin3", .sdkName = "FG_TRIGGER_FRONT_GPI3_FALLING"},
    {.designPath = "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0Override", .sdkName = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0"},
    {.designPath = "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame", .sdkName = "FG_MISSING_CAM0_FRAME_RESPONSE"},
    {.designPath = "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn", .sdkName = "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON"},
    {.designPath = "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff", .sdkName = "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF"},
    {.designPath = "Device1_Process1_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent", .sdkName = "FG_TRIGGER_OUTPUT_CAM0"},
};
// clang-format on

}  // namespace korv::areatrigger
