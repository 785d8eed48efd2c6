/*
 * Wraps a caller-supplied memory callback as a GenApi client device, so every memory or register
 * access that library makes lands in that callback with its context. Class init installs the four
 * access hooks. Register accesses become 4-byte memory accesses at the same address. Reads and
 * writes share access_memory, which turns a FALSE from the callback into a protocol error.
 * korv_applet_device_new sets the callback and context after construction. Access must therefore
 * go through an object it returned, because init leaves both NULL.
 */
#include "tests/genapi/AppletDevice.h"

struct _KorvAppletDevice {
    ArvDevice parent;
    KorvMemoryAccess access;
    void* context;
};

G_DEFINE_TYPE(KorvAppletDevice, korv_applet_device, ARV_TYPE_DEVICE)

static gboolean access_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer, gboolean write,
                              GError** error) {
    KorvAppletDevice* self = KORV_APPLET_DEVICE(device);
    if (self->access(self->context, address, size, buffer, write)) {
        return TRUE;
    }
    /* The message names the direction and the address in decimal, so a failing test shows which id
       the applet refused. */
    g_set_error(error, ARV_DEVICE_ERROR, ARV_DEVICE_ERROR_PROTOCOL_ERROR,
                "the applet refused %s of %" G_GUINT64_FORMAT, write ? "a write" : "a read", address);
    return FALSE;
}

static gboolean read_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer, GError** error) {
    return access_memory(device, address, size, buffer, FALSE, error);
}

static gboolean write_memory(ArvDevice* device, guint64 address, guint32 size, void* buffer, GError** error) {
    return access_memory(device, address, size, buffer, TRUE, error);
}

static gboolean read_register(ArvDevice* device, guint64 address, guint32* value, GError** error) {
    /* sizeof *value is 4, so a register read is exactly a 4-byte memory read at the same address. */
    return read_memory(device, address, sizeof *value, value, error);
}

static gboolean write_register(ArvDevice* device, guint64 address, guint32 value, GError** error) {
    return write_memory(device, address, sizeof value, &value, error);
}

static void korv_applet_device_init(KorvAppletDevice* self) {
    self->access = NULL;
    self->context = NULL;
}

static void korv_applet_device_class_init(KorvAppletDeviceClass* klass) {
    ArvDeviceClass* device_class = ARV_DEVICE_CLASS(klass);
    device_class->read_memory = read_memory;
    device_class->write_memory = write_memory;
    device_class->read_register = read_register;
    device_class->write_register = write_register;
}

KorvAppletDevice* korv_applet_device_new(KorvMemoryAccess access, void* context) {
    KorvAppletDevice* self = g_object_new(KORV_TYPE_APPLET_DEVICE, NULL);
    self->access = access;
    self->context = context;
    return self;
}
