#pragma once

#include "framework/json/JsonProperty.h"

/// Between JSON text and property trees. An array is a tree in sequential layout. Any thread may call this.
namespace Nembril::JsonParser {

/// Each level is read by a call of its own, and texts come from servers too: deeper nesting would use up the stack,
/// so it is a syntax error. No document of ours comes near it.
inline constexpr int MaximumDepth = 256;

/// Reads one nesting level from the byte `start` on, as an array when an opening square bracket precedes that. `end`
/// becomes the place of the closing bracket, or `start` when the text ends first.
///
/// The reader is lenient: it accepts a comma after an object's last member, bare words (with an error line), either
/// closing bracket, and a text that ends early or goes on. Anything else throws `InvalidJsonFormatException`.
PropertyTreePtr ParseJsonToPropertyTree(std::string_view json, std::size_t start, std::size_t& end);

/// Compact text. An object's scalars come before its subtrees; an array keeps its order.
std::string GetJsonFromPropertyTree(const PropertyTree& tree);

}  // namespace Nembril::JsonParser
