#pragma once

#include "generated/common/AppletForm.h"
#include "generated/common/info/InfoQuery.h"

namespace korv::engine {

inline EmbeddedBytes embeddedBytes(const designs::EmbeddedFile& file) {
    return EmbeddedBytes{.data = file.data, .size = file.size};
}

// The sources of the Info of the applet whose form `Form` returns: its embedded icon and design image,
// and the symbol table of its enumeration tables.
template <const AppletForm& (*Form)()>
constexpr InfoSources appletInfoSources() {
    return InfoSources{
        .icon = [] { return embeddedBytes(Form().design.icon()); },
        .designImage = [] { return embeddedBytes(Form().design.image()); },
        // A function-local static is initialised exactly once even when several threads ask their
        // first symbol query at the same time.
        .symbols = []() -> const SymbolTable& {
            static const SymbolTable table = SymbolTable::fromEnumTables(Form().profile.enumTables);
            return table;
        },
    };
}

}  // namespace korv::engine
