#pragma once

#include <span>

#include "applet/RuntimeBinding.h"
#include "designs/EmbeddedFile.h"
#include "generated/common/EnumEntry.h"
#include "generated/common/info/InfoQuery.h"

namespace korv::engine {

// The sources of an applet's Info: its embedded icon and design image, the handles remembered at the
// last successful start, and the symbol table of its enumeration tables.
template <designs::EmbeddedFile (*Icon)(), designs::EmbeddedFile (*DesignImage)(), const auto& EnumTables>
constexpr InfoSources appletInfoSources() {
    return InfoSources{
        .icon =
            [] {
                const designs::EmbeddedFile file = Icon();
                return EmbeddedBytes{.data = file.data, .size = file.size};
            },
        .designImage =
            [] {
                const designs::EmbeddedFile file = DesignImage();
                return EmbeddedBytes{.data = file.data, .size = file.size};
            },
        .rememberedBoardHandle = []() -> void* { return applet::rememberBoardHandle(nullptr); },
        .rememberedDesignHandle = []() -> void* { return applet::rememberDesignHandle(nullptr); },
        // A function-local static is initialised exactly once even when several threads ask their
        // first symbol query at the same time.
        .symbols = []() -> const SymbolTable& {
            static const SymbolTable table = SymbolTable::fromEnumTables(EnumTables);
            return table;
        },
    };
}

}  // namespace korv::engine
