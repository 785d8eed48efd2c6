#pragma once

// A file that is written beside its target and moved over it only once it is complete, so that a save
// that fails part-way (a value that cannot be read, a full disk) leaves the file that stood there.
// The name is replaced, not the file: a hard link to the old file keeps the old content. Only where no
// file can be made beside the target, or the new file could not keep the target's owner and group, is
// the target written in place, as an open with "w" would.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/os/Os.h"

namespace korv::paraminfo {

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile() { discard(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens the file that replaces the target (a symbolic link is followed) with the fopen `mode`; it
    // gets the owner and then the access rights of the file it will replace, and nobody else may open
    // it before. False, with nothing created, when the target exists but is no regular file that can be
    // opened for writing, when its name cannot be resolved (a loop of links) or leads through a link
    // that the system would not let the saver follow, or when neither a new file nor the target can be
    // written (a missing folder, say).
    bool open(const char* target, const char* mode);
    bool isOpen() const { return saving.stream != nullptr; }
    std::FILE* stream() const { return saving.stream; }

    // Syncs the file to the disk, closes it and moves it over the target. False when any write, the
    // sync, the close or the move failed; the new file is then removed and the target left as it was.
    bool commit();
    // Closes and removes the new file; the target is left as it was.
    void discard();

    // The name shared by every save of `target`, beside it: a save killed before its move leaves one
    // file there, which the next save takes over.
    static std::string sharedTemporaryPath(const std::string& target);

private:
    korv::os::SaveFile saving;
    // The stream's buffer, of the size a stream takes for a file by itself: given to it so that the
    // stream need not ask the system for the file's block size.
    std::unique_ptr<char[]> buffer;
};

}  // namespace korv::paraminfo
