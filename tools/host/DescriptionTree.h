#pragma once

// The nodes of the applet's description tree (Fg_getParameterInfo, port 0), found as a host finds them.

#include "tools/host/AppletLibrary.h"

namespace korv::host {

// The node of the parameter of that id; null when the tree has none.
const ParameterNode* describedNodeOfId(const AppletFunctions& f, Cell cell, int id);

// The node whose SDK name is `name`; null when the tree has none.
const ParameterNode* describedNodeNamed(const AppletFunctions& f, Cell cell, const char* name);

// The node whose SDK name is `name` but for the case of its letters; null when the tree has none.
const ParameterNode* describedNodeNamedInAnyCase(const AppletFunctions& f, Cell cell, const char* name);

}  // namespace korv::host
