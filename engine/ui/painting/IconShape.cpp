/*
 * Reads shapes from content and reduces them to points and a radius, on which distance, bounds and
 * turning then work alone. Reading takes the options first, then the geometry, which needs the
 * radius, and smooths and turns the points last. Distances and bounds are in the icon's units and
 * include the radius. A shape must have at least one point before its bounds are asked for.
 */
#include "engine/ui/painting/IconShape.h"

#include "engine/content/Content.h"

namespace Engine {
namespace {

constexpr float DegreesPerSegment = 7.5f;

/// Angles run clockwise from the top.
Vec2 Direction(float degrees) {
    // The cosine is negated because y runs down: 0 gives (0, -1), 90 gives (1, 0).
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

// Both ends are included, so a quarter turn makes 12 segments and 13 points. A full turn repeats
// its first point, a segment without length that Distance copes with.
void AddArc(std::vector<Vec2>& points, Vec2 center, Vec2 radii, float from, float to) {
    const int segments = std::clamp(ToInt(std::abs(to - from) / DegreesPerSegment), 1, 360);
    for (int i = 0; i <= segments; ++i) {
        points.push_back(center + radii * Direction(Lerp(from, to, float(i) / float(segments))));
    }
}

/// Cuts every corner, so that repeating it tends to a smooth curve.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, bool isClosed) {
    // An edge from 0 to 4 leaves points at 1 and 3. An open chain also keeps its two ends, so
    // either way the number of points doubles.
    std::vector<Vec2> result;
    if (!isClosed) result.push_back(points.front());
    for (std::size_t i = 0; i + (isClosed ? 0 : 1) < points.size(); ++i) {
        for (const float along : {0.25f, 0.75f})
            result.push_back(Lerp(points[i], points[(i + 1) % points.size()], along));
    }
    if (!isClosed) result.push_back(points.back());
    return result;
}

void ReadGeometry(const ContentNode& node, IconShape& shape) {
    const auto n = Content::Read<std::vector<float>>(node);
    const auto is = [&](std::string_view kind, std::size_t count) { return node.key == kind && n.size() == count; };
    const Vec2 at = n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2(0.f);
    auto& points = shape.points;
    if (is("circle", 3)) {
        // A single point grown by the radius; this replaces any radius read from the options.
        points = {at};
        shape.radius = n[2];
    } else if (is("ellipse", 4)) {
        AddArc(points, at, {n[2], n[3]}, 0.f, 360.f);
    } else if (is("box", 4)) {
        // Shrunk by the radius that Distance adds again, so a rounded box keeps its written
        // extent: 100 by 50 with a radius of 10 has its corners at 10 to 90 and 10 to 40.
        const Box box = Box{at, at + Vec2(n[2], n[3])}.Inset(shape.radius);
        points = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    } else if (is("arc", 5) || is("pie", 5)) {
        AddArc(points, at, Vec2(n[2]), n[3], n[4]);
        if (node.key == "pie") points.push_back(at);
    } else if (is("star", 5) && n[4] >= 2.f && n[4] <= 100.f) {
        // Corners alternate between the two radii, from the top: 5 points make 10 corners, 36
        // degrees apart.
        for (int i = 0; i < 2 * int(n[4]); ++i)
            points.push_back(at + n[2 + i % 2] * Direction(180.f * float(i) / n[4]));
    } else if ((node.key == "polygon" || node.key == "line") && n.size() >= 4 && n.size() % 2 == 0) {
        for (std::size_t i = 0; i < n.size(); i += 2) points.emplace_back(n[i], n[i + 1]);
    } else {
        node.Fail(fmt::format("there is no shape \"{}\" of {} numbers", node.key, n.size()));
    }
    // Open chains have no inside; their thickness comes from the radius alone.
    shape.isFilled = node.key != "line" && node.key != "arc";
}

IconShape ReadShape(const ContentNode& node) {
    const auto& entries = node.AsMap();
    if (entries.empty()) node.Fail("a shape begins with its kind");
    IconShape shape;
    float turn = 0.f;
    bool smooth = false;
    for (const ContentNode& entry : std::span(entries).subspan(1)) {
        const std::string& key = entry.key;
        if (key == "fill") {
            shape.fill = Content::Read<Color>(entry);
        } else if (key == "round" || key == "width") {
            // Both keys set one field, so the later wins; a width of 8 equals a round of 4.
            shape.radius = entry.AsFloat() * (key == "width" ? 0.5f : 1.f);
        } else if (key == "shade" || key == "outline" || key == "blur" || key == "turn") {
            (key == "shade"     ? shape.shade
             : key == "outline" ? shape.outline
             : key == "blur"    ? shape.blur
                                : turn) = entry.AsFloat();
        } else if (key == "inside" || key == "cut") {
            // A false value leaves the mode as it was.
            if (entry.AsBool()) shape.mode = key == "cut" ? IconShape::Mode::Cut : IconShape::Mode::Inside;
        } else if (key == "smooth") {
            smooth = entry.AsBool();
        } else if (key == "around") {
            shape.around = entry.AsInt();
        } else {
            entry.Fail(fmt::format("a shape has no \"{}\"", key));
        }
    }
    ReadGeometry(entries.front(), shape);
    // Whether the ends join depends on `isFilled`, which ReadGeometry has just set.
    for (int round = 0; smooth && round < 3; ++round) shape.points = Smoothed(shape.points, shape.isFilled);
    shape.Turn(shape.Bounds().Center(), turn);
    return shape;
}

}  // namespace

void IconShape::Describe(TypeBuilder<IconShape>& type) {
    type.ReadWith(ReadShape);
}

float IconShape::Distance(Vec2 point) const {
    // The nearest corner rules out most segments by their bounds alone.
    float nearest = INFINITY;
    for (const Vec2& corner : points) nearest = std::min(nearest, glm::dot(corner - point, corner - point));
    // No farther than the nearest corner, so a segment whose bounds lie beyond this cannot be
    // nearer.
    const float reach = std::sqrt(nearest);

    bool inside = false;
    // A filled shape starts with the segment from its last point back to its first.
    for (std::size_t i = isFilled ? 0 : 1; i < points.size(); ++i) {
        const Vec2& from = points[(i > 0 ? i : points.size()) - 1];
        const Vec2& to = points[i];
        if (std::min(from.y, to.y) > point.y + reach || std::max(from.y, to.y) < point.y - reach) continue;
        const Vec2 along = to - from;
        const Vec2 toPoint = point - from;
        // Counts crossings to the right of the point; an odd number means inside, so doubly
        // covered areas are holes. The ends lie on different sides of the row, so `along.y` is not
        // zero. This must precede the skip by x below, as a distant segment on the right still
        // counts.
        if ((from.y > point.y) != (to.y > point.y) && toPoint.x < along.x * toPoint.y / along.y) inside = !inside;
        if (std::min(from.x, to.x) > point.x + reach || std::max(from.x, to.x) < point.x - reach) continue;
        // The floor serves segments without length, such as a circle's only one.
        const Vec2 away = toPoint - along * Clamp01(glm::dot(toPoint, along) / std::max(glm::dot(along, along), 1e-9f));
        nearest = std::min(nearest, glm::dot(away, away));
    }
    return (inside && isFilled ? -1.f : 1.f) * std::sqrt(nearest) - radius;
}

Box IconShape::Bounds() const {
    Box box{points.front(), points.front()};
    for (const Vec2& point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box.Inset(-radius);
}

void IconShape::Turn(Vec2 center, float degrees) {
    // The columns are where the x and y axes go: unchanged at 0 degrees, while at 90 right becomes
    // down, which is clockwise.
    const glm::mat2 turn(Direction(degrees + 90.f), Direction(degrees + 180.f));
    for (Vec2& point : points) point = center + turn * (point - center);
}

}  // namespace Engine
