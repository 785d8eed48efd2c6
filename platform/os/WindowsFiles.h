#pragma once

// What the Win32 backend's file reads and its atomic save share. Only the two files of that backend
// include this.

#include <windows.h>

#include <cstdio>
#include <string>

namespace korv::os {

// Long paths fit; the caller decides what length it accepts.
constexpr DWORD kPathCapacity = 32768;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A path as the A functions read it (the ANSI code page), for the W functions, which take paths
// longer than MAX_PATH as the C run-time does.
std::wstring widePath(const char* path);

// A path in the device namespace ("\\.\COM1", "//./PhysicalDrive0") or a device name ("CON",
// "nul.tcf", which the full path shows as "\\.\CON") names no file on a disk; it is refused
// before any open, which a device could take as a request.
bool isDevicePath(const std::wstring& path);

// True for a file on a disk that is not a folder.
bool isDiskFile(HANDLE handle);

// A C run-time stream that owns `handle` from here on; null, the handle closed, when none can be made.
std::FILE* streamOf(HANDLE handle, int flags, const char* mode);

}  // namespace korv::os
