#pragma once

// The operating-system layer: everything platform/ needs from the system, behind one interface
// with one backend per system (Win32 or POSIX, chosen by the build). Nothing above this header
// knows which backend runs.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace korv::os {

using ModuleHandle = void*;

// ---- shared libraries ----

// The file name of a library given by its base name: "grabkit5" -> "grabkit5.dll" or
// "libgrabkit5.so". This is the one place that maps library names.
std::string libraryFileName(std::string_view baseName);

struct LoadResult {
    ModuleHandle module = nullptr;
    std::uint32_t errorCode = 0;  // system error code when module is null, else 0
    std::string errorText;        // system text for errorCode, empty on success
};

// Loads a library from a file path, used as it stands.
LoadResult loadLibraryFile(const std::string& path);

// Loads a library by base name through the system's search order (libraryFileName applied).
LoadResult loadLibraryByName(std::string_view baseName);

// Null for a null module or a missing symbol.
void* findSymbol(ModuleHandle module, const char* name);

// True when the module was unloaded.
bool freeLibrary(ModuleHandle module);

// The full file name (absolute) of the module that contains the address, or nothing. The module
// stays loaded for the rest of the process (its reference count is raised and never lowered), so
// callbacks it has handed to other libraries stay valid.
std::optional<std::string> moduleFileName(const void* address);

// Characters that separate path components ("\\/" on Windows, "/" on POSIX), and the one used
// when a path is built.
std::string_view pathSeparators();
char preferredPathSeparator();

// ---- files ----

// Opens `path` for reading (binary) only when it names a regular file on disk. A device, a pipe or
// FIFO, a folder or a device name gives null at once: the open never waits for a writer, and nothing
// is read from a source that has no end.
std::FILE* openRegularFileForReading(const char* path);

// The whole of a regular file, read as openRegularFileForReading opens it, into `text`: NotOpened where
// that gives null; Failed where a read failed, the text read so far kept.
enum class FileRead { NotOpened, Whole, Failed };
FileRead readRegularFile(const char* path, std::string& text);

// The whole file of a stream opened for reading, from its start, into `text`; the stream's own
// position is not moved where the system reads at an offset. False when it cannot be read; the text
// read so far is kept.
bool readWholeFile(std::FILE* stream, std::string& text);

// The names a save may give its new file in the target's folder, made from the target's name there: one
// shared by every save of the target, which a save killed before its move leaves for the next one to take
// over, and one of this save alone, drawn only when the save uses it. `isUnique` tells the names that
// `unique` can give for the name from every other: exactly what a save of that name may leave.
struct TemporaryNaming {
    std::string (*shared)(const std::string& name);
    std::string (*unique)(const std::string& name);
    bool (*isUnique)(const std::string& name, const std::string& candidate);
};

// How long a save waits in all for what another save or program holds.
constexpr std::uint32_t kSaveWaitMilliseconds = 5000;

// A file that a save writes, held from openSave until commitSave or discardSave.
struct SaveFile {
    std::FILE* stream = nullptr;
    // The file the save replaces: its name in `folder` (POSIX) or its full path (Windows).
    std::string target;
    // The new file that replaces the target on commit, named as `target` is; empty when the target is
    // written in place.
    std::string temporary;
    // POSIX: the target's folder, held open from the check of the name to the rename, so that every step
    // of the save acts in the folder that was checked, whatever happens to the path meanwhile.
    int folder = -1;
};

// Opens the file that a save to `path` writes. A symbolic link at the name is followed to the file it
// names (the link stays, its target gets the new content); the save is refused (null stream, nothing
// made) when the name cannot be resolved (a loop of links, more links than the system follows), leads
// through a link that the system's rule for shared folders keeps the saver from following (POSIX: in a
// sticky folder that everybody may write, a link owned by neither the saver nor the folder's owner,
// whatever the machine's setting), or names something other than a regular file that can be opened
// for writing (a device or a pipe would not be written by a file put in its place).
// The content goes to a new file beside the target, under the shared name where it is free or can be
// taken over (a running save's file is waited for; only the saver's own file can be one), else under
// the unique name (Windows always uses the unique one, which the system removes should the process end
// before the commit). The new file gets, where the system allows it, the owner and group, and then the
// access rights of the file it will replace; nobody else may open it before. Only where no file can be
// made beside the target, or the new file cannot keep the target's owner and group, is the target itself
// emptied and written in place. Every wait ends within kSaveWaitMilliseconds; the stream is null when no
// way is left.
SaveFile openSave(const std::string& path, const TemporaryNaming& naming, bool textMode);

// Syncs the file to the disk and closes it. A new file then takes the target's name (a reader of the
// target sees the old file or the new one, never a mix or no file; on Windows an existing target's
// owner, access list, attributes and creation time stay, and a reader that does not share deletion
// may meet a sharing violation for the instant between the rename and the close of the new file's
// handle, which follows it at once). False when the sync, the close or the replacement failed; the
// new file is then removed and the target left as it was.
bool commitSave(SaveFile& file);

// Closes the file and removes a new one; the target is left as it was, unless it was written in place.
void discardSave(SaveFile& file);

// ---- process and thread ----

// The C run-time environment, which putenv changes.
std::optional<std::string> environmentVariable(const char* name);
std::uint32_t currentThreadId();
std::string systemErrorText(std::uint32_t code);

// ---- time ----

// Ticks per second of the high-resolution counter, or nothing when the system has none.
std::optional<std::int64_t> counterFrequency();
std::int64_t counterValue();
void sleepMilliseconds(std::uint32_t milliseconds);

// ---- spinning ----

void cpuPause();
void yieldThread();

// ---- synchronisation objects (opaque; created and destroyed through these functions) ----

// A recursive kernel mutex, unnamed and not owned at creation.
struct NativeMutex;
NativeMutex* createMutex();
void lockMutex(NativeMutex* mutex);
void unlockMutex(NativeMutex* mutex);
void closeMutex(NativeMutex* mutex);

// A critical section: admits its holder again; tryEnter does not wait.
struct NativeCriticalSection;
NativeCriticalSection* createCriticalSection();
void enterCriticalSection(NativeCriticalSection* section);
bool tryEnterCriticalSection(NativeCriticalSection* section);
void leaveCriticalSection(NativeCriticalSection* section);
void deleteCriticalSection(NativeCriticalSection* section);

// A manual-reset event.
struct NativeEvent;
NativeEvent* createManualResetEvent(bool signalled);
void setEvent(NativeEvent* event);
void resetEvent(NativeEvent* event);
void waitEvent(NativeEvent* event);
void closeEvent(NativeEvent* event);

}  // namespace korv::os
