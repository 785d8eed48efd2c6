#pragma once

// Sets or removes an environment variable for the life of a test.

#include <cstdlib>
#include <list>
#include <optional>
#include <string>

namespace korv::applet::testing {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        apply(value);
    }
    ~ScopedEnvironment() { apply(previous); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // putenv keeps the text it is given, so every text stays in a process-wide list.
    static void put(const std::string& assignment) {
        static std::list<std::string> texts;
        texts.push_back(assignment);
        putenv(texts.back().data());
    }
    void apply(const std::optional<std::string>& value) {
        if (value.has_value()) {
            put(name + "=" + *value);
            return;
        }
        // "NAME=" removes the variable on one C library and sets it empty on the other; "NAME" then
        // removes it there.
        put(name + "=");
        if (std::getenv(name.c_str()) != nullptr) {
            put(name);
        }
    }

    std::string name;
    std::optional<std::string> previous;
};

}  // namespace korv::applet::testing
