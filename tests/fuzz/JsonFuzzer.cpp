/*
 * Feeds arbitrary bytes to the JSON code as a libFuzzer target. The initializer calls SetUp once,
 * before the first input, so that the sample types are registered and the log is quiet. Each input
 * then becomes a property tree, and the tree goes two ways: printed back as JSON, and deserialized
 * into a Sample that is serialized again. Nothing compares the results; a run fails through a
 * crash or an exception that Fuzz does not catch.
 */
#include "framework/json/Json.h"
#include "framework/log/Log.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "framework/utilities/Exceptions.h"

namespace Nembril {
namespace {

/// A field of every kind that the deserializer knows.
struct Sample {
    static void Describe(TypeBuilder<Sample>& type) {
        type.Name("Sample")
            .Field("flag", &Sample::flag)
            .Field("small", &Sample::small)
            .Field("letter", &Sample::letter)
            .Field("real", &Sample::real)
            .Field("text", &Sample::text)
            .Field("severity", &Sample::severity)
            .Field("date", &Sample::date)
            .Field("pair", &Sample::pair)
            .Field("list", &Sample::list)
            .Field("map", &Sample::map)
            .Field("tree", &Sample::tree)
            .Field("anything", &Sample::anything);
    }
    virtual ~Sample() = default;

    bool flag = false;
    std::int8_t small = 0;
    char16_t letter = 0;
    float real = 0;
    std::optional<std::string> text;
    Severity severity = Severity::None;
    DateTime date;
    std::array<double, 2> pair{};
    // Samples inside samples let an input nest objects as deep as it likes.
    std::vector<std::shared_ptr<Sample>> list;
    std::map<int, std::string> map;
    PropertyTreePtr tree;
    std::any anything;
};

struct Derived : Sample {
    static void Describe(TypeBuilder<Derived>& type) {
        type.Name("Derived")
            .Attribute(FormerlyKnownAsAttribute{"Former"})
            .Base<Sample>()
            .Attribute(EncodeInstanceTypeToJsonAttribute{});
    }
};

struct Silence : DefaultOutputConfig {
    Severity TypeFilter() const override { return Severity::None; }
    bool DisableBuiltInOutput() const override { return true; }
};

void SetUp() {
    Types::Register<Sample, Derived>();
    Log::AddConfig(std::make_shared<Silence>());
    Exceptions::Initialize(nullptr);
}

void Fuzz(std::string_view json) {
    try {
        const auto tree = Json::GetPropertyTreeFromJson(json);
        Json::GetJsonFromPropertyTree(*tree, true);
        Json::SerializeToString(Json::DeserializeFromPropertyTree<std::shared_ptr<Sample>>(tree));
    } catch (const InvalidJsonFormatException&) {  // NOLINT(bugprone-empty-catch)
        // These two are how a text may be refused. Any other exception ends the run.
    } catch (const std::invalid_argument&) {  // NOLINT(bugprone-empty-catch)
    }
}

}  // namespace

}  // namespace Nembril

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Nembril::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The bytes need not end in a zero, so their count travels with them in the view.
    Nembril::Fuzz({data, size});
    // Zero lets libFuzzer keep the input in its corpus; -1 would bar it.
    return 0;
}
