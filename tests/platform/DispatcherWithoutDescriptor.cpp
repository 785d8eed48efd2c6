// A library under the dispatcher's file name that lacks its descriptor symbol.

#include "platform/Export.h"

KORV_C_EXPORT int dispatcherWithoutDescriptor() {
    return 0;
}
