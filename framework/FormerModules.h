#pragma once

namespace Nembril {

// What these classes did is now done by services. Their names remain for code that still uses them.

class ActivityModule {};
class DefaultInputModule {};
class ModulesFacadeConfig {};

}  // namespace Nembril
