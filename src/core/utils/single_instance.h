#pragma once

#include <memory>

namespace Tvn {

/// A plain object of which the program has one, made when it is first asked for and handed out as `IT`.
///
///     class Clock : public SingleInstance<Clock> { ... };   Clock::Instance().Now();
template <class T, class IT = T>
class SingleInstance {
public:
    static IT& Instance() {
        std::unique_ptr<T>& instance = Held();
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    /// Replaces the instance with a new one.
    static void RecreateInstance() { Held() = std::make_unique<T>(); }

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace Tvn
