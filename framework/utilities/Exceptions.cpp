/*
 * Keeps one process-wide flag that decides between throwing and logging, and a subscription that
 * updates it when the configured value changes. The flag is atomic because any thread may read it
 * while a change is applied.
 */
#include "framework/utilities/Exceptions.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Text.h"
#include "framework/properties/PropertyTree.h"
#include "framework/text/Format.h"

namespace Nembril::Exceptions {
namespace {

constexpr std::string_view throwExceptionsPropertyPath = "throwExceptions";

std::atomic<bool> throwExceptions = false;
Subscription following;

void Apply(const std::string& value) {
    // Any value but "true", in whatever case, means logging.
    throwExceptions = EqualsIgnoringCase(value, "true");
}

}  // namespace

void Initialize(PropertyTree* diagnosticsConfig) {
    // Ends an earlier subscription first, so that a former section cannot change the policy any
    // more.
    Deinitialize();
    throwExceptions = !diagnosticsConfig;
    if (!diagnosticsConfig) return;
    // A missing key is added, so that a later patch can still turn it on.
    if (const auto throwExceptionsProperty = diagnosticsConfig->GetProperty(throwExceptionsPropertyPath, "false")) {
        following = throwExceptionsProperty->ValueChanged.Subscribe(Apply);
        Apply(throwExceptionsProperty->Value());
    }
}

void Deinitialize() {
    following.reset();
}

bool ThrowsExceptions() {
    return throwExceptions;
}

void ReportUnthrown(const std::exception& exception) {
    WouldThrow.Raise(exception);
    EngineLog::Error("Exception has not been thrown! {}", ExceptionText(exception));
}

}  // namespace Nembril::Exceptions
