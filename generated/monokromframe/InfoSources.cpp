#include "applet/RuntimeBinding.h"
#include "designs/monokromframe/MonokromframeDesign.h"
#include "generated/monokromframe/EnumTables.h"
#include "generated/monokromframe/InfoTable.h"

namespace korv::monokromframe {

using namespace korv::engine;

namespace {

EmbeddedBytes icon() {
    const auto file = korv::designs::monokromframeIcon();
    return {.data = file.data, .size = file.size};
}

EmbeddedBytes designImage() {
    const auto file = korv::designs::monokromframeDesignImage();
    return {.data = file.data, .size = file.size};
}

void* rememberedBoardHandle() {
    return korv::applet::rememberBoardHandle(nullptr);
}

void* rememberedDesignHandle() {
    return korv::applet::rememberDesignHandle(nullptr);
}

// Built by the first symbol query; a function-local static is initialised exactly once even when
// several threads ask their first symbol query at the same time.
const SymbolTable& symbols() {
    static const SymbolTable table = SymbolTable::fromEnumTables(enumTables);
    return table;
}

}  // namespace

const InfoProfile infoProfile{
    .rows = infoRows(),
    .sources = {.icon = icon,
                .designImage = designImage,
                .rememberedBoardHandle = rememberedBoardHandle,
                .rememberedDesignHandle = rememberedDesignHandle,
                .symbols = symbols},
};

int info(int query, int index, unsigned int flag, void* value, void* data) {
    return answerInfo(infoProfile, query, index, flag, value, data);
}

}  // namespace korv::monokromframe
