#pragma once

/* A device of the GenApi client library whose memory is an applet instance: a read or write of an
 * address is the applet's typed GET or SET of the parameter with that id (the applet's XML gives
 * each register the parameter's SDK id as its address). The test supplies the access. */

#include <arv.h>

G_BEGIN_DECLS

/* Reads (write FALSE) or writes `size` bytes at `address`; FALSE when the applet refuses. */
typedef gboolean (*KorvMemoryAccess)(void* context, guint64 address, guint32 size, void* buffer,
                                     gboolean write);

#define KORV_TYPE_APPLET_DEVICE (korv_applet_device_get_type())
G_DECLARE_FINAL_TYPE(KorvAppletDevice, korv_applet_device, KORV, APPLET_DEVICE, ArvDevice)

KorvAppletDevice* korv_applet_device_new(KorvMemoryAccess access, void* context);

G_END_DECLS
