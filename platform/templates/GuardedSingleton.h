#pragma once

// A process-wide object created on first use under a spin lock. Each instantiation keeps three
// words per module: the instance pointer, the creation lock word and the creation owner word.

#include <memory>

#include "platform/templates/SpinLock.h"

class GuardedSingletonBase {
public:
    virtual void emptyHook() {}
    // The address of the concrete singleton's instance pointer, as result and through cellOut.
    virtual void* instanceCell(void** cellOut) = 0;
    virtual ~GuardedSingletonBase() = default;
};

template <typename T>
class GuardedSingleton : public GuardedSingletonBase {
public:
    void* instanceCell(void** cellOut) override {
        void* cell = &instancePointer_;
        if (cellOut != nullptr) {
            *cellOut = cell;
        }
        return cell;
    }

    virtual void initialize() {}

    // The one T of the process. initialize runs with the creation lock held and the pointer
    // already stored, so a call from within initialize on the same thread returns the instance
    // being initialised while other threads wait.
    static T* instance() {
        korv::templates::platform::SpinLockVariableGuard guard(&creationLock_, &creationOwner_);
        if (instancePointer_ == nullptr) {
            auto created = std::make_unique<T>();
            instancePointer_ = created.release();
            instancePointer_->initialize();
        }
        return instancePointer_;
    }

private:
    // Read and written only under the creation lock.
    static inline T* instancePointer_ = nullptr;
    static inline korv::templates::platform::SpinLockWord creationLock_{0};
    static inline korv::templates::platform::SpinOwnerWord creationOwner_{0};
};
