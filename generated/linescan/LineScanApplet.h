#pragma once

#include "generated/common/AppletForm.h"

namespace korv::linescan {

// A line-scan applet: the design events of the line-scan block, the shared read-out, nothing between
// the load phases, and settings compared without case (the "DTWA_" names are upper-cased).
engine::AppletForm lineScanApplet(const engine::AppletTables& tables, const engine::TreeProfile& tree,
                                  const engine::AppletDesign& design);

// The form of the line-scan applet of these constants, made on first use.
template <const engine::AppletTables& tables, const engine::TreeProfile& tree,
          const engine::AppletDesign& design>
const engine::AppletForm& lineScanForm() {
    static const engine::AppletForm form = lineScanApplet(tables, tree, design);
    return form;
}

}  // namespace korv::linescan
