#pragma once

// What the applet's parameter description says a parameter's value is, and so the value types the
// host reads and writes it as. The applet copies a value in the layout of the parameter's own kind
// whatever type code the host passes, so a type read from anything else than the parameter's node
// misreads the cell (a number taken for a text pointer crashes the host).

#include "tools/host/AppletLibrary.h"
#include "tools/host/ValueTypes.h"

namespace korv::host {

struct ParameterShape {
    const char* what;              // "a 32-bit unsigned integer", ...
    const ValueType* natural;      // the type it is read and written as; null: none of the host's
    const ValueType* alternative;  // the same cell read with the other sign, or null
    int elementCount;              // arrays only
};

// The shape of the parameter of that id from its node in the applet's description tree (port 0). A
// parameter without a node (the counts and ports the runtime library answers) goes as a 32-bit
// integer: every applet answers those as one, and a number cell read as any wider type only misreads.
ParameterShape shapeOf(const AppletFunctions& f, Cell cell, int id);

// Whether a value of that type fits the shape's cell.
bool takes(const ParameterShape& shape, const ValueType& type);

}  // namespace korv::host
