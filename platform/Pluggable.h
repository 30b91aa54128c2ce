#pragma once

#include <memory>
#include <mutex>

#include "engine/core/Event.h"

namespace Platform {

/// Base of each thing that the phone offers. `T` itself is the silent stand-in, and a phone plugs in a class derived
/// from it. Any thread may ask for the current one.
template <class T>
class Pluggable {
public:
    virtual ~Pluggable() = default;

    /// Never null.
    static std::shared_ptr<T> Current() {
        const std::scoped_lock lock(_mutex);
        if (!_current) _current = std::make_shared<T>();
        return _current;
    }

    /// Makes this the current one until the returned connection ends.
    [[nodiscard]] static Engine::Subscription Plug(std::shared_ptr<T> implementation) {
        struct Connection final : Engine::Trackable {
            ~Connection() override { Exchange(std::move(previous)); }
            std::shared_ptr<T> previous;
        };
        auto connection = std::make_unique<Connection>();
        connection->previous = Exchange(std::move(implementation));
        return connection;
    }

private:
    static std::shared_ptr<T> Exchange(std::shared_ptr<T> next) {
        const std::scoped_lock lock(_mutex);
        _current.swap(next);
        return next;
    }

    static inline std::mutex _mutex;
    static inline std::shared_ptr<T> _current;
};

}  // namespace Platform
