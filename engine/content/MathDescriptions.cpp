/*
 * Registers the fields of the vector and colour types, along with functions that read them from
 * content in a short form: a number or a list for vectors, a hex text for colours.
 */
#include <charconv>

#include "engine/content/ContentNode.h"
#include "engine/types/TypeBuilder.h"

namespace Engine {
namespace {

template <class Vector>
Vector ReadVector(const ContentNode& node) {
    // One number fills every component: `2` read as a `Vec3` is (2, 2, 2).
    if (node.IsScalar()) return Vector(node.AsFloat());
    if (std::cmp_not_equal(node.AsList().size(), Vector::length())) {
        node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = node.children[i].AsFloat();
    return vector;
}

Color ReadColor(const ContentNode& node) {
    const std::string& text = node.AsText();
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    const bool hasAlpha = text.size() == 9;
    // The length is checked before `text[0]` is read. Parsing must reach the very end, so
    // `#12345g` is refused.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        node.Fail(fmt::format(R"(expected a colour "#rrggbb" or "#rrggbbaa", not '{}')", text));
    }
    // With alpha, `digits` is 0xrrggbbaa: the shift leaves the colour, and the low byte becomes
    // the alpha, so `80` gives 128 / 255, about 0.5.
    return hasAlpha ? Color::FromHex(digits >> 8, static_cast<float>(digits & 0xff) / 255.f) : Color::FromHex(digits);
}

}  // namespace

void Describe(TypeBuilder<Vec2>& type) {
    type.Name("Engine.Vec2").Field("x", &Vec2::x).Field("y", &Vec2::y).ReadWith(ReadVector<Vec2>);
}

void Describe(TypeBuilder<Vec3>& type) {
    type.Name("Engine.Vec3").Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z).ReadWith(ReadVector<Vec3>);
}

void Describe(TypeBuilder<Vec4>& type) {
    type.Name("Engine.Vec4").Field("x", &Vec4::x).Field("y", &Vec4::y).Field("z", &Vec4::z).Field("w", &Vec4::w);
    type.ReadWith(ReadVector<Vec4>);
}

void Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a).ReadWith(ReadColor);
}

}  // namespace Engine
