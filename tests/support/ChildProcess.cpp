/*
 * Other programs are run with their output going to files in a folder of their own, so it can be
 * read at any moment and no pipe can fill up. A nonzero _id means a child that has not been waited
 * for. VirtualDisplay builds on this and on Eventually.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace Engine {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    // The argument list must end in a null pointer.
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const auto redirect = [&](int stream, const char* name) {
        posix_spawn_file_actions_addopen(&files, stream, (_folder.Path() / name).c_str(), O_WRONLY | O_CREAT, 0600);
    };
    redirect(STDOUT_FILENO, "output");
    redirect(STDERR_FILENO, "errors");
    const int error = posix_spawnp(&_id, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
    if (_id == 0) return;
    Signal(SIGTERM);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    // Zero would make kill signal the whole process group, including the caller.
    if (_id != 0) kill(_id, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // An exit code comes back as it is, a fatal signal as a negative number: SIGTERM gives -15.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ChildProcess::Output() const {
    return ReadFile(_folder.Path() / "output").value_or("");
}

std::string ChildProcess::Errors() const {
    return ReadFile(_folder.Path() / "errors").value_or("");
}

VirtualDisplay::VirtualDisplay(int width, int height)
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", width, height)}) {
    // The server writes its display number and a newline once it accepts connections; "99" becomes
    // ":99".
    if (!Eventually([this] { return _server.Output().ends_with('\n'); })) throw std::runtime_error(_server.Errors());
    setenv("DISPLAY", fmt::format(":{}", Trim(_server.Output())).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the clock, so one already true never waits.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace Engine
