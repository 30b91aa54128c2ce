#pragma once

#include "framework/Core.h"
#include "framework/Framework.h"
#include "tests/support/EngineTest.h"

namespace Nembril {

/// An engine test that can start the framework as the program does. Every service that the test has registered by then
/// is started too.
class FrameworkTest : public EngineTest {
protected:
    using EngineTest::EngineTest;
    /// The runtime goes first, since the services may still use the content folder.
    ~FrameworkTest() override { runtime.reset(); }

    /// Starts a new runtime, on the same data folder, whose packaged configuration is this text.
    void BootWith(std::string_view configuration) {
        const auto folder = _content.Path() / "resources" / "Core";
        std::filesystem::create_directories(folder);
        ASSERT_FALSE(WriteFileAtomically(folder / "config.json", configuration));
        options.app.contentFolder = _content.Path();
        Restart();
        Boot();
    }

    /// Installs the framework in the present runtime and loads an empty first scene.
    void Boot() {
        InstallFramework(*runtime);
        Content::AddText("Scene Nothing: {}\n", "boot.yaml");
        runtime->Start("Nothing");
    }

private:
    TemporaryFolder _content;
};

}  // namespace Nembril
