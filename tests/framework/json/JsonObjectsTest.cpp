#include "framework/config/SerializedConfigNode.h"
#include "framework/json/Json.h"
#include "framework/json/LegacyContainers.h"
#include "framework/json/generic/LegacyGenericDataConverter.h"
#include "framework/json/schema/Schema.h"
#include "framework/reflection/FormerlyKnownAsAttribute.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/framework/Matchers.h"

namespace Nembril {
namespace {

enum class Unit { Square, Banner };
void Describe(TypeBuilder<Unit>& type) {
    type.Name("Unit").Enumerator("Square", Unit::Square).Enumerator("Banner", Unit::Banner);
}

struct Shape {
    static void Describe(TypeBuilder<Shape>& type) { type.Name("Shape").Field("label", &Shape::label); }
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
    std::string label;
};
struct Circle : Shape {
    static void Describe(TypeBuilder<Circle>& type) {
        type.Name("Circle")
            .Attribute(FormerlyKnownAsAttribute{"Disc, Game"})
            .Base<Shape>()
            .Field("radius", &Circle::radius);
    }
    int Corners() const override { return 0; }
    float radius = 1.f;
};
struct Bomb {
    static void Describe(TypeBuilder<Bomb>& type) { type.Name("Bomb"); }
    Bomb() { ADD_FAILURE() << "A type tag made an unrelated class"; }
};

struct Point : ICustomJsonSerialization {
    static void Describe(TypeBuilder<Point>& type) { type.Base<ICustomJsonSerialization>(); }
    PropertyTree Serialize() const override {
        PropertyTree tree;
        tree.AddProperty("at", text);
        return tree;
    }
    void Deserialize(const PropertyTree& tree) override { text = tree.GetProperty("at")->Value(); }
    std::string text;
};

struct Record {
    static void Describe(TypeBuilder<Record>& type) {
        type.Field("count", &Record::count, SerializeToJsonAsAttribute{"n"}, SerializeToJsonAsStringAttribute{})
            .Field("text", &Record::text)
            .Field("letter", &Record::letter)
            .Field("unit", &Record::unit)
            .Field("named", &Record::named, SerializeToJsonAsStringAttribute{})
            .Field("secret", &Record::secret, DontSerializeToJsonAttribute{})
            .Field("changed", &Record::changed)
            .Field("grid", &Record::grid)
            .Field("prices", &Record::prices)
            .Field("point", &Record::point)
            .Field("shape", &Record::shape);
    }
    int count = 7;
    std::optional<std::string> text = "default";
    char16_t letter = u'A';
    Unit unit = Unit::Banner;
    Unit named = Unit::Banner;
    int secret = 1;
    Event<> changed;
    std::array<std::array<int, 2>, 2> grid{};
    std::map<Unit, double> prices;
    Point point;
    std::shared_ptr<Shape> shape;
};

class JsonObjectsTest : public FrameworkTest {
protected:
    JsonObjectsTest() {
        RegisterFrameworkTypes();
        Types::Register<Circle, Bomb>();
    }

    /// The JSON of a `T` that was read from this scalar.
    template <class T>
    static std::string Converted(std::string_view scalar) {
        return Json::SerializeToString(
            Json::DeserializeFromString<std::array<T, 1>>(fmt::format("[{}]", scalar)).at(0));
    }
};

TEST_F(JsonObjectsTest, ARecordSurvivesReadingAndWriting) {
    const std::string json =
        R"({"n":"5","text":"x\"y","letter":66,"unit":0,"named":"Square","grid":[[1,2],[3,4]],"prices":{"Banner":1.5},)"
        R"("point":{"at":"3;4"},"shape":{"core_InstanceType":"Circle, Game","radius":0.1,"label":"sun"}})";
    const auto record = Json::DeserializeFromString<Record>(json);
    EXPECT_EQ(record.grid[1][0], 3);
    EXPECT_EQ(record.text, "x\"y");
    EXPECT_EQ(Json::SerializeToString(record), json);
}

TEST_F(JsonObjectsTest, NullEmptiesAFieldAndUnknownOrHiddenKeysAreIgnored) {
    const auto record = Json::DeserializeFromString<Record>(R"({"count":null,"text":"null","secret":9,"x":{"y":1}})");
    EXPECT_EQ(record.count, 0);
    EXPECT_EQ(record.secret, 1);
    EXPECT_THAT(Json::SerializeToString(record),
                AllOf(HasSubstr(R"("text":null,"letter":65)"), HasSubstr(R"("shape":null)")));
}

TEST_F(JsonObjectsTest, ScalarsConvertToTheFieldsType) {
    EXPECT_EQ(Converted<bool>(R"(" TRUE ")"), "true");
    EXPECT_EQ(Converted<int>(R"(" +12")"), "12");
    EXPECT_EQ(Converted<std::uint64_t>("18446744073709551615"), "18446744073709551615");
    EXPECT_EQ(Converted<double>(R"x("(1,234.5)")x"), "-1234.5");
    EXPECT_EQ(Converted<float>(R"("NaN")"), R"("NaN")");
    EXPECT_EQ(Converted<char16_t>(R"("é")"), "233");
    EXPECT_EQ(Converted<Unit>(R"("1")"), "1");
    EXPECT_EQ(Converted<DateTime>(R"("2027-01-15T09:00:00.25+01:00")"), R"("2027-01-15T08:00:00")");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    EXPECT_EQ(Converted<std::uint8_t>("256"), "0");
    EXPECT_EQ(Converted<int>("1.5"), "0");
    EXPECT_EQ(Converted<Unit>(R"("banner")"), "0");
    EXPECT_THAT(TakeErrors(),
                AllOf(SizeIs(3), Contains("Can't parse and match type for field: array[0] with value 'banner'")));
}

TEST_F(JsonObjectsTest, ValuesOfTheWrongShapeThrow) {
    EXPECT_THROW(Json::DeserializeFromString<Record>(R"({"grid":5})"), std::invalid_argument);
    EXPECT_THROW(Json::DeserializeFromString<Record>(R"({"text":{}})"), std::invalid_argument);
    EXPECT_THROW(Json::DeserializeFromString<Record>(R"({"prices":{"1":1,"Banner":2}})"), std::invalid_argument);
}

TEST_F(JsonObjectsTest, AListKeepsTheOrderOfMixedElements) {
    const std::string json = R"([{"a":["1"]},"2",null,[]])";
    EXPECT_EQ(Json::SerializeToString(Json::DeserializeFromString<std::any>(json)), json);
    const auto lists = Json::DeserializeFromString<std::vector<std::optional<std::vector<int>>>>("[[3,1],null,[2]]");
    EXPECT_EQ(Json::SerializeToString(lists), "[[3,1],null,[2]]");
}

TEST_F(JsonObjectsTest, ATypeTagOnlyChoosesAmongTheDerivedTypes) {
    EXPECT_TRUE(Json::DeserializeFromString(TypeOf<Shape>(), R"({"core_InstanceType":"Disc, Game"})").As<Circle>());
    EXPECT_TRUE(Json::DeserializeFromString(TypeOf<Record>(), R"({"core_InstanceType":"Bomb"})").As<Record>());
    EXPECT_EQ(Json::DeserializeFromString<std::any>(R"({"core_InstanceType":"Bomb"})").type(), typeid(UntypedObject));
}

TEST_F(JsonObjectsTest, ADictionaryWithObjectsForKeysIsWrittenAsNull) {
    EXPECT_EQ(Json::SerializeToString(std::map<std::vector<int>, int>{{{1}, 2}}), "null");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't be used as a key in serialized dictionary!")));
}

struct Drawing : SerializedConfigNode {
    static void Describe(TypeBuilder<Drawing>& type) {
        type.Base<SerializedConfigNode>()
            .Field("main", &Drawing::main)
            .Field("rest", &Drawing::rest, GenericObjectAttribute{})
            .Field("unit", &Drawing::unit, GenericObjectAttribute{}, SerializeToJsonAsStringAttribute{})
            .Field("scales", &Drawing::scales, GenericObjectAttribute{});
    }
    std::string_view Key() const override { return "drawing"; }
    std::shared_ptr<Shape> main;
    std::vector<std::shared_ptr<Shape>> rest;
    Unit unit = Unit::Square;
    std::vector<double> scales;
};

TEST_F(JsonObjectsTest, EmptyFieldsOfADataProviderAreWrittenFromItsGenericData) {
    Drawing edited;
    edited.main = std::make_shared<Circle>();
    edited.main->label = "a\"b";
    edited.rest = {nullptr, std::make_shared<Circle>()};
    edited.unit = Unit::Banner;
    JsonSerializer::FillGenericDataForObject(edited, Value::Of(edited), *edited.GenericData());
    edited.UpdateIfDirty();
    EXPECT_THAT(TakeWarnings(), ElementsAre("Array element is null"));

    Drawing loaded;
    loaded.serializedGenericData = edited.serializedGenericData;
    EXPECT_EQ(JsonSerializer::Serialize(Value::Of(loaded), "", {typeid(DontSerializeToConfig)}),
              R"({"main":{"core_InstanceType":"Circle, Game","radius":1,"label":"a\"b"},)"
              R"("rest":[{"core_InstanceType":"Circle, Game","radius":1,"label":""}],"unit":"Banner","scales":[]})");
}

TEST_F(JsonObjectsTest, APlainValueIsWrittenFromItsStoredTextAndStaysValidJson) {
    Drawing drawing;
    drawing.serializedGenericData = R"({"unit":{"core_InstanceValue":"1"},"scales":{"0":{"core_InstanceValue":"1.50"},)"
                                    R"("1":{"core_InstanceValue":""},"2":{"core_InstanceValue":"NaN"}}})";
    EXPECT_EQ(JsonSerializer::Serialize(Value::Of(drawing), "", {typeid(DontSerializeToConfig)}),
              R"({"main":null,"rest":null,"unit":"Banner","scales":[1.50,0,"NaN"]})");
}

TEST_F(JsonObjectsTest, LegacyNodesBecomeOneTree) {
    struct Legacy : ILegacyGenericDataProvider {
        const std::vector<GenericObjectNode>& RootGenericObjects() const override { return roots; }
        const std::vector<GenericObjectNode>& GenericObjects() const override { return nodes; }
        std::vector<GenericObjectNode> roots{
            {.path = "a/b", .type = "T", .children = {{"", "1"}, {"c", "2"}, {"type", "1"}}}};
        std::vector<GenericObjectNode> nodes{{.propertyGuid = "1", .value = "plain", .type = "string"},
                                             {.propertyGuid = "2", .value = R"({"type":"U","x":1})"}};
    };
    EXPECT_EQ(Json::GetJsonFromPropertyTree(*LegacyGenericDataConverter::ConvertLegacyGenericDataToContainer(Legacy())),
              R"({"a":{"b":{"core_InstanceType":"T","0":{"core_InstanceValue":"plain","core_InstanceType":"string"},)"
              R"("c":{"type":"U","x":{"core_InstanceValue":"1"}}}}})");
}

struct Folder {
    static void Describe(TypeBuilder<Folder>& type) {
        type.Name("Folder")
            .Field("inside", &Folder::inside)
            .Field("icon", &Folder::icon)
            .Field("units", &Folder::units)
            .Field("depth", &Folder::depth);
    }
    std::vector<Folder> inside;
    std::shared_ptr<Shape> icon;
    std::vector<Unit> units;
    std::uint8_t depth = 0;
};

TEST_F(JsonObjectsTest, ASchemaDefinesEveryReachableTypeOnce) {
    const Schema schema = JsonSchemaGenerator::Generate(TypeOf<Folder>());
    std::vector<std::string> references;
    for (const auto& [reference, definition] : schema.types) references.push_back(reference);
    EXPECT_THAT(references, ElementsAre("Folder", "List<Folder>", "Circle", "float", "string", "List<Unit>", "Unit",
                                        "unsigned char"));
    EXPECT_EQ(schema.GetTypeDefinition(TypeOf<std::uint8_t>())->type, SchemaTypes::Object);
    EXPECT_THAT(schema.GetFieldDefinition("icon", &TypeOf<Folder>())->possibleTypesId, ElementsAre("Circle"));
    EXPECT_THAT(schema.GetFieldDefinition("", &TypeOf<std::vector<Unit>>())->possibleTypesId, ElementsAre("Unit"));
    EXPECT_THAT(Json::SerializeToString(schema), HasSubstr(R"("values":{"Square":"0","Banner":"1"},"type":"enum")"));
}

TEST_F(JsonObjectsTest, TheContainerNamesWorkOnTreesButMakeNoContainer) {
    const auto tree = Json::SerializeToContainer(std::vector{1, 2});
    EXPECT_EQ(Json::GetJsonFromContainer(*tree), "[1,2]");
    EXPECT_THAT(Json::DeserializeFromContainer<std::vector<int>>(tree), ElementsAre(1, 2));
    EXPECT_THROW(Json::GetContainerFromJson("{}"), NotSupportedError);
}

TEST_F(JsonObjectsTest, ANullThatAPatchHasReplacedIsReadAsItsNewValue) {
    const auto tree = Json::GetPropertyTreeFromJson(R"({"text":null})");
    tree->Update(*Json::GetPropertyTreeFromJson(R"({"text":"patched"})"));
    EXPECT_EQ(Json::DeserializeFromPropertyTree<Record>(tree).text, "patched");
}

}  // namespace

}  // namespace Nembril
