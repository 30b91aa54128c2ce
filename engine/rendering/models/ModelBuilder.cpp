/*
 * Walks the tree of a model's parts and works out where each copy stands and how it is coloured.
 * `JointsOf` walks without a collector, which checks names and lists joints but makes no faces;
 * `MeshesOf` walks with one. Both meet the joints in the same order, so the joint numbers in the
 * meshes fit the list. `AddParts` settles the colours, the mirror, repeat and scatter steps place
 * copies, and `AddOne` adds the part and goes on to what is inside it. A part changes its own copy
 * of the context, so its neighbours are not affected.
 */
#include "engine/rendering/models/ModelBuilder.h"

#include <future>

#include "engine/core/Random.h"

namespace Engine {
namespace {

constexpr int MaxNesting = 16;
constexpr int TriesPerScatteredCopy = 30;
/// Not the number of processors, as the shares have a bearing on the random shapes.
constexpr std::size_t MostShares = 8;
constexpr std::size_t LeastPartsInShare = 64;

// Scales first, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1.f), position) * glm::mat4_cast(rotation), scale);
}

}  // namespace

std::vector<ModelJoint> ModelBuilder::JointsOf(const Model& model) {
    ModelBuilder builder;
    builder.AddModel(model, {});
    return std::move(builder._joints);
}

std::vector<Mesh> ModelBuilder::MeshesOf(const Model& model) {
    const std::span<const ModelPart> parts = model._parts;
    // Sharing starts at 128 parts: 300 make 4 shares of 75, and 1000 make 8 of 125. Joints rule it
    // out, as a builder numbers just the joints that it has met itself.
    const std::size_t shareCount = std::min(parts.size() / LeastPartsInShare, MostShares);
    if (shareCount < 2 || !model.Joints().empty()) return MeshesOfParts(model, parts);

    std::vector<std::future<std::vector<Mesh>>> shares;
    for (std::size_t i = 0; i < shareCount; ++i) {
        const std::size_t first = parts.size() * i / shareCount;
        const std::size_t end = parts.size() * (i + 1) / shareCount;
        shares.push_back(
            std::async(std::launch::async, MeshesOfParts, std::cref(model), parts.subspan(first, end - first)));
    }
    std::vector<std::vector<Mesh>> made;
    std::size_t meshCount = 0;
    // Collected in the order of the shares, so the order of the meshes does not hang on which
    // thread ends first.
    for (auto& share : shares) meshCount += made.emplace_back(share.get()).size();
    std::vector<Mesh> meshes;
    meshes.reserve(meshCount);
    for (std::vector<Mesh>& some : made) std::ranges::move(some, std::back_inserter(meshes));
    return meshes;
}

std::vector<Mesh> ModelBuilder::MeshesOfParts(const Model& model, std::span<const ModelPart> parts) {
    ModelBuilder builder;
    builder._collector.emplace();
    builder.AddParts(model, parts, {});
    return builder._collector->Take();
}

void ModelBuilder::Context::Move(Vec3 offset, Quat turn, Vec3 scale) {
    placement *= Compose(offset, turn, scale);
    // Mirroring reverses turns about some axes. With x flipped the factors are 1, -1 and -1: a
    // quarter turn about y becomes one the other way, and a turn about x stays as it is. `flip.y`
    // is left out because it stays 1.
    rotation *= Quat(turn.w, Vec3(turn.x, turn.y, turn.z) * flip * (flip.x * flip.z));
}

void ModelBuilder::Context::Flip(Vec3 signs) {
    placement = glm::scale(placement, signs);
    flip *= signs;
}

std::pair<Color, Color> ModelBuilder::Resolve(const Paint& paint, const Colors& colors) {
    const auto shades = [&](const Paint::Shade& shade) -> std::pair<Color, Color> {
        if (shade.name.empty()) return {shade.color, shade.color};
        const auto found = colors.find(shade.name);
        if (found != colors.end()) return found->second;
        throw ContentError(fmt::format("{}: the palette has no colour \"{}\"", paint.where, shade.name));
    };
    // A palette name stands for a bottom and a top colour, so one name given for both ends keeps
    // the palette's fade.
    return {shades(paint.bottom).first, shades(paint.top).second};
}

void ModelBuilder::AddParts(const Model& model, std::span<const ModelPart> parts, Context context) {
    // Counts depth, not models in all, since the context is a copy. A loop of inclusions ends here
    // at the seventeenth level.
    if (++context.nesting > MaxNesting) throw std::runtime_error("the model " + model.Name() + " includes itself");
    // Most included models bring no colour of their own, and copying the names for each of them would be slow.
    Colors colors;
    const auto isNew = [&](const auto& entry) { return !context.colors->contains(entry.first); };
    if (!context.colors || std::ranges::any_of(model._palette, isNew)) {
        if (context.colors) colors = *context.colors;
        // Names that are already known win over the model's own, which lets an including part
        // recolour it. Palette entries are resolved against an empty table, so they cannot refer
        // to other names.
        for (const auto& [name, paint] : model._palette) colors.try_emplace(name, Resolve(paint, {}));
        context.colors = &colors;
    }
    for (const ModelPart& part : parts) AddMirrored(part, context);
}

void ModelBuilder::AddMirrored(const ModelPart& part, const Context& context) {
    using enum ModelPart::Mirror;
    const auto addFlipped = [&](Vec3 signs) {
        Context flipped = context;
        flipped.Flip(signs);
        AddRepeated(part, flipped);
    };
    AddRepeated(part, context);
    if (part.mirror == X || part.mirror == XZ) addFlipped({-1.f, 1.f, 1.f});
    if (part.mirror == Z || part.mirror == XZ) addFlipped({1.f, 1.f, -1.f});
    if (part.mirror == XZ) addFlipped({-1.f, 1.f, -1.f});
}

void ModelBuilder::AddRepeated(const ModelPart& part, Context context) {
    if (part.repeat || part.scatter) context.makesJoints = false;
    // Without a collector, one pass is enough to check the names, and no joints are made below a
    // repeated part.
    const PartRepeat repeat = _collector ? part.repeat.value_or(PartRepeat()) : PartRepeat();
    for (int copy = 0; copy < repeat.count; ++copy) {
        Context moved = context;
        // The turn comes before `at`, so it swings the copies round the origin: with `at` one unit
        // along x and a quarter turn about y, four copies form a ring of radius 1.
        moved.Move(repeat.step * float(copy), FromEuler(repeat.turn * float(copy)), Vec3(1.f));
        moved.Move(part.at, Quat(), Vec3(1.f));
        if (part.scatter && _collector) {
            AddScattered(part, moved);
        } else {
            AddOne(part, moved);
        }
    }
}

void ModelBuilder::AddScattered(const ModelPart& part, Context context) {
    const PartScatter& scatter = *part.scatter;
    RandomGenerator random(std::int64_t{part.seed} * 104729 + _scatterCount++);
    std::vector<Vec2> taken;
    // A count of 10 allows 300 tries in all, so a crowded area ends up with fewer copies instead
    // of looping for ever.
    for (int tries = scatter.count * TriesPerScatteredCopy; tries > 0 && std::ssize(taken) < scatter.count; --tries) {
        const Vec2 place = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * scatter.area;
        const auto isTooNear = [&](Vec2 other) { return glm::distance(other, place) < scatter.spacing; };
        // Both axes must lie inside, so the hole is a rectangle; a hole of zero size leaves out
        // nothing.
        if (glm::all(glm::lessThan(glm::abs(place), scatter.hole / 2.f))) continue;
        if (scatter.spacing > 0.f && std::ranges::any_of(taken, isTooNear)) continue;
        taken.push_back(place);

        Context copy = context;
        const Quat heading = AngleAxis(random.Range(0.f, 360.f), Axis::Up);
        copy.Move({place.x, 0.f, place.y}, heading, Vec3(random.Range(scatter.scale.x, scatter.scale.y)));
        copy.surface.brightness *= random.Range(0.93f, 1.07f);
        AddOne(part, copy);
    }
}

void ModelBuilder::AddOne(const ModelPart& part, Context context) {
    context.Move(Vec3(0.f), FromEuler(part.turn), part.scale);
    if (!part.joint.empty() && context.makesJoints) EnterJoint(part.joint, context);

    Colors recolored;
    if (!part.palette.empty()) {
        recolored = *context.colors;
        // Looked up in the surrounding colours and not in the changed ones, so that two names can
        // be swapped.
        for (const auto& [name, paint] : part.palette) recolored[name] = Resolve(paint, *context.colors);
        context.colors = &recolored;
    }
    Surface& surface = context.surface;
    if (part.color) std::tie(surface.bottom, surface.top) = Resolve(*part.color, *context.colors);
    surface.vary = part.vary.value_or(surface.vary);
    surface.glow = part.glow.value_or(surface.glow);
    surface.tinted = part.tinted.value_or(surface.tinted);
    surface.castsShadow = part.shadow.value_or(surface.castsShadow);

    // Groups without a shape are passed on too, and so advance the collector's part count, which
    // feeds the random shapes of later parts.
    if (_collector) _collector->Add(part, context.placement, surface, context.joint);
    if (part.model) AddModel(*part.model, context);
    for (const ModelPart& inner : part.parts) AddMirrored(inner, context);
}

void ModelBuilder::EnterJoint(std::string name, Context& context) {
    // The copy flipped in x of a joint ending in "_r" becomes "_l" and the other way round.
    // Without this the two copies would share a name and be refused below.
    if (context.flip.x < 0.f && (name.ends_with("_r") || name.ends_with("_l"))) {
        name.back() = name.back() == 'r' ? 'l' : 'r';
    }
    if (std::ranges::find(_joints, name, &ModelJoint::name) != _joints.end()) {
        throw std::runtime_error("two joints are named " + name);
    }
    const Vec3 position(context.placement[3]);
    _joints.push_back({std::move(name), context.joint, position, context.rotation});
    // Takes the joint's move and turn out of the placement, since the joint now supplies them.
    // Scale and mirroring stay in it, which is why `flip` is kept while `rotation` starts afresh.
    context.placement = glm::inverse(Compose(position, context.rotation, Vec3(1.f))) * context.placement;
    context.rotation = Quat();
    context.joint = static_cast<int>(_joints.size()) - 1;
}

}  // namespace Engine
