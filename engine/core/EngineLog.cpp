/*
 * Sends each line to standard error, the log file and the listeners, as its level requires, and
 * counts the errors. All of this shares one state behind one mutex, so lines from different
 * threads do not mix. Ending a listener's subscription takes the same mutex.
 */
#include "engine/core/EngineLog.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace Engine::EngineLog {
namespace {

struct State {
    // Recursive, since a listener may log.
    std::recursive_mutex mutex;
    std::ofstream file;
    Event<LogLevel, std::string_view> written;
    int errors = 0;
};

State& GetState() {
    // Never deleted, so destructors of other static objects can still log while the program exits.
    static auto* const state = new State;
    return *state;
}

std::string_view Label(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return {};
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("{}: {}\n", Label(level), text);
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    if (level == LogLevel::Error) ++state.errors;
    if (level != LogLevel::Info) std::fputs(line.c_str(), stderr);
    if (state.file.is_open()) {
        // Resets the error left by an earlier failed write; otherwise the stream would refuse
        // every later line.
        state.file.clear();
        state.file << line << std::flush;
    }
    state.written.Raise(level, text);
}

void SetFile(const std::filesystem::path& path) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    // A stream that is already open cannot open another file, so the old one is closed first.
    state.file.close();
    if (!path.empty()) state.file.open(path, std::ios::trunc);
}

int ErrorCount() {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    return state.errors;
}

Subscription Listen(std::function<void(LogLevel, std::string_view)> listener) {
    /// Waits for a line that another thread is in the middle of handing to the listener.
    struct LockedSubscription : Trackable {
        ~LockedSubscription() override {
            // Since the mutex is recursive, a listener can end its own subscription from inside
            // its call without a deadlock.
            const std::scoped_lock lock(GetState().mutex);
            EndLifetime();
        }
    };
    Subscription subscription = std::make_unique<LockedSubscription>();
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.written.Subscribe(*subscription, std::move(listener));
    return subscription;
}

void CurrentException(std::string_view culprit) {
    try {
        // Rethrows the exception being handled, so that the clauses below can sort it by type.
        throw;
    } catch (const std::exception& exception) {
        Error("{}: {}", culprit, exception.what());
    } catch (...) {
        Error("{}: unknown exception", culprit);
    }
}

}  // namespace Engine::EngineLog
