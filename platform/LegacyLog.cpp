/*
 * Writes "tessaronIV"-tagged lines to the stdio stream held in a caller's cell. Every writer first
 * checks that both the cell pointer and the stream it holds are non-null. The single-line writers
 * flush after each line, so the text is in the file at once. logFormatted leaves flushing to a
 * later writer or to logClose. logClose closes the stream and nulls the cell, which turns every
 * later call into a no-op.
 */
#include "platform/LegacyLog.h"

#include <cstdarg>
#include <ctime>

namespace korv::platform {

namespace {

// At most 12 significant digits through "%.*g": 0.1 prints as "0.1", and even a value such as
// -1.23456789012e+308 needs only 19 characters.
constexpr int kDoublePrecision = 12;
constexpr int kDashCount = 73;

bool hasStream(const LegacyLogCell* cell) {
    return cell != nullptr && *cell != nullptr;
}

void writeDashLine(std::FILE* stream) {
    for (int i = 0; i < kDashCount; ++i) {
        std::fputc('-', stream);
    }
    std::fputc('\n', stream);
}

}  // namespace

// Trace and note reports are discarded: only errors reach the stream.
void logTrace(LegacyLogCell*, const char*) {}
void logNote(LegacyLogCell*, const char*) {}

void logError(LegacyLogCell* cell, const char* text) {
    if (hasStream(cell)) {
        std::fprintf(*cell, "tessaronIV::Error >> %s;\n", text);
        std::fflush(*cell);
    }
}

void logInfoLine(LegacyLogCell* cell, const char* text, int value) {
    if (hasStream(cell)) {
        std::fprintf(*cell, "tessaronIV::Info >> %s >> %d;\n", text, value);
        std::fflush(*cell);
    }
}

void logErrorLine(LegacyLogCell* cell, const char* text, const char* detail, int value) {
    if (hasStream(cell)) {
        std::fprintf(*cell, "tessaronIV::Error >> %s >> %s >> %d;\n", text, detail, value);
        std::fflush(*cell);
    }
}

void logErrorLine(LegacyLogCell* cell, const char* text, const char* detail, double value) {
    if (hasStream(cell)) {
        char number[32];
        // The 32-byte buffer holds any %.12g result, so the text is never cut.
        std::snprintf(number, sizeof number, "%.*g", kDoublePrecision, value);
        std::fprintf(*cell, "tessaronIV::Error >> %s >> %s >> %s;\n", text, detail, number);
        std::fflush(*cell);
    }
}

void logFormatted(LegacyLogCell* cell, const char* format, ...) {
    if (hasStream(cell)) {
        va_list arguments;
        va_start(arguments, format);
        std::vfprintf(*cell, format, arguments);
        va_end(arguments);
    }
}

void logHeader(LegacyLogCell* cell) {
    if (!hasStream(cell)) {
        return;
    }
    std::time_t now = std::time(nullptr);
    writeDashLine(*cell);
    std::fputs("tessaronIV log\n", *cell);
    // localtime can give null, and the banner then has no time line. asctime's text already ends
    // in a newline.
    if (const std::tm* local = std::localtime(&now); local != nullptr) {
        std::fputs(std::asctime(local), *cell);
    }
    writeDashLine(*cell);
}

void logClose(LegacyLogCell* cell) {
    if (hasStream(cell)) {
        std::fflush(*cell);
        // Nulling the cell after fclose makes a second logClose, or any later writer, find no
        // stream and do nothing.
        std::fclose(*cell);
        *cell = nullptr;
    }
}

}  // namespace korv::platform
