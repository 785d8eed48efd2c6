#pragma once

#include "generated/common/AppletForm.h"

namespace korv::linescan {

// A line-scan applet: the design events of the line-scan block, the shared read-out, nothing between
// the load phases, and settings compared without case (the "DTWA_" names are upper-cased).
engine::AppletForm lineScanApplet(const engine::AppletTables& tables, const engine::AppletDesign& design);

}  // namespace korv::linescan
