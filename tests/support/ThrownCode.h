#pragma once

// The `int` code a call throws, or 0 when it returns.
template <typename Call>
int thrownCode(Call&& call) {
    try {
        call();
    } catch (int code) {
        return code;
    }
    return 0;
}
