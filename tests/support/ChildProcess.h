#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"

namespace Engine {

/// Another program, started at once. One that is still running when this ends is told to stop.
class ChildProcess {
public:
    /// The first word is looked for on the path.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();

    void Signal(int signal) const;
    /// Its exit status, or the negated number of the signal that ended it.
    int Wait();
    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder _folder;
    int _id = 0;
};

/// An X server of the test's own, which `DISPLAY` names from now on.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

private:
    ChildProcess _server;
};

/// Asks again and again, in real time, for what another process brings about. False after half a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

}  // namespace Engine
