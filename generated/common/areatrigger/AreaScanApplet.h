#pragma once

#include "generated/common/AppletForm.h"
#include "generated/common/areatrigger/AreaTriggerProfile.h"

namespace korv::engine {

// An area-scan applet: the area trigger (`trigger` lives as long as the applet), the area design
// events, the shared read-out that also starts the camera simulator, and case-sensitive settings.
AppletForm areaScanApplet(const AppletTables& tables, const TreeProfile& tree, const AppletDesign& design,
                          const AreaTriggerProfile& trigger);

// The form of the area-scan applet of these constants, made on first use.
template <const AppletTables& tables, const TreeProfile& tree, const AppletDesign& design,
          const AreaTriggerProfile& trigger>
const AppletForm& areaScanForm() {
    static const AppletForm form = areaScanApplet(tables, tree, design, trigger);
    return form;
}

}  // namespace korv::engine
