#pragma once

// A file that is written beside its target and moved over it only once it is complete, so that a save
// that fails part-way (a value that cannot be read, a full disk) leaves the file that stood there.
// The name is replaced, not the file: a hard link to the old file keeps the old content.

#include <cstdio>
#include <string>

namespace korv::paraminfo {

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile() { discard(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens a temporary file in the folder of the file the target names (a symbolic link is followed)
    // with the fopen `mode`; it gets the access rights of the file it will replace. False, with
    // nothing created, when the target exists but is no regular file that can be opened for writing,
    // or when the temporary file cannot be created (a missing folder, say).
    bool open(const char* target, const char* mode);
    bool isOpen() const { return file != nullptr; }
    std::FILE* stream() const { return file; }

    // Closes the temporary file and moves it over the target. False when any write, the close or the
    // move failed; the temporary file is then removed and the target left as it was.
    bool commit();
    // Closes and removes the temporary file; the target is left as it was.
    void discard();

private:
    std::FILE* file = nullptr;
    std::string targetPath;
    std::string temporaryPath;
};

}  // namespace korv::paraminfo
