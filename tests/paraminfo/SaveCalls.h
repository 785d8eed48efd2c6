#pragma once

// What a save asks of the system, seen by standing in for the calls that create and open its files in
// a folder, lock, give owner and rights, sync and rename them (POSIX only). The stand-ins pass every
// call on to the system.

#include <functional>
#include <string>
#include <vector>

namespace saveCalls {

// While `recording`, the calls that change the new file's owner, rights and name and sync it are noted
// in order in `made`, each with the file's rights at the time ("fchmod 600").
extern bool recording;
extern std::vector<std::string> made;
// While set, a sync fails with EIO.
extern bool failingSync;

// Called before each of these calls with its name: "open" (an open in a folder without creating),
// "create" (one that creates), "flock", "fchown", "fchmod", "fsync", "renameat".
extern std::function<void(const std::string& call)> before;

}  // namespace saveCalls
