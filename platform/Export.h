#pragma once

// Marks a C function (or data record) that a shared library of ours exports to its host or to
// the libraries that load it. Symbols are hidden by default, so only what carries this is seen.
#if defined(KORV_OS_WINDOWS)
#define KORV_EXPORT __declspec(dllexport)
#else
#define KORV_EXPORT __attribute__((visibility("default")))
#endif

// An exported function with C linkage: KORV_C_EXPORT int Fg_getLastErrorNumber(FgHandle* cell);
#define KORV_C_EXPORT extern "C" KORV_EXPORT
