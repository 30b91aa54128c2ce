/*
 * Registers the framework's types, then hangs its startup and teardown on three runtime events
 * with endless subscriptions. One log loader is shared by the first and the last handler, so what
 * gets unloaded is what was loaded.
 */
#include "framework/Framework.h"

#include "engine/core/EngineLog.h"
#include "engine/runtime/Runtime.h"
#include "framework/Core.h"
#include "framework/app/Application.h"
#include "framework/config/ConfigTools.h"
#include "framework/log/Log.h"
#include "framework/log/config/LoggerOutputInitializer.h"
#include "framework/threads/ThreadUtility.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril {

void InstallFramework(Runtime& runtime) {
    RegisterFrameworkTypes();
    const Lifetime always = Lifetime::Endless();
    const auto logOutputs = std::make_shared<LoggerOutputInitializer>(Log::GetLogger());

    runtime.BeforeFirstScene.Subscribe(always, [logOutputs] {
        Application::CacheRuntimeValues();
        EngineLog::Guard("Log", [&] { logOutputs->Load(); });
    });
    runtime.AfterFirstScene.Subscribe(always, [] {
        ThreadUtility::SetMainThreadId();
        EngineLog::Guard("Core", Core::SetUp);
    });
    runtime.Quitting.Subscribe(always, [logOutputs] {
        // `Core` goes down before the log outputs are unloaded, so that messages from stopping
        // services still reach them.
        Core::TearDown();
        Exceptions::Deinitialize();
        ThreadUtility::Reset();
        logOutputs->Unload();
        ConfigTools::ResetConfigCache();
    });
}

}  // namespace Nembril
