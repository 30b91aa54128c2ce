/*
 * Tells the content loader how parts, their paints and their copies are written in a model's data,
 * and which combinations are refused. Paints are read by hand, as they come in several forms; the
 * other types list their fields. Colour names are just stored here and looked up later, when
 * `ModelBuilder` walks the parts with a palette at hand.
 */
#include "engine/rendering/models/ModelPart.h"

#include "engine/content/Content.h"
#include "engine/rendering/models/Model.h"

namespace Engine {
namespace {

Paint::Shade ReadShade(const ContentNode& node) {
    // Text that starts with '#' is a colour in itself and leaves the name empty, which is how
    // `ModelBuilder::Resolve` tells the two kinds apart.
    if (node.AsText().starts_with('#')) return {{}, Content::Read<Color>(node)};
    return {node.AsText(), {}};
}

int ShapeCount(const ModelPart& part) {
    // An included model counts as a shape, but inner parts do not, so a part may have both a shape
    // and parts inside it. A new kind of shape must be listed here for the one-shape check to see
    // it.
    const bool given[] = {bool(part.box),        bool(part.sphere),  bool(part.dome),    bool(part.rock),
                          bool(part.cylinder),   bool(part.cone),    bool(part.capsule), bool(part.torus),
                          bool(part.ring),       bool(part.ground),  bool(part.model),   !part.lathe.empty(),
                          !part.extrude.empty(), !part.patch.empty()};
    return static_cast<int>(std::ranges::count(given, true));
}

}  // namespace

void Paint::Describe(TypeBuilder<Paint>& type) {
    type.ReadWith([](const ContentNode& node) -> Paint {
        // A single value serves as both bottom and top; if it names a palette entry that fades,
        // the fade is kept. The place in the data goes along for the error message, since an
        // unknown name comes to light only later.
        if (!node.IsList()) return {ReadShade(node), ReadShade(node), node.Where()};
        if (node.children.size() != 2) node.Fail("expected one colour, or two for the bottom and the top");
        return {ReadShade(node.children[0]), ReadShade(node.children[1]), node.Where()};
    });
}

void PartRepeat::Describe(TypeBuilder<PartRepeat>& type) {
    // Step and turn are from one copy to the next: a step of 2 along x with a count of 3 puts
    // copies at 0, 2 and 4.
    type.Field("count", &PartRepeat::count, Required{})
        .Field("step", &PartRepeat::step)
        .Field("turn", &PartRepeat::turn);
}

void PartScatter::Describe(TypeBuilder<PartScatter>& type) {
    // The area is centred on the part's place, and `scale` holds the two ends of the range from
    // which a copy's size is drawn.
    type.Field("count", &PartScatter::count, Required{})
        .Field("area", &PartScatter::area, Required{})
        .Field("hole", &PartScatter::hole)
        .Field("scale", &PartScatter::scale)
        .Field("spacing", &PartScatter::spacing);
}

void Describe(TypeBuilder<ModelPart::Mirror>& type) {
    using enum ModelPart::Mirror;
    // The letters name the axes whose signs are flipped. "x" and "z" add one copy to the original,
    // while "xz" adds three: one for either axis and one for both.
    type.Enumerator("none", None).Enumerator("x", X).Enumerator("z", Z).Enumerator("xz", XZ);
}

void ModelPart::Describe(TypeBuilder<ModelPart>& type) {
    // No field is required, so a part can be a plain group. The checks let through empty lists and
    // 0 sides, which is how a part that does not use them looks; a lathe of 1 point or an extrude
    // of 2 is refused. Inner parts are of this same type and so are described by the same fields.
    type.Field("box", &ModelPart::box)
        .Field("sphere", &ModelPart::sphere)
        .Field("dome", &ModelPart::dome)
        .Field("rock", &ModelPart::rock)
        .Field("cylinder", &ModelPart::cylinder)
        .Field("cone", &ModelPart::cone)
        .Field("capsule", &ModelPart::capsule)
        .Field("torus", &ModelPart::torus)
        .Field("ring", &ModelPart::ring)
        .Field("ground", &ModelPart::ground)
        .Field("lathe", &ModelPart::lathe)
        .Field("extrude", &ModelPart::extrude)
        .Field("patch", &ModelPart::patch)
        .Field("model", &ModelPart::model)
        .Field("bevel", &ModelPart::bevel)
        .Field("taper", &ModelPart::taper)
        .Field("lean", &ModelPart::lean)
        .Field("sides", &ModelPart::sides)
        .Field("depth", &ModelPart::depth)
        .Field("cell", &ModelPart::cell)
        .Field("rough", &ModelPart::rough)
        .Field("seed", &ModelPart::seed)
        .Field("color", &ModelPart::color)
        .Field("vary", &ModelPart::vary)
        .Field("glow", &ModelPart::glow)
        .Field("tinted", &ModelPart::tinted)
        .Field("shadow", &ModelPart::shadow)
        .Field("palette", &ModelPart::palette)
        .Field("at", &ModelPart::at)
        .Field("turn", &ModelPart::turn)
        .Field("scale", &ModelPart::scale)
        .Field("mirror", &ModelPart::mirror)
        .Field("repeat", &ModelPart::repeat)
        .Field("scatter", &ModelPart::scatter)
        .Field("joint", &ModelPart::joint)
        .Field("parts", &ModelPart::parts)
        .Check([](const ModelPart& part) { return ShapeCount(part) <= 1; }, "a part has one shape at most")
        .Check([](const ModelPart& part) { return part.sides == 0 || part.sides >= 3; }, "sides must be 3 or more")
        .Check([](const ModelPart& part) { return part.cell > 0.f; }, "cell must be above 0")
        .Check([](const ModelPart& part) { return part.lathe.size() != 1; }, "lathe needs two points or more")
        .Check([](const ModelPart& part) { return part.extrude.empty() || part.extrude.size() >= 3; },
               "extrude needs three points or more");
}

}  // namespace Engine
