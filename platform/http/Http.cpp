/*
 * Queues requests and runs them on a pool of at most 32 threads. `Start` folds the typed
 * properties into the headers and adds a job; a worker takes it, blocks in `Transfer::Run` and
 * calls the completion with the response. `SendAsync` wraps the same path in a task. One mutex and
 * one condition variable guard the queue, the running list and the canceling flag, and no transfer
 * or completion runs under that lock.
 */
#include "platform/http/Http.h"

#include <condition_variable>
#include <deque>
#include <list>

#include "engine/core/EngineLog.h"
#include "engine/runtime/Module.h"
#include "platform/http/Transfer.h"

namespace Platform::Http {
namespace {

struct Job {
    Engine::BackgroundWork mark;
    HttpRequest request;
    std::function<void(HttpResponse)> completed;
    std::stop_source cancel;
    BodySink sink;
};

/// Grows by a thread whenever a request would have to wait for one, up to a limit.
class Pool {
public:
    ~Pool() { CancelAll(); }

    void Add(Job job) {
        const std::scoped_lock lock(_mutex);
        // A completion may start a request while `CancelAll` waits. Canceling it on entry keeps
        // that wait from lasting as long as a full transfer.
        if (_canceling) job.cancel.request_stop();
        _waiting.push_back(std::move(job));
        // With two jobs running, one waiting and two workers, 3 exceeds 2 and a thread is added. A
        // third, idle worker would make the counts equal, and it takes the job instead.
        if (_workers.size() < std::min(_waiting.size() + _running.size(), MaxWorkers)) {
            _workers.emplace_back([this](std::stop_token stop) { Work(stop); });
        }
        // Workers and `CancelAll` wait on the same condition for different things, so waking a
        // single waiter could reach the wrong one.
        _changed.notify_all();
    }

    /// Returns when every request has completed, those that the completions start included.
    void CancelAll() {
        std::unique_lock lock(_mutex);
        _canceling = true;
        for (Job& job : _waiting) job.cancel.request_stop();
        for (std::stop_source& cancel : _running) cancel.request_stop();
        _changed.wait(lock, [this] { return _waiting.empty() && _running.empty(); });
        _canceling = false;
    }

private:
    static constexpr std::size_t MaxWorkers = 32;

    void Work(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        // The wait returns its predicate, so a worker asked to stop still empties the queue before
        // it leaves.
        while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
            std::optional<Job> job = std::move(_waiting.front());
            _waiting.pop_front();
            // Copies of a stop source share one state, so `CancelAll` reaches the job through this
            // entry. A list keeps the iterator valid while other workers add and erase theirs.
            const auto entry = _running.insert(_running.end(), job->cancel);
            lock.unlock();
            Engine::EngineLog::Guard("HTTP request", [&] {
                job->completed(Transfer::Run(std::move(job->request), job->cancel.get_token(), job->sink));
            });
            // Destroys the completion and its captures without the lock, as their destructors may
            // call back into the pool, and before the entry goes, so that `CancelAll` does not
            // return while they live.
            job.reset();
            lock.lock();
            _running.erase(entry);
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _waiting;
    std::list<std::stop_source> _running;
    bool _canceling = false;
    // Declared last, hence destroyed first: the threads are joined while the mutex, the condition
    // and the queues still exist.
    std::vector<std::jthread> _workers;
};

Pool& ThePool() {
    Transfer::InitializeLibrary();  // First, so that the library outlives the pool.
    static Pool pool;
    return pool;
}

class CancelOnQuit final : public Engine::Module {
public:
    ~CancelOnQuit() override { ThePool().CancelAll(); }
};

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c < 0x7f && c != ':'; });
}

bool HasLineBreak(std::string_view text) {
    // The explicit length of 3 keeps the null character in the set; a plain literal would end
    // before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> FindFault(const HttpRequest& request) {
    // The line break check comes first because `OriginOf` reads a C string and would not see what
    // follows a null character.
    if (HasLineBreak(request.url) || !Transfer::OriginOf(request.url)) {
        return fmt::format("'{}' is not an http or https address.", request.url);
    }
    if (!IsToken(request.method)) return "The request's method is malformed.";
    if (request.content && HasLineBreak(request.content->contentType)) return "The content type holds a line break.";
    for (const HttpHeaders& headers : {request.headers, request.properties.Headers()}) {
        for (const auto& [name, value] : headers) {
            if (!IsToken(name)) return "The name of a header is malformed.";
            if (HasLineBreak(value)) return fmt::format("The header {} holds a line break.", name);
        }
    }
    return std::nullopt;
}

void Start(HttpRequest request, std::function<void(HttpResponse)> completed, std::stop_source cancel, BodySink sink) {
    // Emptying the properties leaves one list of headers, so the transfer and its redirects need
    // to look at no other.
    for (const auto& [name, value] : std::exchange(request.properties, {}).Headers()) request.headers.Set(name, value);
    if (Engine::MainThread::IsCurrent()) Engine::ModuleOf<CancelOnQuit>();
    ThePool().Add({{}, std::move(request), std::move(completed), std::move(cancel), std::move(sink)});
}

Engine::Task<HttpResponse> SendAsync(HttpRequest request) {
    const Engine::TaskSource<HttpResponse> source;
    // The source is captured by value because this function returns before the response arrives.
    Start(std::move(request), [source](HttpResponse response) { source.SetResult(std::move(response)); });
    return source.GetTask();
}

}  // namespace Platform::Http
