#pragma once

#include <gmock/gmock.h>

namespace Nembril {

// One by one, since the test library's `Ref`, `Value` and `Types` would clash with the engine's.
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;

}  // namespace Nembril
