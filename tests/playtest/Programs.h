/*
 * Starts the playtest program from the folder of the built programs; the second helper also waits
 * for its end and fails the calling test, quoting the error output, when the exit code is not
 * zero.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace Tarnwick::Playtest {

inline Engine::ChildProcess StartPlaytest(std::vector<std::string> options) {
    options.insert(options.begin(), Engine::ProgramFolder() / "tarnwick-playtest");
    return Engine::ChildProcess(std::move(options));
}

/// What a run that must succeed prints.
inline std::string RunPlaytest(std::vector<std::string> options) {
    Engine::ChildProcess program = StartPlaytest(std::move(options));
    EXPECT_EQ(program.Wait(), 0) << program.Errors();
    return program.Output();
}

}  // namespace Tarnwick::Playtest
