#pragma once

#include <string>

/// Named stopwatches that write to the log. They work in development builds only, on the main thread.
namespace Nembril::Performance {

void StartExecution(const std::string& key);
void EndExecution(const std::string& key);

}  // namespace Nembril::Performance
